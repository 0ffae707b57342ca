/*
 * Paints the ground around the pavement in layers, each over the one before: base ground, plots,
 * ditches and blast scour, then enclosed islands, verges and the perimeter. paintInfield picks one
 * row of colours and strengths by kind and shares it among the steps. An island gets the base
 * ground again before its own tone, which covers the plots and ditches that ran through it. One
 * set of dice goes through the plots and on into the islands, so an added draw changes the picks
 * that follow.
 */
#include "painter/airfield/Airfield.h"
#include "painter/airfield/Curves.h"
#include "painter/airfield/Paint.h"
#include "painter/core/DistanceField.h"
#include "painter/land/Land.h"
#include "painter/land/Layout.h"

#include <array>

namespace orvane::painter {

namespace {

// Enclosed ground of this area or more stays part of the open plots.
constexpr double largestIsland = 16000;

/// How a kind of ground is kept beside the pavement.
struct InfieldKind {
    const char* name;
    const char* ground;
    Colour strip; // the graded strip along the pavement
    Colour wear;
    Colour ditch;
    // Strength of the passes: 0.036 is 3.6 percent lighter or darker on an island. Nine times it
    // is the share of a plot's own tone, 0.324 for grass.
    double mowing;
    double bank; // the height of what is ploughed off the pavement
    std::array<Colour, 3> islands;
};

// clang-format off
constexpr std::array<InfieldKind, 4> kinds{{
    {"grass", "#6a8448 #7f8e50", rgb(0x86a058), rgb(0xa89c68), rgb(0x44622f), 0.036, 0, {rgb(0x5c8040), rgb(0x8c9a54), rgb(0x74904a)}},
    {"desert", "#c0a680 #ad9470", rgb(0xd2bf9c), rgb(0x8e7c64), rgb(0x7c7450), 0.018, 0.15, {rgb(0xa87458), rgb(0x9a8c7a), rgb(0xc4a070)}},
    {"sand", "#d4bd94 #c6a97c", rgb(0xe0d0ac), rgb(0xa89474), rgb(0xb0946c), 0.016, 0.2, {rgb(0xc8a470), rgb(0xb8ac94), rgb(0xdcc8a0)}},
    {"snow", "#c4cdd8 #aebbcb", rgb(0xd2dae3), rgb(0x8c8c84), rgb(0x8ea4bc), 0.016, 1, {rgb(0xb4c2d2), rgb(0xc8d1db), rgb(0xa9b7c8)}},
}};
// clang-format on

/// Light and dark passes of a mower or a grader, from -1 to 1.
double passes(Point at, Point along) {
    // A full wave is 7.2 across, so each pass is 3.6 wide. Tripling the sine before the clamp
    // gives flat bands with narrow edges, and the noise keeps them from running dead straight.
    return std::clamp(3 * std::sin(at.dot(along.right()) * pi / 3.6 + 0.5 * noise(at, 30, 41)), -1.0, 1.0);
}

/// Ground that pavement encloses is kept apart from the rest: it has its own tone, direction of mowing and drain.
void paintIsland(Canvas& canvas, const Outline& island, const InfieldKind& kind, Dice& dice) {
    const Point along = longestSide(island).along;
    const Colour tone = dice.pick(kind.islands);
    canvas.shade({island}, [&](Point at, Colour below) {
        return below.mixed(tone, 0.5).lit(1 + kind.mowing * passes(at, along) + 0.035 * noise(at, 0.7, 42));
    });
    // The centre of a bent island can lie outside it, and one within 9 of the edge leaves little
    // room around the widest stain, 5.5 in radius.
    const Point drain = island.centre();
    if (!island.contains(drain) || (nearestOn({island}, drain).at - drain).length() < 9)
        return;
    for (const double radius : {5.5, 4.0, 2.8})
        canvas.fill({blob(drain, radius, dice)}, kind.ditch.faded(0.16));
    canvas.fill({rectangle({drain, along}, 2.2, 2.2)}, rgb(0xbdb9ae));
    canvas.fill({rectangle({drain, along}, 1.3, 1.3)}, rgb(0x3c3e40));
}

/// Open ground is cut in plots, each on its own day and in its own direction, with service tracks between them.
void paintPlots(Canvas& canvas, const Shape& field, Point along, const InfieldKind& kind, Dice& dice) {
    const Division plots = divide(frameAround(field, along.angle()), {along.angle(), 170, 75, 0.12}, dice);
    // Plots are cut from a frame around the field and so reach past it. This mask fades them out
    // where the field ends.
    Sheet inside(canvas.box(), canvas.scale());
    inside.fill(field, {});
    for (const Outline& plot : plots.parcels) {
        const Point way = dice.chance(0.7) ? longestSide(plot).along : along.right();
        const Colour tone = dice.pick(kind.islands);
        const double freshness = dice.between(0, 1.2);
        canvas.shade({plot}, [&](Point at, Colour below) {
            return below.mixed(tone, kind.mowing * 9)
                .lit(1 + kind.mowing * freshness * passes(at, way))
                .faded(inside.cover(at));
        });
    }
    canvas.clipped(field, [&] {
        for (const Outline& cut : plots.cuts)
            if (const Outline track = cut.roughened(0.7); dice.chance(0.3))
                canvas.stroke({track.beside(-0.6), track.beside(0.6)}, 0.5, kind.wear.faded(0.3));
    });
}

/// A drainage ditch either side of a runway.
void paintDitches(Canvas& canvas, const Runway& runway, const InfieldKind& kind) {
    for (const double side : {-1.0, 1.0}) {
        const Outline ditch = runway.axis().beside(side * (runway.width / 2 + 19)).roughened(0.4);
        canvas.stroke({ditch}, 3.6, kind.ditch.faded(0.16));
        canvas.stroke({ditch}, 1, kind.ditch.faded(0.4), {70, 6});
    }
}

void paintVerges(Canvas& canvas, const Shape& field, const Pavement& pavement, const InfieldKind& kind) {
    // Distances are positive on pavement and negative off it, hence the minus sign in `out`, which
    // grows away from the edge.
    const DistanceField paved(pavement.surface, 16);
    // A ridge 5 out from the edge that falls to nothing 3 to either side.
    const auto bank = [&](Point at) { return ramp(3, 0, std::abs(paved.at(at) + 5)) * (1 + 0.5 * noise(at, 3, 44)); };
    canvas.shade(field, [&](Point at, Colour below) {
        const double out = -paved.at(at);
        if (out > 14)
            return below.faded(0);
        // Full within 2 of the edge and gone by 8. The fractal makes that limit ragged, and the
        // noise breaks the wear into patches.
        const double wear = ramp(8, 2, out + 5 * fractal(at, 9, 3, 46)) * ramp(-0.4, 0.6, noise(at, 40, 47));
        // The last mix compares the ridge one shadow step back with the ridge here, which shades
        // the side that the shadow falls on. Grass has a bank of 0 and shows none.
        return below.mixed(kind.strip, 0.3 * ramp(11, 10, out))
            .mixed(kind.wear, 0.5 * wear)
            .mixed(kind.ditch.lit(0.8), kind.bank * (bank(at - shadowStep) - bank(at)) * 1.4);
    });
}

/// Jet blast scours the ground behind each runway end.
void paintScour(Canvas& canvas, const Runway::End& end, const InfieldKind& kind) {
    // Eight overlapping patches start at the runway end, the first 20 long and 32 wide, the last
    // 69 long and 17.3 wide, so the scour is strongest by the end and tapers behind it.
    for (int length = 20; length < 70; length += 7)
        canvas.fill({rectangle(end.ahead(-length / 2.0), length, 38 - length * 0.3).roughened(2)},
                    kind.wear.faded(0.06));
}

void paintPerimeter(Canvas& canvas, const Outline& fence, bool fenced) {
    const Outline road = rounded(fence.inset(5), 9);
    canvas.stroke({road}, 4.2, rgb(0xc4bca8).faded(0.45));
    canvas.stroke({road}, 2.8, rgb(0x83817c));
    if (!fenced)
        return;
    canvas.stroke({fence.moved(shadowStep * 0.7)}, 0.8, shadowColour.faded(0.6));
    canvas.stroke({fence}, 0.3, rgb(0xdadcdc));
    canvas.stroke({fence}, 0.65, rgb(0x55585c), {0.55, 3});
}

} // namespace

void paintInfield(Canvas& canvas, const Element& element, const Pavement& pavement) {
    const InfieldKind& kind = element.kind(kinds);
    Element ground = element;
    // A fill given by the plan wins; the kind's colours serve where there is none.
    ground.attributes.try_emplace("fill", kind.ground);
    paintGround(canvas, ground);
    Dice dice = element.dice();
    paintPlots(canvas, element.shape, pavement.runways.empty() ? Point{1, 0} : pavement.runways[0].ends[0].along, kind,
               dice);
    canvas.clipped(element.shape, [&] {
        for (const Runway& runway : pavement.runways) {
            paintDitches(canvas, runway, kind);
            for (const Runway::End& end : runway.ends)
                paintScour(canvas, end, kind);
        }
    });
    const auto inField = [&](Point at) { return contains(element.shape, at); };
    // Islands have a negative area: one of -9000 counts as 9000 and passes. A single corner
    // outside the field rules an island out.
    for (const Outline& outline : pavement.surface)
        if (outline.signedArea() < 0 && -outline.signedArea() < largestIsland &&
            std::ranges::all_of(outline.points, inField)) {
            ground.shape = {outline};
            paintGround(canvas, ground);
            paintIsland(canvas, outline, kind, dice);
        }
    paintVerges(canvas, element.shape, pavement, kind);
    if (element.text("data-edge") != "none")
        for (const Outline& fence : element.shape)
            paintPerimeter(canvas, fence, element.text("data-edge") != "road");
    canvas.take(element.shape);
}

} // namespace orvane::painter
