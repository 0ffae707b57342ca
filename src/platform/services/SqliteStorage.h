#pragma once

#include "platform/services/FolderLock.h"
#include "platform/services/Store.h"

#include <filesystem>
#include <memory>

namespace orvane {

// Keeps each store in an SQLite file of its name. Trouble with the disk costs a line on stderr, never the game.
class SqliteStorage : public Storage {
public:
    // With an empty directory nothing is saved. With a lock, nothing is written where it no longer holds.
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
