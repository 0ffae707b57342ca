// Starts a score server on the loopback, holds a crowd of slow or idle connections to it, and times a player's
// request in the middle of them, while it watches how many threads and files the server holds. The other crowds:
// clients that ask for many ranges of a page and never read; clients from many addresses that connect again as soon
// as they are put out or answered, idle, sending one byte of a request and no more, or asking for the board again
// and again, or idle from an address each in many processes; and a burst of submissions at once; and a board of many
// scores of some age, of recent ones buried below older ones, or of ones far ahead of the clock, read and written at
// once.
//
// usage: orvane-slow-clients SERVER slow|idle|range|reconnect|stall|spread|busy|burst|board|buried|future COUNT
//            [FILE_LIMIT|DAYS_OLD|RECENT]

#include <httplib.h>
#include <sqlite3.h>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <functional>
#include <iomanip>
#include <iostream>
#include <latch>
#include <memory>
#include <sstream>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int mostClients = 1'000'000;
constexpr auto lineInterval = 3s;
constexpr auto patience = 60s;
constexpr auto watchFor = 15s; // from the first connection, for the count of those the server dropped

// For the server's database, and gone with it at the end.
struct Folder {
    Folder() { std::filesystem::create_directories(path); }
    ~Folder() { std::filesystem::remove_all(path); }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("orvane-slow-" + std::to_string(getpid()));
};

struct Server {
    pid_t process = -1;
    int port = 0;
};

// The server's own output tells its port; it gets this many open files at most.
Server start(const std::string& program, const std::filesystem::path& database, rlim_t fileLimit) {
    int output[2];
    if (pipe(output) != 0)
        throw std::runtime_error("no pipe");
    const pid_t process = fork();
    if (process == 0) {
        dup2(output[1], STDOUT_FILENO);
        close(output[0]);
        close(output[1]);
        const rlimit files{fileLimit, fileLimit};
        if (fileLimit > 0)
            setrlimit(RLIMIT_NOFILE, &files);
        execl(program.c_str(), program.c_str(), "--listen", "127.0.0.1:0", "--db", database.c_str(), nullptr);
        _exit(127);
    }
    close(output[1]);
    std::string greeting;
    char character = 0;
    while (read(output[0], &character, 1) == 1 && character != '\n')
        greeting += character;
    close(output[0]);
    const std::size_t colon = greeting.rfind(':');
    if (colon == std::string::npos)
        throw std::runtime_error("the server did not start: " + greeting);
    return {process, std::stoi(greeting.substr(colon + 1))};
}

// From 127.0.0.1, or from another address of the loopback. Without waiting, the connection may still be under way.
int connectTo(int port, std::uint32_t from = INADDR_LOOPBACK, bool wait = true) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | (wait ? 0 : SOCK_NONBLOCK), 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(from);
    if (socket < 0 || bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("cannot bind");
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 &&
        (wait || errno != EINPROGRESS))
        throw std::runtime_error("cannot connect");
    return socket;
}

// Whether the server has closed this connection (it may have answered first).
bool closedByServer(int socket) {
    char buffer[4096];
    for (;;) {
        const ssize_t got = recv(socket, buffer, sizeof buffer, MSG_DONTWAIT);
        if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK))
            return true;
        if (got < 0)
            return false;
    }
}

long entries(const std::string& folder) {
    std::error_code missing;
    const auto listing = std::filesystem::directory_iterator(folder, missing);
    return missing ? 0 : std::distance(begin(listing), end(listing));
}

struct Peak {
    std::atomic<long> threads = 0;
    std::atomic<long> files = 0;
};

void watch(pid_t process, Peak& peak, const std::atomic<bool>& done) {
    const std::string proc = "/proc/" + std::to_string(process);
    while (!done) {
        peak.threads = std::max(peak.threads.load(), entries(proc + "/task"));
        peak.files = std::max(peak.files.load(), entries(proc + "/fd"));
        std::this_thread::sleep_for(20ms);
    }
}

// Seconds, or -1 for no answer within the patience.
double playerRequest(int port,
                     const std::string& target = "/assets/orvane_scores/sendData.php?levelmode=1&days=1&nocache=0",
                     std::chrono::seconds wait = patience) {
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(wait);
    client.set_read_timeout(wait);
    const auto began = Clock::now();
    const auto reply = client.Get(target);
    const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
    return reply && reply->status == 200 ? seconds : -1;
}

std::string label(const std::string& program) {
    return std::filesystem::path(program).parent_path().filename().string();
}

