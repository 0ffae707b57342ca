#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace orvane {

// The machine that the application runs on.
class System {
public:
    virtual ~System() = default;

    // Ends the application once the current event has been handled.
    virtual void quit() = 0;
    virtual void openUrl(const std::string& url) = 0;
    virtual void keepAwake() = 0;
    virtual void setFullScreen(bool on) = 0;
    [[nodiscard]] virtual bool isFullScreen() const = 0;
    [[nodiscard]] virtual bool isPhone() const = 0;
    // Milliseconds since 1970-01-01 00:00:00 UTC.
    [[nodiscard]] virtual std::int64_t date() const = 0;
    // Where the player's data is kept; empty if nothing is saved.
    [[nodiscard]] virtual std::filesystem::path dataDirectory() const = 0;

    std::function<void()> onActivate;
    std::function<void()> onDeactivate;
    // The window was closed or the process was asked to end. The application ends after it.
    std::function<void()> onClose;
};

} // namespace orvane
