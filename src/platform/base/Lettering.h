#pragma once

#include <string>
#include <string_view>

namespace orvane {

std::string upperCase(std::string_view text);
std::string lowerCase(std::string_view text);

// To the nearest hundredth, without padding: "100", "62.5", "87.46".
std::string toHundredths(double value);

} // namespace orvane
