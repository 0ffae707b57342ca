/*
 * Paints service vehicles, singly, in parked rows or along roads. `paintVehicle` builds one from
 * its row in `builds`, front to back, while the other two painters choose places and kinds. Their
 * dice come from the element, so an unchanged element gets the same vehicles again.
 */
#include "painter/airfield/Vehicles.h"
#include "painter/airfield/Airfield.h"
#include "painter/airfield/Curves.h"
#include "painter/airfield/Paint.h"

#include <array>

namespace orvane::painter {

namespace {

/// A cab that leads a row of bodies.
struct Build {
    double width;
    double cab;
    unsigned cabColour;
    int bodies;
    double body;
    std::array<unsigned, 3> bodyColours;
};

// One row for each `Vehicle`, in the order of the enum, whose value is the index. The last has no
// cab: its length of 0 keeps it from being painted.
constexpr std::array<Build, 8> builds{{
    {1.5, 1.1, 0xe0b030, 1, 1.3, {0xd8a828, 0xd8d8d0, 0xd87c28}},
    {1.1, 1.3, 0xe4e2d8, 3, 1.5, {0x44608c, 0x9aa0a6, 0x70564a}},
    {1.6, 1.1, 0xd8dadc, 1, 3, {0xe8e8e2, 0xe8e8e2, 0x5c8ab4}},
    {1.5, 1.2, 0xc44a38, 1, 4.2, {0xd4d8dc, 0xc0c4c8, 0xe0d070}},
    {1.7, 0.7, 0xdcdcd8, 1, 5, {0xe4e4de, 0x5c94b8, 0xdcc060}},
    {1.6, 1.3, 0x4c6c9c, 1, 6, {0xe4e4de, 0xc8c8c0, 0xb06044}},
    {1.7, 1.3, 0xd0342c, 1, 3.2, {0xc02c26, 0xc02c26, 0xd84434}},
    {1.5, 0, 0, 2, 1.5, {0xc0c4c8, 0x98a0a8, 0x5878a0}},
}};

struct Park {
    const char* name;
    std::vector<Vehicle> vehicles;
};

// A kind listed twice takes two of the places to pick from, as lorries do here. `paintServiceRoad`
// uses the first entry by its index, so that one has to stay in front.
const std::array<Park, 5> parks{{
    {"ramp", {Vehicle::tug, Vehicle::baggageTrain, Vehicle::catering, Vehicle::container, Vehicle::bowser}},
    {"cargo", {Vehicle::lorry, Vehicle::lorry, Vehicle::container}},
    {"buses", {Vehicle::bus}},
    {"fuel", {Vehicle::bowser}},
    {"fire", {Vehicle::fireEngine}},
}};

} // namespace

void paintVehicle(Canvas& canvas, Vehicle vehicle, Station place, Dice& dice) {
    const Build& build = builds.at(static_cast<std::size_t>(vehicle));
    // Half the whole length, which centres the vehicle on `place`. A baggage train is 1.3 + 3 *
    // 1.75 = 6.55 long, so its cab begins 3.275 ahead.
    double front = (build.cab + build.bodies * (build.body + 0.25)) / 2;
    // Holds `front` by reference, so it places a part wherever `front` has got to by the time of
    // the call.
    const auto part = [&](double length, double width) {
        return rectangle({place.at + place.along * (front - length / 2), place.along}, length, width);
    };
    if (build.cab > 0) {
        paintBlock(canvas, part(build.cab, build.width * 0.92), 0.7, rgb(build.cabColour));
        canvas.fill({part(0.4, build.width * 0.75)}, rgb(0x27313c));
    }
    // Moves back past the cab and the coupling. For the baggage train the bodies then begin at
    // 1.775, 0.025 and -1.725.
    front -= build.cab + 0.2;
    for (int body = 0; body < build.bodies; ++body, front -= build.body + 0.25)
        paintBlock(canvas, part(build.body, build.width), 0.9, rgb(dice.pick(build.bodyColours)));
}

void paintVehicles(Canvas& canvas, const Element& element) {
    // Bays are 2.6 apart and the widest build is 1.7, which leaves a gap. Vehicles face to the
    // right of the row as it's drawn.
    Dice dice = element.dice();
    for (const Outline& row : element.shape)
        for (const Station& bay : row.stations(2.6))
            if (dice.chance(element.number("data-density", 0.75)))
                paintVehicle(canvas, dice.pick(element.kind(parks).vehicles), {bay.at, bay.along.right()}, dice);
}

void paintServiceRoad(Canvas& canvas, const Element& element) {
    Dice dice = element.dice();
    for (const Outline& line : element.shape) {
        const Outline road = rounded(line, 6);
        canvas.stroke({road}, 5, tar.faded(0.13));
        canvas.stroke({road.beside(2.5), road.beside(-2.5)}, 0.28, whitePaint.faded(0.8));
        canvas.stroke({road}, 0.2, whitePaint.faded(0.7), {1.5, 1.5});
        for (const Station& place : road.stations(12)) {
            // The heading is chosen first, and 1.2 to its own right is about the middle of a lane
            // 2.5 wide, so traffic in both directions keeps right.
            const Point along = place.along * (dice.chance(0.5) ? 1 : -1);
            if (dice.chance(element.number("data-density", 0.25)))
                paintVehicle(canvas, dice.pick(parks[0].vehicles), {place.at + along.right() * 1.2, along}, dice);
        }
    }
}

} // namespace orvane::painter
