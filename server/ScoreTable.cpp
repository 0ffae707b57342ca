#include "ScoreTable.h"

#include "Periods.h"
#include "online/ScoreProtocol.h"

#include <nlohmann/json.hpp>

#include <iostream>

namespace orvane {
namespace {

// SQLite would write the log into the file itself every thousand pages of it, about as many as these scores take.
constexpr int writesPerCheckpoint = 128;

constexpr std::string_view said = "Orvane's score board: ";

// Empties the log into the file that the connection has open, so that no other file takes the log for its own.
void emptyLog(Sqlite& database, const std::filesystem::path& file) {
    if (database.run("PRAGMA wal_checkpoint(TRUNCATE)").at(0).at(0) != Sqlite::Value(std::int64_t{0}))
        throw std::runtime_error("the old score board " + file.string() + " is still in use elsewhere");
}

// Keeps the file, with the log and its index, under the first free name that ends in .damaged-N.
void setAside(const std::filesystem::path& file) {
    const std::optional<std::filesystem::path> aside = moveAside(file, "the score board");
    if (!aside)
        return;
    // What the damaged file left unwritten goes with it, or it would be written into the new one.
    std::error_code failure;
    std::filesystem::rename(logOf(file), logOf(*aside), failure);
    std::filesystem::rename(logIndexOf(file), logIndexOf(*aside), failure);
}

} // namespace

ScoreTable::~ScoreTable() {
    // A board that another has written over must not take this one's log when the last connection closes.
    try {
        if (opened && !unchanged(*opened)) {
            readers.clear();
            letGo("leaving it as it is");
        }
    } catch (const std::exception& fault) {
        std::cerr << said << fault.what() << '\n';
    }
}

void ScoreTable::startAfreshIfDamaged(const std::filesystem::path& file) {
    std::error_code missing;
    if (!std::filesystem::exists(file, missing))
        return;
    try {
        if (Sqlite(file).run("PRAGMA quick_check(1)") == std::vector<Sqlite::Row>{{"ok"}})
            return;
    } catch (const Sqlite::Error& fault) {
        if (fault.code != SQLITE_CORRUPT && fault.code != SQLITE_NOTADB)
            return;
    }
    setAside(file);
}

bool ScoreTable::unchanged(const BoardFiles& now) const {
    const std::lock_guard lock(leftMutex);
    return inMemory() || now.standAs(left);
}

bool ScoreTable::unchanged(Sqlite& through) const {
    return inMemory() || unchanged(BoardFiles(file, through));
}

void ScoreTable::open() {
    const std::unique_lock whole(generation);
    if (opened && unchanged(*opened))
        return;
    readers.clear();
    if (opened) {
        letGo("going on with the board that is there now");
        startAfreshIfDamaged(file);
    }
    openAtPath();
}

// The log goes into the file that the connection has open, unless another wrote over that file in place: then the log
// belongs to what was there before, and goes too, where no other has written it since.
void ScoreTable::letGo(std::string_view then) {
    const BoardFiles now(file, *opened);
    const bool writtenOver = now.writtenOverSince(left);
    const bool inPlace = now.board && left.board && now.board->identity == left.board->identity;
    std::cerr << said << file.string()
              << (writtenOver ? " was written over"
                  : inPlace   ? ": its log was deleted or replaced"
                              : " was deleted or replaced")
              << "; " << then << '\n';
    if (!writtenOver)
        emptyLog(*opened, file);
    opened->keepLogAtClose();
    opened.reset();
    if (writtenOver && now.log == logLeft) {
        std::error_code gone;
        std::filesystem::remove(logOf(file), gone);
        std::filesystem::remove(logIndexOf(file), gone);
    }
}

void ScoreTable::openAtPath() {
    while (!openedAtPath())
        startAfreshIfDamaged(file);
}

bool ScoreTable::openedAtPath() {
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    Sqlite fresh(file);
    const std::optional<FileStamp> opening = stampOf(file);
    // Readers see the last whole write and never wait for the next one.
    if (!inMemory())
        fresh.run("PRAGMA journal_mode = WAL");
    fresh.run("PRAGMA synchronous = EXTRA");
    fresh.run("CREATE TABLE IF NOT EXISTS scores (board INTEGER, username TEXT, score INTEGER, time INTEGER) STRICT");
    indexForPeriods(fresh);
    // From here on only the server's own checkpoints write the file, and each is known.
    fresh.run("PRAGMA wal_autocheckpoint = 0");
    const std::optional<FileStamp> built = stampOf(file);
    if (inMemory() || (opening && built && opening->identity == built->identity)) {
        opened.emplace(std::move(fresh));
        checkpoint();
        return true;
    }
    // The file that the connection has open went from the path while its indexes were made.
    std::cerr << said << file.string() << " was replaced as it was opened; opening the board that is there now\n";
    emptyLog(fresh, file);
    fresh.keepLogAtClose();
    return false;
}

void ScoreTable::checkpoint() {
    if (inMemory())
        return;
    opened->run("PRAGMA wal_checkpoint(PASSIVE)");
    const BoardFiles now(file, *opened);
    logLeft = now.log;
    const std::lock_guard lock(leftMutex);
    left = now;
}

void ScoreTable::whileCurrent(const std::function<bool()>& done) {
    for (;;) {
        {
            const std::shared_lock shared(generation);
            if (opened && done())
                return;
        }
        open();
    }
}

Sqlite ScoreTable::takeReader() {
    {
        const std::lock_guard lock(readersMutex);
        if (!readers.empty()) {
            Sqlite reader = std::move(readers.back());
            readers.pop_back();
            return reader;
        }
    }
    return Sqlite(file);
}

void ScoreTable::giveBack(Sqlite reader) {
    const std::lock_guard lock(readersMutex);
    readers.push_back(std::move(reader));
}

void ScoreTable::add(std::int64_t board, const std::string& username, std::int64_t score, std::int64_t time) {
    whileCurrent([&] {
        // A change seen before the score is written leaves no second copy of it in the log.
        if (!inMemory() && !unchanged(BoardFiles(file)))
            return false;
        const std::lock_guard lock(mutex);
        opened->run("INSERT INTO scores VALUES (?, ?, ?, ?)", {board, username, score, time});
        const BoardFiles now(file, *opened);
        logLeft = now.log;
        // Written into a board that another changed meanwhile, the score may be in no file at the path; so it is
        // written again.
        if (!unchanged(now))
            return false;
        if (++writes % writesPerCheckpoint == 0)
            checkpoint();
        return true;
    });
}

std::string ScoreTable::best(std::int64_t board, std::int64_t since) {
    std::vector<Sqlite::Row> rows;
    whileCurrent([&] {
        if (inMemory()) {
            const std::lock_guard lock(mutex);
            rows = bestSince(*opened, board, since);
            return true;
        }
        Sqlite reader = takeReader();
        try {
            if (!unchanged(reader))
                return false;
            rows = bestSince(reader, board, since);
        } catch (const Sqlite::Error&) {
            // A reader that came after the file went finds an empty one in its place.
            if (unchanged(reader))
                throw;
            return false;
        }
        giveBack(std::move(reader));
        return true;
    });
    auto records = nlohmann::ordered_json::array();
    for (const Sqlite::Row& row : rows)
        if (const auto& name = std::get<std::string>(row[0]); isUtf8(name))
            records.push_back({{"username", name}, {"score", std::get<std::int64_t>(row[1])}});
    return records.dump();
}

} // namespace orvane
