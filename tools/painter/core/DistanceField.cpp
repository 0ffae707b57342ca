/*
 * Works out distances to a shape's edge from a drawn mask. Cells at the edge get a distance from
 * their cover, two sweeps spread it over the grid, and a sign then tells inside from outside.
 * Until `at` divides by the density, distances are in pixels.
 */
#include "painter/core/DistanceField.h"

#include <array>

namespace orvane::painter {

namespace {

// Two pixels to a unit. The box has room for `reach` around the shape but is cut off near the
// playfield, which limits the size of the grid.
Sheet maskOf(const Shape& shape, double reach) {
    Sheet mask(bounds(shape).grown(reach + 2).within(playfield.grown(80)), 2);
    mask.fill(shape, {});
    return mask;
}

} // namespace

DistanceField::DistanceField(const Shape& shape, double reach) : DistanceField(maskOf(shape, reach)) {}

DistanceField::DistanceField(const Sheet& mask)
    : area(mask.box()), density(mask.scale()), columns(mask.width()), rows(mask.height()) {
    // The top byte of a pixel is its opacity, so the colour drawn on a mask doesn't matter.
    const auto cover = [&](int cell) { return static_cast<float>(mask.pixels()[cell] >> 24) / 255; };
    const int count = columns * rows;
    cells.assign(count, 1e4F);
    for (int cell = 0; cell < count; ++cell) {
        const bool inside = cover(cell) > 0.5F;
        // A cell is at the edge if a direct neighbour lies on the other side. Its cover places the
        // edge within the pixel: 0.8 means about 0.3 of a pixel inside. Other cells keep the large
        // starting value until the sweeps.
        const auto differs = [&](int other) { return (cover(other) > 0.5F) != inside; };
        const int column = cell % columns;
        if ((column > 0 && differs(cell - 1)) || (column + 1 < columns && differs(cell + 1)) ||
            (cell >= columns && differs(cell - columns)) || (cell + columns < count && differs(cell + columns)))
            cells[cell] = std::abs(cover(cell) - 0.5F);
    }
    // The first sweep carries distances right and down, the second left and up; a single one would
    // miss edges on the far side. The sign has to wait, as the sweeps look for the smallest
    // magnitude.
    sweep(1);
    sweep(-1);
    for (int cell = 0; cell < count; ++cell)
        cells[cell] *= cover(cell) > 0.5F ? 1 : -1;
}

void DistanceField::sweep(int step) {
    struct Neighbour {
        int across;
        int down;
        float distance;
    };
    // Neighbours that a forward sweep has already visited; `step` mirrors them for the way back.
    // The longer moves keep slanting distances close to true: 2 across and 1 down costs 2.236, not
    // 1 + 1.414.
    constexpr std::array<Neighbour, 8> passed{{{-1, 0, 1},
                                               {0, -1, 1},
                                               {-1, -1, 1.414F},
                                               {1, -1, 1.414F},
                                               {-2, -1, 2.236F},
                                               {2, -1, 2.236F},
                                               {-1, -2, 2.236F},
                                               {1, -2, 2.236F}}};
    for (int row = step > 0 ? 0 : rows - 1; row >= 0 && row < rows; row += step)
        for (int column = step > 0 ? 0 : columns - 1; column >= 0 && column < columns; column += step)
            for (const Neighbour& neighbour : passed) {
                const int x = column + neighbour.across * step;
                const int y = row + neighbour.down * step;
                float& cell = cells[row * columns + column];
                if (x >= 0 && y >= 0 && x < columns && y < rows)
                    cell = std::min(cell, cells[y * columns + x] + neighbour.distance);
            }
}

double DistanceField::at(Point point) const {
    // Blending needs two cells each way. A smaller grid counts as far outside everywhere.
    if (columns < 2 || rows < 2)
        return -1e4;
    // Values belong to pixel centres, hence the 0.5. The limit keeps the next cell in range: of
    // 100 columns the last start is 98. Points beyond the box get the value at its border.
    const double x = std::clamp((point.x - area.low.x) * density - 0.5, 0.0, columns - 1.001);
    const double y = std::clamp((point.y - area.low.y) * density - 0.5, 0.0, rows - 1.001);
    const int cell = static_cast<int>(y) * columns + static_cast<int>(x);
    const double u = x - static_cast<int>(x);
    const double upper = cells[cell] * (1 - u) + cells[cell + 1] * u;
    const double lower = cells[cell + columns] * (1 - u) + cells[cell + columns + 1] * u;
    return (upper + (lower - upper) * (y - static_cast<int>(y))) / density;
}

} // namespace orvane::painter
