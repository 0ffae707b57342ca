#include "Listener.h"

#include <fcntl.h>
#include <netdb.h>
#include <sys/epoll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <stdexcept>
#include <unordered_map>

namespace orvane {
namespace {

using namespace std::chrono_literals;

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

// The peer's address as bytes, the same for all its ports.
std::string addressOf(const sockaddr_storage& peer) {
    if (peer.ss_family == AF_INET6) {
        const auto& address = reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr;
        return {reinterpret_cast<const char*>(&address), sizeof address};
    }
    const auto& address = reinterpret_cast<const sockaddr_in&>(peer).sin_addr;
    return {reinterpret_cast<const char*>(&address), sizeof address};
}

// Said, as far as the socket takes it at once, to a client whose head goes on too long; then it is only heard out.
void refuse(int socket) {
    constexpr std::string_view reply = "HTTP/1.1 431 Request Header Fields Too Large\r\nContent-Type: text/plain\r\n"
                                       "Content-Length: 37\r\nConnection: close\r\n\r\n"
                                       "The head of the request is too long.\n";
    [[maybe_unused]] const auto sent = send(socket, reply.data(), reply.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    shutdown(socket, SHUT_WR);
}

} // namespace

// Half the open-file limit, leaving the rest to the workers, the database and the library.
std::size_t Listener::mostClients() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    return std::clamp<rlim_t>(files.rlim_cur / 2, 8, mostAtAll);
}

std::size_t Listener::mostWithRequests() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    const std::size_t most = mostClients();
    return std::max<rlim_t>(most + most / 4, files.rlim_cur > filesKept ? files.rlim_cur - filesKept : 0);
}

Listener::Listener(const std::string& host, int port, Answer answer)
    : answer(std::move(answer)), listening(listenOn(host, port)), mostHeld(mostClients()),
      mostWhole(mostWithRequests()) {
    if (listening < 0 || pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0 || (events = epoll_create1(EPOLL_CLOEXEC)) < 0) {
        for (const int file : {listening, wake[0], wake[1]})
            if (file >= 0)
                close(file);
        throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(port));
    }
    watch(wake[0], EPOLL_CTL_ADD, EPOLLIN);
    watch(listening, EPOLL_CTL_ADD, EPOLLIN);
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
    for (const auto& [address, clients] : complete)
        for (const Client& client : clients)
            close(client.socket);
    for (const int file : {listening, wake[0], wake[1], events})
        close(file);
}

// Its round costs what came, not what it holds, so that it keeps up with a crowd as large as its files allow.
void Listener::gather() {
    std::array<epoll_event, 256> happened{};
    std::vector<bool> readable;
    bool listened = true;
    for (;;) {
        const Clock::time_point now = Clock::now();
        const bool accepting = mayAccept(now);
        if (accepting != listened)
            watch(listening, EPOLL_CTL_MOD, accepting ? std::uint32_t{EPOLLIN} : 0U);
        listened = accepting;
        Clock::time_point next = now + 1h;
        for (const Client& client : waiting)
            next = std::min(next, client.deadline);
        if (now < pausedUntil)
            next = std::min(next, pausedUntil);
        else if (!accepting && !waiting.empty())
            next = std::min(next, waiting.front().accepted + grace);
        const auto timeout = std::max<long>(0, std::chrono::ceil<std::chrono::milliseconds>(next - now).count());
        const int count = epoll_wait(events, happened.data(), happened.size(), static_cast<int>(timeout));
        if (count < 0 && errno != EINTR)
            break;
        bool woken = false;
        bool calling = false;
        for (const epoll_event& event : std::span(happened.data(), static_cast<std::size_t>(std::max(count, 0)))) {
            const auto socket = static_cast<std::size_t>(event.data.fd);
            if (event.data.fd == wake[0])
                woken = true;
            else if (event.data.fd == listening)
                calling = true;
            else {
                readable.resize(std::max(readable.size(), socket + 1));
                readable[socket] = true;
            }
        }
        if (woken) {
            std::array<char, 64> drained{};
            while (read(wake[0], drained.data(), drained.size()) > 0) {
            }
            const std::lock_guard lock(mutex);
            if (stopping)
                break;
        }
        const Clock::time_point heardAt = Clock::now();
        std::deque<Client> still;
        for (Client& client : waiting) {
            const auto socket = static_cast<std::size_t>(client.socket);
            const bool heard = socket < readable.size() && readable[socket];
            if (heard)
                readable[socket] = false;
            if ((!heard && heardAt < client.deadline) || (heard && readFrom(client)))
                still.push_back(std::move(client));
            else if (!client.refused && headLength(client.received) <= longestHead) {
                forget(client);
                handOver(client);
            } else if (!client.refused && client.received.size() > longestHead && heardAt < client.deadline) {
                refuse(client.socket);
                client.refused = true;
                client.received = {};
                still.push_back(std::move(client));
            } else {
                forget(client);
                close(client.socket);
            }
        }
        waiting = std::move(still);
        if (calling)
            acceptSome();
    }
    for (const Client& client : waiting)
        close(client.socket);
}

