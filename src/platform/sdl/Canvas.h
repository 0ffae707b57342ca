#pragma once

#include "platform/base/Affine.h"
#include "platform/sdl/CairoEngraver.h"
#include "platform/sdl/XWindow.h"

#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

namespace orvane {

// What puts a window's sprites on the screen: OpenGL, or the processor itself, which costs far less where OpenGL is
// itself done by the processor. What has been drawn stays until it is drawn over.
class Canvas {
public:
    // A picture's premultiplied pixels, as the canvas keeps them.
    class Image {
    public:
        Image() = default;
        virtual ~Image() = default;
        Image(const Image&) = delete;
        Image& operator=(const Image&) = delete;
    };

    // Premultiplied ARGB, four bytes a pixel, from the top left.
    struct Pixels {
        const std::uint32_t* first;
        int width;
        int height;
        int stride; // in pixels
        bool opaque;
    };

    static constexpr SDL_Color background{7, 17, 32, 255};

    Canvas() = default;
    virtual ~Canvas() = default;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    [[nodiscard]] virtual SDL_Point size() const = 0;
    virtual std::unique_ptr<Image> keep(const Pixels& pixels) = 0;
    // Until the next, drawing reaches only that part of the screen.
    virtual void clip(const SDL_Rect& part) = 0;
    // With the colour behind everything.
    virtual void fill(const SDL_Rect& part) = 0;
    // The image stretched over a parallelogram, its first corner at the image's top left, then clockwise, each with
    // the image's opacity in its colour.
    virtual void draw(const Image& image, const std::array<SDL_Vertex, 4>& corners) = 0;
    // All that was asked is drawn by then.
    virtual void finish() {}
    // Those parts of what has been drawn.
    virtual void present(const std::vector<SDL_Rect>& parts) = 0;
    // As ARGB, four bytes a pixel, at the given stride in bytes.
    virtual void read(std::uint8_t* pixels, int stride) = 0;
    // Whether it can show parts of a frame, and so also without waiting for the display.
    [[nodiscard]] virtual bool showsParts() const = 0;
    // Whether an image turned or not at its own scale costs much more to draw than one upright at its own, as where
    // each pixel is filtered by hand. Such a canvas also gives the pixels that an image drawn at those corners, at its
    // full opacity, would leave on clear ones `within` that part of the screen: premultiplied ARGB, from its top left.
    // The same pixels drawn there, a pixel to a pixel, at the opacity of the corners, give what the image would.
    [[nodiscard]] virtual bool turnedCostsMore() const { return false; }
    [[nodiscard]] virtual std::vector<std::uint32_t>
    drawnAlone(const Image& /*image*/, const std::array<SDL_Vertex, 4>& /*corners*/, const SDL_Rect& /*within*/) const {
        throw std::logic_error("only a canvas on which turned images cost more draws them alone");
    }
    // Only the OpenGL canvas has one.
    [[nodiscard]] virtual SDL_Renderer* renderer() const { return nullptr; }
};

// Null if there is no OpenGL renderer. Where X can show parts of the back buffer, `x11` does that.
std::unique_ptr<Canvas> openGlCanvas(SDL_Window* window, bool vsync, const XWindow& x11);
// Null if the window's own pixels are not of a kind it can draw.
std::unique_ptr<Canvas> processorCanvas(SDL_Window* window);
// Whether the OpenGL of the current context is done by the processor.
bool openGlInSoftware();

} // namespace orvane
