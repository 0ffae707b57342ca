/*
 * Feeds the painter small plans written in the tests, or calls one of its parts directly, and
 * measures the outcome within tolerances instead of comparing pictures. painted() wraps the shapes
 * in an svg element and paints them on a canvas of 200 by 200, whose cover is then added up over
 * chosen places.
 */
#include "painter/Brushes.h"
#include "painter/core/DistanceField.h"
#include "painter/core/Plan.h"
#include "painter/land/Creeks.h"

#include <gmock/gmock.h>

namespace orvane::painter {

namespace {

Canvas painted(const std::string& shapes) {
    Canvas canvas({{0, 0}, {200, 200}}, 1);
    paint(canvas, readPlan("<svg>" + shapes + "</svg>"));
    return canvas;
}

TEST(Painter, GroupsPassOnTheirTransformAndAttributes) {
    const Element plan = readPlan(
        R"svg(<svg><g transform="translate(100 50) rotate(90)" data-size="3"><path d="m10 0 h10 l0-5 z"/></g></svg>)svg");
    const Element& path = plan.children.at(0).children.at(0);
    EXPECT_EQ(path.number("data-size"), 3);
    EXPECT_TRUE(path.shape.at(0).closed);
    // The path's last corner is (20, -5). Rotation by 90 makes it (5, 20), and the shift by (100,
    // 50), applied after it, (105, 70).
    EXPECT_NEAR((path.shape.at(0).points.at(2) - Point{105, 70}).length(), 0, 1e-9);
}

TEST(Painter, AFaultInAPlanNamesItsLine) {
    for (const std::string fault : {R"(<rect class="lava"/>)", R"(<rect class="ground" data-kind="lava"/>)",
                                    R"(<rect class="plain" fill="red"/>)", R"(<path d="M0 0 L5"/>)"})
        EXPECT_THAT([&] { painted("\n" + fault); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("line 2")))
            << fault;
}

TEST(Painter, DistanceIsPositiveInsideAndNegativeOutside) {
    const DistanceField field({circle({100, 100}, 30)}, 20);
    // The first point is 10 from the middle, so 20 inside the edge; the second is 42.4 from it, so
    // 12.4 outside.
    EXPECT_NEAR(field.at({110, 100}), 20, 0.7);
    EXPECT_NEAR(field.at({130, 130}), -12.4, 0.7);
}

TEST(Painter, ScatterKeepsOffTakenGround) {
    for (const std::string brush : {"wood", "district"}) {
        const Canvas canvas =
            painted(R"(<rect class="keep-clear" width="100" height="200"/><rect width="200" height="200" class=")" +
                    brush + R"("/>)");
        double onTaken = 0;
        double onFree = 0;
        for (int row = 0; row < 200; ++row) {
            // At x = 92, 8 within the taken ground, nothing that stands on the free side may reach
            // over either.
            onTaken += canvas.cover({92, row + 0.5});
            onFree += canvas.cover({150, row + 0.5});
        }
        EXPECT_EQ(onTaken, 0) << brush;
        EXPECT_GT(onFree, 40) << brush;
    }
}

TEST(Painter, HamletsKeepOffTakenGroundAndThinOutUphill) {
    const Canvas canvas = painted(R"(<rect class="keep-clear" width="40" height="200"/>
        <rect class="hamlets" data-uphill="-90" data-thinning="70" width="200" height="200"/>)");
    const auto built = [&](double left, double top, double width, double height) {
        double cover = 0;
        for (int row = 0; row < height; ++row)
            for (int column = 0; column < width; ++column)
                cover += canvas.cover({left + column + 0.5, top + row + 0.5});
        return cover;
    };
    EXPECT_EQ(built(0, 0, 40, 200), 0);
    EXPECT_GT(built(40, 150, 160, 50), 300);
    // Both bands measure 160 by 50, so their sums compare directly.
    EXPECT_GT(built(40, 150, 160, 50), 4 * built(40, 0, 160, 50));
}

TEST(Painter, CreeksRunInFromTheShoreAndBranchAsTheyNarrow) {
    const Point middle{100, 100};
    Dice dice(7);
    const std::vector<Creek> creeks = growCreeks({circle(middle, 60)}, {20, 3}, dice);
    int mouths = 0;
    int mainChannels = 0;
    for (const Creek& creek : creeks) {
        // A course that begins outside the circle is a mouth; the others branch off within.
        const bool isMouth = (creek.course.front() - middle).length() > 60;
        mouths += isMouth;
        mainChannels += isMouth && creek.widths.front() >= 3;
        EXPECT_TRUE(std::ranges::is_sorted(creek.widths, std::greater{}));
        bool isInland = false;
        for (std::size_t i = 0; i < creek.course.size(); ++i) {
            const double fromShore = 60 - (creek.course[i] - middle).length();
            isInland = isInland || fromShore > 3;
            // Once a creek has come more than 3 inland, it must stay further from the shore than
            // half its width, so that its bank does not break through.
            EXPECT_TRUE(!isInland || fromShore > creek.widths[i] / 2) << fromShore;
        }
    }
    EXPECT_GT(mouths, 5);
    // So there are more branches than mouths.
    EXPECT_GT(creeks.size(), mouths * 2);
    // A few main channels, as wide as the widest asked for, drain the marsh; the many others are narrower.
    EXPECT_GE(mainChannels, 1);
    EXPECT_LT(mainChannels * 3, mouths);
}

} // namespace

} // namespace orvane::painter