void Listener::watch(int socket, int change, std::uint32_t wanted) const {
    epoll_event event{.events = wanted, .data = {.fd = socket}};
    epoll_ctl(events, change, socket, &event);
}

// Whether the client is still to be waited for.
bool Listener::readFrom(Client& client) {
    std::array<char, 4096> buffer{};
    const ssize_t got = recv(client.socket, buffer.data(), buffer.size(), 0);
    if (got < 0)
        return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
    if (!client.refused)
        client.received.append(buffer.data(), static_cast<std::size_t>(got));
    return got > 0 &&
           (client.refused ||
            (headLength(client.received) == std::string::npos && client.received.size() <= longestHead)) &&
           Clock::now() < client.deadline;
}

// While there is room, or one may be made: a crowd from many addresses is put out at once, and one from a single
// address once its oldest has been given its grace.
bool Listener::mayAccept(Clock::time_point now) const {
    if (now < pausedUntil)
        return false;
    const std::size_t holding = held();
    if (holding < mostHeld)
        return true;
    // All it holds are requests to be answered, as in a burst: more are taken, if they come at once, rather than
    // left to wait behind the rest.
    if (waiting.empty())
        return holding < mostWhole;
    if (now - waiting.front().accepted >= grace)
        return true;
    return holdings.size() > 1;
}

// A few at a time, so that a flood of new clients can't push out those whose heads have come meanwhile.
void Listener::acceptSome() {
    constexpr int most = 64;
    const Clock::time_point batch = Clock::now();
    for (int accepted = 0; accepted < most && mayAccept(Clock::now()); ++accepted) {
        // When none could give way, a newcomer waits to be taken rather than be put out at once.
        if (held() >= mostWhole && !someoneMayGiveWay(batch))
            return;
        sockaddr_storage peer{};
        socklen_t length = sizeof peer;
        const int socket =
            accept4(listening, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0 && (errno == EINTR || errno == ECONNABORTED))
            continue;
        if (socket < 0) {
            // Out of files, or of memory: give the others a moment rather than spin.
            if (errno != EAGAIN && errno != EWOULDBLOCK)
                pausedUntil = Clock::now() + 100ms;
            return;
        }
        const Clock::time_point now = Clock::now();
        Client newcomer{socket, addressOf(peer), now, now + headDeadline};
        const std::size_t holding = held();
        const bool placed = holding < mostHeld || makeRoomFor(newcomer, batch) || holding < mostHeld + mostHeld / 4;
        // Beyond that, while files are left for the rest, a request that comes at once is kept: it will soon be
        // answered and gone.
        if (placed || holding < mostWhole) {
            if (!placed)
                newcomer.deadline = now + grace;
            hold(newcomer.address);
            watch(socket, EPOLL_CTL_ADD, EPOLLIN);
            waiting.push_back(std::move(newcomer));
        } else
            close(socket);
    }
}

