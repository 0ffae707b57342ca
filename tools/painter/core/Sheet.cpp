/*
 * Draws shapes in playfield units on a cairo image and also edits its pixels directly. The
 * constructor sets the scale and shift that the drawing calls rely on, while `cover` and `shade`
 * work out pixels by hand. `trace` only adds to the current path, and `fill`, `stroke` and
 * `clipped` use it up at once, so a path left over would join the next shape. `stroke` and
 * `castShadow` put back the dashes and the fill rule, which later calls count on.
 */
#include "painter/core/Sheet.h"

namespace orvane::painter {

namespace {

std::uint32_t pack(Colour colour) {
    const auto byte = [](double value) {
        return static_cast<std::uint32_t>(std::clamp(value, 0.0, 1.0) * 255 + 0.499);
    };
    return byte(colour.a) << 24 | byte(colour.r) << 16 | byte(colour.g) << 8 | byte(colour.b);
}

int pixelCount(double units, double density) {
    return std::max(1, static_cast<int>(std::lround(units * density)));
}

} // namespace

Sheet::Sheet(Box box, double pixelsPerUnit)
    : area(box), density(pixelsPerUnit), columns(pixelCount(box.size().x, density)),
      rows(pixelCount(box.size().y, density)), cairo(nullptr, cairo_destroy) {
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, columns, rows);
    cairo.reset(cairo_create(image));
    data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(image));
    // Gives up this reference only; the context keeps the image alive, and `data` with it.
    cairo_surface_destroy(image);
    cairo_scale(context(), density, density);
    // Acts on points before the scale above: with a low x of 100 and 2 pixels per unit, 103 lands
    // on pixel 6.
    cairo_translate(context(), -box.low.x, -box.low.y);
    cairo_set_fill_rule(context(), CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_line_join(context(), CAIRO_LINE_JOIN_ROUND);
}

double Sheet::cover(Point point) const {
    const Point p = (point - area.low) * density;
    // Checked before the casts, which would turn -0.5 into pixel 0.
    if (p.x < 0 || p.y < 0 || p.x >= columns || p.y >= rows)
        return 0;
    return (data[static_cast<int>(p.y) * columns + static_cast<int>(p.x)] >> 24) / 255.0;
}

void Sheet::trace(const Shape& shape) {
    for (const Outline& outline : shape) {
        cairo_new_sub_path(context());
        for (const Point point : outline.points)
            cairo_line_to(context(), point.x, point.y);
        if (outline.closed)
            cairo_close_path(context());
    }
}

void Sheet::use(Colour colour) {
    cairo_set_source_rgba(context(), colour.r, colour.g, colour.b, colour.a);
}

void Sheet::fill(const Shape& shape, Colour colour) {
    trace(shape);
    use(colour);
    cairo_fill(context());
}

void Sheet::stroke(const Shape& shape, double width, Colour colour, const std::vector<double>& dashes) {
    trace(shape);
    use(colour);
    cairo_set_line_width(context(), width);
    cairo_set_dash(context(), dashes.data(), static_cast<int>(dashes.size()), 0);
    cairo_stroke(context());
    cairo_set_dash(context(), nullptr, 0, 0);
}

void Sheet::disc(Point centre, double radius, Colour colour) {
    fill({circle(centre, radius)}, colour);
}

void Sheet::lay(const Sheet& other) {
    cairo_save(context());
    cairo_translate(context(), other.area.low.x, other.area.low.y);
    // One pixel of the other sheet covers 1 / density units, so sheets of different density still
    // line up.
    cairo_scale(context(), 1 / other.density, 1 / other.density);
    cairo_set_source_surface(context(), other.surface(), 0, 0);
    cairo_paint(context());
    cairo_restore(context());
}

void Sheet::clipped(const Shape& shape, const std::function<void()>& draw) {
    cairo_save(context());
    trace(shape);
    cairo_clip(context());
    draw();
    cairo_restore(context());
}

void Sheet::shadow(const Shape& shape, double softness, double strength) {
    const Colour layer = shadowColour.faded(strength * 0.4);
    // The layers pile up inwards: a softness of 2 puts their edges one unit outside the outline,
    // on it and one unit inside.
    for (const double inset : {-softness / 2, 0.0, softness / 2})
        for (const Outline& outline : shape)
            fill({outline.inset(inset)}, layer);
}

void Sheet::castShadow(const Outline& footprint, double height) {
    const bool clockwise = footprint.signedArea() > 0;
    cairo_set_fill_rule(context(), CAIRO_FILL_RULE_WINDING);
    // Two lengths soften the far end, which only the longer one reaches.
    for (const double reach : {0.92, 1.04}) {
        const Point step = shadowStep * (height * reach);
        Shape swept{footprint};
        for (std::size_t i = 0; i < footprint.points.size(); ++i) {
            const Point a = footprint.corner(i);
            const Point b = footprint.corner(i + 1);
            const Outline side{{a, a + step, b + step, b}, true};
            // A side whose sweep leads back into the footprint winds the other way and would
            // cancel it under the winding rule, leaving holes. The sides kept merge with the
            // footprint into one area, filled once without darker overlaps.
            if ((side.signedArea() > 0) == clockwise)
                swept.push_back(side);
        }
        fill(swept, shadowColour.faded(0.6));
    }
    cairo_set_fill_rule(context(), CAIRO_FILL_RULE_EVEN_ODD);
}

void Sheet::shade(Box box, const Shader& shader) {
    const Box part = box.within(area);
    const Point low = (part.low - area.low) * density;
    const Point high = (part.high - area.low) * density;
    // Cairo has to finish its own drawing before the pixels are touched directly, and
    // `cairo_surface_mark_dirty` tells it of the changes afterwards.
    cairo_surface_flush(surface());
    for (int row = static_cast<int>(low.y); row < std::min<double>(high.y, rows); ++row)
        for (int column = static_cast<int>(low.x); column < std::min<double>(high.x, columns); ++column) {
            std::uint32_t& pixel = data[row * columns + column];
            const Colour below = rgb(pixel).faded((pixel >> 24) / 255.0);
            const Colour over = shader(place(column, row), below);
            if (over.a > 0)
                pixel = pack(below.mixed({over.r, over.g, over.b}, over.a));
        }
    cairo_surface_mark_dirty(surface());
}

void Sheet::shade(const Shape& shape, const Shader& shader) {
    Box part = bounds(shape).grown(1).within(area);
    const Point corner = (part.low - area.low) * density;
    // Starts the mask on a whole pixel of this sheet, so that both grids coincide and `cover`
    // reads the pixel being shaded rather than a neighbour.
    part.low = area.low + Point{std::floor(corner.x), std::floor(corner.y)} * (1 / density);
    Sheet mask(part, density);
    mask.fill(shape, {});
    shade(part, [&](Point at, Colour below) {
        const double share = mask.cover(at);
        return share > 0 ? shader(at, below).faded(share) : below.faded(0);
    });
}

} // namespace orvane::painter
