#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace orvane {

// HTTP and HTTPS GET in the background.
class Http {
public:
    // Dropping a request cancels it.
    class Request {
    public:
        virtual ~Request() = default;
    };
    // Runs on the game thread with the body, or with nothing if the request failed.
    using Reply = std::function<void(std::optional<std::string> body)>;

    virtual ~Http() = default;
    [[nodiscard]] virtual std::unique_ptr<Request> get(std::string url, Reply onReply) = 0;
};

} // namespace orvane
