#include "Periods.h"

#include "online/ScoreProtocol.h"

#include <algorithm>
#include <array>
#include <limits>

namespace orvane {
namespace {

// A period's best is read down the board's best where they soon come there, and a period of few scores is sorted.
// Elsewhere it is gathered from spans of time, each of whose best an index gives at once: the bit of a second at the
// period's start, and then spans that widen by 128 times, from about a second to about 25 days, each width up to
// where the next begins; from there, the widest spans that hold any scores, one after another however far apart, as a
// clock that was far ahead and was put right leaves them. So however old or many the scores, and wherever the clock
// put them, a read looks at some thousands of rows at most, unless the scores lie in more than so many of the widest
// spans, some 17 years of them; past those the rest are sorted.
constexpr std::int64_t bestLookedAt = 10'000;
constexpr std::int64_t mostSorted = 2'000;
constexpr std::array spans{10, 17, 24, 31}; // each a width of 2 to that power, in milliseconds
constexpr int mostWidest = 256;

// Rows written by hand or by an older server may hold anything.
constexpr std::string_view wellFormed = " AND typeof(score) = 'integer' AND typeof(username) = 'text'";

using Parts = std::vector<std::pair<std::string, Sqlite::Row>>;

std::string spanIndex(int span) {
    return "within_" + std::to_string(span);
}

std::int64_t width(int span) {
    return std::int64_t{1} << span;
}

// Rows of a period are read a part at a time; only those that could still be among the best are kept.
class Gathering {
public:
    Gathering(Sqlite& database, std::int64_t board) : database(database), board(board) {}

    void add(std::string query, const Sqlite::Row& bounds) {
        Sqlite::Row parameters{board};
        parameters.insert(parameters.end(), bounds.begin(), bounds.end());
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

// The latest time on the board; a file written by hand may hold a time of another type, which leaves no bound.
std::int64_t newest(Sqlite& database, std::int64_t board) {
    const Sqlite::Value time =
        database.run("SELECT max(time) FROM scores INDEXED BY recent WHERE board = ?", {board}).at(0).at(0);
    const auto* whole = std::get_if<std::int64_t>(&time);
    return whole ? *whole : std::numeric_limits<std::int64_t>::max();
}

std::pair<std::string, Sqlite::Row> spanPart(int span, std::int64_t number) {
    return {"INDEXED BY " + spanIndex(span) + " WHERE board = ? AND time >> " + std::to_string(span) + " = ?",
            Sqlite::Row{number}};
}

// From the start of a widest span on, those that hold scores, however far apart, and past so many of them the rest.
void addWidest(Sqlite& database, std::int64_t board, std::int64_t start, std::int64_t last, Parts& parts) {
    constexpr int span = spans.back();
    const std::string shifted = "time >> " + std::to_string(span);
    const std::string next = "SELECT " + shifted + " FROM scores INDEXED BY " + spanIndex(span) +
                             " WHERE board = ? AND " + shifted + " >= ? ORDER BY " + shifted + " LIMIT 1";
    for (int found = 0; start <= last && found < mostWidest; ++found) {
        const std::vector<Sqlite::Row> held = database.run(next, {board, start >> span});
        if (held.empty())
            return;
        const std::int64_t number = std::get<std::int64_t>(held.front().front());
        parts.push_back(spanPart(span, number));
        if (number == std::numeric_limits<std::int64_t>::max() >> span)
            return;
        start = (number + 1) << span;
    }
    if (start <= last)
        parts.emplace_back("INDEXED BY recent WHERE board = ? AND time >= ?", Sqlite::Row{start});
}

// The parts of a period from its start on, each to be read at once.
Parts partsFrom(Sqlite& database, std::int64_t board, std::int64_t since) {
    Parts parts;
    // Times before 1970 stand only in files written by hand.
    if (since < 0)
        parts.emplace_back("INDEXED BY recent WHERE board = ? AND time >= ? AND time < 0", Sqlite::Row{since});
    std::int64_t start = std::max<std::int64_t>(since, 0);
    // The first bit of a second, up to where the narrowest spans begin.
    const std::int64_t aligned = (start + width(spans.front()) - 1) / width(spans.front()) * width(spans.front());
    if (aligned > start)
        parts.emplace_back("INDEXED BY recent WHERE board = ? AND time >= ? AND time < ?", Sqlite::Row{start, aligned});
    start = aligned;
    const std::int64_t last = newest(database, board);
    for (std::size_t level = 0; level + 1 < spans.size(); ++level)
        for (; start % width(spans[level + 1]) != 0 && start <= last; start += width(spans[level]))
            parts.push_back(spanPart(spans[level], start >> spans[level]));
    addWidest(database, board, start, last, parts);
    return parts;
}

} // namespace

void indexForPeriods(Sqlite& database) {
    database.run("CREATE INDEX IF NOT EXISTS recent ON scores (board, time)");
    for (const int span : spans)
        database.run("CREATE INDEX IF NOT EXISTS " + spanIndex(span) + " ON scores (board, time >> " +
                     std::to_string(span) + ", score DESC, time)");
    // Serves the top of a board directly, where a period's best are among the board's.
    database.run("CREATE INDEX IF NOT EXISTS best ON scores (board, score DESC, time)");
}

std::vector<Sqlite::Row> bestSince(Sqlite& database, std::int64_t board, std::int64_t since) {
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
    // The parts are read the newest first, whose best soon leave most rows of the rest below what could still be
    // shown.
    const Parts parts = partsFrom(database, board, since);
    Gathering gathering(database, board);
    for (auto part = parts.rbegin(); part != parts.rend(); ++part)
        gathering.add("SELECT score, rowid FROM scores " + part->first, part->second);
    return gathering.best();
}

} // namespace orvane
