/*
 * Holds the small brushes that the airfield's painters share, from weathered surfaces and lamps to
 * lettering and a way to shield outlines. paintText and excluding save the cairo context and
 * restore it, so their transforms and clips end with the call.
 */
#include "painter/airfield/Paint.h"

namespace orvane::painter {

Colour weathered(Colour surface, Point at) {
    // The pattern depends on place alone, so pieces shaded separately still match where they meet.
    return surface.lit(1 + 0.07 * fractal(at, 34, 4, 21) + 0.035 * noise(at, 0.6, 22));
}

void paintSlab(Canvas& canvas, const Outline& slab, Dice& dice) {
    // About six slabs in a hundred get three times the spread, up to 0.12. The sign then picks the
    // glaze: -0.05 is tar at 0.05.
    const double tone = dice.between(-0.04, 0.04) * (dice.chance(0.06) ? 3 : 1) + 0.03 * noise(slab.centre(), 30, 23);
    canvas.fill({slab}, (tone > 0 ? whitePaint : tar).faded(std::abs(tone)));
    canvas.stroke({slab}, 0.16, tar.faded(0.13));
}

void paintLamp(Canvas& canvas, Point at, Colour colour) {
    canvas.disc(at, 0.85, colour.faded(0.2));
    canvas.disc(at, 0.38, colour);
}

void paintBlock(Canvas& canvas, const Outline& block, double height, Colour colour) {
    canvas.castShadow(block, height);
    canvas.fill({block}, colour);
}

void paintText(Sheet& sheet, const std::string& text, Station middle, double size, Colour colour, Colour border) {
    cairo_t* context = sheet.context();
    cairo_save(context);
    cairo_translate(context, middle.at.x, middle.at.y);
    cairo_rotate(context, middle.along.angle());
    // Set large and scaled down, so that hinting leaves the spacing alone.
    cairo_scale(context, size / 100, size / 100);
    cairo_select_font_face(context, "B612", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(context, 100);
    cairo_text_extents_t ink;
    cairo_text_extents(context, text.c_str(), &ink);
    // Centres the ink and not the advance, so the gaps beside a letter do not push it off the
    // middle.
    cairo_move_to(context, -ink.x_bearing - ink.width / 2, -ink.y_bearing - ink.height / 2);
    cairo_text_path(context, text.c_str());
    sheet.use(border);
    // The fill covers the inner half of this rim, so 5.5 of the 11 shows, or 0.385 at size 7.
    cairo_set_line_width(context, 11);
    cairo_stroke_preserve(context);
    sheet.use(colour);
    cairo_set_fill_rule(context, CAIRO_FILL_RULE_WINDING);
    cairo_fill(context);
    cairo_restore(context);
}

void paintSign(Canvas& canvas, const std::string& text, Station middle, double size, Colour plate, Colour letters) {
    if (middle.along.x < 0)
        middle.along = middle.along * -1;
    canvas.fill({rectangle(middle, size * (0.66 * static_cast<double>(text.size()) + 0.45), size * 1.15)}, plate);
    paintText(canvas, text, middle, size, letters);
}

void excluding(Sheet& sheet, const Shape& outlines, const std::function<void()>& draw) {
    cairo_save(sheet.context());
    for (const Outline& outline : outlines) {
        // Each clip is a large square with the outline as a hole, and clips narrow one another, so
        // overlapping outlines are all protected.
        sheet.trace({rectangle({playfield.high * 0.5, {1, 0}}, 2000, 2000), outline});
        cairo_clip(sheet.context());
    }
    draw();
    cairo_restore(sheet.context());
}

} // namespace orvane::painter
