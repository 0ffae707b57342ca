/*
 * Answers the application's requests to the system through SDL and the places service, holding
 * only a reference to the window, which must outlive it.
 */
#pragma once

#include "platform/sdl/SdlWindow.h"
#include "platform/services/Places.h"
#include "platform/services/System.h"

namespace orvane {

// The system's services, by way of SDL.
class DesktopSystem : public System {
public:
    DesktopSystem(SdlWindow& window, Point windowedSize) : window(window), windowedSize(windowedSize) {}

    // Only raises a flag: the main loop looks at it between events and passes, and ends by itself.
    void quit() override { quitting = true; }
    void openUrl(const std::string& url) override { openInBrowser(url); }
    void keepAwake() override { SDL_DisableScreenSaver(); }

    void setFullScreen(bool on) override {
        SDL_SetWindowFullscreen(window.handle(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        // The windowed size is set again after leaving full screen, and the window centred for
        // that size.
        if (!on) {
            SDL_SetWindowSize(window.handle(), nearest(windowedSize.x), nearest(windowedSize.y));
            SDL_SetWindowPosition(window.handle(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        }
    }
    [[nodiscard]] bool isFullScreen() const override {
        // The desktop kind of full screen includes this bit, so either kind is recognised.
        return (SDL_GetWindowFlags(window.handle()) & SDL_WINDOW_FULLSCREEN) != 0;
    }

    // By the operating system: a desktop may well have a phone's processor.
    [[nodiscard]] bool isPhone() const override {
        const std::string_view name = SDL_GetPlatform();
        return name == "Android" || name == "iOS";
    }

    [[nodiscard]] std::int64_t date() const override { return millisecondsSince1970(); }
    [[nodiscard]] std::filesystem::path dataDirectory() const override { return userDataDirectory(); }

    bool quitting = false;

private:
    SdlWindow& window;
    Point windowedSize;
};

} // namespace orvane
