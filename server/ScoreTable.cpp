#include "ScoreTable.h"

#include "online/ScoreProtocol.h"
#include "platform/services/Places.h"

#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <iostream>
#include <limits>

namespace orvane {
namespace {

// A period's best is read down the board's best where they soon come there, and a period of few scores is sorted.
// Elsewhere it is gathered from spans of time, each of whose best an index gives at once: the bit of a second at the
// period's start, and then spans that widen by 128 times, from about a second to about 25 days, up to the span that
// holds the present. So however old or many the scores, and however they lie, a read looks at some thousands of rows
// at most.
constexpr std::int64_t bestLookedAt = 10'000;
constexpr std::int64_t mostSorted = 2'000;
constexpr std::array spans{10, 17, 24, 31}; // each a width of 2 to that power, in milliseconds

// Rows written by hand or by an older server may hold anything.
constexpr std::string_view wellFormed = " AND typeof(score) = 'integer' AND typeof(username) = 'text'";

std::string spanIndex(int span) {
    return "within_" + std::to_string(span);
}

// Rows of a period are read a span at a time; only those that could still be among the best are kept.
class Gathering {
public:
    Gathering(Sqlite& database, std::int64_t board) : database(database), board(board) {}

    void add(std::string query, Sqlite::Row parameters) {
        parameters.insert(parameters.begin(), board);
        if (kept.size() >= rowsPerBoard) {
            query += " AND score >= ?";
            parameters.emplace_back(lowest());
        }
        parameters.emplace_back(std::int64_t{rowsPerBoard});
        for (const Sqlite::Row& row :
             database.run(query + std::string(wellFormed) + " ORDER BY score DESC, time, rowid LIMIT ?", parameters))
            kept.push_back({std::get<std::int64_t>(row[0]), std::get<std::int64_t>(row[1])});
        // Of equal scores, which comes first is left to the last read, so all of the lowest kept stay.
        const std::int64_t floor = lowest();
        std::erase_if(kept, [floor](const Kept& row) { return row.score < floor; });
    }

    std::vector<Sqlite::Row> best() {
        if (kept.empty())
            return {};
        std::string rows;
        for (const Kept& row : kept)
            rows += (rows.empty() ? "" : ",") + std::to_string(row.rowid);
        return database.run("SELECT username, score FROM scores WHERE rowid IN (" + rows +
                                ") ORDER BY score DESC, time, rowid LIMIT ?",
                            {std::int64_t{rowsPerBoard}});
    }

private:
    struct Kept {
        std::int64_t score;
        std::int64_t rowid;
    };

    // The lowest score among the best kept so far, or the lowest of all while there are not yet enough.
    std::int64_t lowest() {
        if (kept.size() < rowsPerBoard)
            return std::numeric_limits<std::int64_t>::min();
        std::ranges::nth_element(kept, kept.begin() + (rowsPerBoard - 1), std::ranges::greater{}, &Kept::score);
        return kept[rowsPerBoard - 1].score;
    }

    Sqlite& database;
    std::int64_t board;
    std::vector<Kept> kept;
};

std::int64_t count(Sqlite& database, const std::string& query, const Sqlite::Row& parameters) {
    return std::get<std::int64_t>(database.run("SELECT count(*) FROM (" + query + ")", parameters).at(0).at(0));
}

std::vector<Sqlite::Row> bestOf(Sqlite& database, std::int64_t board, std::int64_t since) {
    const auto readBy = [&](std::string_view index) {
        return database.run("SELECT username, score FROM scores INDEXED BY " + std::string(index) +
                                " WHERE board = ? AND time >= ?" + std::string(wellFormed) +
                                " ORDER BY score DESC, time, rowid LIMIT ?",
                            {board, since, std::int64_t{rowsPerBoard}});
    };
    if (count(database,
              "SELECT 1 FROM (SELECT time FROM scores INDEXED BY best WHERE board = ? ORDER BY score DESC, time, "
              "rowid LIMIT ?) WHERE time >= ? LIMIT ?",
              {board, bestLookedAt, since, std::int64_t{rowsPerBoard}}) == rowsPerBoard)
        return readBy("best");
    if (count(database, "SELECT 1 FROM scores INDEXED BY recent WHERE board = ? AND time >= ? LIMIT ?",
              {board, since, mostSorted}) < mostSorted)
        return readBy("recent");
    // The spans in the order they are read: the widest and newest first, whose best soon leave most rows of the rest
    // below what could still be shown.
    std::vector<std::pair<std::string, Sqlite::Row>> parts;
    const auto width = [](int span) { return std::int64_t{1} << span; };
    // Times before 1970 stand only in files written by hand.
    if (since < 0)
        parts.emplace_back("INDEXED BY recent WHERE board = ? AND time >= ? AND time < 0", Sqlite::Row{since});
    std::int64_t start = std::max<std::int64_t>(since, 0);
    // The first bit of a second, up to where the narrowest spans begin.
    const std::int64_t aligned = (start + width(spans.front()) - 1) / width(spans.front()) * width(spans.front());
    if (aligned > start)
        parts.emplace_back("INDEXED BY recent WHERE board = ? AND time >= ? AND time < ?", Sqlite::Row{start, aligned});
    start = aligned;
    // A clock that was ahead and has been put right leaves scores of what is now the future, read by spans as well.
    const std::int64_t now = millisecondsSince1970();
    std::int64_t last = now;
    if (const Sqlite::Value newest =
            database.run("SELECT max(time) FROM scores INDEXED BY recent WHERE board = ?", {board}).at(0).at(0);
        std::holds_alternative<std::int64_t>(newest))
        last = std::clamp(std::get<std::int64_t>(newest), now, now + 64 * width(spans.back()));
    const auto addSpan = [&](int span) {
        parts.emplace_back("INDEXED BY " + spanIndex(span) + " WHERE board = ? AND time >> " + std::to_string(span) +
                               " = ?",
                           Sqlite::Row{start >> span});
        start += width(span);
    };
    for (std::size_t level = 0; level + 1 < spans.size(); ++level)
        while (start % width(spans[level + 1]) != 0 && start <= last)
            addSpan(spans[level]);
    while (start <= last)
        addSpan(spans.back());
    // What lies beyond, where the file was written by hand.
    parts.emplace_back("INDEXED BY recent WHERE board = ? AND time >= ?", Sqlite::Row{start});

    Gathering gathering(database, board);
    for (auto part = parts.rbegin(); part != parts.rend(); ++part)
        gathering.add("SELECT score, rowid FROM scores " + part->first, part->second);
    return gathering.best();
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
    for (const int span : spans)
        fresh.run("CREATE INDEX IF NOT EXISTS " + spanIndex(span) + " ON scores (board, time >> " +
                  std::to_string(span) + ", score DESC, time)");
    // Serves the top of a board directly, where a period's best are among the board's.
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
