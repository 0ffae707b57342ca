/*
 * Changes the case of text and writes numbers with at most two decimals.
 */
#include "platform/base/Lettering.h"

#include "platform/base/Geometry.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace orvane {

std::string upperCase(std::string_view text) {
    std::string result(text);
    // `std::toupper` is undefined for negative values other than EOF, hence the unsigned
    // parameter.
    std::ranges::transform(result, result.begin(), [](unsigned char c) { return std::toupper(c); });
    return result;
}

std::string lowerCase(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), [](unsigned char c) { return std::tolower(c); });
    return result;
}

std::string toHundredths(double value) {
    std::ostringstream text;
    // 87.456 becomes 8746, then 87.46; the stream drops trailing zeros.
    text << nearest(value * 100) / 100.0;
    return text.str();
}

} // namespace orvane
