/*
 * Serves a request to the HTTP library from bytes already in memory and sends the reply to the
 * socket, polling before each send.
 */
#include "Exchange.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include <cstring>

namespace orvane {
namespace {

// In milliseconds, as poll takes it: a setting of 5 seconds gives 5000.
constexpr int patience = 1000 * CPPHTTPLIB_READ_TIMEOUT_SECOND;

void describe(const sockaddr_storage& address, socklen_t length, std::string& ip, int& port) {
    char host[NI_MAXHOST] = {};
    char service[NI_MAXSERV] = {};
    // The numeric flags avoid name lookups; on failure ip and port stay as the caller set them.
    if (getnameinfo(reinterpret_cast<const sockaddr*>(&address), length, host, sizeof host, service, sizeof service,
                    NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
        ip = host;
        port = std::atoi(service);
    }
}

} // namespace

bool Exchange::is_readable() const {
    return taken < received.size();
}

bool Exchange::is_writable() const {
    return ready(POLLOUT);
}

ssize_t Exchange::read(char* into, std::size_t size) {
    // With 10 bytes received and 8 taken, a request for 4 gets 2, and the next gets 0, the end of
    // the stream.
    const std::size_t part = std::min(size, received.size() - taken);
    std::memcpy(into, received.data() + taken, part);
    taken += part;
    return static_cast<ssize_t>(part);
}

ssize_t Exchange::write(const char* from, std::size_t size) {
    // May send less than size, as the count returned tells. MSG_NOSIGNAL turns a vanished client
    // into an error instead of a SIGPIPE that would end the process.
    return ready(POLLOUT) ? send(connection, from, size, MSG_NOSIGNAL) : -1;
}

void Exchange::get_remote_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getpeername(connection, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        describe(address, length, ip, port);
}

void Exchange::get_local_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getsockname(connection, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        describe(address, length, ip, port);
}

bool Exchange::ready(short events) const {
    pollfd watched{connection, events, 0};
    // Errors and hang-ups also count as ready, so the send shows them; a timeout gives 0, hence
    // false.
    return poll(&watched, 1, patience) > 0;
}

} // namespace orvane
