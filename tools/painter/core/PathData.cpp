/*
 * Turns SVG path text into outlines of straight steps. `readPath` cuts the text at each command
 * letter and hands the letter and its numbers to `addCommand`, which goes on from the pen's place
 * and either starts an outline or adds to the newest one.
 */
#include "painter/core/PathData.h"

#include <cctype>
#include <cstdlib>
#include <map>
#include <stdexcept>

namespace orvane::painter {

namespace {

Point bezier(std::vector<Point> controls, double t) {
    // De Casteljau's scheme: each pass blends neighbours and leaves one control fewer, until the
    // first holds the point at `t`.
    for (std::size_t left = controls.size() - 1; left > 0; --left)
        for (std::size_t i = 0; i < left; ++i)
            controls[i] = controls[i] * (1 - t) + controls[i + 1] * t;
    return controls.front();
}

void addCurve(Outline& outline, const std::vector<Point>& controls) {
    // Controls 40 units long in all give 16 steps, while two controls are a straight line and need
    // one. Step 0 is left out because the outline already holds it.
    const int steps = controls.size() == 2 ? 1 : 6 + static_cast<int>(Outline{controls}.length() / 4);
    for (int step = 1; step <= steps; ++step)
        outline.points.push_back(bezier(controls, static_cast<double>(step) / steps));
}

void close(Outline& outline) {
    // A closed outline joins its last point to the first by itself, so a repeated start would add
    // a side without length.
    if (outline.points.size() > 1 && (outline.points.back() - outline.points.front()).length() < 1e-6)
        outline.points.pop_back();
    outline.closed = true;
}

Point pen(const Shape& shape) {
    if (shape.empty())
        return {};
    return shape.back().closed ? shape.back().points.front() : shape.back().points.back();
}

void addCommand(Shape& shape, char letter, const std::vector<double>& numbers) {
    static const std::map<int, std::size_t> arity{{'M', 2}, {'L', 2}, {'H', 1}, {'V', 1}, {'Q', 4}, {'C', 6}, {'Z', 1}};
    const int command = std::toupper(letter);
    if (!arity.contains(command) || numbers.size() % arity.at(command) != 0 || (shape.empty() && command != 'M'))
        throw std::runtime_error(std::string("bad path command ") + letter);
    if (command == 'Z')
        return close(shape.back());
    const std::size_t count = arity.at(command);
    for (std::size_t first = 0; first < numbers.size(); first += count) {
        const Point from = pen(shape);
        const Point base = letter == command ? Point{} : from;
        std::vector<Point> controls{from};
        if (command == 'H')
            controls.push_back({base.x + numbers[first], from.y});
        if (command == 'V')
            controls.push_back({from.x, base.y + numbers[first]});
        for (std::size_t i = first; i + 1 < first + count; i += 2)
            controls.push_back(base + Point{numbers[i], numbers[i + 1]});
        // Only the first pair of an M starts an outline; later pairs are lines, so a plain list of
        // points can follow one M.
        if (command == 'M' && first == 0)
            shape.push_back({{controls.back()}});
        else
            addCurve(shape.back(), controls);
    }
}

} // namespace

std::vector<double> readNumbers(const std::string& text) {
    std::vector<double> numbers;
    for (const char* next = text.c_str(); *next != 0;) {
        char* end = nullptr;
        const double number = std::strtod(next, &end);
        if (end != next)
            numbers.push_back(number);
        next = end == next ? next + 1 : end;
    }
    return numbers;
}

Shape readPath(const std::string& data) {
    // A, S and T are listed although `addCommand` rejects them; left out, their numbers would pass
    // as part of the command before.
    const char* const commands = "MmLlHhVvCcQqZzAaSsTt";
    Shape shape;
    for (std::size_t at = data.find_first_of(commands); at != std::string::npos;) {
        const std::size_t next = data.find_first_of(commands, at + 1);
        addCommand(shape, data[at], readNumbers(data.substr(at + 1, next - at - 1)));
        at = next;
    }
    return shape;
}

} // namespace orvane::painter
