/*
 * Builds saved-data keys and reads values so that a missing, negative or oversized number can't
 * upset the callers.
 */
#include "progress/SavedData.h"

#include <algorithm>
#include <cmath>

namespace orvane::saved {

namespace {

double numberUpTo(double limit, const Store& store, std::string_view key) {
    const double value = store.number(key).value_or(0);
    // NaN has to be caught first, as clamp would pass it on and count would convert it to int. As
    // a percentage, 250 reads as 100 and -5 as 0.
    return std::isnan(value) ? 0 : std::clamp(value, 0.0, limit);
}

} // namespace

// For example, "KLAS" and "tt_score" give "KLAS_tt_score".
std::string key(std::string_view icao, std::string_view item) {
    return std::string(icao).append("_").append(item);
}

int count(const Store& store, std::string_view key) {
    return static_cast<int>(numberUpTo(largestCount, store, key));
}

double percentage(const Store& store, std::string_view key) {
    return numberUpTo(100, store, key);
}

bool isSet(const Store& store, std::string_view key) {
    return store.flag(key).value_or(false);
}

bool isOn(const Store& store, std::string_view key) {
    return store.flag(key).value_or(true);
}

} // namespace orvane::saved
