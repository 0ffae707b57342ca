#include "platform/StageRig.h"
#include "platform/sdl/SdlWindow.h"
#include "support/DriverAllocations.h"

#include <fstream>
#include <functional>
#include <sstream>

namespace orvane {
namespace {

using Window = StageRig;

std::string pixelsOf(SdlWindow& window, const std::filesystem::path& file) {
    window.savePng(file);
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

using Painting = SdlWindow::Painting;

struct Painted : Window, testing::WithParamInterface<Painting> {};

// Drawn again in parts, a frame is the same to the pixel as drawn whole: where things came, went, moved, faded and
// changed places.
TEST_P(Painted, AFrameDrawnInPartsIsTheFrameDrawnWhole) {
    const DriverAllocations unnamed;
    const Point size{800, 600};
    SdlWindow inParts("", size, SdlWindow::Mode::offscreenInParts, engraver, GetParam());
    SdlWindow whole("", size, SdlWindow::Mode::offscreen, engraver, GetParam());
    const auto expectTheSame = [&](const std::string& after) {
        graveyard.clear();
        const std::vector<Sprite> next = stage.sprites(1);
        inParts.draw(next, stage.size);
        whole.draw(next, stage.size);
        EXPECT_TRUE(inParts.shows(next)) << after;
        EXPECT_EQ(pixelsOf(inParts, share.path / "parts.png"), pixelsOf(whole, share.path / "whole.png")) << after;
    };
    Clip& under = square(stage, {100, 100});
    Clip& over = stage.add<Clip>(art, "glass");
    over.position = {108, 104};
    Clip& leaving = stage.add<Clip>(art, "glass");
    leaving.position = {300, 200};
    Clip& fading = stage.add<Clip>(art, "glass");
    fading.position = {40, 250};
    Clip& turning = stage.add<Clip>(art, "glass");
    turning.position = {200, 40};
    turning.rotation = 30;
    expectTheSame("the first frame");

    over.position = {111.5, 103.25};
    fading.opacity = 0.3;
    turning.rotation = 35;
    expectTheSame("a move, a fade and a turn");

    under.bringToFront();
    leaving.remove();
    stage.add<Clip>(art, "glass").position = {250, 60};
    expectTheSame("one gone, one come and two changing places");

    over.bringToFront();
    stage.add<Clip>(art, "glass").position = {180, 110};
    expectTheSame("one more, and one brought to the front");
}

INSTANTIATE_TEST_SUITE_P(Window, Painted, testing::Values(Painting::openGl, Painting::processor),
                         [](const auto& painting) {
                             return painting.param == Painting::openGl ? "openGl" : "processor";
                         });

struct Raster {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes; // blue, green, red and a fourth, a pixel at a time

    [[nodiscard]] int at(Point point, int channel) const {
        return bytes[(static_cast<std::size_t>(point.y) * width + static_cast<std::size_t>(point.x)) * 4 + channel];
    }
};

Raster rasterOf(SdlWindow& window, const std::filesystem::path& file) {
    window.savePng(file);
    const Surface read(cairo_image_surface_create_from_png(file.c_str()));
    Raster raster{cairo_image_surface_get_width(read.get()), cairo_image_surface_get_height(read.get()), {}};
    const int stride = cairo_image_surface_get_stride(read.get());
    const unsigned char* data = cairo_image_surface_get_data(read.get());
    for (int y = 0; y < raster.height; ++y)
        raster.bytes.insert(raster.bytes.end(), data + y * stride, data + y * stride + raster.width * 4);
    return raster;
}

// How far apart two pictures are at most, and in how many bytes by more than 32.
std::pair<int, int> unlikeness(const Raster& drawn, const Raster& expected) {
    int farthest = 0;
    int unlike = 0;
    for (std::size_t byte = 0; byte < expected.bytes.size(); ++byte) {
        const int off = std::abs(drawn.bytes.at(byte) - expected.bytes[byte]);
        unlike += off > 32 ? 1 : 0;
        farthest = std::max(farthest, off);
    }
    return {farthest, unlike};
}

// The processor draws what OpenGL draws: what stands on whole pixels the same to the pixel, and what is on its way,
// turned or faded so near that nobody could tell.
TEST_F(Window, TheProcessorDrawsWhatOpenGlDraws) {
    const DriverAllocations unnamed;
    const Point size{800, 600};
    SdlWindow openGl("", size, SdlWindow::Mode::offscreen, engraver, Painting::openGl);
    SdlWindow processor("", size, SdlWindow::Mode::offscreen, engraver, Painting::processor);
    Clip& ground = square(stage, {0, 0});
    ground.scaleX = 20;
    ground.scaleY = 15;
    square(stage, {20, 30});
    stage.add<Clip>(art, "glass").position = {30, 40};
    Clip& faded = stage.add<Clip>(art, "glass");
    faded.position = {60, 40};
    faded.opacity = 0.4;
    stage.add<Clip>(art, "glass").position = {100.3, 40.6};
    Clip& turned = stage.add<Clip>(art, "glass");
    turned.position = {200, 100};
    turned.rotation = 33;
    Clip& grown = stage.add<Clip>(art, "glass");
    grown.position = {300, 150};
    grown.scaleX = grown.scaleY = 2.6;
    stage.add<Clip>(art, "form").position = {40, 200};

    std::vector<Sprite> sprites = stage.sprites(1);
    ASSERT_EQ(sprites.size(), 8U);
    sprites[4].moving = true;
    openGl.draw(sprites, stage.size);
    processor.draw(sprites, stage.size);
    const Raster expected = rasterOf(openGl, share.path / "openGl.png");
    const Raster drawn = rasterOf(processor, share.path / "processor.png");
    ASSERT_EQ(drawn.bytes.size(), expected.bytes.size());
    int unlike = 0;
    int farthest = 0;
    for (int y = 0; y < expected.height; ++y)
        for (int x = 0; x < expected.width; ++x)
            for (int channel = 0; channel < 3; ++channel) {
                const Point at{static_cast<double>(x), static_cast<double>(y)};
                const int off = std::abs(drawn.at(at, channel) - expected.at(at, channel));
                // Up to (196, 130) in the window all stands on whole pixels.
                if (x < 196 && y < 130) {
                    EXPECT_EQ(off, 0) << "at " << x << ", " << y;
                }
                unlike += off > 0 ? 1 : 0;
                farthest = std::max(farthest, off);
            }
    EXPECT_LE(farthest, 8);
    EXPECT_LT(unlike, expected.width * expected.height / 100);
}

// Layers that travel together are drawn as one picture, and look as they do drawn one by one: each finds its own
// paints though two name theirs alike, and each stands where it stood.
TEST_F(Window, LayersGatheredLookAsTheyDoApart) {
    const DriverAllocations unnamed;
    const auto painted = [](const std::string& colour, double size) {
        const Picture::Shapes shapes{R"svg(<defs><linearGradient id="paint"><stop stop-color=")svg" + colour +
                                     R"svg("/></linearGradient></defs><rect width=")svg" + std::to_string(size) +
                                     R"svg(" height="10" fill="url(#paint)"/>)svg"};
        return std::make_shared<const Picture>(Picture{shapes, {0, 0, size, 10}});
    };
    const Affine body = Affine::placing({100.4, 80.7}, 30);
    const Node traveller;
    std::vector<Sprite> sprites{
        {painted("#e02010", 30), body, 1, true, false, &traveller},
        {painted("#1040e0", 12), body * Affine::placing({6, 2}, 20, 1.2, 0.5), 1, true, false, &traveller}};
    const Point size{400, 300};
    SdlWindow together("", size, SdlWindow::Mode::offscreen, engraver, Painting::processor);
    for (int frame = 0; frame < 2; ++frame)
        together.draw(sprites, stage.size);
    for (Sprite& sprite : sprites)
        sprite.traveller = nullptr;
    SdlWindow apart("", size, SdlWindow::Mode::offscreen, engraver, Painting::processor);
    apart.draw(sprites, stage.size);
    const Raster expected = rasterOf(apart, share.path / "apart.png");
    const Raster drawn = rasterOf(together, share.path / "together.png");
    // Their edges are mixed a little otherwise, being filtered once rather than twice.
    const auto [farthest, unlike] = unlikeness(drawn, expected);
    EXPECT_LE(farthest, 80);
    EXPECT_LT(unlike, 40);
}

// A box with a line across it.
std::shared_ptr<const Picture> boxAndLine() {
    const Picture::Shapes shapes{R"svg(<rect x="2" y="3" width="36" height="9" fill="#d8e4f0"/>)svg"
                                 R"svg(<path d="M4 20 L36 1" stroke="#e02010" stroke-width="1.5"/>)svg"};
    return std::make_shared<const Picture>(Picture{shapes, {0, 0, 40, 22}});
}

struct ProcessorWindow : Window {
    // The last of some frames drawn with the processor, by a window in parts that drew them all, and as it would be
    // by one that never saw the others.
    std::pair<Raster, Raster> lastFrame(int frames, const std::function<std::vector<Sprite>(int)>& at) {
        const Point size{800, 600};
        SdlWindow played("", size, SdlWindow::Mode::offscreenInParts, engraver, Painting::processor);
        for (int frame = 0; frame < frames; ++frame)
            played.draw(at(frame), stage.size);
        SdlWindow fresh("", size, SdlWindow::Mode::offscreen, engraver, Painting::processor);
        fresh.draw(at(frames - 1), stage.size);
        return {rasterOf(played, share.path / "played.png"), rasterOf(fresh, share.path / "fresh.png")};
    }
};

// An aircraft on a straight course is drawn from pixels made turned its way, and looks as it did while it turned,
// when each frame mixed the pixels of the upright picture: a little softer, for it is mixed twice, but as bright and
// where it was, turned or mirrored.
TEST_F(ProcessorWindow, ACourseHeldLooksAsTheTurnDid) {
    const DriverAllocations unnamed;
    const auto picture = boxAndLine();
    const auto at = [&](int frame) {
        const Point step{0.37 * frame, 0.11 * frame};
        return std::vector<Sprite>{
            {picture, Affine::placing(Point{100.3, 80.6} + step, 33), 1, true, false, nullptr},
            {picture, Affine::placing(Point{300.8, 150.2} + step, -117, -1, 1.3), 1, true, false, nullptr}};
    };
    const auto [drawn, expected] = lastFrame(40, at);
    ASSERT_NE(drawn.bytes, expected.bytes) << "the course held should be drawn from turned pixels";
    const auto [farthest, unlike] = unlikeness(drawn, expected);
    // Measured: 131 at most, and 747 bytes more than 32 off, all at the edges.
    EXPECT_LE(farthest, 160);
    EXPECT_LT(unlike, 1000);
    for (const double left : {0.0, 200.0})
        for (const int channel : {0, 2}) {
            // Over what lies behind, in the half of the window where one of them is.
            const auto ink = [&](const Raster& raster) {
                Point sum{};
                double weight = 0;
                for (int y = 0; y < raster.height; ++y)
                    for (int x = static_cast<int>(left); x < static_cast<int>(left) + raster.width / 2; ++x) {
                        const Point where{static_cast<double>(x), static_cast<double>(y)};
                        const double value = std::max(0, raster.at(where, channel) - 40);
                        sum = sum + where * value;
                        weight += value;
                    }
                return std::pair{sum * (1 / weight), weight};
            };
            const auto [drawnCentre, drawnInk] = ink(drawn);
            const auto [expectedCentre, expectedInk] = ink(expected);
            EXPECT_LT(distance(drawnCentre, expectedCentre), 0.1) << "from " << left << ", channel " << channel;
            EXPECT_NEAR(drawnInk / expectedInk, 1, 0.02) << "from " << left << ", channel " << channel;
        }
}

// Sprites that stand still but are turned or grow are drawn again from pixels kept the second time that something
// passes over them, and those look as drawn anew, to the pixel.
TEST_F(ProcessorWindow, WhatStandsLooksTheSameDrawnAgain) {
    const DriverAllocations unnamed;
    const auto picture = boxAndLine();
    const auto at = [&](int frame) {
        const double across = 40 + 9.5 * frame;
        return std::vector<Sprite>{
            {picture, Affine::placing({100.3, 80.6}, 33), 1, false, false, nullptr},
            {picture, Affine::placing({300.8, 150.2}, -117, -1, 1.3), 0.7, false, false, nullptr},
            {picture, Affine::placing({200.45, 60.35}, 0, 1.37, 1.37), 0.9, false, true, nullptr},
            {picture, Affine::placing({across, 85}), 1, false, false, nullptr},
            {picture, Affine::placing({across + 150, 150}, 0, 1, 0.5), 0.8, false, false, nullptr}};
    };
    const auto [drawn, expected] = lastFrame(30, at);
    EXPECT_EQ(drawn.bytes, expected.bytes);
}

} // namespace
} // namespace orvane
