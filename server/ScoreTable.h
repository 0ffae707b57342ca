#pragma once

#include "platform/services/Sqlite.h"

#include <sys/types.h>

#include <functional>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <vector>

namespace orvane {

// The scores of all boards, in one SQLite file that is opened when it is first needed. Any thread may use it.
// Reads go through connections of their own, so that they neither wait for a score being written nor hold it up.
// When the file at its path is deleted or replaced, it goes on with the board that is then there, or a fresh one.
class ScoreTable {
public:
    explicit ScoreTable(std::filesystem::path file) : file(std::move(file)) {}

    // A file that is damaged, or no database at all, is moved aside, so that the board starts afresh.
    static void startAfreshIfDamaged(const std::filesystem::path& file);

    void open();
    // The score is on the disk, in the file at the path, when this returns. Times are milliseconds since 1970.
    void add(std::int64_t board, const std::string& username, std::int64_t score, std::int64_t time);
    // A JSON array of the best since then; of equal scores the earlier comes first.
    std::string best(std::int64_t board, std::int64_t since);

private:
    struct Identity {
        dev_t device = 0;
        ino_t inode = 0;
    };

    [[nodiscard]] bool inMemory() const { return file == ":memory:"; }
    [[nodiscard]] bool stillThere() const;
    // Runs what is done while the open file is still at the path, until it says it is done; opens the file afresh
    // between tries.
    void whileCurrent(const std::function<bool()>& done);
    Sqlite takeReader();
    void giveBack(Sqlite reader);

    std::filesystem::path file;
    // Held shared while any connection is used, and whole while they are closed and the file opened afresh.
    std::shared_mutex generation;
    std::optional<Sqlite> opened;
    Identity identity; // of the file that the connections have open
    std::mutex mutex;  // over the writer, and over everything while the file is only in memory
    std::mutex readersMutex;
    std::vector<Sqlite> readers; // idle
};

} // namespace orvane
