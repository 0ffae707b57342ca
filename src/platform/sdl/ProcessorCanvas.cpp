#include "platform/sdl/Canvas.h"
#include "platform/sdl/PixelRows.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <thread>

namespace orvane {
namespace {

// An image that is not opaque is kept with a clear pixel to spare on each side, so that what is drawn between its
// pixels never reaches past them, and fades out at its edges.
class Kept : public Canvas::Image {
public:
    explicit Kept(const Canvas::Pixels& from)
        : rim(from.opaque ? 0 : 1), width(from.width + 2 * rim), height(from.height + 2 * rim), opaque(from.opaque),
          pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        for (int row = 0; row < from.height; ++row)
            std::memcpy(this->row(row + rim) + rim, from.first + static_cast<std::ptrdiff_t>(row) * from.stride,
                        static_cast<std::size_t>(from.width) * 4);
    }

    [[nodiscard]] const std::uint32_t* row(int index) const {
        return &pixels[static_cast<std::size_t>(index) * static_cast<std::size_t>(width)];
    }
    [[nodiscard]] std::uint32_t* row(int index) {
        return &pixels[static_cast<std::size_t>(index) * static_cast<std::size_t>(width)];
    }

    const int rim;
    const int width;
    const int height;
    const bool opaque;

private:
    std::vector<std::uint32_t> pixels;
};

// Where on the screen an image is drawn, and the way back from a pixel's middle to the image's pixels, counted from
// the top left of its rim.
struct Mapping {
    Mapping() = default;
    Mapping(const Kept& image, const std::array<SDL_Vertex, 4>& corners) {
        const SDL_FPoint first = corners[0].position;
        const int inner = image.width - 2 * image.rim;
        const int innerHeight = image.height - 2 * image.rim;
        const double acrossX = (corners[1].position.x - first.x) / inner;
        const double acrossY = (corners[1].position.y - first.y) / inner;
        const double downX = (corners[3].position.x - first.x) / innerHeight;
        const double downY = (corners[3].position.y - first.y) / innerHeight;
        const double determinant = acrossX * downY - downX * acrossY;
        if (std::abs(determinant) < 1e-9)
            return;
        sStep = {downY / determinant, -downX / determinant};
        tStep = {-acrossY / determinant, acrossX / determinant};
        origin = {first.x - image.rim * (acrossX + downX), first.y - image.rim * (acrossY + downY)};
        // A thousandth of a pixel is as near as the corners are told.
        const auto same = [](double one, double other) { return std::abs(one - other) < 1e-3; };
        upright = same(acrossX * inner, inner) && same(downY * innerHeight, innerHeight) && same(acrossY * inner, 0) &&
                  same(downX * innerHeight, 0);
        whole =
            upright && same(origin.first, std::round(origin.first)) && same(origin.second, std::round(origin.second));
        float left = first.x;
        float right = first.x;
        float top = first.y;
        float bottom = first.y;
        for (const SDL_Vertex& corner : corners) {
            left = std::min(left, corner.position.x);
            right = std::max(right, corner.position.x);
            top = std::min(top, corner.position.y);
            bottom = std::max(bottom, corner.position.y);
        }
        // Filtered, an image reaches half a pixel further.
        const int spare = image.rim;
        const auto x = static_cast<int>(std::floor(left)) - spare;
        const auto y = static_cast<int>(std::floor(top)) - spare;
        bounds = {x, y, static_cast<int>(std::ceil(right)) + spare - x,
                  static_cast<int>(std::ceil(bottom)) + spare - y};
    }

    // The image's coordinates of the middle of a pixel.
    [[nodiscard]] std::pair<double, double> at(int x, int y) const {
        const double dx = x + 0.5 - origin.first;
        const double dy = y + 0.5 - origin.second;
        return {sStep.first * dx + sStep.second * dy, tStep.first * dx + tStep.second * dy};
    }

