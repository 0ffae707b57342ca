#include "online/Clients.h"
#include "online/ScoreProtocol.h"
#include "online/Servers.h"
#include "platform/services/Places.h"
#include "platform/services/Sqlite.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <latch>
#include <random>

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ScoreServer : public testing::Test {
protected:
    httplib::Response get(const std::string& target, int patience = 60) {
        httplib::Client client(server->address);
        client.set_url_encode(false);
        client.set_read_timeout(patience);
        const auto result = client.Get(target);
        return result ? *result : httplib::Response();
    }

    std::vector<std::string> names(int board, int days) {
        std::vector<std::string> listed;
        for (const auto& record : nlohmann::json::parse(get(scoreQuery(board, days, 0)).body))
            listed.push_back(record.at("username"));
        return listed;
    }

    int connectClient(const char* from = "127.0.0.1") { return orvane::connectClient(server->port(), from); }

    static std::string encoded(std::string_view text) {
        std::string query;
        for (const unsigned char byte : text)
            query += {'%', "0123456789ABCDEF"[byte / 16], "0123456789ABCDEF"[byte % 16]};
        return query;
    }

    // A connection that has said the whole request.
    int submit(const char* from, int board, const std::string& name, int score) {
        const int client = connectClient(from);
        say(client, "GET " + submission(board, name, score, 0) + " HTTP/1.1\r\n\r\n");
        return client;
    }

    // How many of them were answered with success; they are closed.
    static int answered(const std::vector<int>& clients) {
        int successes = 0;
        for (const int client : clients) {
            const timeval patience{.tv_sec = 30, .tv_usec = 0};
            setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
            std::array<char, 15> status{};
            successes += recv(client, status.data(), status.size(), MSG_WAITALL) == 15 &&
                         std::string_view(status.data(), status.size()) == "HTTP/1.1 200 OK";
            close(client);
        }
        return successes;
    }

    std::string reply(std::string_view request) { return orvane::reply(server->port(), request); }

    ScratchFolder folder;
    const std::filesystem::path file = folder.path / "scores.sqlite";
    std::optional<ServerProcess> server{file};
};

TEST_F(ScoreServer, RanksEachBoardAndPeriodByItsOwnClock) {
    constexpr std::int64_t day = 86'400'000;
    for (const std::int64_t age : {2, 8, 31})
        Sqlite(file).run("INSERT INTO scores VALUES (1, ?, ?, ?)",
                         {std::to_string(age) + " days", age, millisecondsSince1970() - age * day});
    get(submission(1, "low", -10, 0));
    get(submission(1, "high", 100, 0));
    get(submission(2, "elsewhere", 500, 0));

    EXPECT_THAT(names(1, 1), ElementsAre("high", "low"));
    EXPECT_THAT(names(1, 7), ElementsAre("high", "2 days", "low"));
    EXPECT_THAT(names(1, 30), ElementsAre("high", "8 days", "2 days", "low"));
}

TEST_F(ScoreServer, RefusesBadRequestsAndStoresNothing) {
    for (const std::string query :
         {"levelmode=0&username=a&score=1", "levelmode=25&username=a&score=1",
          "levelmode=1%20OR%201&username=a&score=1", "levelmode=1&username=a&score=1.5",
          "levelmode=1&username=a&score=", "levelmode=1&score=1", "levelmode=1&username=a&score=99999999999999999999",
          "levelmode=1&username=123456789012345678901&score=1", "levelmode=1&username=%FF&score=1",
          "levelmode=1&username=%ED%A0%80&score=1", "levelmode=1&username=a%00&score=1"})
        EXPECT_EQ(get("/assets/orvane_scores/receiveData.php?" + query).status, 400) << query;
    EXPECT_EQ(get(scoreQuery(1, 2, 0)).status, 400);
    EXPECT_EQ(get(scoreQuery(25, 1, 0)).status, 400);
    for (const std::string path :
         {"/scores.sqlite", "/../../etc/passwd", "/assets/orvane_scores/receiveDataXphp?levelmode=1&username=a&score=1",
          "/assets/orvane_scores/receiveData.phpX?levelmode=1&username=a&score=1",
          "/assets/orvane_scoresXreceiveData.php?levelmode=1&username=a&score=1", "/zq5/creditsXhtml"})
        EXPECT_EQ(get(path).status, 404) << path;
    EXPECT_THAT(Sqlite(file).run("SELECT * FROM scores"), testing::IsEmpty());
}

