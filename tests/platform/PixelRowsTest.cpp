#include "platform/sdl/PixelRows.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace orvane::pixels {
namespace {

// Premultiplied pixels: clear ones, opaque ones and everything between, as pictures have them.
class Scrawl {
public:
    std::vector<std::uint32_t> pixels(std::size_t count) {
        std::vector<std::uint32_t> made(count);
        for (std::uint32_t& pixel : made) {
            const std::uint32_t kind = below(4);
            const std::uint32_t alpha = kind == 0 ? 0 : kind == 1 ? 255 : below(256);
            pixel = alpha << 24;
            for (int shift = 0; shift < 24; shift += 8)
                pixel |= below(alpha + 1) << shift;
        }
        return made;
    }

    std::uint32_t below(std::uint32_t end) { return std::uniform_int_distribution<std::uint32_t>(0, end - 1)(random); }
    std::int32_t between(std::int32_t low, std::int32_t high) {
        return std::uniform_int_distribution<std::int32_t>(low, high)(random);
    }

private:
    std::mt19937 random{20261229};
};

constexpr std::array levels{255U, 254U, 128U, 1U, 0U};

// The widest rows must draw what the narrow ones do, to the byte, whatever the length of the row, the fade and where
// the points lie: the eight-pixel loops hand the rest of a row to the narrow rows, and any lane put in the wrong
// place, or any rounding done another way, shows at once.
class WidestRows : public testing::Test {
protected:
    void SetUp() override {
        if (!wide)
            GTEST_SKIP() << "this processor has no AVX2";
    }

    std::optional<Rows> wide = avx2();
    Rows narrow = narrowest();
    Scrawl scrawl;
};

TEST_F(WidestRows, BlendAsTheNarrowOnesDo) {
    for (int count = 0; count < 40; ++count)
        for (const std::uint32_t level : levels) {
            const auto from = scrawl.pixels(static_cast<std::size_t>(count));
            auto byNarrow = scrawl.pixels(static_cast<std::size_t>(count));
            auto byWide = byNarrow;
            narrow.blend(byNarrow.data(), from.data(), count, level);
            wide->blend(byWide.data(), from.data(), count, level);
            ASSERT_EQ(byNarrow, byWide) << count << " pixels at level " << level;
        }
}

TEST_F(WidestRows, BlendBetweenPixelsAsTheNarrowOnesDo) {
    for (int count = 0; count < 40; ++count)
        for (const std::uint32_t level : levels) {
            const auto upper = scrawl.pixels(static_cast<std::size_t>(count) + 1);
            const auto lower = scrawl.pixels(static_cast<std::size_t>(count) + 1);
            const std::uint32_t across = scrawl.below(256);
            const std::uint32_t down = scrawl.below(256);
            auto byNarrow = scrawl.pixels(static_cast<std::size_t>(count));
            auto byWide = byNarrow;
            narrow.blendBetween(byNarrow.data(), upper.data(), lower.data(), count, across, down, level);
            wide->blendBetween(byWide.data(), upper.data(), lower.data(), count, across, down, level);
            ASSERT_EQ(byNarrow, byWide) << count << " pixels " << across << " across and " << down << " down";
        }
}

// Walks turned every way and scaled up and down, starting inside the image, on its edges and outside it, so that
// rows leave it and enter it part of the way along.
TEST_F(WidestRows, WalkAnImageAsTheNarrowOnesDo) {
    constexpr int width = 23;
    constexpr int height = 17;
    const auto image = scrawl.pixels(static_cast<std::size_t>(width) * height);
    for (int walked = 0; walked < 3000; ++walked) {
        const int count = scrawl.between(0, 48);
        const std::uint32_t level = levels.at(scrawl.below(levels.size()));
        const Walk walk{scrawl.between(-4 << 16, (width + 4) << 16), scrawl.between(-4 << 16, (height + 4) << 16),
                        scrawl.between(-2 << 16, 2 << 16), scrawl.between(-2 << 16, 2 << 16)};
        auto byNarrow = scrawl.pixels(static_cast<std::size_t>(count));
        auto byWide = byNarrow;
        narrow.blendWalking(byNarrow.data(), image.data(), width, height, count, walk, level);
        wide->blendWalking(byWide.data(), image.data(), width, height, count, walk, level);
        ASSERT_EQ(byNarrow, byWide) << count << " pixels from " << walk.across << ", " << walk.down << " by "
                                    << walk.acrossStep << ", " << walk.downStep;
    }
}

} // namespace
} // namespace orvane::pixels