    std::pair<double, double> origin;
    std::pair<double, double> sStep; // the image's across per pixel across, and per pixel down
    std::pair<double, double> tStep;
    SDL_Rect bounds{};
    bool upright = false; // and at the image's own scale
    bool whole = false;   // upright, and on whole pixels
};

// Rounded down, up and to the nearest as the library would, without a call for every row of every picture. The
// values are within the screen.
int wholeBelow(double value) {
    const auto whole = static_cast<int>(value);
    return whole - static_cast<int>(value < whole);
}

int wholeAbove(double value) {
    const auto whole = static_cast<int>(value);
    return whole + static_cast<int>(value > whole);
}

// Rows of the screen lie far apart in memory, too far for the processor to guess that the next is wanted. So while one
// row of a picture is drawn, the memory of the row two on is asked for. What is drawn over the ground finds the
// screen's rows already at hand.
constexpr int rowsAhead = 2;

void fetch(const std::uint32_t* first, int count) {
    constexpr int line = 64;
    const auto* bytes = reinterpret_cast<const char*>(first);
    for (int byte = 0; byte < count * 4; byte += line)
        __builtin_prefetch(bytes + byte);
}

std::int32_t fixed(double value) {
    const double scaled = value * 65536;
    return static_cast<std::int32_t>(scaled + (scaled < 0 ? -0.5 : 0.5));
}

// Along a row, where `start + step * x` lies within 0 and `end`.
class Within {
public:
    Within(double step, double end) : end(end), reciprocal(std::abs(step) < 1e-12 ? 0 : 1 / step) {}

    // The first and the last of the pixels `left` to `right`.
    [[nodiscard]] std::pair<int, int> span(double start, int left, int right) const {
        if (reciprocal == 0)
            return start >= 0 && start < end ? std::pair{left, right} : std::pair{1, 0};
        double low = -start * reciprocal;
        double high = (end - start) * reciprocal;
        if (low > high)
            std::swap(low, high);
        return {wholeAbove(std::clamp(low - 1e-7, double(left), double(right) + 1)),
                wholeBelow(std::clamp(high + 1e-7, double(left) - 1, double(right)))};
    }

private:
    double end;
    double reciprocal;
};

class ProcessorCanvas : public Canvas {
public:
    explicit ProcessorCanvas(SDL_Window* window) : window(window) {}

    [[nodiscard]] SDL_Point size() const override {
        const SDL_Surface* shown = SDL_GetWindowSurface(window);
        return shown ? SDL_Point{shown->w, shown->h} : SDL_Point{};
    }

    std::unique_ptr<Image> keep(const Pixels& pixels) override { return std::make_unique<Kept>(pixels); }

    void clip(const SDL_Rect& part) override {
        finish();
        surface = SDL_GetWindowSurface(window);
        // Without its pixels, as when SDL can't make them for a new size, there is nowhere to draw until the next.
        const SDL_Rect screen = surface ? SDL_Rect{0, 0, surface->w, surface->h} : SDL_Rect{};
        if (SDL_IntersectRect(&part, &screen, &clipped) != SDL_TRUE)
            clipped = {};
    }

    void fill(const SDL_Rect& part) override {
        SDL_Rect inside{};
        if (SDL_IntersectRect(&part, &clipped, &inside) == SDL_TRUE)
            asked.push_back({nullptr, {}, inside, 0});
    }

    void draw(const Image& image, const std::array<SDL_Vertex, 4>& corners) override {
        const auto& kept = static_cast<const Kept&>(image);
        const Mapping mapping(kept, corners);
        if (SDL_Rect inside{}; SDL_IntersectRect(&mapping.bounds, &clipped, &inside) == SDL_TRUE)
            asked.push_back({&kept, mapping, inside, corners[0].color.a});
    }

