#include "Listener.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>

namespace orvane {
namespace {

using namespace std::chrono_literals;

// Half the open-file limit, leaving the rest to the workers, the database and the library.
std::size_t mostClients() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    return std::clamp<rlim_t>(files.rlim_cur / 2, 8, 1024);
}

// Not SO_REUSEPORT, which lets a second server share the port unnoticed.
int listenOn(const std::string& host, int port) {
    const addrinfo hints{.ai_flags = AI_PASSIVE, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0)
        return -1;
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(found, freeaddrinfo);
    for (const addrinfo* address = found; address != nullptr; address = address->ai_next) {
        const int socket = ::socket(address->ai_family, address->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        const int yes = 1;
        if (socket >= 0 && setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) == 0 &&
            bind(socket, address->ai_addr, address->ai_addrlen) == 0 && listen(socket, SOMAXCONN) == 0)
            return socket;
        if (socket >= 0)
            close(socket);
    }
    return -1;
}

int portOf(int socket) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    char service[NI_MAXSERV] = {};
    getnameinfo(reinterpret_cast<sockaddr*>(&address), length, nullptr, 0, service, sizeof service, NI_NUMERICSERV);
    return std::stoi(service);
}

// The length of the head with the blank line that ends it, or npos while it is still coming.
std::size_t headLength(const std::string& received) {
    const std::size_t crlf = received.find("\r\n\r\n");
    const std::size_t lf = received.find("\n\n");
    return std::min(crlf == std::string::npos ? crlf : crlf + 4, lf == std::string::npos ? lf : lf + 2);
}

} // namespace

Listener::Listener(const std::string& host, int port, Answer answer)
    : answer(std::move(answer)), listening(listenOn(host, port)), mostHeld(mostClients()) {
    if (listening < 0 || pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0) {
        if (listening >= 0)
            close(listening);
        throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(port));
    }
    boundPort = portOf(listening);
    threads.emplace_back([this] { gather(); });
    for (int worker = 0; worker < workerCount; ++worker)
        threads.emplace_back([this] { work(); });
}

Listener::~Listener() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    handed.notify_all();
    [[maybe_unused]] const auto woken = write(wake[1], "", 1);
    for (std::thread& thread : threads)
        thread.join();
    for (const Client& client : complete)
        close(client.socket);
    for (const int file : {listening, wake[0], wake[1]})
        close(file);
}

void Listener::gather() {
    std::vector<pollfd> watched;
    for (;;) {
        const Clock::time_point now = Clock::now();
        watched.assign({{wake[0], POLLIN, 0}, {listening, static_cast<short>(now < pausedUntil ? 0 : POLLIN), 0}});
        for (const Client& client : waiting)
            watched.push_back({client.socket, POLLIN, 0});
        const Clock::time_point next =
            std::min(waiting.empty() ? now + 1h : waiting.front().deadline, now < pausedUntil ? pausedUntil : now + 1h);
        const auto timeout = std::max<long>(0, std::chrono::ceil<std::chrono::milliseconds>(next - now).count());
        if (poll(watched.data(), watched.size(), static_cast<int>(timeout)) < 0 && errno != EINTR)
            break;
        if (watched[0].revents != 0)
            break;
        std::vector<Client> still;
        for (std::size_t i = 0; i < waiting.size(); ++i)
            if ((watched[i + 2].revents == 0 && Clock::now() < waiting[i].deadline) ||
                (watched[i + 2].revents != 0 && readFrom(waiting[i])))
                still.push_back(std::move(waiting[i]));
            else if (headLength(waiting[i].received) <= longestHead)
                handOver(waiting[i]);
            else
                close(waiting[i].socket);
        waiting = std::move(still);
        if (watched[1].revents != 0)
            acceptSome();
    }
    for (const Client& client : waiting)
        close(client.socket);
}

// Whether the client is still to be waited for.
bool Listener::readFrom(Client& client) {
    std::array<char, 4096> buffer{};
    const ssize_t got = recv(client.socket, buffer.data(), buffer.size(), 0);
    if (got < 0)
        return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
    client.received.append(buffer.data(), static_cast<std::size_t>(got));
    return got > 0 && headLength(client.received) == std::string::npos && client.received.size() <= longestHead &&
           Clock::now() < client.deadline;
}

// A few at a time, so that a flood of new clients can't push out those whose heads have come meanwhile.
void Listener::acceptSome() {
    constexpr int most = 64;
    for (int accepted = 0; accepted < most; ++accepted) {
        const int socket = accept4(listening, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0 && (errno == EINTR || errno == ECONNABORTED))
            continue;
        if (socket < 0) {
            // Out of files, or of memory: give the others a moment rather than spin.
            if (errno != EAGAIN && errno != EWOULDBLOCK)
                pausedUntil = Clock::now() + 100ms;
            return;
        }
        std::size_t held = waiting.size();
        {
            const std::lock_guard lock(mutex);
            held += complete.size();
        }
        if (held >= mostHeld && waiting.empty()) {
            close(socket);
            continue;
        }
        if (held >= mostHeld) {
            close(waiting.front().socket);
            waiting.erase(waiting.begin());
        }
        waiting.push_back({socket, {}, Clock::now() + headDeadline});
    }
}

void Listener::handOver(Client& client) {
    {
        const std::lock_guard lock(mutex);
        complete.push_back(std::move(client));
    }
    handed.notify_one();
}

void Listener::work() {
    for (;;) {
        std::unique_lock lock(mutex);
        handed.wait(lock, [this] { return stopping || !complete.empty(); });
        if (stopping)
            return;
        const Client client = std::move(complete.front());
        complete.pop_front();
        lock.unlock();
        answer(client.socket, client.received);
        close(client.socket);
    }
}

} // namespace orvane
