#pragma once

#include "BoardFiles.h"

#include <functional>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <vector>

namespace orvane {

// The scores of all boards, in one SQLite file that is opened when it is first needed. Any thread may use it.
// Reads go through connections of their own, so that they neither wait for a score being written nor hold it up.
// When the file at its path, or the log beside it, is deleted, replaced or written by another, it goes on with the
// board that is then there, or with a fresh one where that board does not read whole.
class ScoreTable {
public:
    explicit ScoreTable(std::filesystem::path file) : file(std::move(file)) {}
    ~ScoreTable();
    ScoreTable(const ScoreTable&) = delete;
    ScoreTable& operator=(const ScoreTable&) = delete;

    // A file that is damaged, or no database at all, is moved aside, so that the board starts afresh.
    static void startAfreshIfDamaged(const std::filesystem::path& file);

    void open();
    // The score is on the disk, in the file at the path, when this returns. Times are milliseconds since 1970.
    void add(std::int64_t board, const std::string& username, std::int64_t score, std::int64_t time);
    // A JSON array of the best since then; of equal scores the earlier comes first.
    std::string best(std::int64_t board, std::int64_t since);

private:
    [[nodiscard]] bool inMemory() const { return file == ":memory:"; }
    // Whether the files stand as the server left them, as read through this connection, or without it.
    [[nodiscard]] bool unchanged(Sqlite& through) const;
    [[nodiscard]] bool unchanged(const BoardFiles& now) const;
    // Runs what is done while the files stand as the server left them, until it says it is done; opens the board
    // afresh between tries.
    void whileCurrent(const std::function<bool()>& done);
    void openAtPath();
    // False where the file at the path was replaced as it was opened.
    bool openedAtPath();
    // Closes the board, which another has changed, and says so, with what comes of it.
    void letGo(std::string_view then);
    // Writes the log into the board's file, and takes how the files then stand as the server's own.
    void checkpoint();
    Sqlite takeReader();
    void giveBack(Sqlite reader);

    std::filesystem::path file;
    // Held shared while any connection is used, and whole while they are closed and the file opened afresh.
    std::shared_mutex generation;
    std::optional<Sqlite> opened;
    std::mutex mutex; // over the writer and the two below, and over everything while the file is only in memory
    std::optional<FileStamp> logLeft; // by the last write or checkpoint
    int writes = 0;
    mutable std::mutex leftMutex;
    BoardFiles left; // by the last opening or checkpoint
    std::mutex readersMutex;
    std::vector<Sqlite> readers; // idle
};

} // namespace orvane