std::string duration(double seconds) {
    std::ostringstream said;
    said << std::fixed << std::setprecision(seconds < 0.01 ? 2 : 1);
    if (seconds < 1)
        said << seconds * 1000 << " ms";
    else
        said << seconds << " s";
    return said.str();
}

// The median of those answered, and how many were.
std::string summary(std::vector<double> seconds) {
    const auto unanswered = std::erase(seconds, -1.0);
    std::ranges::sort(seconds);
    std::ostringstream said;
    said << seconds.size() << " of " << seconds.size() + unanswered << " answered";
    if (!seconds.empty())
        said << ", median " << duration(seconds[seconds.size() / 2]) << ", slowest " << duration(seconds.back());
    return said.str();
}

// The seconds of each of so many requests in turn, as many as are begun within the time.
std::vector<double> timed(int times, const std::function<double()>& request, std::chrono::seconds within = 1h) {
    std::vector<double> seconds;
    for (const auto until = Clock::now() + within; std::ssize(seconds) < times && Clock::now() < until;)
        seconds.push_back(request());
    return seconds;
}

struct Stopped {
    Stopped(const std::string& program, const std::filesystem::path& database, rlim_t fileLimit = 0)
        : server(start(program, database, fileLimit)) {}
    ~Stopped() {
        kill(server.process, SIGKILL);
        waitpid(server.process, nullptr, 0);
    }
    Stopped(const Stopped&) = delete;
    Stopped& operator=(const Stopped&) = delete;

    const Server server;
};

int number(const char* text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text, text + std::strlen(text), value);
    if (error != std::errc() || *end != '\0' || value < 0 || value > mostClients)
        throw std::runtime_error(std::string("not a count: ") + text);
    return value;
}

// Each asks for the home page in 2,600 ranges, and reads nothing of the reply.
void rangeCrowd(const std::string& program, int count) {
    const Folder folder;
    const Stopped stopped(program, folder.path / "scores.sqlite");
    std::string head = "GET / HTTP/1.1\r\nRange: bytes=0-";
    for (int range = 1; range < 2600; ++range)
        head += ",0-";
    head += "\r\n\r\n";
    std::vector<int> crowd;
    for (int i = 0; i < count; ++i) {
        crowd.push_back(connectTo(stopped.server.port));
        send(crowd.back(), head.data(), head.size(), MSG_NOSIGNAL);
    }
    std::this_thread::sleep_for(1s);
    const auto reads = timed(5, [&] { return playerRequest(stopped.server.port); });
    for (const int socket : crowd)
        close(socket);
    std::cout << label(program) << ": " << count << " asking for " << head.size() / 1024.0
              << " KiB of ranges, never reading: player's reads " << summary(reads) << '\n';
}

struct Crowd {
    std::string opening;     // said at once on each connection
    std::uint32_t addresses; // 0: each client from an address of its own
    std::string told;
    int processes = 1;
    std::chrono::milliseconds between{0}; // from one of the player's reads to the next
};

// What the crowd's processes share with the one that times the player.
struct Tally {
    std::atomic<bool> done = false;
    std::atomic<long> reconnections = 0;
};

// Seconds to connect and to the whole answer, or -1 for no answer within the wait; with the game's patience.
std::pair<double, double> playerRead(int port, std::chrono::seconds wait) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const timeval patience{.tv_sec = wait.count(), .tv_usec = 0};
    setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const auto began = Clock::now();
    const auto since = [&] { return std::chrono::duration<double>(Clock::now() - began).count(); };
    if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(socket);
        return {-1, -1};
    }
    const double connected = since();
    constexpr std::string_view request =
        "GET /assets/orvane_scores/sendData.php?levelmode=1&days=1&nocache=0 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    send(socket, request.data(), request.size(), MSG_NOSIGNAL);
    std::string reply;
    char buffer[4096];
    for (ssize_t got = 0; (got = recv(socket, buffer, sizeof buffer, 0)) > 0;)
        reply.append(buffer, static_cast<std::size_t>(got));
    close(socket);
    return {connected, reply.starts_with("HTTP/1.1 200") ? since() : -1};
}

