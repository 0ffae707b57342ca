#include "platform/sdl/SdlWindow.h"

#include <algorithm>
#include <array>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace orvane {
namespace {

// Pictures that are not showing are kept up to this many pixels, the longest unseen going first.
constexpr double sparePixels = 2'500'000;

std::runtime_error sdlError(const std::string& what) {
    return std::runtime_error(what + ": " + SDL_GetError());
}

// The part of the pixels that is not clear, with a rim of one pixel. Blending costs the same for clear pixels.
SDL_Rect inkOf(const std::uint32_t* data, int width, int height, int stride) {
    SDL_Rect ink{};
    for (int y = 0; y < height; ++y, data += stride) {
        int left = 0;
        int right = width;
        while (left < right && data[left] == 0)
            ++left;
        while (left < right && data[right - 1] == 0)
            --right;
        const SDL_Rect row{left - 1, y - 1, right - left + 2, 3};
        if (left < right)
            SDL_UnionRect(&ink, &row, &ink);
    }
    const SDL_Rect whole{0, 0, width, height};
    return SDL_IntersectRect(&ink, &whole, &ink) == SDL_TRUE ? ink : SDL_Rect{0, 0, 1, 1};
}

// As SDL's own, but without a call for each of the many sprites that each part is checked against.
bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return outer.w > 0 && outer.h > 0 && outer.x <= inner.x && outer.y <= inner.y &&
           outer.x + outer.w >= inner.x + inner.w && outer.y + outer.h >= inner.y + inner.h;
}

bool meet(const SDL_Rect& one, const SDL_Rect& other) {
    return one.w > 0 && one.h > 0 && other.w > 0 && other.h > 0 && one.x < other.x + other.w &&
           other.x < one.x + one.w && one.y < other.y + other.h && other.y < one.y + one.h;
}

// The allocator would keep the screen-sized blocks that pictures are made in.
void giveBackMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

// Turning a picture into pixels of its own costs about what drawing it turned costs over a dozen frames, so it is done
// only for a way it has stood in for a while, and for only a few in one drawing, lest a frame wait for many.
constexpr int turnedAfter = 8;
constexpr int turnedPerDrawing = 8;

// Something that turns or grows is kept at one of a few scales, somewhat finer than it is seen.
double stepAbove(double scale) {
    return std::exp2(std::ceil(std::log2(std::max(scale, 0.25)) * 2 + 0.3) / 2);
}

} // namespace

