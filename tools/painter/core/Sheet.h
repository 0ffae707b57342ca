#pragma once

#include "painter/core/Colour.h"
#include "painter/core/Outline.h"

#include <cairo.h>
#include <cstdint>
#include <functional>
#include <memory>

namespace orvane::painter {

/// Pixels that cover a box of the playfield, drawn on in units. A new sheet is transparent.
class Sheet {
public:
    Sheet(Box box, double pixelsPerUnit);

    cairo_t* context() const { return cairo.get(); }
    cairo_surface_t* surface() const { return cairo_get_target(context()); }
    Box box() const { return area; }
    double scale() const { return density; }
    int width() const { return columns; }
    int height() const { return rows; }
    /// Premultiplied ARGB, row after row.
    std::uint32_t* pixels() const { return data; }
    Point place(int column, int row) const { return area.low + Point{column + 0.5, row + 0.5} * (1 / density); }
    /// The opacity at a point; 0 off the sheet.
    double cover(Point point) const;

    void trace(const Shape& shape);
    void use(Colour colour);
    void fill(const Shape& shape, Colour colour);
    void stroke(const Shape& shape, double width, Colour colour, const std::vector<double>& dashes = {});
    void disc(Point centre, double radius, Colour colour);
    void line(Point from, Point to, double width, Colour colour) { stroke({Outline{{from, to}}}, width, colour); }
    /// Paints another sheet over this one, in its own place.
    void lay(const Sheet& other);
    /// Runs `draw` with everything outside `shape` protected from it. `shade` is not held back.
    void clipped(const Shape& shape, const std::function<void()>& draw);
    /// Fills `shape` with a shadow whose edge is `softness` units wide.
    void shadow(const Shape& shape, double softness, double strength = 1);
    /// The shadow of a prism that stands on `footprint`.
    void castShadow(const Outline& footprint, double height);

    /// Gives the colour to lay over a point, knowing the colour that is there.
    using Shader = std::function<Colour(Point at, Colour below)>;
    void shade(Box box, const Shader& shader);
    void shade(const Shape& shape, const Shader& shader);

private:
    Box area;
    double density;
    int columns;
    int rows;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo;
    std::uint32_t* data = nullptr;
};

} // namespace orvane::painter
