#pragma once

#include "platform/display/Stage.h"
#include "platform/sdl/CairoEngraver.h"

#include <SDL.h>

namespace orvane {

// Sprites as a plain SDL program would have them: each a whole texture at its scale, copied as it stands.
class BareSprites {
public:
    BareSprites(SDL_Renderer* renderer, const std::vector<Sprite>& sprites, Point stageSize);

    void draw();

private:
    struct Bare {
        Owned<SDL_Texture, SDL_DestroyTexture> texture;
        SDL_FRect place;
        double angle;
    };

    SDL_Renderer* renderer;
    std::vector<Bare> all;
};

} // namespace orvane
