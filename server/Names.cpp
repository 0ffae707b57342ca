#include "Names.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace orvane {
namespace {

struct Span {
    char32_t first;
    char32_t last;
};

constexpr bool within(char32_t point, const auto& spans) {
    return std::ranges::any_of(spans, [point](Span span) { return point >= span.first && point <= span.last; });
}

// Shown as nothing, or as a box.
constexpr std::array
    unshowable{
        Span{0x0000, 0x001F}, Span{0x007F, 0x009F}, // controls
        Span{0x00AD, 0x00AD},                       // a soft hyphen, seen only where a line breaks
        Span{0x200B, 0x200B}, Span{0x2028, 0x2029},    Span{0x2060, 0x2064},
        Span{0xFEFF, 0xFEFF}, Span{0xFDD0, 0xFDEF},    Span{0xFFF0, 0xFFFC},
        Span{0xE000, 0xF8FF}, Span{0xF0000, 0x10FFFF}, Span{0xE0000, 0xE007F}, // tags, but for those that name a flag
    };

// Kept, for they space, join, turn or vary what is around them, but nothing to see on their own.
constexpr std::array blank{
    Span{0x0020, 0x0020}, Span{0x00A0, 0x00A0}, Span{0x034F, 0x034F},   Span{0x061C, 0x061C}, Span{0x115F, 0x1160},
    Span{0x1680, 0x1680}, Span{0x180B, 0x180F}, Span{0x2000, 0x200A},   Span{0x200C, 0x200F}, Span{0x202F, 0x202F},
    Span{0x205F, 0x205F}, Span{0x2065, 0x206F}, Span{0x2800, 0x2800},   Span{0x3000, 0x3000}, Span{0x3164, 0x3164},
    Span{0xFE00, 0xFE0F}, Span{0xFFA0, 0xFFA0}, Span{0xE0100, 0xE01EF},
};

constexpr char32_t blackFlag = 0x1F3F4;

bool isTag(char32_t point) {
    return point >= 0xE0000 && point <= 0xE007F;
}

bool noncharacter(char32_t point) {
    return (point & 0xFFFEU) == 0xFFFEU;
}

// The code point at the start of whole UTF-8, and its length.
std::pair<char32_t, std::size_t> decode(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t point = length == 1 ? lead : lead & (0x7FU >> length);
    for (std::size_t i = 1; i < length && i < text.size(); ++i)
        point = (point << 6U) | (static_cast<unsigned char>(text[i]) & 0x3FU);
    return {point, std::min(length, text.size())};
}

} // namespace

std::optional<std::string> showableName(std::string_view name) {
    std::string kept;
    bool visible = false;
    bool flag = false; // within the tags that follow a black flag
    for (std::size_t at = 0; at < name.size();) {
        const auto [point, length] = decode(name.substr(at));
        flag = point == blackFlag || (flag && isTag(point));
        if (flag || (!within(point, unshowable) && !noncharacter(point))) {
            kept += name.substr(at, length);
            visible = visible || !within(point, blank);
        }
        at += length;
    }
    return visible ? std::optional(kept) : std::nullopt;
}

} // namespace orvane
