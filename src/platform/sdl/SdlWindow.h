#pragma once

#include "platform/display/Stage.h"
#include "platform/sdl/CairoEngraver.h"

#include <SDL.h>

namespace orvane {

// An SDL window that draws sprites with OpenGL. It keeps each picture's pixels for the scales it is seen at.
class SdlWindow {
public:
    enum class Mode { fullScreen, offscreen };

    // Throws an error of one line if there is no display or no renderer.
    SdlWindow(const std::string& title, Point size, Mode mode, CairoEngraver& engraver);

    // Stretches a stage of that size over the whole window.
    void draw(const std::vector<Sprite>& sprites, Point stageSize);
    void present();
    void savePng(const std::filesystem::path& file);
    void setIcon(const Picture& picture);

    [[nodiscard]] SDL_Window* handle() const { return window.get(); }
    [[nodiscard]] SDL_Renderer* renderer() const { return gl.get(); }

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
        Owned<SDL_Texture, SDL_DestroyTexture> pixels;
        Box box; // in its own pixels, from the picture's origin
        long lastDrawn = 0;
    };
    using Key = std::tuple<const Picture*, int, int>;

    void draw(const Sprite& sprite, const Affine& toPixels);
    const Texture& texture(const std::shared_ptr<const Picture>& picture, Point scale);
    void evict();

    Video video;
    CairoEngraver& engraver;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<SDL_Renderer, SDL_DestroyRenderer> gl;
    std::map<Key, Texture> textures;
    long drawCount = 0;
    double pixelsMade = 0; // in this drawing
};

} // namespace orvane
