/*
 * Paints roads, railways and car parks in layers, from bridge shadows up to the cars. A road's
 * kind fixes its lanes, median, traffic and colours, and paintRoad works out from it the width
 * that the layers below the lanes share. paintCar serves both moving and parked cars. At the end
 * the ground is taken, so later brushes can tell that it is not free.
 */
#include "painter/land/Roads.h"
#include "painter/land/Land.h"
#include "painter/land/Layout.h"

#include <array>

namespace orvane::painter {

namespace {

constexpr double laneWidth = 2;
constexpr Colour marking{0.9, 0.89, 0.84, 0.7};

// `traffic` is both the chance of a car at each place along a lane and the strength of the dark
// band down its middle.
struct RoadKind {
    const char* name;
    int lanes;
    double median;
    double traffic;
    Colour surface;
    Colour verge;
};

constexpr std::array<RoadKind, 6> kinds{{
    {"street", 2, 0, 0.12, asphalt, kerb},
    {"lane", 1, 0, 0.03, rgb(0x85837d), kerb.faded(0.4)},
    {"track", 1, 0, 0, rgb(0xd3c09a).faded(0.7), kerb.faded(0)},
    {"ramp", 1, 0, 0.14, asphalt, kerb},
    {"avenue", 4, 0.8, 0.2, asphalt.lit(0.92), kerb},
    {"motorway", 6, 1.6, 0.24, asphalt.lit(0.84), kerb},
}};

void paintLanes(Canvas& canvas, const Outline& road, const RoadKind& kind, Dice& dice) {
    for (int lane = 0; lane < kind.lanes; ++lane) {
        // Four lanes lie at -3, -1, 1 and 3; an avenue's median of 0.8 pushes them to -3.4, -1.4,
        // 1.4 and 3.4.
        const double fromMiddle = (lane + 0.5 - kind.lanes / 2.0) * laneWidth;
        const Outline path = road.beside(fromMiddle + std::copysign(kind.median / 2, fromMiddle));
        canvas.stroke({path}, 0.8, shadowColour.faded(kind.traffic));
        if (lane > 0)
            canvas.stroke({path.beside(-laneWidth / 2)}, 0.2, marking, {1.8, 2.2});
        // Places 4.5 apart, shifted by up to 1, keep centres about 2.5 apart or more, so cars 2.2
        // long do not touch.
        for (const Station& place : path.stations(4.5))
            if (dice.chance(kind.traffic))
                paintCar(canvas, {place.at + place.along * dice.between(-1, 1), place.along}, dice);
    }
    canvas.stroke({road}, kind.median, kind.verge);
}

void paintBridgeShadow(Canvas& canvas, const Element& element, double width) {
    const double height = element.number("data-height");
    if (height <= 0)
        return;
    for (const Outline& deck : element.shape) {
        canvas.stroke({deck.moved(shadowStep * height)}, width, shadowColour);
        // Piers are 2 wider than the deck, so 1 shows on each side once the road is painted over
        // them.
        for (const Station& pier : deck.stations(16)) {
            canvas.castShadow(rectangle(pier, 1.4, width + 2), height);
            canvas.fill({rectangle(pier, 1.4, width + 2)}, kerb);
        }
    }
}

} // namespace

void paintCar(Canvas& canvas, Station place, Dice& dice) {
    constexpr std::array paints{0xdedfdcU, 0xdedfdcU, 0xb0b5baU, 0x8b9096U, 0x2e3238U, 0x9c3f38U, 0x3f5f8aU, 0xc4b798U};
    const Outline body = rectangle(place, 2.2, 1);
    canvas.fill({body.moved(shadowStep * 0.4)}, shadowColour);
    canvas.fill({body}, rgb(dice.pick(paints)));
    canvas.fill({rectangle({place.at + place.along * 0.4, place.along}, 0.4, 0.8)}, rgb(0x27313c).faded(0.7));
}

void paintParkedCars(Canvas& canvas, const Outline& lot, Dice& dice) {
    canvas.fill({lot}, asphalt.lit(dice.between(0.95, 1.2)));
    const double fullness = dice.between(0.35, 0.8);
    // Bays 2.5 deep on both sides of a row take up 5, which leaves an aisle of 2.6 between rows.
    for (const Outline& row : hatching({lot}, longestSide(lot).along.angle(), 7.6))
        for (const Station& bay : row.stations(1.5))
            for (const double side : {-1.0, 1.0}) {
                const Point out = bay.along.right() * side;
                // A bay is dropped if its far corner or its near one lies outside the lot.
                if (!lot.contains(bay.at + out * 2.8 + bay.along) || !lot.contains(bay.at - bay.along))
                    continue;
                canvas.line(bay.at + bay.along * 0.75, bay.at + bay.along * 0.75 + out * 2.5, 0.14, marking);
                if (dice.chance(fullness + 0.5 * noise(bay.at, 14)))
                    paintCar(canvas, {bay.at + out * 1.3, out}, dice);
            }
}

void paintParking(Canvas& canvas, const Element& element) {
    Dice dice = element.dice();
    canvas.stroke(element.shape, 1, kerb);
    for (const Outline& lot : element.shape)
        paintParkedCars(canvas, lot, dice);
    canvas.take(element.shape);
}

void paintRoad(Canvas& canvas, const Element& element) {
    const RoadKind& kind = element.kind(kinds);
    Dice dice = element.dice();
    // A street comes to 4.6 and a motorway to 14.2; the verge adds 0.7 on each side.
    const double width = kind.lanes * laneWidth + kind.median + 0.6;
    paintBridgeShadow(canvas, element, width + 1.4);
    canvas.stroke(element.shape, width + 1.4, kind.verge);
    canvas.stroke(element.shape, width, element.colour("stroke", kind.surface));
    // The surfaces are all down by now, so where roads of one element cross, no surface buries
    // another's markings.
    for (const Outline& road : element.shape)
        paintLanes(canvas, road, kind, dice);
    canvas.takeAlong(element.shape, width + 1.4);
}

void paintRailway(Canvas& canvas, const Element& element) {
    paintBridgeShadow(canvas, element, 5);
    canvas.stroke(element.shape, 5, rgb(0x857a6d));
    for (const Outline& line : element.shape) {
        for (const double side : {-1.1, 1.1}) {
            // Wide strokes with short dashes make the sleepers: each dash is 0.35 long and 1.5
            // across.
            canvas.stroke({line.beside(side)}, 1.5, rgb(0x5a4e44), {0.35, 0.45});
            canvas.stroke({line.beside(side - 0.4), line.beside(side + 0.4)}, 0.18, rgb(0xb5b2ac));
        }
        // Cars 6.5 long every 7 leave gaps of 0.5, and the train keeps to the track at 1.1.
        for (int car = 0; car < element.number("data-train"); ++car) {
            const Outline body = rectangle(line.beside(1.1).station(line.length() * 0.4 + car * 7), 6.5, 1.6);
            canvas.castShadow(body, 1.2);
            canvas.fill({body}, car % 3 == 0 ? rgb(0xa8553d) : rgb(0xc5c6c2));
        }
    }
    canvas.takeAlong(element.shape, 6);
}

} // namespace orvane::painter
