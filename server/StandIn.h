#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace orvane {

// The score server, the share pages and the game's web site in one. It serves from when it is made until it goes.
class StandIn {
public:
    // Port 0 takes a free one. Throws if it can't listen.
    StandIn(const std::string& host, int port, const std::filesystem::path& scoreFile);
    ~StandIn();
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;

    [[nodiscard]] int port() const;

private:
    struct Service;

    std::unique_ptr<Service> service;
};

} // namespace orvane
