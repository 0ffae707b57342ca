#pragma once

#include "painter/core/Colour.h"
#include "painter/core/Noise.h"
#include "painter/core/Outline.h"

#include <map>
#include <stdexcept>
#include <string>

namespace orvane::painter {

/// A shape or a group of a plan. A group's shape is all its children's outlines together.
struct Element {
    std::string brush;
    std::map<std::string, std::string> attributes;
    Shape shape;
    std::vector<Element> children;
    int line = 0;

    bool has(const std::string& name) const { return attributes.contains(name); }
    std::string text(const std::string& name, const std::string& otherwise = "") const;
    double number(const std::string& name, double otherwise = 0) const;
    Colour colour(const std::string& name, Colour otherwise) const;
    std::vector<Colour> colours(const std::string& name, const std::vector<Colour>& otherwise) const;
    /// Everything inside it that has this class, and the outlines of those.
    std::vector<const Element*> all(const std::string& wanted) const;
    Shape shapeOf(const std::string& wanted) const;
    /// The shape with its edges wandering by `data-rough`.
    Shape roughShape(double otherwise) const;
    /// Dice seeded by the shape's place and `data-seed`, so that editing one shape leaves the others as they were.
    Dice dice() const;

    /// The row of `table` that `data-kind` names; the first if it names none.
    template <typename Table>
    const auto& kind(const Table& table) const {
        for (const auto& row : table)
            if (!has("data-kind") || text("data-kind") == row.name)
                return row;
        throw std::runtime_error("unknown kind " + text("data-kind"));
    }
};

} // namespace orvane::painter