SdlWindow::Video::Video(bool offscreen) {
    if (offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Wayland complains aloud when it is tried where it can't be.
    else if (std::string_view(SDL_GetPlatform()) == "Linux" && !SDL_getenv("XDG_RUNTIME_DIR"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm,dummy");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw sdlError("there is no display");
    // Left to itself, SDL falls back on a driver that shows nothing.
    const std::string driver = SDL_GetCurrentVideoDriver();
    if (!offscreen && !SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy"))
        throw std::runtime_error("there is no display to open a window on");
}

SdlWindow::SdlWindow(const std::string& title, Point size, Mode mode, CairoEngraver& engraver, Painting painting)
    : video(mode != Mode::fullScreen), engraver(engraver), inParts(mode == Mode::offscreenInParts) {
    const Uint32 flags =
        SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | (mode == Mode::fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Opened at any other size, a full-screen window has to wait for the window manager to resize it.
    if (SDL_Rect screen{}; mode == Mode::fullScreen && SDL_GetDisplayBounds(0, &screen) == 0)
        size = {static_cast<double>(screen.w), static_cast<double>(screen.h)};
    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, nearest(size.x),
                                  nearest(size.y), flags));
    if (window && painting != Painting::processor)
        canvas = openGlCanvas(window.get(), mode == Mode::fullScreen, x11);
    if (window && (painting == Painting::processor || (painting == Painting::cheapest && openGlInSoftware()))) {
        canvas.reset();
        if (auto processor = processorCanvas(window.get()))
            canvas = std::move(processor);
        else if (painting == Painting::cheapest)
            canvas = openGlCanvas(window.get(), mode == Mode::fullScreen, x11);
    }
    if (!canvas)
        throw sdlError("there is no usable renderer");
    if (mode == Mode::fullScreen)
        x11 = XWindow(window.get());
    inParts |= mode == Mode::fullScreen && canvas->showsParts();
}

void SdlWindow::draw(const std::vector<Sprite>& given, Point stageSize) {
    const std::vector<Sprite>& sprites = gathering.gathered(given);
    const SDL_Point size = canvas->size();
    const SDL_Rect now{0, 0, size.x, size.y};
    whole |= !inParts || !SDL_RectEquals(&now, &screen);
    screen = now;
    ++drawCount;
    std::swap(turnsBefore, turns);
    turns.clear();
    turnedMade = 0;
    fineMade = false;
    const Affine toPixels = Affine::placing({}, 0, screen.w / stageSize.x, screen.h / stageSize.y);
    if (!whole && sprites.size() == drawn.size()) {
        parts = replaceChanged(sprites, toPixels);
    } else {
        std::vector<Placed> next;
        next.reserve(sprites.size());
        // Most sprites are as they were, in the same place in the list.
        for (std::size_t index = 0; index < sprites.size(); ++index)
            next.push_back(!whole && index < drawn.size() && drawn[index].sprite == sprites[index]
                               ? drawn[index]
                               : place(sprites[index], toPixels));
        parts = whole ? std::vector{screen} : changedParts(next, screen);
        drawn = std::move(next);
        reaches.clear();
        for (const Placed& placed : drawn)
            reaches.emplace_back(placed.bounds, placed.hides);
    }
    for (const SDL_Rect& part : parts)
        draw(part);
    canvas->finish();
    whole = false;
    // Looking through all that is kept costs more than keeping what has gone for a second or two.
    if (constexpr long everySoOften = 64; pixelsMade > 0 || drawCount % everySoOften == 0)
        evict();
    if (std::exchange(pixelsMade, 0) > sparePixels / 2)
        giveBackMemory();
}

void SdlWindow::draw(SDL_Rect part) {
    canvas->clip(part);
    const auto hider = std::find_if(reaches.rbegin(), reaches.rend(),
                                    [&part](const auto& reach) { return contains(reach.second, part); });
    if (hider == reaches.rend())
        canvas->fill(part);
    for (auto index = static_cast<std::size_t>(reaches.rend() - hider - (hider == reaches.rend() ? 0 : 1));
         index < reaches.size(); ++index) {
        if (!meet(reaches[index].first, part))
            continue;
        Placed& placed = drawn[index];
        if (placed.walks)
            stand(placed);
        canvas->draw(*placed.pixels, placed.corners);
    }
}

// A sprite that stands still, but off its own scale or turned, is mixed from its picture's pixels each time it is
// drawn again, as a parked aircraft is under a passing cloud or beside a pulse. The second time, the pixels it leaves
// are kept, and from then on drawn a pixel to a pixel, which gives the same pixels.
void SdlWindow::stand(Placed& placed) {
    std::array<float, 8> corners{};
    const SDL_FPoint whole{std::floor(placed.corners[0].position.x), std::floor(placed.corners[0].position.y)};
    for (std::size_t index = 0; index < placed.corners.size(); ++index) {
        corners.at(2 * index) = placed.corners.at(index).position.x - whole.x;
        corners.at(2 * index + 1) = placed.corners.at(index).position.y - whole.y;
    }
    const Key key{placed.texture->first.picture, placed.texture->first.axes, corners};
    auto kept = textures.find(key);
    if (kept == textures.end()) {
        const auto [once, first] = walkedOnce.try_emplace(key, drawCount);
        if (first || once->second == drawCount || turnedMade == turnedPerDrawing)
            return;
        ++turnedMade;
        walkedOnce.erase(once);
        const SDL_Rect& within = placed.bounds;
        const std::vector<std::uint32_t> pixels = canvas->drawnAlone(*placed.pixels, placed.corners, within);
        kept = textures.try_emplace(key).first;
        keep(kept->second, placed.sprite.picture, pixels.data(), within.w, within.h, within.w,
             {within.x - whole.x, within.y - whole.y}, false);
    }
    Texture& raster = kept->second;
    raster.lastDrawn = drawCount;
    const auto corner = [&](double x, double y) {
        return SDL_Vertex{
            {static_cast<float>(whole.x + x), static_cast<float>(whole.y + y)}, placed.corners[0].color, {}};
    };
    const Box& box = raster.box;
    placed.texture = kept;
    placed.pixels = raster.pixels.get();
    placed.corners = {corner(box.left, box.top), corner(box.right, box.top), corner(box.right, box.bottom),
                      corner(box.left, box.bottom)};
    placed.walks = false;
}

SdlWindow::Placed SdlWindow::place(const Sprite& sprite, const Affine& toPixels) {
    Affine map = toPixels * sprite.placement;
    Point scale{distance({}, map.xAxis), distance({}, map.yAxis)};
    const bool upright = !sprite.animated && map.xAxis.y == 0 && map.yAxis.x == 0;
    const Affine turned{map.xAxis, map.yAxis, {}};
    const bool madeAsTurned = !upright && madeTurned(sprite, turned);
    if (!upright)
        scale.x = scale.y = stepAbove(std::max(scale.x, scale.y));
    const bool exact = upright && !sprite.moving;
    if (exact)
        map.origin = nearest(map.origin);

    const Textures::iterator made =
        texture(sprite.picture, madeAsTurned ? turned : Affine::placing({}, 0, scale.x, scale.y));
    const Texture& found = made->second;
    map = madeAsTurned ? Affine{{1, 0}, {0, 1}, map.origin} : map * Affine::placing({}, 0, 1 / scale.x, 1 / scale.y);
    const auto level = static_cast<Uint8>(nearest(std::min(sprite.opacity, 1.0) * 255));
    const auto corner = [&](float u, float v) {
        const Point p = map(Point{found.box.left + u * found.box.width(), found.box.top + v * found.box.height()});
        return SDL_Vertex{{static_cast<float>(p.x), static_cast<float>(p.y)}, {level, level, level, level}, {u, v}};
    };
    Placed placed{sprite,
                  made,
                  found.pixels.get(),
                  {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)},
                  {},
                  {},
                  !upright && !sprite.moving && !found.opaque && canvas->turnedCostsMore()};
    // Whatever the filter reaches, with a pixel to spare.
    auto [left, top] = placed.corners[0].position;
    auto [right, bottom] = placed.corners[0].position;
    for (const SDL_Vertex& vertex : placed.corners) {
        left = std::min(left, vertex.position.x);
        right = std::max(right, vertex.position.x);
        top = std::min(top, vertex.position.y);
        bottom = std::max(bottom, vertex.position.y);
    }
    const auto x = static_cast<int>(std::floor(left)) - 1;
    const auto y = static_cast<int>(std::floor(top)) - 1;
    placed.bounds = {x, y, static_cast<int>(std::ceil(right)) + 1 - x, static_cast<int>(std::ceil(bottom)) + 1 - y};
    if (found.opaque && level == 255 && map.xAxis.y == 0 && map.yAxis.x == 0) {
        const auto inner = [](float low, float high) {
            return std::pair{static_cast<int>(std::ceil(low)), static_cast<int>(std::floor(high))};
        };
        const auto [hideLeft, hideRight] = inner(left, right);
        const auto [hideTop, hideBottom] = inner(top, bottom);
        placed.hides = {hideLeft, hideTop, std::max(0, hideRight - hideLeft), std::max(0, hideBottom - hideTop)};
    }
    return placed;
}

SdlWindow::Key SdlWindow::keyOf(const Picture* picture, const Affine& shape) {
    return {picture,
            {nearest(shape.xAxis.x * 1e4), nearest(shape.xAxis.y * 1e4), nearest(shape.yAxis.x * 1e4),
             nearest(shape.yAxis.y * 1e4)},
            {}};
}

// Where a turned picture costs more to draw than an upright one, a picture on its way that has stood turned one way for
// some drawings, as an aircraft does on a straight course, is made into pixels turned, and drawn upright.
bool SdlWindow::madeTurned(const Sprite& sprite, const Affine& shape) {
    if (!sprite.moving || !canvas->turnedCostsMore() ||
        !std::holds_alternative<Picture::Shapes>(sprite.picture->content))
        return false;
    const Key key = keyOf(sprite.picture.get(), shape);
    if (textures.contains(key))
        return true;
    const auto before = std::ranges::find(turnsBefore, key, &std::pair<Key, int>::first);
    const int stood = before == turnsBefore.end() ? 1 : before->second + 1;
    turns.emplace_back(key, stood);
    if (turnedMade == turnedPerDrawing || stood < turnedAfter)
        return false;
    // Drawing the shapes themselves costs far more, so that is done for one picture a drawing at most.
    if (!textures.contains(keyOf(sprite.picture.get(), finer(shape))) && std::exchange(fineMade, true))
        return false;
    ++turnedMade;
    return true;
}

SdlWindow::Textures::iterator SdlWindow::texture(const std::shared_ptr<const Picture>& picture, const Affine& shape) {
    const auto entry = textures.try_emplace(keyOf(picture.get(), shape)).first;
    Texture& kept = entry->second;
    kept.lastDrawn = drawCount;
    if (kept.picture)
        return entry;
    if (shape.xAxis.y != 0 || shape.yAxis.x != 0) {
        turn(kept, picture, shape);
        return entry;
    }
    const CairoEngraver::Raster raster = engraver.rasterise(*picture, {shape.xAxis.x, shape.yAxis.y});
    const auto* data = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(raster.pixels.get()));
    const int stride = cairo_image_surface_get_stride(raster.pixels.get()) / 4;
    keep(kept, picture, data, cairo_image_surface_get_width(raster.pixels.get()),
         cairo_image_surface_get_height(raster.pixels.get()), stride, raster.offset, raster.opaque);
    return entry;
}

// Turned from pixels made twice as fine: near as sharp as the shapes drawn turned, and far quicker, so that a
// picture seen turned many ways, as aircraft are, is drawn from its shapes only once.
Affine SdlWindow::finer(const Affine& shape) {
    // The same however the picture is turned, so that one does for every way.
    const double fineness = stepAbove(2 * std::max(distance({}, shape.xAxis), distance({}, shape.yAxis)));
    return Affine::placing({}, 0, fineness, fineness);
}

void SdlWindow::turn(Texture& kept, const std::shared_ptr<const Picture>& picture, const Affine& shape) {
    const Affine toFine = finer(shape);
    const double fineness = toFine.xAxis.x;
    const Texture& fine = texture(picture, toFine)->second;
    const Box reach = shape(
        Box{fine.box.left / fineness, fine.box.top / fineness, fine.box.right / fineness, fine.box.bottom / fineness});
    const Point first{std::floor(reach.left) - 1, std::floor(reach.top) - 1};
    const int width = static_cast<int>(std::ceil(reach.right) + 1 - first.x);
    const int height = static_cast<int>(std::ceil(reach.bottom) + 1 - first.y);
    // The fine pixels drawn turned, as if on a screen whose top left is `first`.
    const Affine forth = Affine::placing({-first.x, -first.y}) * shape * toFine.inverse() *
                         Affine::placing({fine.box.left, fine.box.top});
    const auto corner = [&forth](double x, double y) {
        const Point at = forth(Point{x, y});
        return SDL_Vertex{{static_cast<float>(at.x), static_cast<float>(at.y)}, {255, 255, 255, 255}, {}};
    };
    const double across = fine.box.width();
    const double down = fine.box.height();
    const std::vector<std::uint32_t> pixels = canvas->drawnAlone(
        *fine.pixels, {corner(0, 0), corner(across, 0), corner(across, down), corner(0, down)}, {0, 0, width, height});
    keep(kept, picture, pixels.data(), width, height, width, first, false);
}

void SdlWindow::keep(Texture& kept, const std::shared_ptr<const Picture>& picture, const std::uint32_t* data, int width,
                     int height, int stride, Point offset, bool opaque) {
    const SDL_Rect ink = inkOf(data, width, height, stride);
    pixelsMade += ink.w * ink.h;
    kept.picture = picture;
    kept.opaque = opaque;
    kept.box = {offset.x + ink.x, offset.y + ink.y, offset.x + ink.x + ink.w, offset.y + ink.y + ink.h};
    kept.pixels =
        canvas->keep({data + static_cast<std::ptrdiff_t>(ink.y) * stride + ink.x, ink.w, ink.h, stride, opaque});
}

bool SdlWindow::shows(const std::vector<Sprite>& sprites) const {
    // Where sprites were gathered into one, the lists differ: those are on their way, and drawn again anyway.
    return std::ranges::equal(sprites, drawn, {}, {}, &Placed::sprite);
}

void SdlWindow::evict() {
    // Marked only here, so that a frame that changed little need not reach the texture of every sprite.
    for (const Placed& placed : drawn)
        placed.texture->second.lastDrawn = drawCount;
    std::erase_if(textures, [](const auto& entry) { return entry.second.picture.use_count() == 1; });
    // What a sprite left where it stood is made again at the cost of drawing it once, and each place is a new one,
    // so it goes soon after the sprite does, and a sprite walked once is forgotten if it is not drawn again soon.
    constexpr long soon = 64;
    std::erase_if(textures, [this](const auto& entry) {
        return entry.first.standing && entry.second.lastDrawn < drawCount - soon;
    });
    std::erase_if(walkedOnce, [this](const auto& entry) { return entry.second < drawCount - soon; });
    std::vector<decltype(textures)::iterator> spare;
    for (auto entry = textures.begin(); entry != textures.end(); ++entry)
        if (entry->second.lastDrawn != drawCount)
            spare.push_back(entry);
    std::ranges::sort(spare, std::greater(), [](const auto& entry) { return entry->second.lastDrawn; });
    double room = sparePixels;
    for (const auto& entry : spare) {
        const double pixels = entry->second.box.width() * entry->second.box.height();
        if (pixels > room || pixels > sparePixels / 2)
            textures.erase(entry);
        else
            room -= pixels;
    }
}

void SdlWindow::present() {
    canvas->present(parts);
}

bool SdlWindow::unseen() const {
    return (SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0 || x11.covered();
}

void SdlWindow::savePng(const std::filesystem::path& file) {
    const SDL_Point size = canvas->size();
    const Surface pixels(cairo_image_surface_create(CAIRO_FORMAT_RGB24, size.x, size.y));
    canvas->read(cairo_image_surface_get_data(pixels.get()), cairo_image_surface_get_stride(pixels.get()));
    cairo_surface_mark_dirty(pixels.get());
    if (cairo_surface_write_to_png(pixels.get(), file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file.string());
}

void SdlWindow::setIcon(const Picture& picture) {
    constexpr double side = 128;
    const double scale = side / picture.box.width();
    const Surface pixels = engraver.rasterise(picture, {scale, scale}).pixels;
    const Owned<SDL_Surface, SDL_FreeSurface> icon(SDL_CreateRGBSurfaceWithFormatFrom(
        cairo_image_surface_get_data(pixels.get()), cairo_image_surface_get_width(pixels.get()),
        cairo_image_surface_get_height(pixels.get()), 32, cairo_image_surface_get_stride(pixels.get()),
        SDL_PIXELFORMAT_ARGB8888));
    SDL_SetWindowIcon(window.get(), icon.get());
}

} // namespace orvane
