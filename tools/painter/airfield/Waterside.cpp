/*
 * Paints what stands in water: decks on columns and walls of loose stones. Both work from the
 * bottom up, foam and shadow first, and mark the ground as taken at the end.
 */
#include "painter/airfield/Airfield.h"
#include "painter/airfield/Paint.h"

namespace orvane::painter {

void paintDeck(Canvas& canvas, const Element& element) {
    const double height = element.number("data-height", 14);
    // Where the foot of a column appears relative to its top: (-2.1, 11.2) for a height of 14.
    const Point drop = Point{-0.15, 0.8} * height;
    for (const Outline& deck : element.shape) {
        canvas.castShadow(deck.moved(drop * 0.5), height);
        for (const Station& column : deck.inset(1.5).stations(13)) {
            canvas.disc(column.at + drop, 2.3, whitePaint.faded(0.3));
            canvas.line(column.at, column.at + drop, 2.2, rgb(0x8c8a86));
            canvas.line(column.at - Point{0.5, 0}, column.at + drop - Point{0.5, 0}, 1.1, rgb(0xd4d0c4));
        }
        // The deck's thickness. The apron painted over it after the loop leaves just the displaced
        // edge in view, and hides the tops of the columns.
        canvas.fill({deck.moved(drop * 0.2)}, rgb(0x77756f));
    }
    paintApron(canvas, element);
    canvas.stroke(element.shape, 0.8, whitePaint);
    canvas.take(element.shape);
}

void paintSeawall(Canvas& canvas, const Element& element) {
    const double width = element.number("stroke-width", 5);
    const Colour rock = element.colour("stroke", rgb(0x8f8a80));
    Dice dice = element.dice();
    canvas.stroke(element.roughShape(0.8), width + 3, whitePaint.faded(0.16));
    canvas.stroke(element.shape, width, rock.lit(0.55));
    // The spacing shrinks as the wall widens, so the stones stay equally dense: 0.26 apart for a
    // width of 5, 0.13 for 10. The width has to be above zero.
    for (const Outline& wall : element.shape)
        for (const Station& place : wall.stations(1.3 / width)) {
            const Point at = place.at + place.along.right() * dice.between(-width / 2, width / 2);
            const Outline stone = rectangle({at, direction(dice.between(0, pi))}, dice.between(0.8, 1.6), 0.9);
            canvas.fill({stone.moved(shadowStep * 0.4)}, shadowColour);
            canvas.fill({stone}, rock.lit(dice.between(0.75, 1.3)));
        }
    canvas.takeAlong(element.shape, width);
}

} // namespace orvane::painter
