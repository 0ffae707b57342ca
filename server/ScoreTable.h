#pragma once

#include "platform/services/Sqlite.h"

#include <atomic>
#include <mutex>
#include <optional>
#include <vector>

namespace orvane {

// The scores of all boards, in one SQLite file that is opened when it is first needed. Any thread may use it.
// Reads go through connections of their own, so that they neither wait for a score being written nor hold it up.
class ScoreTable {
public:
    explicit ScoreTable(std::filesystem::path file) : file(std::move(file)) {}

    // A file that is damaged, or no database at all, is moved aside, so that the board starts afresh.
    static void startAfreshIfDamaged(const std::filesystem::path& file);

    void open();
    // The score is on the disk when this returns. Times are milliseconds since 1970.
    void add(std::int64_t board, const std::string& username, std::int64_t score, std::int64_t time);
    // A JSON array of the best since then; of equal scores the earlier comes first.
    std::string best(std::int64_t board, std::int64_t since);

private:
    Sqlite& database();
    [[nodiscard]] bool inMemory() const { return file == ":memory:"; }
    Sqlite takeReader();
    void giveBack(Sqlite reader);

    std::filesystem::path file;
    std::mutex mutex; // over the writer, and over everything while the file is only in memory
    std::optional<Sqlite> opened;
    std::atomic<bool> ready = false; // opened, with its tables
    std::mutex readersMutex;
    std::vector<Sqlite> readers; // idle
};

} // namespace orvane
