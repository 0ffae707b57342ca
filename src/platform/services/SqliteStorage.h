#pragma once

#include "platform/services/Store.h"

#include <filesystem>
#include <memory>

namespace orvane {

class FolderLock;

// Keeps each store in an SQLite file of its name. Trouble with the disk costs a line on stderr, never the game.
class SqliteStorage : public Storage {
public:
    // With an empty directory nothing is saved. With the directory's lock, each write first makes sure that it holds.
    explicit SqliteStorage(std::filesystem::path directory, FolderLock* lock = nullptr)
        : directory(std::move(directory)), lock(lock) {}
    ~SqliteStorage() override;
    SqliteStorage(const SqliteStorage&) = delete;
    SqliteStorage& operator=(const SqliteStorage&) = delete;

    Store& open(std::string_view name) override;

private:
    std::filesystem::path directory;
    FolderLock* lock;
    std::map<std::string, std::unique_ptr<Store>, std::less<>> stores;
};

} // namespace orvane
