/*
 * Draws pictures and fills through an SDL renderer, and shows the result either whole or in parts.
 * Pictures go in through `keep`, which uploads them as textures with a blend mode for
 * premultiplied colours, and come back to `draw` as textured quads. `clip`, `fill` and `present`
 * share `everywhere`, which must agree with the clip set in SDL. The two free functions make such
 * a canvas, and tell from the renderer's name whether OpenGL runs in software.
 */
#include "platform/sdl/Canvas.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace orvane {
namespace {

// SDL_DestroyRenderer frees its textures too, so an image must be let go before the canvas that
// kept it.
class Texture : public Canvas::Image {
public:
    explicit Texture(SDL_Texture* pixels) : pixels(pixels) {}
    Owned<SDL_Texture, SDL_DestroyTexture> pixels;
};

class OpenGlCanvas : public Canvas {
public:
    OpenGlCanvas(SDL_Renderer* renderer, const XWindow& x11) : gl(renderer), x11(x11) {
        // Set once here; `fill` clears and fills with whatever draw colour the renderer still has.
        SDL_SetRenderDrawColor(gl.get(), background.r, background.g, background.b, background.a);
    }

    [[nodiscard]] SDL_Point size() const override {
        SDL_Point size{};
        SDL_GetRendererOutputSize(gl.get(), &size.x, &size.y);
        return size;
    }

    std::unique_ptr<Image> keep(const Pixels& pixels) override {
        auto kept = std::make_unique<Texture>(SDL_CreateTexture(gl.get(), SDL_PIXELFORMAT_ARGB8888,
                                                                SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height));
        if (!kept->pixels)
            throw std::runtime_error(std::string("a picture cannot be shown: ") + SDL_GetError());
        // `stride` counts pixels here, while SDL wants a pitch in bytes.
        SDL_UpdateTexture(kept->pixels.get(), nullptr, pixels.first, pixels.stride * 4);
        // The colours are already multiplied by alpha, so the source is added whole. Half-clear
        // white, 128 in each channel, over black gives 128; SDL's ordinary blend would multiply
        // again and give 64.
        const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
            SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
            SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        SDL_SetTextureBlendMode(kept->pixels.get(), pixels.opaque ? SDL_BLENDMODE_NONE : premultiplied);
        SDL_SetTextureScaleMode(kept->pixels.get(), pixels.opaque ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        return kept;
    }

    void clip(const SDL_Rect& part) override {
        everywhere = isScreen(part);
        SDL_RenderSetClipRect(gl.get(), everywhere ? nullptr : &part);
    }

    // Clearing costs far less than filling, but knows no bounds.
    void fill(const SDL_Rect& part) override {
        if (everywhere && isScreen(part))
            SDL_RenderClear(gl.get());
        else
            SDL_RenderFillRect(gl.get(), &part);
    }

    void draw(const Image& image, const std::array<SDL_Vertex, 4>& corners) override {
        // Both triangles share the diagonal from 0 to 2, so the corners must go round the quad in
        // order.
        constexpr std::array triangles{0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(gl.get(), static_cast<const Texture&>(image).pixels.get(), corners.data(), 4,
                           triangles.data(), 6);
    }

    void present(const std::vector<SDL_Rect>& parts) override {
        SDL_RenderSetClipRect(gl.get(), nullptr);
        everywhere = true;
        if (!x11.showsParts())
            return SDL_RenderPresent(gl.get());
        // SDL queues its drawing, so without the flush the parts shown could lack the latest of
        // it.
        SDL_RenderFlush(gl.get());
        x11.show(parts, size().y);
    }

    void read(std::uint8_t* pixels, int stride) override {
        // `stride` is in bytes here, handed on as SDL's pitch.
        SDL_RenderReadPixels(gl.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels, stride);
    }

    [[nodiscard]] bool showsParts() const override { return x11.showsParts(); }
    [[nodiscard]] SDL_Renderer* renderer() const override { return gl.get(); }

private:
    [[nodiscard]] bool isScreen(const SDL_Rect& part) const {
        const SDL_Point whole = size();
        return part.x == 0 && part.y == 0 && part.w == whole.x && part.h == whole.y;
    }

    Owned<SDL_Renderer, SDL_DestroyRenderer> gl;
    // Only referred to, so it must outlive the canvas.
    const XWindow& x11;
    // True while no clip is set, as in a new renderer.
    bool everywhere = true;
};

} // namespace

std::unique_ptr<Canvas> openGlCanvas(SDL_Window* window, bool vsync, const XWindow& x11) {
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    // Null where SDL makes no renderer, so the caller must check.
    return renderer ? std::make_unique<OpenGlCanvas>(renderer, x11) : nullptr;
}

bool openGlInSoftware() {
    using GetString = const unsigned char* (*)(unsigned name);
    constexpr unsigned rendererName = 0x1F01;
    // glGetString answers for the context current on this thread, so one must be current before
    // the call.
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(rendererName) : nullptr;
    std::string renderer = name ? reinterpret_cast<const char*>(name) : "";
    std::ranges::transform(renderer, renderer.begin(), [](unsigned char c) { return std::tolower(c); });
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "swrast", "software"},
                               [&renderer](const char* kind) { return renderer.find(kind) != std::string::npos; });
}

} // namespace orvane
