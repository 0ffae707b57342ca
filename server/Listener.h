#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace orvane {

// Takes connections on one thread, which gathers each request head as it trickles in and hands the complete ones
// to a few workers, so slow or idle clients cost a file each and never a worker. A client that has not sent its head
// within the deadline is dropped. When as many are held as the open-file limit leaves room for, a newcomer takes the
// place of the longest waiting client of the address that holds the most, so that a crowd from a few addresses can't
// push out a client from another; the newcomer's own address gives way only with a client that has had its grace, and
// while none can, newcomers wait their turn unheard, so that a burst of requests is answered in full. Complete
// requests are answered in turn by address, so that a busy crowd from some addresses can't hold up the others.
class Listener {
public:
    // Answers the request at the start of what came; the socket is closed after it.
    using Answer = std::function<void(int socket, const std::string& received)>;

    static constexpr std::chrono::seconds headDeadline{5};
    // How long any client may take to begin its head before it can be put out to make room.
    static constexpr std::chrono::milliseconds grace{50};
    static constexpr std::size_t longestHead = 16 * 1024;
    static constexpr int workerCount = 4;
    // Connections, whatever the open-file limit: each costs the gatherer a little in every round.
    static constexpr std::size_t mostAtAll = 16 * 1024;
    // Left for the database's connections, one a worker and the writer's, and for the server's own.
    static constexpr std::size_t filesKept = 32;

    // Port 0 takes a free one. Throws if it can't listen.
    Listener(const std::string& host, int port, Answer answer);
    // Drops the waiting clients, and waits for the requests being answered.
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    [[nodiscard]] int port() const { return boundPort; }
    // How many connections it holds at most, waiting or being answered, under the present open-file limit.
    static std::size_t mostClients();
    // How many it holds at most while newcomers send their requests within their grace: all the open files but those
    // kept, and never fewer than a quarter more than the clients it holds at most.
    static std::size_t mostWithRequests();

private:
    using Clock = std::chrono::steady_clock;

    struct Client {
        int socket;
        std::string address; // the peer's, without its port
        Clock::time_point accepted;
        Clock::time_point deadline;
        std::string received;
        bool refused = false; // told that its head is too long, and now only heard out
    };

    void gather();
    void watch(int socket, int change, std::uint32_t wanted) const;
    bool readFrom(Client& client);
    [[nodiscard]] bool mayAccept(Clock::time_point now) const;
    void acceptSome();
    bool makeRoomFor(const Client& newcomer, Clock::time_point batch);
    [[nodiscard]] bool someoneMayGiveWay(Clock::time_point batch) const;
    void forget(const Client& client);
    void hold(const std::string& address);
    // Counts one address more or fewer among those that hold so many clients.
    void share(std::size_t count, bool more);
    [[nodiscard]] std::size_t holdingOf(const std::string& address) const;
    void handOver(Client& client);
    [[nodiscard]] std::size_t held() const;
    void work();

    Answer answer;
    int listening = -1;
    int boundPort = 0;
    int wake[2] = {-1, -1};
    std::size_t mostHeld;
    std::size_t mostWhole;                                 // while newcomers send their requests at once
    int events = -1;                                       // what the gatherer waits on
    std::deque<Client> waiting;                            // in the order they came
    std::unordered_map<std::string, std::size_t> holdings; // how many of them each address holds
    std::map<std::size_t, std::size_t> shares;             // how many addresses hold each count of them
    Clock::time_point pausedUntil;

    mutable std::mutex mutex;
    std::condition_variable handed;
    std::unordered_map<std::string, std::deque<Client>> complete; // by address
    std::deque<std::string> turns; // the addresses with complete requests, each once, the next to be answered first
    std::size_t completeCount = 0;
    bool stopping = false;

    std::vector<std::thread> threads;
};

} // namespace orvane
