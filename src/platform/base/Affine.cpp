/*
 * Builds and inverts maps of the plane, and carries boxes through them. Parsing multiplies one map
 * for each operation in the text, so the rightmost acts on a point first: "translate(10,0)
 * scale(2)" takes (1, 0) to (12, 0).
 */
#include "platform/base/Affine.h"

#include "platform/base/Xml.h"

#include <algorithm>
#include <numbers>

namespace orvane {
namespace {

Affine operation(std::string_view name, std::vector<double> values) {
    // Noted before the resize, which fills missing values with zero: scale(2) has to give 2 both
    // ways, while translate(5) means (5, 0).
    const bool single = values.size() == 1;
    values.resize(3);
    // `name` may start with the blanks or comma that followed the operation before it, so only its
    // ending is compared.
    if (name.ends_with("translate"))
        return Affine::placing({values[0], values[1]});
    if (name.ends_with("scale"))
        return Affine::placing({}, 0, values[0], single ? values[0] : values[1]);
    if (name.ends_with("rotate"))
        return Affine::placing({values[1], values[2]}, values[0]) * Affine::placing({-values[1], -values[2]});
    throw std::runtime_error("unknown transform " + std::string(name));
}

} // namespace

Affine Affine::placing(Point position, double rotation, double scaleX, double scaleY) {
    if (rotation == 0)
        return {{scaleX, 0}, {0, scaleY}, position};
    const double angle = rotation * std::numbers::pi / 180;
    return {Point{std::cos(angle), std::sin(angle)} * scaleX, Point{-std::sin(angle), std::cos(angle)} * scaleY,
            position};
}

Affine Affine::parse(std::string_view transform) {
    Affine result;
    for (std::size_t close = 0; (close = transform.find(')')) != std::string_view::npos;
         transform.remove_prefix(close + 1))
        result = result * operation(transform.substr(0, transform.find('(')), numbersIn(transform.substr(0, close)));
    return result;
}

Box Affine::operator()(Box box) const {
    // The centre maps to the centre, and absolute values add up the reach of both axes: a 4 by 2
    // box turned by 90 degrees comes out 2 by 4.
    const Point centre = (*this)(Point{box.left + box.right, box.top + box.bottom} * 0.5);
    const Point half = Point{std::abs(xAxis.x), std::abs(xAxis.y)} * (box.width() / 2) +
                       Point{std::abs(yAxis.x), std::abs(yAxis.y)} * (box.height() / 2);
    return {centre.x - half.x, centre.y - half.y, centre.x + half.x, centre.y + half.y};
}

Affine Affine::inverse() const {
    // The map must not flatten the plane: a scale of 0 makes the determinant 0 and the result not
    // finite.
    const double scale = 1 / (xAxis.x * yAxis.y - xAxis.y * yAxis.x);
    Affine result{Point{yAxis.y, -xAxis.y} * scale, Point{-yAxis.x, xAxis.x} * scale};
    // `result` still has a zero origin here, so this uses its axes alone.
    result.origin = result(origin) * -1;
    return result;
}

Box united(Box a, Box b) {
    if (a.width() <= 0 || b.width() <= 0)
        return a.width() <= 0 ? b : a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

} // namespace orvane
