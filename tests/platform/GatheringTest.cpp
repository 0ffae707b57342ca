#include "platform/sdl/Gathering.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

std::shared_ptr<const Picture> shapes(const std::string& svg, Box box) {
    return std::make_shared<const Picture>(Picture{Picture::Shapes{svg}, box});
}

const auto* shapesOf(const Sprite& sprite) {
    return std::get_if<Picture::Shapes>(&sprite.picture->content);
}

struct Gathered : testing::Test {
    // An aircraft of three layers, a text that goes with it, and another of two layers, one of them faded.
    std::vector<Sprite> standing(Point at, Point wing = {4, 0}) {
        const Affine body = Affine::placing(at, 30);
        return {{hull, body, 1, true, false, &aircraft},
                {wings, body * Affine::placing(wing, 0, 0.8, 1), 1, true, true, &aircraft},
                {tail, body * Affine::placing({0, 9}), 1, true, false, &aircraft},
                {tag, Affine::placing(at), 1, true, false, &aircraft},
                {hull, Affine::placing({50, 50}), 1, true, false, &other},
                {wings, Affine::placing({54, 50}), 0.5, true, false, &other},
                {hull, Affine::placing({80, 20}), 1, false, false, nullptr},
                {wings, Affine::placing({80, 20}), 1, false, false, nullptr}};
    }

    std::shared_ptr<const Picture> hull =
        shapes(R"(<rect id="skin" width="4" height="20"/><use href="#skin"/>)", {0, 0, 4, 20});
    std::shared_ptr<const Picture> wings =
        shapes(R"svg(<rect fill="url(#skin)" width="20" height="4"/>)svg", {0, 0, 20, 4});
    std::shared_ptr<const Picture> tail = shapes(R"(<rect width="8" height="2"/>)", {0, 0, 8, 2});
    std::shared_ptr<const Picture> tag =
        std::make_shared<const Picture>(Picture{Picture::Text{"25R", {}}, {0, 0, 10, 5}});
    Node aircraft;
    Node other;
    Gathering gathering;
};

// Only layers of one traveller that stand as they stood at the last frame are gathered, wherever the traveller goes;
// a text, a faded layer or what travels with nothing keeps to itself.
TEST_F(Gathered, RunsOfOneTravellerStandingStillToEachOtherBecomeOne) {
    const auto first = standing({100, 100});
    EXPECT_EQ(gathering.gathered(first), first) << "not yet seen standing so";

    const auto second = gathering.gathered(standing({100.5, 99.75}));
    ASSERT_EQ(second.size(), 6U);
    EXPECT_EQ(second[0].placement, Affine::placing({100.5, 99.75}, 30));
    EXPECT_TRUE(second[0].traveller == &aircraft && second[0].moving);
    const auto* joined = shapesOf(second[0]);
    ASSERT_NE(joined, nullptr);
    const Box box = second[0].picture->box;
    EXPECT_EQ((std::array{box.left, box.top, box.right, box.bottom}), (std::array{0.0, 0.0, 20.0, 20.0}));
    // Each layer's names are its own, and the one that uses a name finds its own.
    EXPECT_NE(joined->svg.find(R"(id="layer0-skin")"), std::string::npos);
    EXPECT_NE(joined->svg.find(R"(href="#layer0-skin")"), std::string::npos);
    EXPECT_NE(joined->svg.find("url(#layer1-skin)"), std::string::npos);
    EXPECT_EQ(second[1].picture, tag);
    EXPECT_EQ(second[2].picture, hull);
    EXPECT_EQ(second[3].picture, wings);

    const auto third = gathering.gathered(standing({300.25, 10}));
    EXPECT_EQ(third[0].picture, second[0].picture) << "made once, found again";

    const auto fourth = gathering.gathered(standing({301, 10}, {4.5, 0}));
    EXPECT_EQ(fourth.size(), 8U) << "the wings moved on the hull";
}

} // namespace
} // namespace orvane
