/*
 * Paints golf holes and pools from the ground up, then takes their ground. A hole starts as a
 * line, which fairway widens into a mown area; the green sits near its end and the bunkers beside
 * it. A pool gets its deck, water and bright rim, then small rectangles strewn around it.
 */
#include "painter/land/Land.h"
#include "painter/land/Layout.h"

namespace orvane::painter {

namespace {

Outline fairway(const Outline& hole, double width) {
    Outline left{{}, true};
    std::vector<Point> right;
    const std::vector<Station> places = hole.stations(0.8);
    for (std::size_t i = 0; i < places.size(); ++i) {
        // Runs from just above -1 to just below 1, so the root below never sees a negative number.
        const double fromMiddle = 2 * (static_cast<double>(i) + 0.5) / static_cast<double>(places.size()) - 1;
        // The sixth power keeps the width near full for most of the way: 99% halfway to an end,
        // 68% at nine tenths.
        const double half = width / 2 * std::sqrt(1 - std::pow(fromMiddle, 6));
        const auto& [at, along] = places[i];
        // The differing last numbers, 70 and 71, let the two edges waver on their own.
        left.points.push_back(at - along.right() * (half * (1 + 0.4 * noise(at, 17, 70))));
        right.push_back(at + along.right() * (half * (1 + 0.4 * noise(at, 17, 71))));
    }
    left.points.insert(left.points.end(), right.rbegin(), right.rend());
    return left;
}

} // namespace

void paintGolf(Canvas& canvas, const Element& element) {
    Dice dice = element.dice();
    const double width = element.number("stroke-width", 11);
    for (const Outline& hole : element.shape) {
        const Shape mown{fairway(hole, width)};
        const Station green = hole.station(hole.length() - 4);
        canvas.stroke(mown, 2.4, rgb(0x668f47));
        canvas.fill(mown, rgb(0x7fa753));
        // The stripes cover the whole frame around the hole, so they have to be clipped to it.
        canvas.clipped(mown,
                       [&] { canvas.stroke(hatching(mown, green.along.angle() + 0.8, 3.6), 1.8, rgb(0x8cb25d)); });
        const Shape putting{blob(green.at, 4, dice)};
        canvas.stroke(putting, 1.4, rgb(0x6b9a4a));
        canvas.fill(putting, rgb(0x9cc470));
        canvas.disc(green.at, 0.3, rgb(0xf4f4ee));
        for (const double share : {0.5, 0.82, 0.95}) {
            const Station place = hole.station(hole.length() * share);
            const Outline bunker = blob(place.at + place.along.right() * (width * (dice.chance(0.5) ? 0.56 : -0.56)),
                                        dice.between(1.5, 2.6), dice);
            // The shadow falls the other way from that of a raised thing, which makes the sand
            // look sunken.
            canvas.fill({bunker.moved(shadowStep * -0.5)}, shadowColour);
            canvas.fill({bunker}, rgb(0xe6dab6));
        }
        canvas.take(mown);
        canvas.takeAlong(mown, 4);
    }
}

void paintPool(Canvas& canvas, const Element& element) {
    Dice dice = element.dice();
    const Colour water = element.colour("fill", rgb(0x41b4cb));
    // The water covers the inner half of this stroke, so 3 units of deck show around the pool.
    canvas.stroke(element.shape, 6, rgb(0xdfd3b9));
    canvas.shade(element.shape,
                 [&](Point at, Colour) { return water.lit(1 + 0.07 * noise(at, 1.1) + 0.1 * noise(at, 12)); });
    canvas.clipped(element.shape, [&] { canvas.stroke(element.shape, 1.8, rgb(0xb4ecec).faded(0.5)); });
    for (const Outline& pool : element.shape)
        for (const Station& place : pool.inset(-1.8).stations(1.5))
            if (dice.chance(0.65))
                canvas.fill({rectangle(place, 0.65, 1.4)}, dice.chance(0.6) ? rgb(0x4a759c) : rgb(0xc9664a));
    canvas.take(element.shape);
    canvas.takeAlong(element.shape, 6);
}

} // namespace orvane::painter
