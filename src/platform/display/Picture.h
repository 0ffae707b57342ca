#pragma once

#include "platform/base/Geometry.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace orvane {

// How a text is set. Its origin is on the first baseline, at the anchor.
struct TextStyle {
    enum class Anchor { start, middle, end };

    std::string family = "Inter";
    double size = 14;
    int weight = 400;
    double letterSpacing = 0;
    Anchor anchor = Anchor::start;
    std::uint32_t colour = 0;
    double opacity = 1;
    double width = 0; // 0 for no limit
    int lines = 1;
    double lineHeight = 0;
};

// Something flat that a back end can turn into pixels at any scale. It never changes once it is made.
struct Picture {
    struct Shapes {
        std::string svg;      // elements, without the root
        bool blurred = false; // a filter may paint outside the box
    };
    struct Baked {
        std::filesystem::path file;
        std::optional<Box> crop; // in playfield units
        double cornerRadius = 0;
    };
    struct Text {
        std::string text;
        TextStyle style;
        bool caret = false;
    };

    // Baked pictures have this many pixels to the unit.
    static constexpr double bakedScale = 3840.0 / 1080;

    std::variant<Shapes, Baked, Text> content;
    Box box;
};

// Measures what only a graphics library can.
class Engraver {
public:
    struct TextExtent {
        Box box;
        int lines = 0;
        bool fits = true;
        bool legible = true; // false if a letter has no font to draw it
    };

    virtual ~Engraver() = default;
    virtual Box measure(const Picture::Shapes& shapes) = 0;
    virtual TextExtent measure(const Picture::Text& text) = 0;
    virtual Point pixelSize(const std::filesystem::path& file) = 0;
};

} // namespace orvane
