#pragma once

#include <httplib.h>

namespace orvane {

// One request's connection for the library. It reads only what the listener has gathered, which holds the whole head,
// so that a client can't keep a worker waiting for a body or a head that goes on; the reply goes to the socket, and
// every wait on it is as long as the library's own.
class Exchange : public httplib::Stream {
public:
    Exchange(int socket, const std::string& received) : connection(socket), received(received) {}

    [[nodiscard]] bool is_readable() const override;
    [[nodiscard]] bool is_writable() const override;
    ssize_t read(char* into, std::size_t size) override;
    ssize_t write(const char* from, std::size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    [[nodiscard]] socket_t socket() const override { return connection; }

private:
    [[nodiscard]] bool ready(short events) const;

    int connection;
    const std::string& received;
    std::size_t taken = 0;
};

} // namespace orvane
