#include "ScoreTable.h"
#include "online/ScoreProtocol.h"
#include "online/Servers.h"
#include "platform/services/Places.h"
#include "platform/services/Sqlite.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <limits>

namespace orvane {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t day = 86'400'000;

std::vector<std::string> namesIn(const std::string& reply) {
    std::vector<std::string> listed;
    for (const auto& record : nlohmann::json::parse(reply))
        listed.push_back(record.at("username"));
    return listed;
}

// So many scores below 100,000 on board 1, at times from the first up to the last.
void fill(const fs::path& file, std::int64_t rows, std::int64_t first, std::int64_t last) {
    Sqlite(file).run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                     "INSERT INTO scores SELECT 1, 'at random ' || i, abs(random()) % 100000, ? + abs(random()) % ? "
                     "FROM n",
                     {rows, first, last - first});
}

class BoardFiles : public testing::Test {
protected:
    httplib::Response get(const std::string& target) {
        httplib::Client client(server->address);
        client.set_read_timeout(60);
        const auto result = client.Get(target);
        return result ? *result : httplib::Response();
    }

    std::vector<std::string> names(int board, int days) {
        const httplib::Response reply = get(scoreQuery(board, days, 0));
        return reply.status == 200 ? namesIn(reply.body) : std::vector{"answered " + std::to_string(reply.status)};
    }

    ScratchFolder folder;
    const fs::path file = folder.path / "scores.sqlite";
    std::optional<ServerProcess> server{file};
};

// Scores that a clock far ahead of the present left, below ten thousand better and older ones, are read span by span
// however far ahead they lie: the server reads some pages of the file for each period, where a walk or a sort of them
// reads megabytes.
TEST_F(BoardFiles, ReadsEachPeriodOfScoresFarAheadWithoutSortingThem) {
    constexpr std::int64_t year = 365 * day;
    const std::int64_t now = millisecondsSince1970();
    server.reset();
    {
        Sqlite filling(file);
        for (const Sqlite::Row& index : filling.run("SELECT name FROM sqlite_master WHERE type = 'index'"))
            filling.run("DROP INDEX \"" + std::get<std::string>(index[0]) + '"');
    }
    fill(file, 200'000, now + 5 * year, now + 10 * year);
    Sqlite(file).run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000) "
                     "INSERT INTO scores SELECT 1, 'older ' || i, 100000 + i, ? - i * 60000 FROM n",
                     {now - 32 * day});
    server.emplace(file);
    get(scoreQuery(2, 1, 0)); // opens a reader, which reads the schema
    for (const int days : {1, 7, 30}) {
        const long before = server->bytesRead();
        const auto shown = names(1, days);
        EXPECT_LT(server->bytesRead() - before, 2 * 1024 * 1024) << days << " days";
        std::vector<std::string> best;
        for (const Sqlite::Row& row : Sqlite(file).run("SELECT username FROM scores WHERE board = 1 AND time >= ? "
                                                       "ORDER BY score DESC, time, rowid LIMIT 25",
                                                       {now - days * day}))
            best.push_back(std::get<std::string>(row[0]));
        EXPECT_EQ(shown, best) << days << " days";
    }
}

// A period read span by span holds its first bit of a second and the last scores however far ahead, and compares
// times as numbers, whatever their number of digits; of the better and older scores, none comes in.
TEST(BoardFilesRead, HoldsAPeriodsBestToItsBounds) {
    const ScratchFolder folder;
    ScoreTable table(folder.path / "scores.sqlite");
    table.open();
    const std::int64_t now = millisecondsSince1970();
    // Just short of a second's end, so that its first bit is 24 ms.
    const std::int64_t since = (now - 2 * day) / 1024 * 1024 + 1000;
    constexpr int widest = 31;
    {
        Sqlite filling(folder.path / "scores.sqlite");
        filling.run("BEGIN");
        const auto add = [&](const std::string& name, std::int64_t score, std::int64_t time) {
            filling.run("INSERT INTO scores VALUES (1, ?, ?, ?)", {name, score, time});
        };
        for (int older = 0; older < 10'000; ++older)
            add("older", 1'000'000 + older, since - 1 - older * 1000);
        add("just before", 2'000'000, since - 1);
        add("in 2001", 3'000'000, 999'999'999'999);
        for (int low = 0; low < 2'000; ++low)
            add("low", low % 10, since + day + low * 1000);
        add("first", 900, since);
        add("first's last", 901, since + 23);
        // Each in a widest span of its own, far more of them than are read one by one.
        for (int ahead = 1; ahead <= 300; ++ahead)
            add("ahead " + std::to_string(ahead), 100 + ahead, (((now >> widest) + ahead) << widest) + 12'345);
        add("in 2286", 950, 10'000'000'000'007);
        add("at the end", 951, std::numeric_limits<std::int64_t>::max());
        filling.run("COMMIT");
    }
    std::vector<std::string> best{"at the end", "in 2286", "first's last", "first"};
    for (int ahead = 300; best.size() < 25; --ahead)
        best.push_back("ahead " + std::to_string(ahead));
    EXPECT_EQ(namesIn(table.best(1, since)), best);
}

} // namespace
} // namespace orvane
