#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// A name in whole UTF-8 without what no board can show (controls, private characters and noncharacters, invisible
// spaces and marks that stand for nothing), or none if it has no letter, digit, punctuation or symbol to see, as in a
// name of blanks or of marks alone. A code point not yet assigned is kept, but for the few among the specials at
// U+FFF0, as a later Unicode may make it a character that shows; until then it is nothing to see.
std::optional<std::string> showableName(std::string_view name);

} // namespace orvane
