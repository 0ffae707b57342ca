#pragma once

#include "platform/display/Stage.h"
#include "platform/sdl/CairoEngraver.h"
#include "platform/sdl/Canvas.h"
#include "platform/sdl/Gathering.h"
#include "platform/sdl/XWindow.h"

#include <SDL.h>

#include <array>
#include <map>
#include <optional>
#include <tuple>

namespace orvane {

// An SDL window that draws sprites, with OpenGL or, where that is itself done by the processor, straight into the
// window's pixels. It keeps each picture's pixels for the scales it is seen at, and drawing with the processor, for
// the ways it stays turned. Where it can show parts of a frame, it draws again only where the sprites have changed.
class SdlWindow {
public:
    // Offscreen in parts, it draws again only where the sprites have changed, as a window that shows parts does.
    enum class Mode { fullScreen, offscreen, offscreenInParts };
    enum class Painting { cheapest, openGl, processor };

    // Throws an error of one line if there is no display or no renderer.
    SdlWindow(const std::string& title, Point size, Mode mode, CairoEngraver& engraver,
              Painting painting = Painting::cheapest);

    // Stretches a stage of that size over the whole window.
    void draw(const std::vector<Sprite>& sprites, Point stageSize);
    // Whether these are the sprites it drew last.
    [[nodiscard]] bool shows(const std::vector<Sprite>& sprites) const;
    void present();
    // The next frame is drawn whole, for what is on the screen has been lost.
    void forget() { whole = true; }
    // While it is minimised or covered, drawing would be for nobody.
    [[nodiscard]] bool unseen() const;
    void hear(const SDL_Event& event) { x11.hear(event); }
    // Presents are then not held to the display's rate.
    [[nodiscard]] bool showsParts() const { return canvas->showsParts(); }
    void savePng(const std::filesystem::path& file);
    void setIcon(const Picture& picture);

    [[nodiscard]] SDL_Window* handle() const { return window.get(); }
    // Null unless it draws with OpenGL.
    [[nodiscard]] SDL_Renderer* renderer() const { return canvas->renderer(); }

private:
    // SDL's video, for as long as the window lives.
    struct Video {
        explicit Video(bool offscreen);
        ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };
    struct Texture {
        std::shared_ptr<const Picture> picture;
        std::unique_ptr<Canvas::Image> pixels;
        Box box; // in its own pixels, from the picture's origin
        bool opaque = false;
        long lastDrawn = 0;
    };
    // A picture and the axes it is made into pixels along, in ten thousandths. Pixels that a sprite standing still
    // leaves where it is drawn are also told by the corners it is drawn at, less the whole pixels of the first.
    struct Key {
        const Picture* picture;
        std::array<int, 4> axes;
        std::optional<std::array<float, 8>> standing;

        friend bool operator==(const Key&, const Key&) = default;
        friend bool operator<(const Key& one, const Key& other) {
            return std::tie(one.picture, one.axes, one.standing) < std::tie(other.picture, other.axes, other.standing);
        }
    };
    using Textures = std::map<Key, Texture>;
    // A sprite as it is drawn.
    struct Placed {
        Sprite sprite;
        Textures::iterator texture;
        const Canvas::Image* pixels;
        std::array<SDL_Vertex, 4> corners;
        SDL_Rect bounds;
        SDL_Rect hides; // what it covers whole, so that nothing beneath it need be drawn there
        bool walks;     // it stands still, but off its own scale or turned: see `stand`
    };

    Placed place(const Sprite& sprite, const Affine& toPixels);
    [[nodiscard]] std::vector<SDL_Rect> changedParts(const std::vector<Placed>& next, const SDL_Rect& screen) const;
    std::vector<SDL_Rect> replaceChanged(const std::vector<Sprite>& sprites, const Affine& toPixels);
    void draw(SDL_Rect part);
    void stand(Placed& placed);
    [[nodiscard]] static Key keyOf(const Picture* picture, const Affine& shape);
    bool madeTurned(const Sprite& sprite, const Affine& shape);
    Textures::iterator texture(const std::shared_ptr<const Picture>& picture, const Affine& shape);
    // The upright scale that a picture turned by `shape` is turned from.
    [[nodiscard]] static Affine finer(const Affine& shape);
    void turn(Texture& kept, const std::shared_ptr<const Picture>& picture, const Affine& shape);
    // Pixels cut to their ink.
    void keep(Texture& kept, const std::shared_ptr<const Picture>& picture, const std::uint32_t* data, int width,
              int height, int stride, Point offset, bool opaque);
    void evict();

    Video video;
    CairoEngraver& engraver;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    XWindow x11;
    std::unique_ptr<Canvas> canvas;
    Gathering gathering;
    Textures textures;
    std::vector<Placed> drawn; // what the back buffer shows
    // Beside each of those, what it reaches and what it hides, so that each part finds what it is to draw without
    // reaching into every sprite.
    std::vector<std::pair<SDL_Rect, SDL_Rect>> reaches;
    std::vector<SDL_Rect> parts; // of the screen, drawn anew for the next present
    // Turned ways that pictures on their way were seen at, in the last drawing and in this one, and for how many
    // drawings on end.
    std::vector<std::pair<Key, int>> turnsBefore;
    std::vector<std::pair<Key, int>> turns;
    // Sprites standing still that were walked once, and in which drawing.
    std::map<Key, long> walkedOnce;
    int turnedMade = 0;    // pixels made of their own, turned or standing, in this drawing
    bool fineMade = false; // and of those, one from its shapes
    SDL_Rect screen{};
    bool inParts;
    bool whole = true;
    long drawCount = 0;
    double pixelsMade = 0; // in this drawing
};

} // namespace orvane
