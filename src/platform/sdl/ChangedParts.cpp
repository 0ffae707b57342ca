#include "platform/sdl/SdlWindow.h"

#include <algorithm>
#include <map>

namespace orvane {
namespace {

// A part costs its pixels, and each sprite in it a draw that costs about as much as this many pixels.
constexpr int pixelsPerDraw = 2000;

int area(const SDL_Rect& rect) {
    return rect.w * rect.h;
}

// Fewer and larger parts, for as long as that is cheaper.
std::vector<SDL_Rect> joined(std::vector<SDL_Rect> parts, const SDL_Rect& screen) {
    std::erase_if(parts, [&screen](SDL_Rect& part) { return SDL_IntersectRect(&part, &screen, &part) != SDL_TRUE; });
    for (bool joining = true; joining;) {
        joining = false;
        for (auto one = parts.begin(); one != parts.end(); ++one)
            for (auto other = one + 1; other != parts.end();) {
                SDL_Rect both{};
                SDL_UnionRect(&*one, &*other, &both);
                if (area(both) > area(*one) + area(*other) + pixelsPerDraw) {
                    ++other;
                    continue;
                }
                *one = both;
                other = parts.erase(other);
                joining = true;
            }
    }
    int total = 0;
    for (const SDL_Rect& part : parts)
        total += area(part);
    return total > area(screen) / 2 ? std::vector{screen} : parts;
}

} // namespace

// Most often nothing has come or gone, and each sprite that has changed covers a part, where it was and where it is.
std::vector<SDL_Rect> SdlWindow::replaceChanged(const std::vector<Sprite>& sprites, const Affine& toPixels) {
    std::vector<SDL_Rect> changed;
    for (std::size_t index = 0; index < sprites.size(); ++index)
        if (!(drawn[index].sprite == sprites[index])) {
            changed.push_back(drawn[index].bounds);
            drawn[index] = place(sprites[index], toPixels);
            changed.push_back(drawn[index].bounds);
            reaches[index] = {drawn[index].bounds, drawn[index].hides};
        }
    return joined(std::move(changed), screen);
}

// A sprite is unchanged if it was drawn the same last time, in the same order among the unchanged ones. Each other
// covers a part, where it was and where it is.
std::vector<SDL_Rect> SdlWindow::changedParts(const std::vector<Placed>& next, const SDL_Rect& screen) const {
    std::vector<SDL_Rect> changed;
    std::multimap<const Picture*, std::size_t> before;
    for (std::size_t index = 0; index < drawn.size(); ++index)
        before.emplace(drawn[index].sprite.picture.get(), index);
    std::vector<bool> kept(drawn.size());
    std::optional<std::size_t> last;
    for (const Placed& placed : next) {
        const auto [from, to] = before.equal_range(placed.sprite.picture.get());
        const auto same = std::find_if(from, to, [&](const auto& entry) {
            return !kept[entry.second] && drawn[entry.second].sprite == placed.sprite;
        });
        if (same != to && (!last || same->second > *last)) {
            kept[same->second] = true;
            last = same->second;
        } else {
            changed.push_back(placed.bounds);
        }
    }
    for (std::size_t index = 0; index < drawn.size(); ++index)
        if (!kept[index])
            changed.push_back(drawn[index].bounds);
    return joined(std::move(changed), screen);
}

} // namespace orvane