    // A large part, such as a whole frame, is shared out in bands among several threads, lest it keep the game
    // waiting; the many small parts of a frame in play are drawn by this one, which costs less in all.
    void finish() override {
        if (asked.empty())
            return;
        constexpr int rows = 16;
        constexpr int largePart = 1 << 18;
        const int bands = (clipped.h + rows - 1) / rows;
        const int crew = clipped.w * clipped.h >= largePart ? std::min(bands, helpers) : 1;
        const auto paintBands = [this, bands, crew, rows](int first) {
            for (int band = first; band < bands; band += crew) {
                const int top = clipped.y + band * rows;
                const SDL_Rect within{clipped.x, top, clipped.w, std::min(rows, clipped.y + clipped.h - top)};
                for (const Asked& one : asked)
                    if (SDL_Rect inside{}; SDL_IntersectRect(&one.inside, &within, &inside) == SDL_TRUE)
                        paint(one, inside, screen());
            }
        };
        {
            std::vector<std::jthread> others;
            for (int first = 1; first < crew; ++first)
                others.emplace_back(paintBands, first);
            paintBands(0);
        }
        asked.clear();
    }

    void present(const std::vector<SDL_Rect>& parts) override {
        finish();
        if (!parts.empty())
            SDL_UpdateWindowSurfaceRects(window, parts.data(), static_cast<int>(parts.size()));
    }

    void read(std::uint8_t* pixels, int stride) override {
        finish();
        const SDL_Surface* shown = SDL_GetWindowSurface(window);
        for (int y = 0; shown && y < shown->h; ++y)
            std::memcpy(pixels + static_cast<std::ptrdiff_t>(y) * stride,
                        static_cast<const std::uint8_t*>(shown->pixels) + static_cast<std::ptrdiff_t>(y) * shown->pitch,
                        static_cast<std::size_t>(shown->w) * 4);
    }

    [[nodiscard]] bool showsParts() const override { return true; }
    [[nodiscard]] bool turnedCostsMore() const override { return true; }

    [[nodiscard]] std::vector<std::uint32_t> drawnAlone(const Image& image, const std::array<SDL_Vertex, 4>& corners,
                                                        const SDL_Rect& within) const override {
        const auto& kept = static_cast<const Kept&>(image);
        std::vector<std::uint32_t> made(static_cast<std::size_t>(within.w) * static_cast<std::size_t>(within.h));
        Asked one{&kept, Mapping(kept, corners), {}, 255};
        if (SDL_IntersectRect(&one.mapping.bounds, &within, &one.inside) == SDL_TRUE)
            paint(one, one.inside, {made.data(), within.w, within.x, within.y});
        return made;
    }

private:
    // What was asked for a part, and where within it.
    struct Asked {
        const Kept* image; // none for the background
        Mapping mapping;
        SDL_Rect inside;
        std::uint32_t level;
    };

    // Pixels drawn into, the screen's or others, and the pixel of the screen that the first of them stands for.
    struct Target {
        std::uint32_t* first;
        int stride; // in pixels
        int left;
        int top;

        [[nodiscard]] std::uint32_t* at(int x, int y) const {
            return first + static_cast<std::ptrdiff_t>(y - top) * stride + (x - left);
        }
    };

    [[nodiscard]] Target screen() const {
        return {static_cast<std::uint32_t*>(surface->pixels), surface->pitch / 4, 0, 0};
    }