// Puts out the longest waiting client of the address that holds the most, the newcomer's own included, but none
// whose head has not yet been looked for since it came (in this batch). The newcomer's address gives way only when it
// holds more than any other, and then only with a client that has had its grace. Whether it found one.
bool Listener::makeRoomFor(const Client& newcomer, Clock::time_point batch) {
    const std::size_t ownCount = holdingOf(newcomer.address) + 1;
    // Of the others: the most that any address holds, unless the newcomer's alone holds that many.
    auto top = shares.rbegin();
    if (top != shares.rend() && top->first == ownCount - 1 && top->second == 1)
        ++top;
    const std::size_t most = top == shares.rend() ? 0 : top->first;
    const bool ownGivesWay = ownCount > most;
    const auto mayGiveWay = [&](const Client& client) {
        return client.accepted < batch &&
               (ownGivesWay ? client.address == newcomer.address && newcomer.accepted - client.accepted >= grace
                            : client.address != newcomer.address && holdings.at(client.address) == most);
    };
    // Rather one that has begun its request or had its grace than one that may only be slow to send what it has.
    auto victim = std::ranges::find_if(waiting, [&](const Client& client) {
        return mayGiveWay(client) && (!client.received.empty() || newcomer.accepted - client.accepted >= grace);
    });
    if (victim == waiting.end())
        victim = std::ranges::find_if(waiting, mayGiveWay);
    if (victim == waiting.end())
        return false;
    // Its head may have come since it was looked for.
    forget(*victim);
    if (readFrom(*victim) || headLength(victim->received) > longestHead || victim->refused)
        close(victim->socket);
    else
        handOver(*victim);
    waiting.erase(victim);
    return true;
}

// Whether a newcomer from an address that holds fewer than the most would find a client to take the place of: one
// that came before the batch from an address that holds the most. A batch's newcomers may have put out every earlier
// client of those addresses, and a newcomer taken then would be put out unheard.
bool Listener::someoneMayGiveWay(Clock::time_point batch) const {
    const std::size_t most = shares.empty() ? 0 : shares.rbegin()->first;
    return std::ranges::any_of(
        waiting, [&](const Client& client) { return client.accepted < batch && holdings.at(client.address) == most; });
}

void Listener::forget(const Client& client) {
    watch(client.socket, EPOLL_CTL_DEL, 0);
    const auto held = holdings.find(client.address);
    share(held->second, false);
    if (--held->second == 0)
        holdings.erase(held);
    else
        share(held->second, true);
}

void Listener::hold(const std::string& address) {
    std::size_t& count = holdings[address];
    if (count > 0)
        share(count, false);
    share(++count, true);
}

void Listener::share(std::size_t count, bool more) {
    std::size_t& addresses = shares[count];
    addresses = more ? addresses + 1 : addresses - 1;
    if (addresses == 0)
        shares.erase(count);
}

std::size_t Listener::holdingOf(const std::string& address) const {
    const auto held = holdings.find(address);
    return held == holdings.end() ? 0 : held->second;
}

void Listener::handOver(Client& client) {
    {
        const std::lock_guard lock(mutex);
        std::deque<Client>& queue = complete[client.address];
        if (queue.empty())
            turns.push_back(client.address);
        queue.push_back(std::move(client));
        ++completeCount;
    }
    handed.notify_one();
}

std::size_t Listener::held() const {
    const std::lock_guard lock(mutex);
    return waiting.size() + completeCount;
}

void Listener::work() {
    for (;;) {
        std::unique_lock lock(mutex);
        handed.wait(lock, [this] { return stopping || !turns.empty(); });
        if (stopping)
            return;
        // The address whose turn it is goes to the back of the line if it has more to be answered.
        const auto queue = complete.find(turns.front());
        const Client client = std::move(queue->second.front());
        queue->second.pop_front();
        turns.pop_front();
        if (queue->second.empty())
            complete.erase(queue);
        else
            turns.push_back(client.address);
        --completeCount;
        lock.unlock();
        answer(client.socket, client.received);
        close(client.socket);
        // The gatherer may be waiting for room.
        [[maybe_unused]] const auto woken = write(wake[1], "", 1);
    }
}

} // namespace orvane
