#pragma once

#include <SDL.h>

#include <vector>

namespace orvane {

// What only X tells or does for a window: whether another window covers it whole, and showing parts of the back
// buffer without swapping it, so that what is left unchanged need not be drawn again. Elsewhere it does neither.
class XWindow {
public:
    XWindow() = default;
    explicit XWindow(SDL_Window* window);

    [[nodiscard]] bool showsParts() const { return copySubBuffer != nullptr; }
    // Copies those parts, in pixels from the top left, to the screen. The back buffer stays as it is.
    void show(const std::vector<SDL_Rect>& parts, int height) const;

    // Follows the events of X that SDL passes on.
    void hear(const SDL_Event& event);
    [[nodiscard]] bool covered() const { return coveredWhole; }

private:
    using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

    void* display = nullptr;
    unsigned long window = 0;
    CopySubBuffer copySubBuffer = nullptr;
    bool coveredWhole = false;
};

} // namespace orvane
