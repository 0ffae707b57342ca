/*
 * Paints a shape with the fill and stroke it is given, or just takes its ground for later brushes
 * to avoid.
 */
#include "painter/core/PathData.h"
#include "painter/land/Land.h"

namespace orvane::painter {

void paintPlain(Canvas& canvas, const Element& element) {
    const Shape shape = element.roughShape(0);
    // A missing fill or stroke falls back on a fully clear colour, so nothing shows.
    const Colour none{0, 0, 0, 0};
    const double opacity = element.number("opacity", 1);
    canvas.fill(shape, element.colour("fill", none).faded(opacity));
    canvas.stroke(shape, element.number("stroke-width", 1), element.colour("stroke", none).faded(opacity),
                  readNumbers(element.text("stroke-dasharray")));
    if (element.has("data-take"))
        canvas.take(shape);
}

void keepClear(Canvas& canvas, const Element& element) {
    canvas.take(element.shape);
}

} // namespace orvane::painter