// Its share of the clients, from a few threads, each connecting again as soon as it is put out or answered.
void holdCrowd(int port, const Crowd& kind, int count, int process, Tally& tally) {
    const auto from = [&](std::size_t client) {
        return INADDR_LOOPBACK + 1 + static_cast<std::uint32_t>(kind.addresses == 0 ? client : client % kind.addresses);
    };
    // Each waits to be connected before it says its opening, so that a full queue of the server's holds up no other.
    const auto join = [&](std::size_t client) { return pollfd{connectTo(port, from(client), false), POLLOUT, 0}; };
    // Shared among a few threads, so that the crowd is not held back by its own polling.
    constexpr std::size_t threads = 4;
    const auto stride = threads * static_cast<std::size_t>(kind.processes);
    std::vector<std::jthread> crowd;
    for (std::size_t thread = 0; thread < threads; ++thread)
        crowd.emplace_back([&, first = static_cast<std::size_t>(process) * threads + thread] {
            std::vector<pollfd> held;
            for (auto client = first; client < static_cast<std::size_t>(count) && !tally.done; client += stride)
                held.push_back(join(client));
            for (const auto until = Clock::now() + 10min; !tally.done && Clock::now() < until;) {
                poll(held.data(), held.size(), 100);
                for (std::size_t i = 0; i < held.size() && !tally.done; ++i) {
                    pollfd& client = held[i];
                    if (client.events == POLLOUT && client.revents == POLLOUT) {
                        send(client.fd, kind.opening.data(), kind.opening.size(), MSG_NOSIGNAL);
                        client.events = POLLIN;
                    } else if (client.revents != 0 && (client.events == POLLOUT || closedByServer(client.fd))) {
                        close(client.fd);
                        client = join(first + i * stride);
                        ++tally.reconnections;
                    }
                }
            }
            for (const pollfd& client : held)
                close(client.fd);
        });
}

// From 127.0.0.2 on, each client connects again as soon as it is put out or answered, while a player reads with the
// game's patience.
void reconnectingCrowd(const std::string& program, const Crowd& kind, int count, int fileLimit) {
    const Folder folder;
    const Stopped stopped(program, folder.path / "scores.sqlite", static_cast<rlim_t>(fileLimit));
    void* shared = mmap(nullptr, sizeof(Tally), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED)
        throw std::runtime_error("no shared memory");
    Tally& tally = *std::construct_at(static_cast<Tally*>(shared));
    std::vector<pid_t> processes;
    for (int process = 0; process < kind.processes; ++process)
        if (const pid_t child = fork(); child == 0) {
            holdCrowd(stopped.server.port, kind, count, process, tally);
            _exit(0);
        } else
            processes.push_back(child);
    std::this_thread::sleep_for(2s);
    std::vector<double> connects;
    const auto reads = timed(
        20,
        [&] {
            std::this_thread::sleep_for(kind.between);
            const auto [connected, answered] = playerRead(stopped.server.port, 15s);
            connects.push_back(connected);
            return answered;
        },
        90s);
    tally.done = true;
    for (const pid_t process : processes)
        waitpid(process, nullptr, 0);
    std::cout << label(program) << ": " << count << ' ' << kind.told << " from "
              << (kind.addresses == 0 ? count : kind.addresses) << " addresses"
              << (kind.processes > 1 ? " in " + std::to_string(kind.processes) + " processes" : std::string())
              << ", connecting again"
              << (fileLimit > 0 ? " under a limit of " + std::to_string(fileLimit) + " files" : std::string())
              << ": player's reads " << summary(reads) << "; its connections " << summary(connects) << "; "
              << tally.reconnections << " reconnections\n";
    munmap(shared, sizeof(Tally));
}

// Each connects and sends its submission at once; then all wait for the answer.
void burst(const std::string& program, int count, int fileLimit) {
    const Folder folder;
    const Stopped stopped(program, folder.path / "scores.sqlite", static_cast<rlim_t>(fileLimit));
    std::vector<pollfd> clients;
    const auto began = Clock::now();
    for (int i = 0; i < count; ++i) {
        clients.push_back({connectTo(stopped.server.port), POLLIN, 0});
        const std::string request = "GET /assets/orvane_scores/receiveData.php?levelmode=2&username=n" +
                                    std::to_string(i) + "&score=" + std::to_string(i) + "&date=0 HTTP/1.1\r\n\r\n";
        send(clients.back().fd, request.data(), request.size(), MSG_NOSIGNAL);
    }
    int answered = 0;
    int closed = 0;
    double last = 0;
    for (auto waiting = clients.size(); waiting > 0 && Clock::now() - began < patience;) {
        poll(clients.data(), clients.size(), 1000);
        for (pollfd& client : clients)
            if (client.fd >= 0 && client.revents != 0) {
                char status[16] = {};
                const bool ok = recv(client.fd, status, 15, MSG_WAITALL) == 15 &&
                                std::string_view(status).starts_with("HTTP/1.1 200");
                (ok ? answered : closed) += 1;
                last = std::chrono::duration<double>(Clock::now() - began).count();
                close(client.fd);
                client.fd = -1;
                --waiting;
            }
    }
    for (const pollfd& client : clients)
        if (client.fd >= 0)
            close(client.fd);
    std::cout << label(program) << ": a burst of " << count << " submissions"
              << (fileLimit > 0 ? " under a limit of " + std::to_string(fileLimit) + " files" : std::string()) << ": "
              << answered << " answered, " << closed << " closed unanswered, " << count - answered - closed
              << " waiting after " << patience.count() << " s; the last after " << duration(last) << '\n';
}

