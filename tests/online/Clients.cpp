/*
 * Opens raw TCP connections on the loopback and sends text over them just as it is given, leaving
 * each returned descriptor for its caller to close.
 */
#include "online/Clients.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>

namespace orvane {

int connectClient(int port, const char* from) {
    const int client = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Port 0 lets the kernel choose the local port; the same structure then serves as the
    // destination.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}};
    inet_pton(AF_INET, from, &address.sin_addr);
    EXPECT_EQ(bind(client, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    return client;
}

void say(int client, std::string_view text) {
    // Without the flag, writing to a closed connection would raise SIGPIPE and end the test
    // process.
    send(client, text.data(), text.size(), MSG_NOSIGNAL);
}

std::string reply(int port, std::string_view request) {
    const int client = connectClient(port);
    // This bounds each recv, not the whole reply; a timeout ends the loop below just as a close
    // does.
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

} // namespace orvane
