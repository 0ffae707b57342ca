/*
 * Paints boats, container yards and log booms along the shapes of an element. paintBoats reads a
 * line either as one vessel, as long as the line, or as a pier with berths on both sides. Ships
 * and yards share one routine for containers, so cargo looks alike afloat and ashore. Lower things
 * are painted first: wake, hull, cabin, then cargo.
 */
#include "painter/land/Land.h"
#include "painter/land/Layout.h"

#include <array>

namespace orvane::painter {

namespace {

constexpr std::array containerPaints{0xa5503cU, 0x3f6890U, 0xc2853fU, 0x527d62U, 0xc4c4beU, 0x84423cU};

void stack(Canvas& canvas, Station place, Dice& dice) {
    const Outline box = rectangle(place, 4.4, 1.4);
    canvas.castShadow(box, dice.between(0.8, 2.2));
    canvas.fill({box}, rgb(dice.pick(containerPaints)));
}

void paintWake(Canvas& canvas, Station boat, double length) {
    const Point stern = boat.at - boat.along * (length * 0.4);
    // A ship's wake is short for its length.
    const double longest = std::min(2.5, 50 / length);
    // Sixteen faint layers, each longer than the last, overlap at the stern and thin out towards
    // the tail.
    for (int step = 1; step <= 16; ++step) {
        const double reach = longest * step / 16;
        const Point tail = stern - boat.along * (length * reach);
        const Point spread = boat.along.right() * (length * (0.14 + reach * 0.13));
        canvas.fill({Outline{{boat.at + boat.along * (length * 0.55), tail + spread, stern, tail - spread}, true}},
                    {1, 1, 1, 0.016});
        canvas.line(stern, tail, length * 0.14, {1, 1, 1, 0.035});
    }
}

void paintBoat(Canvas& canvas, Station boat, double length, Colour colour, Dice& dice) {
    const bool isShip = length > 30;
    const double beam = length * (isShip ? 0.085 : 0.15);
    // Places on deck are given as shares: 0.5 forward is the bow, and 1 aside is the hull's edge,
    // so `beam` is half the width. A boat of 10 has a beam of 1.5 and is 3 wide.
    const auto aboard = [&](double forward, double aside) {
        return boat.at + boat.along * (forward * length) + boat.along.right() * (aside * beam);
    };
    const Outline hull{{aboard(0.5, 0), aboard(0.39, 0.65), aboard(0.22, 1), aboard(-0.5, 0.9), aboard(-0.5, -0.9),
                        aboard(0.22, -1), aboard(0.39, -0.65)},
                       true};
    canvas.castShadow(hull, beam * 0.7);
    canvas.fill({hull}, colour);
    const Outline cabin =
        rectangle({aboard(isShip ? -0.4 : -0.05, 0), boat.along}, length * (isShip ? 0.08 : 0.34), beam * 1.3);
    canvas.castShadow(cabin, beam * 0.5);
    canvas.fill({cabin}, isShip ? rgb(0xe8e8e2) : rgb(0x9fb2c0));
    if (!isShip)
        return;
    // Cargo fills the middle 60% of the ship, from -0.3 to 0.3, which keeps it clear of the cabin
    // at -0.44 to -0.36.
    for (const Outline& row : hatching({rectangle(boat, length * 0.6, beam * 1.7)}, boat.along.angle(), 1.6))
        for (const Station& place : row.stations(4.8))
            stack(canvas, place, dice);
}

} // namespace

void paintBoats(Canvas& canvas, const Element& element) {
    Dice dice = element.dice();
    const Colour colour = element.colour("fill", rgb(0xe6e6e0));
    for (const Outline& line : element.shape) {
        if (!element.has("data-moored")) {
            const Station boat = line.station(line.length() / 2);
            if (element.has("data-wake"))
                paintWake(canvas, boat, line.length());
            paintBoat(canvas, boat, line.length(), colour, dice);
            continue;
        }
        canvas.stroke({line}, 1, rgb(0xbfb49c));
        for (const Station& berth : line.stations(2.4))
            for (const double side : {-1.0, 1.0}) {
                const Point out = berth.along.right() * side;
                const double length = dice.between(3.5, 6);
                // The stern lies 0.7 from the pier's middle line, 0.2 off its edge, and the bow
                // points away.
                if (dice.chance(0.75))
                    paintBoat(canvas, {berth.at + out * (0.7 + length / 2), out}, length, colour, dice);
            }
    }
}

// Four rows 1.6 apart make a block 6.2 wide, and lanes 9.5 apart leave 3.3 between blocks.
void paintContainers(Canvas& canvas, const Element& element) {
    Dice dice = element.dice();
    for (const Outline& yard : element.shape)
        for (const Outline& lane : hatching({yard}, longestSide(yard).along.angle(), 9.5))
            for (const double row : {-2.4, -0.8, 0.8, 2.4})
                for (const Station& place : lane.beside(row).stations(4.9))
                    if (yard.contains(place.at) && dice.chance(0.8 + 0.5 * noise(place.at, 20)))
                        stack(canvas, place, dice);
    canvas.take(element.shape);
}

void paintLogs(Canvas& canvas, const Element& element) {
    Dice dice = element.dice();
    const double width = element.number("stroke-width", 7);
    for (const Outline& boom : element.shape) {
        canvas.stroke({ribbon(boom, width + 0.8)}, 0.35, rgb(0x5c4834));
        // Rafts 5.2 long every 6 leave gaps, and logs slide up to 0.5 either way so that their
        // ends are ragged.
        for (const Station& raft : boom.stations(6))
            for (const Outline& log : hatching({rectangle(raft, 5.2, width)}, raft.along.angle(), 0.7))
                if (dice.chance(0.92))
                    canvas.stroke({log.moved(raft.along * dice.between(-0.5, 0.5))}, 0.55,
                                  rgb(0x74563a).mixed(rgb(0xbb9c72), dice.between(0, 1)));
    }
}

} // namespace orvane::painter