TEST_F(ScoreServer, TakesOddTextAsText) {
    const std::vector<std::string> odd{"');DROP TABLE scores", " a+b=c%20&d?#\\\" ", "éééééééééééééééééééé"};
    for (const std::string& name : odd)
        EXPECT_EQ(get(submission(1, name, 0, 0)).status, 200) << name;
    EXPECT_EQ(names(1, 1), odd);

    const std::string page = get("/assets/facebook/orvane/desktopAppIndex_achievement.php?file=%3Cscript%3E").body;
    EXPECT_THAT(page, testing::AllOf(HasSubstr("&lt;script&gt;"), testing::Not(HasSubstr("<script>"))));
}

TEST_F(ScoreServer, LeavesOutRowsOfAnotherTypeAndServesTheRest) {
    server.reset();
    std::filesystem::remove(file);
    {
        Sqlite older(file);
        older.run("CREATE TABLE scores (board INTEGER, username TEXT, score INTEGER, time INTEGER)");
        for (const std::string values : {"NULL, 9", "X'4161', 9", "CAST(X'FF' AS TEXT), 9", "'Ann', NULL",
                                         "'Ann', 'many'", "'Ann', 1e308", "'Ann', 2.5", "'Bob', 3", "'Cy', '2'"})
            older.run("INSERT INTO scores VALUES (1, " + values + ", ?)", {millisecondsSince1970()});
    }
    server.emplace(file);
    EXPECT_THAT(names(1, 1), ElementsAre("Bob", "Cy"));
}

TEST_F(ScoreServer, StoresNamesWithoutDirectionControls) {
    for (const auto& [typed, kept] : directionTricks)
        EXPECT_EQ(get("/assets/orvane_scores/receiveData.php?levelmode=4&score=1&username=" + encoded(typed)).status,
                  200)
            << kept;
    const auto stored = Sqlite(file).run("SELECT username FROM scores ORDER BY rowid");
    ASSERT_EQ(stored.size(), directionTricks.size());
    for (std::size_t i = 0; i < stored.size(); ++i)
        EXPECT_EQ(std::get<std::string>(stored[i][0]), directionTricks[i].kept);
}

