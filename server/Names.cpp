#include "Names.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace orvane {
namespace {

struct Span {
    char32_t first;
    char32_t last;
};

constexpr bool within(UChar32 point, const auto& spans) {
    return std::ranges::any_of(spans, [point](Span span) {
        return static_cast<char32_t>(point) >= span.first && static_cast<char32_t>(point) <= span.last;
    });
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

constexpr UChar32 blackFlag = 0x1F3F4;
// A symbol by its category, but a cell without a dot.
constexpr UChar32 blankBrailleCell = 0x2800;

bool isTag(UChar32 point) {
    return point >= 0xE0000 && point <= 0xE007F;
}

bool noncharacter(UChar32 point) {
    return (static_cast<unsigned>(point) & 0xFFFEU) == 0xFFFEU;
}

// A letter, digit, punctuation or symbol, which stands on its own, or a format character drawn as a sign such as the
// end of an ayah; not a space, a mark that needs a base to sit on (or is drawn on a dotted circle), another format
// character, nor anything that Unicode lets a font draw as nothing whatever its category. Those are kept where they
// space, join, turn or vary what is around them, but are nothing to see alone.
bool visibleBase(UChar32 point) {
    constexpr auto bases = U_GC_L_MASK | U_GC_N_MASK | U_GC_P_MASK | U_GC_S_MASK;
    const bool base =
        (U_GET_GC_MASK(point) & bases) != 0 || u_hasBinaryProperty(point, UCHAR_PREPENDED_CONCATENATION_MARK) != 0;
    return base && u_hasBinaryProperty(point, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) == 0 && point != blankBrailleCell;
}

} // namespace

std::optional<std::string> showableName(std::string_view name) {
    std::string kept;
    bool visible = false;
    bool flag = false; // within the tags that follow a black flag
    const auto size = static_cast<std::int32_t>(name.size());
    for (std::int32_t at = 0; at < size;) {
        const std::int32_t start = at;
        UChar32 point = 0;
        U8_NEXT(name.data(), at, size, point);
        flag = point == blackFlag || (flag && isTag(point));
        if (point >= 0 && (flag || (!within(point, unshowable) && !noncharacter(point)))) {
            kept += name.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(at - start));
            visible = visible || visibleBase(point);
        }
    }
    return visible ? std::optional(kept) : std::nullopt;
}

} // namespace orvane
