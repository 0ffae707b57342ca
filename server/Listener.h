#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace orvane {

// Takes connections on one thread, which gathers each request head as it trickles in and hands the complete ones
// to a few workers, so slow or idle clients cost a file each and never a worker. A client that has not sent its head
// within the deadline is dropped; when more are waiting than the open-file limit leaves room for, the one that has
// waited longest goes first.
class Listener {
public:
    // Answers the request at the start of what came; the socket is closed after it.
    using Answer = std::function<void(int socket, const std::string& received)>;

    static constexpr std::chrono::seconds headDeadline{5};
    static constexpr std::size_t longestHead = 16 * 1024;
    static constexpr int workerCount = 4;

    // Port 0 takes a free one. Throws if it can't listen.
    Listener(const std::string& host, int port, Answer answer);
    // Drops the waiting clients, and waits for the requests being answered.
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    [[nodiscard]] int port() const { return boundPort; }

private:
    using Clock = std::chrono::steady_clock;

    struct Client {
        int socket;
        std::string received;
        Clock::time_point deadline;
    };

    void gather();
    bool readFrom(Client& client);
    void acceptSome();
    void handOver(Client& client);
    void work();

    Answer answer;
    int listening = -1;
    int boundPort = 0;
    int wake[2] = {-1, -1};
    std::size_t mostHeld;
    std::vector<Client> waiting;
    Clock::time_point pausedUntil;

    std::mutex mutex;
    std::condition_variable handed;
    std::deque<Client> complete;
    bool stopping = false;

    std::vector<std::thread> threads;
};

} // namespace orvane