TEST_F(ScoreServer, StoresWhatABoardCanShowAndRefusesANameWithNothingToSee) {
    const struct {
        std::string typed;
        std::optional<std::string> kept;
    } cases[]{
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"\x7F\t", std::nullopt},
        {"\u0085\u200B\uFEFF", std::nullopt},
        {"\uE000\U000F0000\uFFFF", std::nullopt},
        {"\U000E0041\U000E0042", std::nullopt},
        {"\u00A0\u3000\u200D\uFE0F", std::nullopt},
        {"\U000E0080", std::nullopt}, // ignorable, and drawn as nothing
        {"\U0001D173", std::nullopt},
        {"\U0001BCA0", std::nullopt}, // ignorable, but drawn as a box
        {"\u17B4", std::nullopt},     // marks without a base, drawn on a dotted circle
        {"\u17B5", std::nullopt},
        {"\u0301\u0308\u20DD", std::nullopt},
        {" \u093F\u0BCD", std::nullopt},
        {"\u2800\u3164\u115F", std::nullopt}, // a blank Braille cell, and Hangul fillers
        {"A\u200Bn\u0085n\x7F", "Ann"},
        {"\uFEFFBob\uE000 \U000E0041", "Bob "},
        {"क्‍ष नमस्ते", "क्‍ष नमस्ते"}, // a joiner shapes Devanagari
        {"می‌خواهم", "می‌خواهم"},                             // and a non-joiner Persian
        {"สวัสดี שלום", "สวัสดี שלום"},
        {"Zoe\u0308 Jose\u0301", "Zoe\u0308 Jose\u0301"}, // marks on their letters
        {"王小明 さくら 日本語 🛫", "王小明 さくら 日本語 🛫"},
        {"नमस्ते বাংলা தமிழ்", "नमस्ते বাংলা தமிழ்"},
        {"తెలుగు ไทย ខ្មែរ", "తెలుగు ไทย ខ្មែរ"},
        {"አማርኛ မြန်မာ සිංහල", "አማርኛ မြန်မာ සිංහල"},
        {"اردو عربي עברית", "اردو عربي עברית"},
        {"ગુજરાતી ਪੰਜਾਬੀ", "ગુજરાતી ਪੰਜਾਬੀ"},
        {"ಕನ್ನಡ മലയാളം ଓଡ଼ିଆ", "ಕನ್ನಡ മലയാളം ଓଡ଼ିଆ"},
        {"김민준 Ωμέγα", "김민준 Ωμέγα"},
        {"1️⃣ 🇯🇵 👍🏽 #1 €", "1️⃣ 🇯🇵 👍🏽 #1 €"},
        {"\u06DD\u0600", "\u06DD\u0600"}, // signs that span digits, but stand alone too
        {"👩‍✈️ 🏴󠁧󠁢󠁳󠁣󠁴󠁿",
         "👩‍✈️ 🏴󠁧󠁢󠁳󠁣󠁴󠁿"}, // a pilot, and a flag spelt in tags
    };
    for (const auto& [typed, kept] : cases)
        EXPECT_EQ(get("/assets/orvane_scores/receiveData.php?levelmode=5&score=1&username=" + encoded(typed)).status,
                  kept ? 200 : 400)
            << encoded(typed);
    std::vector<std::string> expected;
    for (const auto& [typed, kept] : cases)
        if (kept)
            expected.push_back(*kept);
    std::vector<std::string> stored;
    for (const Sqlite::Row& row : Sqlite(file).run("SELECT username FROM scores ORDER BY rowid"))
        stored.push_back(std::get<std::string>(row[0]));
    EXPECT_EQ(stored, expected);
}

