/*
 * Checks that spreadLabels moves radar labels only as far as overlap and the screen's edge demand.
 */
#include "radar/Labels.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(RadarLabels, KeepApartAndOnTheScreenAndOtherwiseStayPut) {
    constexpr Box screen{0, 0, 205, 159};
    constexpr Point right{5, -11};
    constexpr Point below{-16, 5};
    // The first two corners start at (65, 29) and (67, 39), the third at x 205, on the screen's
    // right edge.
    std::vector<BlipLabel> labels{{{60, 40}, right}, {{62, 50}, right}, {{200, 80}, right}, {{100, 120}, below}};
    spreadLabels(labels, screen);

    const auto corner = [&](int i) { return labels[i].blip + labels[i].offset; };
    const Point apart = corner(0) - corner(1);
    EXPECT_TRUE(std::abs(apart.x) >= BlipLabel::size.x || std::abs(apart.y) >= BlipLabel::size.y);
    EXPECT_TRUE(screen.contains(corner(2) + BlipLabel::size));
    EXPECT_EQ(labels[3].offset, below);
}

} // namespace
} // namespace orvane
