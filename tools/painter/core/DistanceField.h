#pragma once

#include "painter/core/Sheet.h"

namespace orvane::painter {

/// How far each point lies inside a shape, in units: negative outside. It is known `reach` units around the shape.
class DistanceField {
public:
    DistanceField(const Shape& shape, double reach);
    /// For whatever is drawn on `mask`.
    explicit DistanceField(const Sheet& mask);

    Box box() const { return area; }
    double at(Point point) const;

private:
    void sweep(int step);

    Box area;
    double density;
    int columns;
    int rows;
    std::vector<float> cells;
};

} // namespace orvane::painter
