/*
 * Paints buildings with walls, roofs and cast shadows. `paintBuilding` lays down the shadows
 * first, then paints each footprint's walls and puts a roof on the moved outline that `paintWalls`
 * returns; a pyramid skips this and gets its own shadow and slopes. `outward` and `sunlit`
 * together light a face by the way it looks. Flat roofs roll the element's dice one after another,
 * so an added roll changes all that follow.
 */
#include "painter/land/Buildings.h"
#include "painter/land/Land.h"
#include "painter/land/Layout.h"

#include <array>

namespace orvane::painter {

namespace {

Point outward(const Outline& footprint, std::size_t side) {
    return (footprint.corner(side + 1) - footprint.corner(side)).unit().right() * (footprint.signedArea() > 0 ? -1 : 1);
}

Colour sunlit(Colour colour, Point facing) {
    // 1 for a face that looks straight against the shadow's direction, -1 for one that looks along
    // it. A shorter `facing` weakens the effect, which `paintWalls` uses.
    const double sun = -facing.dot(shadowStep.unit());
    return sun > 0 ? colour.mixed(rgb(0xfff2dc), sun * 0.2) : colour.mixed(rgb(0x22263a), -sun * 0.38);
}

/// Slopes that rise from each side to the nearest point of a ridge `reach` either way of `top`.
void paintSlopes(Canvas& canvas, const Outline& footprint, Station top, double reach, Colour colour) {
    // Takes a point to the nearest place on the ridge. With a `reach` of 0 that is `top.at` for
    // every point, so the slopes meet in one tip.
    const auto onRidge = [&](Point point) {
        return top.at + top.along * std::clamp((point - top.at).dot(top.along), -reach, reach);
    };
    canvas.fill({footprint}, colour);
    for (std::size_t i = 0; i < footprint.sides(); ++i) {
        const Point a = footprint.corner(i);
        const Point b = footprint.corner(i + 1);
        canvas.fill({Outline{{a, b, onRidge(b), onRidge(a)}, true}}, sunlit(colour, outward(footprint, i)));
    }
}

void paintPyramid(Canvas& canvas, const Outline& footprint, double height, Colour colour) {
    const Point apex = footprint.centre() + lean * (height * 0.4);
    // Only sides that face along the shadow need a triangle. Its tip is measured from the centre
    // on the ground, not from the apex, which is drawn moved by `lean`.
    for (std::size_t i = 0; i < footprint.sides(); ++i)
        if (outward(footprint, i).dot(shadowStep) > 0)
            canvas.fill(
                {Outline{{footprint.corner(i), footprint.corner(i + 1), footprint.centre() + shadowStep * height},
                         true}},
                shadowColour);
    paintSlopes(canvas, footprint, {apex, {}}, 0, colour);
    for (int floor = 1; floor <= 10; ++floor) {
        Outline ring = footprint;
        for (Point& point : ring.points)
            point = apex + (point - apex) * (floor / 10.0);
        canvas.stroke({ring}, 0.18, rgb(0xc8dcec).faded(0.25));
    }
    for (const Point corner : footprint.points)
        canvas.line(corner, apex, 0.35, rgb(0xe8e2cc).faded(0.6));
}

enum class Form { Flat, Pitched, Shed, Dome, Pyramid };

struct BuildingKind {
    const char* name;
    Form form;
};

// `Element::kind` falls back on the first row, so the order decides what an element without
// `data-kind` becomes.
constexpr std::array<BuildingKind, 5> kinds{{{"flat", Form::Flat},
                                             {"pitched", Form::Pitched},
                                             {"shed", Form::Shed},
                                             {"dome", Form::Dome},
                                             {"pyramid", Form::Pyramid}}};

} // namespace

void paintPitchedRoof(Canvas& canvas, const Outline& footprint, Colour colour) {
    // A roof of 20 by 12 gives 8, so the ridge reaches 4.3 either way of the centre and stops 5.7
    // short of the ends, close to the 6 between ridge and long sides.
    const double difference =
        (footprint.corner(1) - footprint.corner(0)).length() - (footprint.corner(2) - footprint.corner(1)).length();
    paintSlopes(canvas, footprint, {footprint.centre(), longestSide(footprint).along}, std::abs(difference) / 2 + 0.3,
                colour);
}

void paintFlatRoof(Canvas& canvas, const Outline& footprint, Colour colour, Dice& dice) {
    const Outline deck = footprint.inset(0.4);
    const Point along = longestSide(footprint).along;
    canvas.fill({footprint}, colour.mixed(rgb(0xffffff), 0.3));
    canvas.fill({deck}, colour.lit(0.72));
    canvas.clipped({deck}, [&] {
        // Held inside the deck, the moved copy leaves a strip of the first fill along the edges
        // towards the light, as the rim's shadow.
        canvas.fill({deck.moved(shadowStep * 0.45)}, colour);
        if (footprint.length() > 60)
            for (const Outline& bay :
                 divide(frameAround({deck}, along.angle()), {along.angle(), 17, 12}, dice).parcels) {
                canvas.fill({bay}, colour.lit(dice.between(0.87, 1.05)));
                canvas.stroke({bay}, 0.2, shadowColour.faded(0.4));
            }
    });
    for (const Point at : scatter({deck}, 3.4, dice)) {
        const Outline unit = rectangle({at, along}, dice.between(0.8, 2.2), 1);
        // Noise gathers the units in patches: where it is 0.5 half of them stay, at -0.5 or below
        // none. Units that would hang over the rim go too.
        if (!dice.chance(0.25 + 0.5 * noise(at, 9)) ||
            !std::ranges::all_of(unit.points, [&](Point p) { return deck.contains(p); }))
            continue;
        canvas.fill({unit.moved(shadowStep * 0.6)}, shadowColour);
        canvas.fill({unit}, rgb(0xdcdcd8).lit(dice.between(0.65, 1)));
    }
}

void paintShedRoof(Canvas& canvas, const Outline& footprint, Colour colour) {
    const Point along = longestSide(footprint).along;
    // Of the two directions square to the long side, takes the one that runs with the shadow.
    const Point downhill = along.right() * (along.right().dot(shadowStep) > 0 ? 1 : -1);
    canvas.fill({footprint}, colour);
    canvas.clipped({footprint}, [&] {
        canvas.fill({footprint.cut(footprint.centre(), downhill)}, colour.lit(0.86));
        canvas.stroke(hatching({footprint}, downhill.angle(), 1.2), 0.2, shadowColour.faded(0.25));
        canvas.stroke(hatching({footprint}, downhill.angle(), 5), 0.7, rgb(0xeaf0f2).faded(0.6), {0, 1.5, 1.8, 1});
    });
}

Outline paintWalls(Canvas& canvas, const Outline& footprint, double height, Colour colour) {
    const Point rise = lean * height;
    for (std::size_t i = 0; i < footprint.sides(); ++i) {
        // The roof is drawn moved by `rise`, so it hides the walls that look that way.
        if (outward(footprint, i).dot(lean) >= 0)
            continue;
        const Point a = footprint.corner(i);
        const Point b = footprint.corner(i + 1);
        const Shape wall{{{a, b, b + rise, a + rise}, true}};
        const Colour lit = sunlit(colour, outward(footprint, i) * 0.7);
        canvas.fill(wall, lit);
        canvas.stroke(wall, 0.2, lit);
        // A rise 5.2 units long gives four rows, the first 0.65 along it; one shorter than 0.65
        // gives none.
        for (const Station& floor : Outline{{{}, rise}}.stations(1.3))
            canvas.stroke({Outline{{a + floor.at, b + floor.at}}}, 0.45, rgb(0x1d2c40).faded(0.4), {1.5, 0.4});
    }
    return footprint.moved(rise);
}

void paintBuilding(Canvas& canvas, const Element& element) {
    Dice dice = element.dice();
    const Form form = element.kind(kinds).form;
    const double height = element.number("data-height", 4);
    const Colour colour = element.colour("fill", rgb(0xcfc8ba));
    canvas.take(element.shape);
    canvas.takeAlong(element.shape, 2);
    if (form == Form::Pyramid) {
        for (const Outline& footprint : element.shape)
            paintPyramid(canvas, footprint, height, colour);
        return;
    }
    // All shadows go down before the first wall, or a later footprint's shadow could darken a
    // building already painted.
    for (const Outline& footprint : element.shape)
        canvas.castShadow(footprint, height);
    for (const Outline& footprint : element.shape) {
        const Outline roof = paintWalls(canvas, footprint, height, element.colour("data-walls", colour));
        if (form == Form::Flat)
            paintFlatRoof(canvas, roof, colour, dice);
        else if (form == Form::Pitched)
            paintPitchedRoof(canvas, roof, colour);
        else if (form == Form::Shed)
            paintShedRoof(canvas, roof, colour);
        else
            paintSlopes(canvas, roof, {roof.centre(), {}}, 0, colour);
    }
}

} // namespace orvane::painter
