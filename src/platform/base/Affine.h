#pragma once

#include "platform/base/Geometry.h"

#include <string_view>

namespace orvane {

// A map of the plane: (x, y) goes to `xAxis` * x + `yAxis` * y + `origin`.
struct Affine {
    Point xAxis{1, 0};
    Point yAxis{0, 1};
    Point origin;

    // Scales, then turns clockwise by degrees, then moves.
    static Affine placing(Point position, double rotation = 0, double scaleX = 1, double scaleY = 1);
    // From an SVG list of translate, rotate and scale.
    static Affine parse(std::string_view transform);

    Point operator()(Point p) const { return xAxis * p.x + yAxis * p.y + origin; }
    // The upright box around the mapped one.
    Box operator()(Box box) const;
    [[nodiscard]] Affine inverse() const;

    friend Affine operator*(const Affine& outer, const Affine& inner) {
        return {outer.xAxis * inner.xAxis.x + outer.yAxis * inner.xAxis.y,
                outer.xAxis * inner.yAxis.x + outer.yAxis * inner.yAxis.y, outer(inner.origin)};
    }
    friend bool operator==(const Affine&, const Affine&) = default;
};

// The box around both. One without an area counts as nothing.
Box united(Box a, Box b);

} // namespace orvane