// However old the scores, and however they lie, a period is read without walking the board: the server reads a sliver
// of the file for it, where a walk reads some megabytes. The ages keep clear of the periods' bounds.
TEST_F(ScoreServer, ReadsEachPeriodOfALargeBoardWithoutWalkingIt) {
    constexpr std::int64_t hour = 3'600'000;
    constexpr std::int64_t day = 24 * hour;
    const std::int64_t now = millisecondsSince1970();
    const struct {
        int board;
        std::int64_t rows;
        std::int64_t youngest;
        std::int64_t oldest;
        std::int64_t lowestScore;
        bool falling = false;                      // the older, the higher
    } fills[]{{1, 200'000, 31 * day, 60 * day, 0}, // older than any period
              {2, 200'000, 2 * day, 6 * day, 0},
              {2, 100, hour, 20 * hour, 0}, // a few of the last day among them
              {3, 200'000, hour, 20 * hour, 0},
              {4, 200'000, 8 * day, 29 * day, 0},
              {4, 3'000, hour, 20 * hour, -100'000}, // more of the last day, all below the older ones
              {5, 100'000, 2 * day, 6 * day, 0},
              {5, 50'000, hour, 20 * hour, -100'000}, // as many as take a sort
              {6, 150'000, hour, 29 * day, 0, true},
              {8, 100'000, -20 * day, -day, 0}}; // of a clock that was ahead and has been put right
    server.reset();
    {
        Sqlite filling(file);
        // The indexes take every row at once when the server opens the board again.
        for (const Sqlite::Row& index : filling.run("SELECT name FROM sqlite_master WHERE type = 'index'"))
            filling.run("DROP INDEX \"" + std::get<std::string>(index[0]) + '"');
        filling.run("BEGIN");
        for (const auto& [board, rows, youngest, oldest, lowestScore, falling] : fills)
            filling.run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?), "
                        "aged(i, age) AS (SELECT i, abs(random()) % ? FROM n) INSERT INTO scores "
                        "SELECT ?, ? || i, ? + CASE WHEN ? THEN age / ? ELSE abs(random()) % 100000 END, ? - age "
                        "FROM aged",
                        {rows, oldest - youngest, board, std::to_string(rows) + " of " + std::to_string(board) + ": ",
                         lowestScore, std::int64_t{falling}, (oldest - youngest) / 100'000 + 1, now - youngest});
        filling.run("COMMIT");
    }
    server.emplace(file);
    get(scoreQuery(7, 1, 0)); // opens a reader, which reads the schema
    for (const int board : {1, 2, 3, 4, 5, 6, 8})
        for (const int days : {1, 7, 30}) {
            const long before = server->bytesRead();
            const auto shown = names(board, days);
            EXPECT_LT(server->bytesRead() - before, 1024 * 1024) << board << ", " << days << " days";
            std::vector<std::string> best;
            for (const Sqlite::Row& row : Sqlite(file).run("SELECT username FROM scores WHERE board = ? AND time >= ? "
                                                           "ORDER BY score DESC, time, rowid LIMIT 25",
                                                           {board, now - days * day}))
                best.push_back(std::get<std::string>(row[0]));
            EXPECT_EQ(shown, best) << board << ", " << days << " days";
        }
}

// Below ten thousand better and older scores, each period's best are found among thousands that lie on and beside the
// edges of every width of span that the server reads, as the plain sort of the whole period finds them, ties and all.
TEST_F(ScoreServer, FindsAPeriodsBestOnAndBesideTheEdgesOfItsSpans) {
    constexpr std::int64_t minute = 60'000;
    constexpr std::int64_t day = 1440 * minute;
    const std::int64_t now = millisecondsSince1970();
    server.reset();
    {
        Sqlite filling(file);
        filling.run("BEGIN");
        filling.run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000) "
                    "INSERT INTO scores SELECT 9, 'old ' || i, 1000 + i, ? - i * 60000 FROM n",
                    {now - 32 * day});
        std::mt19937_64 random(11);
        int named = 0;
        // Enough in each period that none is merely sorted.
        for (int point = 0; point < 600; ++point) {
            const std::int64_t reach = std::array{day, 7 * day, 31 * day}[point % 3];
            const std::int64_t at = now - reach + static_cast<std::int64_t>(random() % (reach + 2 * day));
            for (const int span : {10, 17, 24, 31}) {
                const std::int64_t edge = at >> span << span;
                for (const std::int64_t time : {edge - 1, edge, edge + 1})
                    // Clear of the periods' own bounds, which move on with the server's clock.
                    if (std::ranges::none_of(std::array{1, 7, 30},
                                             [&](int days) { return std::abs(time - (now - days * day)) < minute; }))
                        filling.run(
                            "INSERT INTO scores VALUES (9, ?, ?, ?)",
                            {"near " + std::to_string(named++), static_cast<std::int64_t>(random() % 40), time});
            }
        }
        filling.run("COMMIT");
    }
    server.emplace(file);
    for (const int days : {1, 7, 30}) {
        std::vector<std::string> best;
        for (const Sqlite::Row& row : Sqlite(file).run("SELECT username FROM scores WHERE board = 9 AND time >= ? "
                                                       "ORDER BY score DESC, time, rowid LIMIT 25",
                                                       {now - days * day}))
            best.push_back(std::get<std::string>(row[0]));
        ASSERT_EQ(best.size(), 25U);
        EXPECT_EQ(names(9, days), best) << days << " days";
    }
}

// Deleted or replaced under the running server, the board goes on in the file then at its path, and whatever the
// server acknowledges after that is there when it starts again.
TEST_F(ScoreServer, KeepsWhatItAcknowledgesWhenItsFileIsDeletedOrReplaced) {
    const struct {
        std::string name;
        std::vector<std::string> shown;
    } cases[]{{"deleted", {"after"}}, {"replaced", {"after", "waiting"}}};
    for (const auto& [name, shown] : cases) {
        const std::filesystem::path board = folder.path / (name + ".sqlite");
        server.emplace(board);
        EXPECT_EQ(get(submission(7, "before", 3, 0)).status, 200) << name;
        EXPECT_THAT(names(7, 1), ElementsAre("before")) << name;
        if (name == "deleted")
            std::filesystem::remove(board);
        else {
            const std::filesystem::path other = folder.path / "other.sqlite";
            {
                Sqlite waiting(other);
                waiting.run("CREATE TABLE scores (board INTEGER, username TEXT, score INTEGER, time INTEGER) STRICT");
                waiting.run("INSERT INTO scores VALUES (7, 'waiting', 1, ?)", {millisecondsSince1970()});
            }
            std::filesystem::rename(other, board);
        }
        EXPECT_EQ(get(submission(7, "after", 2, 0)).status, 200) << name;
        EXPECT_EQ(names(7, 1), shown) << name;
        server.emplace(board);
        EXPECT_EQ(names(7, 1), shown) << name << ", started again";
    }
}

// A range of one would save little; many ranges of one page made a reply hundreds of times its size.
TEST_F(ScoreServer, SendsEachPageWholeWhateverRangesAreAsked) {
    const std::size_t page = get("/").body.size();
    std::string many = "bytes=0-";
    for (int range = 1; range < 2600; ++range)
        many += ",0-";
    for (const std::string& ranges : {std::string("bytes=0-9"), std::string("bytes=-5"), many}) {
        const std::string answer = reply("GET / HTTP/1.1\r\nRange: " + ranges + "\r\n\r\n");
        EXPECT_THAT(answer, testing::StartsWith("HTTP/1.1 200 OK")) << ranges.substr(0, 20);
        EXPECT_EQ(answer.size() - answer.find("\r\n\r\n") - 4, page) << ranges.substr(0, 20);
    }
    EXPECT_THAT(reply("HEAD / HTTP/1.1\r\n\r\n"),
                testing::AllOf(testing::StartsWith("HTTP/1.1 200 OK"), testing::Not(HasSubstr("Accept-Ranges"))));
}

TEST_F(ScoreServer, RefusesALengthThatIsNoWholeNumberOfSixtyFourBits) {
    const struct {
        std::string length;
        std::string status;
    } cases[]{{"0", "200"},   {"18446744073709551615", "200"}, {"-1", "400"},
              {"-0", "400"},  {"18446744073709551616", "400"}, {"99999999999999999999999999", "400"},
              {"12ab", "400"}};
    for (const auto& [length, status] : cases)
        EXPECT_EQ(reply("GET / HTTP/1.1\r\nContent-Length: " + length + "\r\n\r\n").substr(0, 12), "HTTP/1.1 " + status)
            << length;
}

// They connect again as soon as they are put out, from addresses of their own: some say nothing, others the first
// byte of a request and no more.
TEST_F(ScoreServer, AnswersANewcomerAmongACrowdThatHoldsEveryPlace) {
    const struct {
        std::string_view opening;
        int addresses;
    } crowds[]{{"", 1}, {"G", 1}, {"", 100}};
    for (const auto& kind : crowds) {
        server.emplace(file, 64);
        std::atomic<bool> done = false;
        std::jthread crowd([&] {
            const auto join = [&](std::size_t client) {
                const int socket = connectClient(("127.0.0." + std::to_string(2 + client % kind.addresses)).c_str());
                say(socket, kind.opening);
                return pollfd{socket, POLLIN, 0};
            };
            std::vector<pollfd> held(150);
            for (std::size_t client = 0; client < held.size(); ++client)
                held[client] = join(client);
            for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
                 !done && std::chrono::steady_clock::now() < until;) {
                poll(held.data(), held.size(), 50);
                for (std::size_t client = 0; client < held.size(); ++client)
                    if (held[client].revents != 0) {
                        close(held[client].fd);
                        held[client] = join(client);
                    }
            }
            for (const pollfd& client : held)
                close(client.fd);
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        for (int request = 0; request < 10; ++request)
            EXPECT_EQ(get(scoreQuery(1, 1, 0), 10).status, 200)
                << '"' << kind.opening << "\" from " << kind.addresses << ", " << request;
        done = true;
    }
}

// The newcomers of one batch can put out every earlier client of the address that holds the most, and then none of
// its clients may give way to the next newcomer; that one waits for the next batch rather than be put out unheard.
// The server is paused while each group connects, so that the group comes in one batch.
TEST_F(ScoreServer, AnswersANewcomerThatComesWhenNoneMayGiveWay) {
    server.emplace(file, 64); // room for 40 connections
    std::vector<int> held;
    const auto together = [&](const std::vector<std::string>& addresses) {
        server->pause();
        for (const std::string& address : addresses)
            held.push_back(connectClient(address.c_str()));
    };
    // Two addresses hold two places each, and 36 others one each.
    std::vector<std::string> first{"127.0.0.2", "127.0.0.2", "127.0.0.3", "127.0.0.3"};
    for (int single = 10; first.size() < 40; ++single)
        first.push_back("127.0.0." + std::to_string(single));
    together(first);
    server->goOn();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // Two from a new address put out the first of each; it alone holds the most, with none from before.
    together({"127.0.0.200", "127.0.0.200"});
    const int player = submit("127.0.0.1", 1, "player", 5);
    server->goOn();
    EXPECT_EQ(answered({player}), 1);
    for (const int client : held)
        close(client);
}

// Each connection held costs a file.
TEST_F(ScoreServer, TakesAsManyFilesAsItMay) {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    ASSERT_GT(files.rlim_max, 64U);
    server.emplace(file, 64, true);
    const std::string hard = std::to_string(files.rlim_max);
    EXPECT_THAT(server->fileLimits(), testing::MatchesRegex("Max open files +" + hard + " +" + hard + " +files *"));
}

TEST_F(ScoreServer, AnswersEveryOneOfABurstLargerThanItsRoom) {
    server.emplace(file, 64);
    constexpr int burst = 100;
    std::vector<int> clients;
    clients.reserve(burst);
    for (int client = 0; client < burst; ++client)
        clients.push_back(submit("127.0.0.1", 6, std::to_string(client), client));
    EXPECT_EQ(answered(clients), burst);
    EXPECT_EQ(Sqlite(file).run("SELECT * FROM scores").size(), burst);
}

// While the board is locked, a crowd's submissions from one address wait to be answered, and then a player's from
// another; the player's comes among the first, not after all of the crowd's.
TEST_F(ScoreServer, AnswersCompleteRequestsInTurnByAddress) {
    ASSERT_EQ(get(submission(7, "before", 0, 0)).status, 200);
    Sqlite writer(file);
    writer.run("BEGIN IMMEDIATE");
    constexpr int crowd = 60;
    std::vector<int> clients;
    clients.reserve(crowd + 1);
    for (int client = 0; client < crowd; ++client)
        clients.push_back(submit("127.0.0.2", 7, "crowd", client));
    clients.push_back(submit("127.0.0.3", 7, "player", 0));
    // Well within the second that the server waits for the board, for it to gather them all.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    writer.run("ROLLBACK");
    EXPECT_EQ(answered(clients), crowd + 1);
    std::vector<std::string> order;
    for (const Sqlite::Row& row : Sqlite(file).run("SELECT username FROM scores WHERE board = 7 ORDER BY rowid"))
        order.push_back(std::get<std::string>(row[0]));
    ASSERT_EQ(order.size(), crowd + 2);
    // Four workers took the crowd's first requests before the player's came, and may finish out of turn.
    EXPECT_LT(std::ranges::find(order, "player") - order.begin(), 12);
}

// Some of them say nothing; the others begin a request and never end it.
TEST_F(ScoreServer, AnswersAtOnceWhileManyClientsDawdleAndFilesAreFew) {
    server.emplace(file, 64);
    const long threads = server->threads();
    std::vector<int> crowd;
    for (int client = 0; client < 64; ++client) {
        crowd.push_back(connectClient());
        if (client % 2 == 0)
            say(crowd.back(), "GET / HTTP/1.1\r\nHost: x\r\n");
    }
    // Well within the game's patience, and far from what a crowd like this used to cost.
    EXPECT_EQ(get(scoreQuery(1, 1, 0), 10).status, 200);
    EXPECT_EQ(server->threads(), threads);
    for (const int socket : crowd)
        close(socket);
}

TEST_F(ScoreServer, DropsAClientThatTricklesItsRequestForever) {
    const int client = connectClient();
    say(client, "GET / HTTP/1.1\r\n");
    char received = 0;
    bool dropped = false;
    for (int line = 0; line < 20 && !dropped; ++line) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        say(client, "X-Slow: 1\r\n");
        dropped = recv(client, &received, 1, MSG_DONTWAIT) == 0;
    }
    EXPECT_TRUE(dropped);
    close(client);
}

// Whatever follows the head, the answer comes from the head alone, so that no client holds a worker by trickling.
TEST_F(ScoreServer, AnswersFromTheHeadAloneWhateverTricklesAfterIt) {
    const std::vector<std::string> heads{"POST / HTTP/1.1\r\nContent-Length: 1000000000\r\n\r\n",
                                         "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n",
                                         "GET / HTTP/1.1\r\nX-Bare: lf\n\n"};
    std::vector<int> clients;
    for (const std::string& head : heads) {
        clients.push_back(connectClient());
        say(clients.back(), head);
    }
    std::vector<bool> answered(heads.size());
    for (int second = 0; second < 20 && std::ranges::count(answered, false) > 0; ++second) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        for (std::size_t i = 0; i < heads.size(); ++i) {
            char received = 0;
            answered[i] = answered[i] || recv(clients[i], &received, 1, MSG_DONTWAIT) >= 0;
            say(clients[i], "0");
        }
    }
    for (std::size_t i = 0; i < heads.size(); ++i) {
        EXPECT_TRUE(answered[i]) << heads[i];
        close(clients[i]);
    }
}

TEST_F(ScoreServer, TakesAHeadOfSixteenKilobytesAndNotAByteMore) {
    const struct {
        std::size_t length;
        bool answered;
    } cases[]{{8 * 1024, true}, {16 * 1024, true}, {16 * 1024 + 1, false}, {20 * 1024, false}};
    for (const auto& [length, answered] : cases) {
        std::string head = "GET / HTTP/1.1\r\n";
        while (head.size() + 100 + 12 < length)
            head += "X-Filler: " + std::string(88, 'x') + "\r\n";
        head += "X-Last: " + std::string(length - head.size() - 12, 'y') + "\r\n\r\n";
        ASSERT_EQ(head.size(), length);
        EXPECT_THAT(reply(head), testing::StartsWith(answered ? "HTTP/1.1 200 OK" : "HTTP/1.1 431 ")) << length;
    }
}

TEST_F(ScoreServer, LosesNothingFromSixteenClientsAtOnceEvenWhenKilled) {
    constexpr int clients = 16;
    std::latch ready(clients);
    std::vector<std::jthread> threads;
    threads.reserve(clients);
    for (int client = 0; client < clients; ++client)
        threads.emplace_back([&, client] {
            ready.arrive_and_wait();
            for (const int score : {client, clients + client})
                EXPECT_EQ(get(submission(3, std::to_string(score), score, 0)).status, 200);
        });
    threads.clear();

    server.emplace(file);
    EXPECT_EQ(Sqlite(file).run("SELECT DISTINCT username FROM scores").size(), 2 * clients);
    const auto best = names(3, 1);
    ASSERT_EQ(best.size(), 25);
    EXPECT_EQ(best.front(), "31");
    EXPECT_EQ(best.back(), "7");
}

} // namespace
} // namespace orvane
