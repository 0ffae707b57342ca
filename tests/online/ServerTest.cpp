#include "online/ScoreProtocol.h"
#include "online/Servers.h"
#include "platform/services/Places.h"
#include "platform/services/Sqlite.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <latch>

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

    int connectClient() {
        const int client = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET,
                            .sin_port = htons(static_cast<std::uint16_t>(server->port())),
                            .sin_addr = {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        return client;
    }

    static void say(int client, std::string_view text) { send(client, text.data(), text.size(), MSG_NOSIGNAL); }

    // All that comes back until the server closes, or nothing if it says nothing for a while.
    std::string reply(std::string_view request) {
        const int client = connectClient();
        const timeval patience{.tv_sec = 20, .tv_usec = 0};
        setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        say(client, request);
        std::string received;
        std::array<char, 4096> buffer{};
        for (ssize_t got = 0; (got = recv(client, buffer.data(), buffer.size(), 0)) > 0;)
            received.append(buffer.data(), static_cast<std::size_t>(got));
        close(client);
        return received;
    }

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
    EXPECT_EQ(get("/scores.sqlite").status, 404);
    EXPECT_EQ(get("/../../etc/passwd").status, 404);
    EXPECT_THAT(Sqlite(file).run("SELECT * FROM scores"), testing::IsEmpty());
}

TEST_F(ScoreServer, TakesOddTextAsText) {
    const std::vector<std::string> odd{"');DROP TABLE scores", "", " a+b=c%20&d?#\\\" ", "éééééééééééééééééééé"};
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
    for (const auto& [typed, kept] : directionTricks) {
        std::string query = "/assets/orvane_scores/receiveData.php?levelmode=4&score=1&username=";
        for (const unsigned char byte : typed)
            query += {'%', "0123456789ABCDEF"[byte / 16], "0123456789ABCDEF"[byte % 16]};
        EXPECT_EQ(get(query).status, 200) << kept;
    }
    const auto stored = Sqlite(file).run("SELECT username FROM scores ORDER BY rowid");
    ASSERT_EQ(stored.size(), directionTricks.size());
    for (std::size_t i = 0; i < stored.size(); ++i)
        EXPECT_EQ(std::get<std::string>(stored[i][0]), directionTricks[i].kept);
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
        EXPECT_EQ(reply(head).starts_with("HTTP/1.1 200 OK"), answered) << length;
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