    void paint(const Asked& one, const SDL_Rect& inside, const Target& target) const {
        if (!one.image) {
            const std::uint32_t colour =
                0xFF000000U | (std::uint32_t{background.r} << 16) | (std::uint32_t{background.g} << 8) | background.b;
            for (int y = inside.y; y < inside.y + inside.h; ++y)
                std::fill_n(target.at(inside.x, y), inside.w, colour);
            return;
        }
        const Kept& kept = *one.image;
        const Mapping& mapping = one.mapping;
        const std::uint32_t level = one.level;
        if (mapping.whole)
            return drawWhole(kept, mapping, inside, level, target);
        // Filtered, a pixel's middle lies half a pixel above and to the left of the first of the four it mixes;
        // an opaque image, only ever drawn at its own scale, takes the one it falls in.
        const double half = kept.opaque ? 0 : 0.5;
        const int spare = kept.opaque ? 0 : 1;
        const Within acrossWithin(mapping.sStep.first, kept.width - spare);
        const Within downWithin(mapping.tStep.first, kept.height - spare);
        const int last = inside.x + inside.w - 1;
        const std::int32_t acrossStep = fixed(mapping.sStep.first);
        const std::int32_t downStep = fixed(mapping.tStep.first);
        auto [s, t] = mapping.at(0, inside.y);
        s -= half;
        t -= half;
        for (int y = inside.y; y < inside.y + inside.h; ++y, s += mapping.sStep.second, t += mapping.tStep.second) {
            const auto [fromS, toS] = acrossWithin.span(s, inside.x, last);
            const auto [fromT, toT] = downWithin.span(t, inside.x, last);
            const int from = std::max(fromS, fromT);
            const int to = std::min(toS, toT);
            if (from > to)
                continue;
            const pixels::Walk walk{fixed(s + mapping.sStep.first * from), fixed(t + mapping.tStep.first * from),
                                    acrossStep, downStep};
            std::uint32_t* const drawn = target.at(from, y);
            if (kept.opaque)
                drawNearest(kept, drawn, to - from + 1, walk, level);
            else if (mapping.upright)
                drawUpright(kept, drawn, to - from + 1, walk, level);
            else
                rows.blendWalking(drawn, kept.row(0), kept.width, kept.height, to - from + 1, walk, level);
        }
    }

    // A pixel of the image to a pixel of the screen. An opaque image replaces what is beneath it, faded towards
    // black rather than see-through.
    void drawWhole(const Kept& image, const Mapping& mapping, const SDL_Rect& inside, std::uint32_t level,
                   const Target& target) const {
        const auto left = static_cast<int>(std::round(mapping.origin.first));
        const auto top = static_cast<int>(std::round(mapping.origin.second));
        for (int y = inside.y; y < inside.y + inside.h; ++y) {
            const std::uint32_t* from = image.row(y - top) + (inside.x - left);
            if (y + rowsAhead < inside.y + inside.h) {
                fetch(from + static_cast<std::ptrdiff_t>(rowsAhead) * image.width, inside.w);
                fetch(target.at(inside.x, y + rowsAhead), inside.w);
            }
            if (image.opaque)
                pixels::copy(target.at(inside.x, y), from, inside.w, level);
            else
                rows.blend(target.at(inside.x, y), from, inside.w, level);
        }
    }

    // A step of a whole pixel of the image for each of the screen, however near to it the row's was told.
    void drawUpright(const Kept& image, std::uint32_t* to, int count, pixels::Walk walk, std::uint32_t level) const {
        const int column = std::max(walk.across >> 16, 0);
        const int line = std::clamp(walk.down >> 16, 0, image.height - 2);
        const std::uint32_t* upper = image.row(line) + column;
        if (line + 1 + rowsAhead < image.height)
            fetch(upper + static_cast<std::ptrdiff_t>(1 + rowsAhead) * image.width, count);
        rows.blendBetween(to, upper, upper + image.width, std::min(count, image.width - 1 - column),
                          (walk.across >> 8) & 0xFF, (walk.down >> 8) & 0xFF, level);
    }

    static void drawNearest(const Kept& image, std::uint32_t* to, int count, pixels::Walk walk, std::uint32_t level) {
        for (int x = 0; x < count; ++x, walk.across += walk.acrossStep, walk.down += walk.downStep) {
            const std::uint32_t pixel = image.row(
                std::clamp(walk.down >> 16, 0, image.height - 1))[std::clamp(walk.across >> 16, 0, image.width - 1)];
            pixels::copy(to + x, &pixel, 1, level);
        }
    }

    SDL_Window* window;
    const pixels::Rows& rows = pixels::widest();
    SDL_Surface* surface = nullptr;
    SDL_Rect clipped{};
    std::vector<Asked> asked;
    const int helpers = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1U, 8U));
};

} // namespace

std::unique_ptr<Canvas> processorCanvas(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface || surface->format->BytesPerPixel != 4 || surface->format->Rmask != 0xFF0000U ||
        surface->format->Gmask != 0xFF00U || surface->format->Bmask != 0xFFU)
        return nullptr;
    return std::make_unique<ProcessorCanvas>(window);
}

} // namespace orvane