// One board with this many scores of 30 days, the newest so many days old, in the table as any server since the first
// has kept it; or, where some are buried, those of the last hour, all below the rest, which are 2 to 30 days old; or,
// ahead, all but 10,000 of them 5 to 10 years ahead of the clock, below those, which are 31 to 60 days old.
void fillBoard(const std::filesystem::path& file, int rows, int daysOld, int buried, bool ahead) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    const auto now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const auto fillWith = [&](int count, const std::string& score, const std::string& age) {
        return "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(count) +
               ") INSERT INTO scores SELECT 1, 'player ' || (i % 5000), " + score + ", " + std::to_string(now) +
               " - (" + age + ") FROM n;";
    };
    std::string fill = "CREATE TABLE scores (board INTEGER, username TEXT, score INTEGER, time INTEGER) STRICT;"
                       "CREATE INDEX recent ON scores (board, time);";
    constexpr auto year = "365 * 86400000";
    if (ahead)
        fill += fillWith(10'000, "100000 + abs(random()) % 10000", "31 * 86400000 + abs(random()) % (29 * 86400000)") +
                fillWith(rows - 10'000, "abs(random()) % 100000",
                         std::string("-5 * ") + year + " - abs(random()) % (5 * " + year + ")");
    else if (buried == 0)
        fill += fillWith(rows, "abs(random()) % 100000",
                         std::to_string(daysOld) + " * 86400000 + abs(random()) % (30 * 86400000 - 3600000)");
    else
        fill +=
            fillWith(rows - buried, "50000 + abs(random()) % 50000", "2 * 86400000 + abs(random()) % (28 * 86400000)") +
            fillWith(buried, "abs(random()) % 50000", "abs(random()) % 3600000");
    char* fault = nullptr;
    if (sqlite3_exec(database, fill.c_str(), nullptr, nullptr, &fault) != SQLITE_OK)
        throw std::runtime_error(std::string("cannot fill the board: ") + fault);
    sqlite3_close(database);
}

// Reads of each period, then a submission to another board while four 30-day reads are running, and a player's read
// of another board while 16 readers of this one ask again and again for its last day.
void bigBoard(const std::string& program, int rows, int daysOld, int buried = 0, bool ahead = false) {
    const Folder folder;
    fillBoard(folder.path / "scores.sqlite", rows, daysOld, buried, ahead);
    const auto opening = Clock::now();
    const Stopped stopped(program, folder.path / "scores.sqlite");
    const double opened = std::chrono::duration<double>(Clock::now() - opening).count();
    const int port = stopped.server.port;
    const auto read = [port](int days) {
        return playerRequest(port, "/assets/orvane_scores/sendData.php?levelmode=1&days=" + std::to_string(days) +
                                       "&nocache=0");
    };
    std::cout << label(program) << ": a board of " << rows << " scores, "
              << (ahead ? "all but 10,000 older and higher ones 5 to 10 years ahead"
                  : buried > 0
                      ? "of 30 days, the " + std::to_string(buried) + " of the last hour below all the older ones"
                  : daysOld == 0 ? "of 30 days, the newest now"
                                 : "of 30 days, the newest " + std::to_string(daysOld) + " days old")
              << ", open in " << opened << " s\n";
    for (const int days : {1, 7, 30}) {
        std::cout << "  " << days << "-day reads: " << summary(timed(5, [&] { return read(days); })) << '\n';
    }
    const auto submissions = timed(3, [&] {
        std::latch started(5);
        std::vector<std::jthread> readers;
        readers.reserve(4);
        for (int reader = 0; reader < 4; ++reader)
            readers.emplace_back([&] {
                started.count_down();
                read(30);
            });
        started.arrive_and_wait();
        std::this_thread::sleep_for(50ms);
        return playerRequest(port, "/assets/orvane_scores/receiveData.php?levelmode=2&username=b&score=1&date=0");
    });
    std::cout << "  a submission during four 30-day reads: " << summary(submissions) << '\n';
    std::atomic<bool> done = false;
    std::vector<std::jthread> loopers;
    loopers.reserve(16);
    for (int reader = 0; reader < 16; ++reader)
        loopers.emplace_back([&] {
            while (!done)
                read(1);
        });
    std::this_thread::sleep_for(500ms);
    const auto others = timed(
        5, [port] { return playerRequest(port, "/assets/orvane_scores/sendData.php?levelmode=2&days=1&nocache=0"); });
    done = true;
    std::cout << "  another board's read among 16 looping 1-day reads: " << summary(others) << '\n';
}

