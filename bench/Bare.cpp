#include "Bare.h"

#include "platform/services/Places.h"

#include <numbers>

namespace orvane {

BareSprites::BareSprites(SDL_Renderer* renderer, const std::vector<Sprite>& sprites, Point stageSize)
    : renderer(renderer) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    CairoEngraver engraver;
    for (const Sprite& sprite : sprites) {
        const Affine map = Affine::placing({}, 0, width / stageSize.x, height / stageSize.y) * sprite.placement;
        const auto raster = engraver.rasterise(*sprite.picture, {distance({}, map.xAxis), distance({}, map.yAxis)});
        cairo_surface_t* pixels = raster.pixels.get();
        const int w = cairo_image_surface_get_width(pixels);
        const int h = cairo_image_surface_get_height(pixels);
        SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
        SDL_UpdateTexture(texture, nullptr, cairo_image_surface_get_data(pixels),
                          cairo_image_surface_get_stride(pixels));
        SDL_SetTextureBlendMode(texture, raster.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, raster.opaque ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        const Point corner = map.origin + raster.offset;
        all.push_back(
            {decltype(Bare::texture)(texture),
             {static_cast<float>(corner.x), static_cast<float>(corner.y), static_cast<float>(w), static_cast<float>(h)},
             std::atan2(map.xAxis.y, map.xAxis.x) * 180 / std::numbers::pi});
    }
}

void BareSprites::draw() {
    SDL_RenderClear(renderer);
    for (const Bare& bare : all)
        SDL_RenderCopyExF(renderer, bare.texture.get(), nullptr, &bare.place, bare.angle, nullptr, SDL_FLIP_NONE);
}

} // namespace orvane
