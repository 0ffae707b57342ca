/*
 * Lays out, measures and paints text with pango, in units of the picture rather than pixels.
 * Measuring and painting both go through the same layout and the same walk over its lines, so that
 * they agree on where lines break and begin. Layouts are made eight times too large, and the sizes
 * are divided back on the way out. The constructor must have found the fonts and set up the shared
 * pango context before anything can be laid out.
 */
#include "platform/sdl/CairoEngraver.h"

#include "platform/base/Affine.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

namespace orvane {
namespace {

// Text is laid out this much too large and without hinting, so that it breaks the same way at every scale.
constexpr double oversize = 8;
// Pango counts 1024 to its unit, so one unit here is 1024 * 8 = 8192, and a type size of 20
// becomes 163840.
constexpr double pangoPerUnit = PANGO_SCALE * oversize;

int toPango(double units) {
    return nearest(units * pangoPerUnit);
}

// Calls back with each line, the start of its baseline and its width.
void forEachLine(PangoLayout* layout, const TextStyle& style, const auto& use) {
    // Lines beyond the style's limit are left out, both when measuring and when painting.
    for (int i = 0; i < std::min(pango_layout_get_line_count(layout), style.lines); ++i) {
        PangoLayoutLine* line = pango_layout_get_line_readonly(layout, i);
        PangoRectangle extent{};
        pango_layout_line_get_extents(line, nullptr, &extent);
        const double width = extent.width / pangoPerUnit;
        // An anchor of 0 starts the line at x = 0, 1 centres it there and 2 ends it there: a width
        // of 50 starts at 0, -25 or -50. The first baseline lies at y = 0, and the style's line
        // height, not pango's, sets the others.
        use(line, Point{-width * static_cast<int>(style.anchor) / 2, i * style.lineHeight}, width);
    }
}

// Whether fontconfig has the family itself rather than a stand-in for it.
bool installed(const char* family) {
    // Fontconfig answers with its nearest font even where the family is missing, so the name it
    // found is compared with the one asked for. Both substitutions have to come before the match.
    // The name belongs to the found pattern and must not be freed.
    const Owned<FcPattern, FcPatternDestroy> wanted(FcNameParse(reinterpret_cast<const FcChar8*>(family)));
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    const Owned<FcPattern, FcPatternDestroy> found(FcFontMatch(nullptr, wanted.get(), &result));
    FcChar8* name = nullptr;
    return found && FcPatternGetString(found.get(), FC_FAMILY, 0, &name) == FcResultMatch &&
           std::string_view(reinterpret_cast<const char*>(name)) == family;
}

} // namespace

// The system's fonts, so that the game's type is found where the system keeps it, and a letter that it lacks, as in
// a name from another script, is drawn in whichever installed font has it.
CairoEngraver::CairoEngraver() {
    // Looked up once in the life of the process; later engravers reuse the answer.
    static const bool found = installed("Inter") && installed("B612");
    if (!found)
        throw std::runtime_error("the type is missing: install Inter and B612 (fonts-inter and fonts-b612)");
    context.reset(pango_font_map_create_context(pango_cairo_font_map_get_default()));
    // Hinting and whole-pixel glyph positions would make widths depend on the size drawn, and with
    // them the line breaks.
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_context_set_round_glyph_positions(context.get(), FALSE);
}

// Inter stands behind the style's own family, for letters which that one lacks.
CairoEngraver::Layout CairoEngraver::layOut(const Picture::Text& text) {
    const TextStyle& style = text.style;
    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), (style.family + ",Inter").c_str());
    pango_font_description_set_weight(font.get(), static_cast<PangoWeight>(style.weight));
    pango_font_description_set_absolute_size(font.get(), toPango(style.size));
    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    pango_attr_list_insert(attributes.get(), pango_attr_letter_spacing_new(toPango(style.letterSpacing)));
    // Pango needs valid UTF-8; here broken bytes become replacement characters.
    const Owned<gchar, g_free> valid(g_utf8_make_valid(text.text.c_str(), -1));

    Layout layout(pango_layout_new(context.get()));
    pango_layout_set_font_description(layout.get(), font.get());
    pango_layout_set_attributes(layout.get(), attributes.get());
    pango_layout_set_text(layout.get(), valid.get(), -1);
    // With a single line, a line break in the text is shown as a sign and does not start a new
    // line.
    pango_layout_set_single_paragraph_mode(layout.get(), style.lines == 1 ? TRUE : FALSE);
    if (style.width > 0) {
        pango_layout_set_width(layout.get(), toPango(style.width));
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
        // A negative height counts lines for each paragraph, not for the whole text. Text with
        // several paragraphs can therefore still exceed the limit, which is why measure() also
        // compares the line count.
        pango_layout_set_height(layout.get(), -style.lines);
        pango_layout_set_ellipsize(layout.get(), PANGO_ELLIPSIZE_END);
    }
    return layout;
}

Engraver::TextExtent CairoEngraver::measure(const Picture::Text& text) {
    const Layout layout = layOut(text);
    const double size = text.style.size;
    TextExtent extent;
    forEachLine(layout.get(), text.style, [&](PangoLayoutLine*, Point start, double width) {
        extent.box = united(
            extent.box, {start.x - size * 0.1, start.y - size, start.x + width + size * 0.25, start.y + size * 0.3});
        ++extent.lines;
    });
    extent.fits = pango_layout_is_ellipsized(layout.get()) == FALSE &&
                  pango_layout_get_line_count(layout.get()) <= text.style.lines;
    extent.legible = pango_layout_get_unknown_glyphs_count(layout.get()) == 0;
    return extent;
}

void CairoEngraver::paint(cairo_t* cr, const Picture::Text& text) {
    const TextStyle& style = text.style;
    // The colour is 0xRRGGBB: 0xFF8000 gives 1, 128 / 255 and 0.
    const auto channel = [&style](unsigned shift) { return ((style.colour >> shift) & 0xFFU) / 255.0; };
    cairo_set_source_rgba(cr, channel(16), channel(8), channel(0), style.opacity);
    // The temporary layout lives until this whole call ends, so the lines stay valid in the
    // callback.
    forEachLine(layOut(text).get(), style, [&](PangoLayoutLine* line, Point start, double width) {
        cairo_save(cr);
        // Moved before scaling, so that the start is taken in units and not in eighths. Restoring
        // afterwards lets the caret be drawn in units too.
        cairo_move_to(cr, start.x, start.y);
        cairo_scale(cr, 1 / oversize, 1 / oversize);
        // Shown rather than filled as an outline, so that colour emoji keep their colours.
        pango_cairo_show_layout_line(cr, line);
        cairo_restore(cr);
        if (text.caret) {
            cairo_rectangle(cr, start.x + width + style.size * 0.08, start.y - style.size * 0.85, style.size * 0.09,
                            style.size);
            cairo_fill(cr);
        }
    });
}

} // namespace orvane
