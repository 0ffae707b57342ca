/*
 * Paints raised concrete slabs standing on columns, each from the bottom up: shadows, columns, the
 * edge of the slab, then its top. That order lets the slab hide the heads of the columns beneath
 * it.
 */
#include "painter/land/Land.h"
#include "painter/land/Layout.h"

namespace orvane::painter {

namespace {

constexpr Colour concrete = rgb(0xbdb9ae);
/// Where the foot of something one unit high appears.
constexpr Point drop{-0.06, 0.5};

// `light` scales every tone, so the inner columns, drawn at 0.5, look shaded beside those at the
// rim.
void paintColumn(Canvas& canvas, Point top, double height, double light) {
    const Point foot = top + drop * height;
    canvas.disc(foot, 2.9, rgb(0xe8f2f2).faded(0.3 * light));
    canvas.disc(foot, 1.9, concrete.lit(0.7 * light));
    canvas.line(top, foot, 2.4, concrete.lit(0.66 * light));
    canvas.line(top - Point{0.5, 0}, foot - Point{0.5, 0}, 1.2, concrete.lit(1.12 * light));
}

} // namespace

void paintDeck(Canvas& canvas, const Element& element) {
    const double height = element.number("data-height", 30);
    for (const Outline& slab : element.shape) {
        canvas.shadow({slab.moved(drop * height + shadowStep * (height * 0.3))}, 2.5, 1.1);
        canvas.shadow({slab.moved(drop * (height * 0.4))}, 3, 0.8);
        for (const Station& place : slab.inset(7).stations(9))
            paintColumn(canvas, place.at, height, 0.5);
        for (const Station& place : slab.inset(1.4).stations(9))
            paintColumn(canvas, place.at, height, 1);
        // This copy lies 2.25 lower, and the top painted over it leaves just a dark strip showing
        // as the slab's thickness.
        canvas.fill({slab.moved(drop * 4.5)}, concrete.lit(0.6));
        canvas.shade({slab}, [](Point at, Colour) { return concrete.lit(0.9 + 0.05 * fractal(at, 14, 4)); });
        canvas.clipped({slab}, [&] {
            canvas.stroke(hatching({slab}, longestSide(slab).along.right().angle(), 9), 0.25, shadowColour.faded(0.6));
        });
        canvas.stroke({slab.inset(0.4)}, 0.8, concrete.lit(1.2));
    }
    // Ground is taken once all slabs are done.
    canvas.take(element.shape);
}

} // namespace orvane::painter
