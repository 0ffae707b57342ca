/*
 * Keeps the best score for each airport and mode, and the best efficiency for each airport, under
 * keys made from the airport's code. Reads go through the saved-data readers, so a missing value
 * counts as 0.
 */
#include "progress/SaveScore.h"

#include "airports/Airport.h"
#include "progress/SavedData.h"

namespace orvane {

namespace {

// Empty for modes without a best score, which makes save do nothing and getSavedScore return 0.
std::optional<std::string> scoreKey(const Shift& shift) {
    if (shift.gameMode == GameMode::buildingTraffic)
        return saved::key(shift.airport->icao, saved::buildingTrafficScore);
    if (shift.gameMode == GameMode::timeTrial)
        return saved::key(shift.airport->icao, saved::timeTrialScore);
    return std::nullopt;
}

} // namespace

bool SaveScore::save(Store& store, const Shift& shift) {
    const auto key = scoreKey(shift);
    // An equal score is no new best, and neither is a first score of 0.
    if (!key || shift.score <= saved::count(store, *key))
        return false;
    store.setNumber(*key, shift.score);
    store.flush();
    return true;
}

void SaveScore::saveEfficiency(Store& store, const Shift& shift) {
    if (shift.efficiency > getSavedEfficiency(store, *shift.airport))
        store.setNumber(saved::key(shift.airport->icao, saved::efficiencyScore), shift.efficiency);
    store.flush();
}

int SaveScore::getSavedScore(const Store& store, const Shift& shift) {
    const auto key = scoreKey(shift);
    return key ? saved::count(store, *key) : 0;
}

double SaveScore::getSavedEfficiency(const Store& store, const Airport& airport) {
    return saved::percentage(store, saved::key(airport.icao, saved::efficiencyScore));
}

} // namespace orvane
