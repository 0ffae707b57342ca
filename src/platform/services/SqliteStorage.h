#pragma once

#include "platform/services/Store.h"

#include <filesystem>
#include <memory>

namespace orvane {

// Keeps each store in an SQLite file of its name. Trouble with the disk costs a line on stderr, never the game.
class SqliteStorage : public Storage {
public:
    // With an empty directory nothing is saved.
    explicit SqliteStorage(std::filesystem::path directory) : directory(std::move(directory)) {}
    ~SqliteStorage() override;
    SqliteStorage(const SqliteStorage&) = delete;
    SqliteStorage& operator=(const SqliteStorage&) = delete;

    Store& open(std::string_view name) override;

private:
    std::filesystem::path directory;
    std::map<std::string, std::unique_ptr<Store>, std::less<>> stores;
};

} // namespace orvane
