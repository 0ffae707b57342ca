/*
 * Divides a shape into fields, gives each a crop colour and rows, and sets hedges along some of
 * the cuts between them. The fields are painted on a separate sheet and laid through a clip,
 * because parcels come from a frame larger than the shape. Bushes and trees are gathered from the
 * same cuts and planted last, over the fields.
 */
#include "painter/land/Land.h"
#include "painter/land/Layout.h"
#include "painter/land/Trees.h"

#include <array>

namespace orvane::painter {

namespace {

// `parcel` and `skew` steer the division of the land, `hedges` is the chance that a cut is
// planted, and `rowStrength` is the opacity of the rows before each field varies it.
struct FarmKind {
    const char* name;
    Point parcel;
    double skew;
    double hedges;
    Colour border;
    double rowSpacing;
    double rowStrength;
    std::vector<Colour> crops;
};

const std::vector<Colour> mixedCrops{rgb(0x6f8c48), rgb(0x82994f), rgb(0x5d7d43), rgb(0x9ba25c),
                                     rgb(0xbfae6e), rgb(0x937858), rgb(0x76904e)};
const std::vector<Colour> pasture{rgb(0x668a48), rgb(0x76964e), rgb(0x587d44),
                                  rgb(0x8ba057), rgb(0x6d9050), rgb(0x88775a)};
// One colour is listed twice, which gives it two chances in a pick.
const std::vector<Colour> tulips{rgb(0xbf4a48), rgb(0xd9bb4a), rgb(0xcc7fa0), rgb(0x83609f),
                                 rgb(0xd5823f), rgb(0x668a48), rgb(0xddd6c2), rgb(0x668a48)};

const std::array<FarmKind, 5> kinds{{
    {"patchwork", {66, 38}, 0.09, 0.12, rgb(0x667544), 1.6, 0.2, mixedCrops},
    {"hedged", {62, 50}, 0.16, 0.8, rgb(0x3d5632), 1.8, 0.14, mixedCrops},
    {"polder", {130, 22}, 0, 0.03, rgb(0x4b7078), 1.6, 0.16, pasture},
    {"tulips", {80, 8}, 0, 0, rgb(0x5c6b44), 1.3, 0.55, tulips},
    {"greenhouses", {46, 28}, 0, 0, rgb(0x76806a), 1.8, 0.7, {rgb(0xc2d2d2), rgb(0xaec4c6), rgb(0xd3dbd6)}},
}};

void sow(Sheet& canvas, const Outline& field, const FarmKind& kind, Colour crop, Dice& dice) {
    const Point along = longestSide(field).along;
    // A random offset into the noise keeps neighbouring fields from sharing one continuous
    // pattern.
    const Point where = dice.offset(400);
    canvas.shade({field}, [&](Point at, Colour) {
        // Scaling by 0.08 along the field stretches the noise 12.5 times that way, which makes
        // streaks that run with the rows.
        const Point streak{at.dot(along) * 0.08, at.dot(along.right())};
        return crop.lit(1 + 0.08 * fractal(at + where, 28, 3) + 0.035 * noise(streak, 2) + 0.03 * noise(at, 0.7));
    });
    // The inset keeps the rows off the field's border.
    canvas.clipped({field.inset(0.9)}, [&] {
        canvas.stroke(hatching({field}, along.angle(), kind.rowSpacing), 0.5,
                      shadowColour.faded(kind.rowStrength * dice.between(0.3, 1.2)));
        canvas.stroke(hatching({field}, along.angle(), 8), 0.35, rgb(0xe0d8b0).faded(dice.between(0, 0.22)));
    });
}

} // namespace

void paintFarmland(Canvas& canvas, const Element& element) {
    const FarmKind& kind = element.kind(kinds);
    Dice dice = element.dice();
    const double angle = radians(element.number("data-angle", 20));
    const Point size = kind.parcel * element.number("data-size", 1);
    const std::vector<Colour> crops = element.colours("fill", kind.crops);
    const Division land = divide(frameAround(element.shape, angle), {angle, size.x, size.y, kind.skew}, dice);
    canvas.clipped(element.shape, [&] {
        // Shading ignores the clip, so the fields are grown on a layer of their own.
        Sheet layer(bounds(element.shape).within(canvas.box()), canvas.scale());
        for (const Outline& field : land.parcels)
            sow(layer, field, kind, dice.pick(crops).lit(dice.between(0.94, 1.06)), dice);
        layer.stroke(land.cuts, 0.9, kind.border);
        canvas.lay(layer);
    });
    canvas.stroke(element.shape, 0.9, kind.border);

    std::vector<Point> trees;
    std::vector<Point> bushes;
    for (const Outline& cut : land.cuts) {
        // The chance is drawn once for a whole cut, so a boundary is either hedged along its free
        // length or left bare.
        if (!dice.chance(element.number("data-hedges", kind.hedges)))
            continue;
        for (const Station& place : cut.stations(1.3))
            if (canvas.isFree(place.at) && contains(element.shape, place.at))
                (dice.chance(0.1 + 0.5 * noise(place.at, 18)) ? trees : bushes).push_back(place.at + dice.offset(0.4));
    }
    plant(canvas, bushes, Species::Scrub, dice, {rgb(0x3f5c33), rgb(0x4c6837)});
    plant(canvas, trees, speciesOf(element, Species::Broadleaf), dice);
}

} // namespace orvane::painter
