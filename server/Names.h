#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// A name in whole UTF-8 without what no board can show (controls, private and unassigned characters, invisible
// spaces and marks that stand for nothing), or none if it has no letter, digit, punctuation or symbol to see, as in a
// name of blanks or of marks alone.
std::optional<std::string> showableName(std::string_view name);

} // namespace orvane
