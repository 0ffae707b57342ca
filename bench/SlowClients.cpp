// Starts a score server on the loopback, holds a crowd of slow or idle connections to it, and times a player's
// request in the middle of them, while it watches how many threads and files the server holds.
// usage: orvane-slow-clients SERVER slow|idle COUNT [FILE_LIMIT]

#include <httplib.h>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int mostClients = 2000;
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

int connectTo(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (socket < 0 || connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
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

double playerRequest(int port) {
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(patience);
    client.set_read_timeout(patience);
    const auto began = Clock::now();
    const auto reply = client.Get("/assets/orvane_scores/sendData.php?levelmode=1&days=1&nocache=0");
    const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
    return reply && reply->status == 200 ? seconds : -1;
}

int number(const char* text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text, text + std::strlen(text), value);
    if (error != std::errc() || *end != '\0' || value < 0 || value > mostClients)
        throw std::runtime_error(std::string("not a count: ") + text);
    return value;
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

    std::cout << std::filesystem::path(program).parent_path().filename().string() << ": " << count << ' ' << kind
              << (fileLimit > 0 ? " under a limit of " + std::to_string(fileLimit) + " files" : std::string())
              << ": answered " << (answer < 0 ? "not at all" : "in " + std::to_string(answer) + " s") << "; at most "
              << peak.threads << " threads and " << peak.files << " open files; " << dropped << " dropped within "
              << watchFor.count() << " s\n";
}

} // namespace

int main(int argc, char** argv) try {
    if (argc < 4 || argc > 5 || (std::string_view(argv[2]) != "slow" && std::string_view(argv[2]) != "idle")) {
        std::cerr << "usage: orvane-slow-clients SERVER slow|idle COUNT [FILE_LIMIT]\n";
        return 2;
    }
    run(argv[1], argv[2], number(argv[3]), argc == 5 ? number(argv[4]) : 0);
    return 0;
} catch (const std::exception& fault) {
    std::cerr << "orvane-slow-clients: " << fault.what() << '\n';
    return 1;
}
