#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// A name in whole UTF-8 without what no board can show (controls, private and unassigned characters, invisible
// spaces and marks that stand for nothing), or none if nothing visible is left, as in a name of blanks alone.
std::optional<std::string> showableName(std::string_view name);

} // namespace orvane
