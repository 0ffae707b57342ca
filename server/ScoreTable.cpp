#include "ScoreTable.h"

#include "online/ScoreProtocol.h"

#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include <iostream>

namespace orvane {
namespace {

// A period's top is read down the board's best, where it soon comes unless the period holds few of the best: then
// the period's rows are sorted instead, as long as they are few enough to sort in some milliseconds. Read down the
// best, a period that holds few rows or none would walk the whole board.
constexpr std::int64_t bestLookedAt = 10'000;
constexpr std::int64_t mostSorted = 20'000;

bool readDownTheBest(Sqlite& database, std::int64_t board, std::int64_t since) {
    const auto count = [&database](const std::string& query, const Sqlite::Row& parameters) {
        return std::get<std::int64_t>(database.run("SELECT count(*) FROM (" + query + ")", parameters).at(0).at(0));
    };
    return count("SELECT 1 FROM (SELECT time FROM scores INDEXED BY best WHERE board = ? "
                 "ORDER BY score DESC, time, rowid LIMIT ?) WHERE time >= ? LIMIT ?",
                 {board, bestLookedAt, since, std::int64_t{rowsPerBoard}}) == rowsPerBoard ||
           count("SELECT 1 FROM scores INDEXED BY recent WHERE board = ? AND time >= ? LIMIT ?",
                 {board, since, mostSorted}) == mostSorted;
}

std::vector<Sqlite::Row> bestOf(Sqlite& database, std::int64_t board, std::int64_t since) {
    // Rows written by hand or by an older server may hold anything.
    return database.run(
        std::string("SELECT username, score FROM scores INDEXED BY ") +
            (readDownTheBest(database, board, since) ? "best" : "recent") +
            " WHERE board = ? AND time >= ? AND typeof(score) = 'integer' AND typeof(username) = 'text' "
            "ORDER BY score DESC, time, rowid LIMIT ?",
        {board, since, std::int64_t{rowsPerBoard}});
}

} // namespace

void ScoreTable::open() {
    const std::unique_lock whole(generation);
    if (opened && stillThere())
        return;
    readers.clear();
    if (opened) {
        std::cerr << "Orvane's score board: " << file.string()
                  << " was deleted or replaced; going on with the board that is there now\n";
        // SQLite leaves the log of a file that has gone from its path where it was, and the file now there would take
        // it for its own; so it is emptied first.
        if (opened->run("PRAGMA wal_checkpoint(TRUNCATE)").at(0).at(0) != Sqlite::Value(std::int64_t{0}))
            throw std::runtime_error("the old score board " + file.string() + " is still in use elsewhere");
        opened.reset();
    }
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    Sqlite fresh(file);
    // Readers see the last whole write and never wait for the next one.
    if (!inMemory())
        fresh.run("PRAGMA journal_mode = WAL");
    fresh.run("PRAGMA synchronous = EXTRA");
    fresh.run("CREATE TABLE IF NOT EXISTS scores (board INTEGER, username TEXT, score INTEGER, time INTEGER) STRICT");
    fresh.run("CREATE INDEX IF NOT EXISTS recent ON scores (board, time)");
    // Serves the top of a board directly, however many scores it has had.
    fresh.run("CREATE INDEX IF NOT EXISTS best ON scores (board, score DESC, time)");
    struct stat found {};
    if (!inMemory() && stat(file.c_str(), &found) != 0)
        throw std::runtime_error("the score board " + file.string() + " vanished as it was opened");
    identity = {found.st_dev, found.st_ino};
    opened.emplace(std::move(fresh));
}

bool ScoreTable::stillThere() const {
    struct stat found {};
    return inMemory() ||
           (stat(file.c_str(), &found) == 0 && found.st_dev == identity.device && found.st_ino == identity.inode);
}

void ScoreTable::whileCurrent(const std::function<bool()>& done) {
    for (;;) {
        {
            const std::shared_lock shared(generation);
            if (opened && stillThere() && done())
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

void ScoreTable::startAfreshIfDamaged(const std::filesystem::path& file) {
    std::error_code missing;
    if (!std::filesystem::exists(file, missing))
        return;
    try {
        if (Sqlite(file).run("PRAGMA integrity_check(1)") == std::vector<Sqlite::Row>{{"ok"}})
            return;
    } catch (const Sqlite::Error& fault) {
        if (fault.code != SQLITE_CORRUPT && fault.code != SQLITE_NOTADB)
            return;
    }
    if (!moveAside(file, "the score board"))
        return;
    // What the damaged file left unwritten goes with it, or it would be written into the new one.
    int last = 1;
    while (std::filesystem::exists(file.string() + ".damaged-" + std::to_string(last + 1), missing))
        ++last;
    for (const std::string suffix : {"-wal", "-shm"})
        std::filesystem::rename(file.string() + suffix, file.string() + ".damaged-" + std::to_string(last) + suffix,
                                missing);
}

void ScoreTable::add(std::int64_t board, const std::string& username, std::int64_t score, std::int64_t time) {
    // Written into a file that has gone from the path meanwhile, the score would go with it; so it is written again.
    whileCurrent([&] {
        const std::lock_guard lock(mutex);
        opened->run("INSERT INTO scores VALUES (?, ?, ?, ?)", {board, username, score, time});
        return stillThere();
    });
}

std::string ScoreTable::best(std::int64_t board, std::int64_t since) {
    std::vector<Sqlite::Row> rows;
    whileCurrent([&] {
        if (inMemory()) {
            const std::lock_guard lock(mutex);
            rows = bestOf(*opened, board, since);
            return true;
        }
        try {
            Sqlite reader = takeReader();
            rows = bestOf(reader, board, since);
            giveBack(std::move(reader));
        } catch (const Sqlite::Error&) {
            // A reader that came after the file went finds an empty one in its place.
            if (stillThere())
                throw;
            return false;
        }
        return true;
    });
    auto records = nlohmann::ordered_json::array();
    for (const Sqlite::Row& row : rows)
        if (const auto& name = std::get<std::string>(row[0]); isUtf8(name))
            records.push_back({{"username", name}, {"score", std::get<std::int64_t>(row[1])}});
    return records.dump();
}

} // namespace orvane