void run(const std::string& program, const std::string& kind, int count, int fileLimit) {
    const Folder folder;
    const Server server = start(program, folder.path / "scores.sqlite", static_cast<rlim_t>(fileLimit));
    Peak peak;
    std::atomic<bool> done = false;
    std::thread watcher(watch, server.process, std::ref(peak), std::cref(done));

    const auto opened = Clock::now();
    std::vector<int> crowd;
    crowd.reserve(count);
    for (int i = 0; i < count; ++i)
        crowd.push_back(connectTo(server.port));
    std::thread talker([&] {
        for (int line = 0; kind == "slow" && Clock::now() - opened < watchFor && !done; ++line) {
            for (const int socket : crowd)
                send(socket, line == 0 ? "GET / HTTP/1.1\r\n" : "X-Slow: 1\r\n", line == 0 ? 16 : 11,
                     MSG_NOSIGNAL | MSG_DONTWAIT);
            for (auto slept = 0ms; slept < lineInterval && !done; slept += 100ms)
                std::this_thread::sleep_for(100ms);
        }
    });
    std::this_thread::sleep_for(1s);
    const double answer = playerRequest(server.port);
    std::this_thread::sleep_until(std::max(Clock::now(), opened + watchFor));
    const auto dropped = std::ranges::count_if(crowd, closedByServer);
    done = true;
    talker.join();
    watcher.join();
    for (const int socket : crowd)
        close(socket);
    kill(server.process, SIGKILL);
    waitpid(server.process, nullptr, 0);

    std::cout << label(program) << ": " << count << ' ' << kind
              << (fileLimit > 0 ? " under a limit of " + std::to_string(fileLimit) + " files" : std::string())
              << ": answered " << (answer < 0 ? "not at all" : "in " + std::to_string(answer) + " s") << "; at most "
              << peak.threads << " threads and " << peak.files << " open files; " << dropped << " dropped within "
              << watchFor.count() << " s\n";
}

} // namespace

int main(int argc, char** argv) try {
    const std::vector<std::string_view> kinds{"slow", "idle",  "range", "reconnect", "stall", "spread",
                                              "busy", "burst", "board", "buried",    "future"};
    if (argc < 4 || argc > 5 || std::ranges::find(kinds, argv[2]) == kinds.end()) {
        std::cerr << "usage: orvane-slow-clients SERVER "
                     "slow|idle|range|reconnect|stall|spread|busy|burst|board|buried|future COUNT "
                     "[FILE_LIMIT|DAYS_OLD|RECENT]\n";
        return 2;
    }
    // The crowds cost a file each here too.
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);

    const std::string kind = argv[2];
    const int count = number(argv[3]);
    const int fileLimit = argc == 5 ? number(argv[4]) : 0;
    if (kind == "range")
        rangeCrowd(argv[1], count);
    else if (kind == "reconnect")
        reconnectingCrowd(argv[1], {"", 253, "idle"}, count, fileLimit);
    else if (kind == "stall")
        reconnectingCrowd(argv[1], {"G", 250, "sending one byte"}, count, fileLimit);
    else if (kind == "busy")
        reconnectingCrowd(argv[1],
                          {"GET /assets/orvane_scores/sendData.php?levelmode=2&days=1&nocache=0 HTTP/1.1\r\n\r\n", 253,
                           "asking for a board again and again"},
                          count, fileLimit);
    else if (kind == "spread")
        reconnectingCrowd(argv[1], {"", 0, "idle", 16, 500ms}, count, fileLimit);
    else if (kind == "burst")
        burst(argv[1], count, fileLimit);
    else if (kind == "board")
        bigBoard(argv[1], count, fileLimit);
    else if (kind == "buried")
        bigBoard(argv[1], count, 0, fileLimit);
    else if (kind == "future")
        bigBoard(argv[1], count, 0, 0, true);
    else
        run(argv[1], kind, count, fileLimit);
    return 0;
} catch (const std::exception& fault) {
    std::cerr << "orvane-slow-clients: " << fault.what() << '\n';
    return 1;
}
