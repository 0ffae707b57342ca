#pragma once

#include "platform/services/Http.h"

#include <chrono>
#include <vector>

namespace orvane {

// Runs each request on a thread of its own, which nobody ever waits for.
class HttpClient : public Http {
public:
    static constexpr std::size_t longestReply = 1U << 20U;

    HttpClient();

    [[nodiscard]] std::unique_ptr<Request> get(std::string url, Reply onReply) override;

    // Hands over the replies that have come, giving those that have not this long to do so.
    void poll(std::chrono::milliseconds patience = {});

private:
    class Transfer;

    std::vector<std::shared_ptr<Transfer*>> underWay;
};

} // namespace orvane
