#include "online/Clients.h"
#include "online/ScoreProtocol.h"
#include "online/Servers.h"

#include <gmock/gmock.h>

#include <poll.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace orvane {
namespace {

class ScoreServerCrowds : public testing::Test {
protected:
    int status(const std::string& target) {
        httplib::Client client(server->address);
        client.set_read_timeout(10);
        const auto result = client.Get(target);
        return result ? result->status : -1;
    }

    ScratchFolder folder;
    const std::filesystem::path file = folder.path / "scores.sqlite";
    std::optional<ServerProcess> server{file};
};

// A crowd larger than the server's room and the kernel's queue of connections together keeps that queue full, and a
// newcomer waits seconds to connect; so the server holds as many as its files have room for, and a crowd from many
// addresses that fits is put out only at its deadline, however many more than a thousand it is.
TEST_F(ScoreServerCrowds, HoldsAnIdleCrowdFromManyAddressesThatItsFilesHaveRoomFor) {
    constexpr int crowd = 1200;
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    if (files.rlim_max < 4 * crowd)
        GTEST_SKIP() << "a hard limit of " << files.rlim_max << " files";
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    std::vector<pollfd> clients;
    for (int client = 0; client < crowd; ++client) {
        const std::string from = "127.0." + std::to_string(1 + client / 250) + '.' + std::to_string(1 + client % 250);
        clients.push_back({connectClient(server->port(), from.c_str()), POLLIN, 0});
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));
    EXPECT_EQ(poll(clients.data(), clients.size(), 0), 0);
    EXPECT_EQ(status(scoreQuery(1, 1, 0)), 200);
    for (const pollfd& client : clients)
        close(client.fd);
}

// An empty length, or lengths that differ, leave the end of the request unknown. The same length again is the same
// request; a list of lengths in one field is refused as any other length that is no number.
TEST_F(ScoreServerCrowds, RefusesALengthThatIsEmptyOrDiffersFromAnother) {
    const struct {
        std::string fields;
        std::string status;
    } cases[]{
        {"Content-Length: ", "400"},
        {"Content-Length:", "400"},
        {"content-length: \t", "400"},
        {"Content-Length: 0\r\nContent-Length: ", "400"},
        {"Content-Length: 0\r\nContent-Length: 1", "400"},
        {"Content-Length: 3\r\nX-Between: 1\r\nContent-Length: 2", "400"},
        {"Content-Length: 5, 5", "400"},
        {"Content-Length: 0", "200"},
        {"Content-Length: 4\r\nContent-Length: 4", "200"},
        {"Content-Length: 7\r\nContent-Length: 07", "200"},
        {"X-Content-Length: \r\nX-Empty:", "200"},
    };
    for (const auto& [fields, status] : cases)
        EXPECT_EQ(reply(server->port(), "GET / HTTP/1.1\r\n" + fields + "\r\n\r\n").substr(0, 12), "HTTP/1.1 " + status)
            << fields;
}

// Each submission fails once the board's file may grow no more, as on a full disk; they cost one line between them.
TEST_F(ScoreServerCrowds, SaysAFailureThatComesWithEveryRequestOnceAMinute) {
    const std::filesystem::path errors = folder.path / "errors";
    // A file of at most 40 KiB holds the fresh board, but not many scores.
    server.emplace(file, 0, false, "ulimit -f 80; trap '' XFSZ; exec 2>'" + errors.string() + "'; ");
    int failed = 0;
    for (int score = 0; score < 30; ++score)
        failed += status(submission(1, "full", score, 0)) == 500;
    ASSERT_GE(failed, 20);
    std::ifstream said(errors);
    std::vector<std::string> lines;
    for (std::string line; std::getline(said, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_THAT(lines[0], testing::StartsWith("Orvane's score board: "));
}

} // namespace
} // namespace orvane
