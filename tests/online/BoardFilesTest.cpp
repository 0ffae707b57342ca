#include "ScoreTable.h"
#include "online/ScoreProtocol.h"
#include "online/Servers.h"
#include "platform/services/Places.h"
#include "platform/services/Sqlite.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <future>
#include <limits>
#include <thread>

namespace orvane {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

constexpr std::int64_t day = 86'400'000;
constexpr auto schema = "CREATE TABLE scores (board INTEGER, username TEXT, score INTEGER, time INTEGER) STRICT";

std::vector<std::string> namesIn(const std::string& reply) {
    std::vector<std::string> listed;
    for (const auto& record : nlohmann::json::parse(reply))
        listed.push_back(record.at("username"));
    return listed;
}

// The names on a board as SQLite reads it by itself, none where it has no table, or why it does not read whole.
std::vector<std::string> stored(const fs::path& file) try {
    Sqlite board(file);
    if (board.run("PRAGMA quick_check") != std::vector<Sqlite::Row>{{"ok"}})
        return {"not whole"};
    std::vector<std::string> names;
    if (!board.run("SELECT 1 FROM sqlite_master WHERE name = 'scores'").empty())
        for (const Sqlite::Row& row : board.run("SELECT username FROM scores ORDER BY rowid"))
            names.push_back(std::get<std::string>(row[0]));
    return names;
} catch (const Sqlite::Error& fault) {
    return {fault.what()};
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

    // How many of these were answered with success.
    int submitted(const std::string& name, int count, int firstScore = 0) {
        int answered = 0;
        for (int i = 0; i < count; ++i)
            answered += get(submission(7, name + std::to_string(i), firstScore + i, 0)).status == 200;
        return answered;
    }

    // In a folder of its own, which goes with all in it when the next is made.
    [[nodiscard]] fs::path freshBoard() const {
        fs::remove_all(folder.path / "board");
        return folder.path / "board" / "scores.sqlite";
    }

    // Copies the kept board over it in place, empties it, or deletes its log.
    void make(const std::string& change, const fs::path& board) const {
        if (change == "copied over")
            fs::copy_file(kept, board, fs::copy_options::overwrite_existing);
        else if (change == "emptied")
            fs::resize_file(board, 0);
        else
            fs::remove(board.string() + "-wal");
    }

    ScratchFolder folder;
    const fs::path file = folder.path / "scores.sqlite";
    const fs::path kept = folder.path / "kept.sqlite";
    std::optional<ServerProcess> server{file};
};

// A board of a score on board 7, of a player named so.
void keep(const fs::path& file, const std::string& name) {
    Sqlite board(file);
    board.run(schema);
    board.run("INSERT INTO scores VALUES (7, ?, 1, ?)", {name, millisecondsSince1970()});
}

// Whatever is done to the files of a running board, the server goes on with the board that is then at the path, and
// every score it acknowledges after that is there when it starts again, even when it is killed.
TEST_F(BoardFiles, KeepsWhatItAcknowledgesWhenItsFilesAreChangedInPlace) {
    const struct {
        std::string change;
        std::size_t rows; // besides the five after the change
    } cases[]{{"copied over", 1}, {"emptied", 0}, {"log deleted", 2'000}};
    keep(kept, "kept");
    for (const auto& [change, rows] : cases) {
        const fs::path board = freshBoard();
        server.emplace(board);
        ASSERT_EQ(submitted("before ", 2'000), 2'000) << change;
        make(change, board);
        std::vector<std::future<int>> reads;
        reads.reserve(12);
        for (int reader = 0; reader < 12; ++reader)
            reads.push_back(std::async(std::launch::async, [&] { return get(scoreQuery(7, 1, 0)).status; }));
        for (std::future<int>& read : reads)
            EXPECT_EQ(read.get(), 200) << change;
        EXPECT_EQ(submitted("after ", 5, 10'000), 5) << change;

        server.emplace(board);
        const std::vector<std::string> shown = names(7, 1);
        EXPECT_THAT(std::vector(shown.begin(), shown.begin() + std::min<std::size_t>(shown.size(), 5)),
                    ElementsAre("after 4", "after 3", "after 2", "after 1", "after 0"))
            << change;
        EXPECT_EQ(stored(board).size(), rows + 5) << change;
    }
}

// Whatever was done to its files, a server that stops leaves the board at the path whole, and with what it holds.
TEST_F(BoardFiles, StopsWithoutWritingItsLogIntoAnotherBoard) {
    const struct {
        std::string change;
        std::vector<std::string> left;
    } cases[]{{"copied over", {"kept"}}, {"emptied", {}}, {"log deleted", {"before 0", "before 1", "before 2"}}};
    keep(kept, "kept");
    for (const auto& [change, left] : cases) {
        const fs::path board = freshBoard();
        {
            ScoreTable table(board);
            // Scores that are in the log alone.
            for (int score = 0; score < 3; ++score)
                table.add(7, "before " + std::to_string(score), score, millisecondsSince1970());
            make(change, board);
        }
        EXPECT_EQ(stored(board), left) << change;
    }
}

// Renamed over once more while the server makes the indexes of the board that replaced its own, the board goes on in
// the file that is at the path at last.
TEST_F(BoardFiles, KeepsWhatItAcknowledgesWhenItsFileIsReplacedAsItOpensAnother) {
    EXPECT_EQ(submitted("before ", 1), 1);
    const fs::path first = folder.path / "first.sqlite";
    Sqlite(first).run(schema);
    fill(first, 200'000, millisecondsSince1970() - 60 * day, millisecondsSince1970() - 31 * day);
    keep(kept, "waiting");
    fs::rename(first, file);
    auto opening = std::async(std::launch::async, [&] { return get(scoreQuery(7, 1, 0)).status; });
    // The indexes fill the log as they are made.
    const fs::path log = file.string() + "-wal";
    std::error_code missing;
    while (!fs::exists(log, missing) || fs::file_size(log, missing) < 1024 * 1024)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    server->pause();
    fs::rename(kept, file);
    server->goOn();
    EXPECT_EQ(opening.get(), 200);
    EXPECT_EQ(submitted("after ", 5, 10), 5);

    server.emplace(file);
    EXPECT_THAT(names(7, 1), ElementsAre("after 4", "after 3", "after 2", "after 1", "after 0", "waiting"));
}

// A board that does not read whole is kept aside, and a fresh one takes its place, whether it is found so at the start
// or written over while the server runs.
TEST_F(BoardFiles, SetsAsideABoardThatDoesNotReadWhole) {
    EXPECT_EQ(submitted("before ", 300), 300);
    server.reset();
    Sqlite(file).run("PRAGMA wal_checkpoint(TRUNCATE)");
    std::string damaged = folder.read("scores.sqlite");
    ASSERT_GT(damaged.size(), 3 * 4096U);
    // The header and the table's place stay, so that the file still opens.
    std::fill(damaged.begin() + 2 * 4096, damaged.end(), '\x55');
    for (const bool running : {false, true}) {
        if (running) {
            EXPECT_EQ(submitted("before ", 1), 1);
        }
        folder.write("scores.sqlite", damaged);
        if (!running)
            server.emplace(file);
        EXPECT_THAT(names(7, 1), testing::IsEmpty()) << running;
        EXPECT_EQ(submitted("after ", 1), 1) << running;
        EXPECT_THAT(names(7, 1), ElementsAre("after 0")) << running;
        EXPECT_TRUE(folder.read("scores.sqlite.damaged-" + std::to_string(1 + running)) == damaged) << running;
    }
}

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
