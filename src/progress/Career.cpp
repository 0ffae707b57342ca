/*
 * Turns movements, crashes and results into saved totals, marks and awards. Each movement raises
 * the total, may mark an airport as mastered and may bring one promotion, while the awards
 * themselves are recorded through steamBridge. Nothing is cached here: counts and rank are read
 * back from the store each time. Crashes, masteries and promotions are flushed at once, but a
 * plain movement is left to a later flush.
 */
#include "progress/Career.h"

#include "airports/Airport.h"
#include "progress/SavedData.h"

#include <algorithm>

namespace orvane {

const Rank* Career::countMovement(const Shift& shift) {
    // Must come first, since checkRank reads the new total back from the store.
    store.setNumber(saved::totalMovements, totalMovements() + 1);
    vorlixAward(shift);
    airportVorlixAward(shift);
    if (shift.gameMode == GameMode::timeTrial)
        steamBridge.recordUpTo(Feat::timeTrial, shift.planesMoved);
    return checkRank();
}

void Career::countCrash() {
    const int crashes = tally(Feat::crashes) + 1;
    store.setNumber(saved::crashes, crashes);
    store.flush();
    // Crashes are counted one at a time, so equality meets each goal as it is reached: going from
    // 19 to 20 records the award for 20 and not the one for 10 again.
    steamBridge.record([=](const Award& award) { return award.feat == Feat::crashes && award.goal == crashes; });
}

void Career::awardEfficiency(int percent) {
    steamBridge.recordUpTo(Feat::efficiency, percent);
}

void Career::awardMove100(const Airport& airport) {
    // Compares addresses, so the caller must pass the very object that the award table points to.
    // Awards without an airport hold null and can't match.
    steamBridge.record([&](const Award& award) { return award.airport == &airport; });
}

void Career::awardMasteredAirports() {
    for (const Feat feat : {Feat::vorlix, Feat::airportVorlix})
        steamBridge.recordUpTo(feat, tally(feat));
}

std::string Career::rank() const {
    return store.text(saved::rank).value_or(std::string(firstRank));
}

std::string_view Career::rankHeld() const {
    const auto held = ranksHeld();
    return held.empty() ? firstRank : held.back().title;
}

std::span<const Rank> Career::ranksHeld() const {
    const auto ladder = rankLadder();
    const auto rung = std::ranges::find(ladder, store.text(saved::rank).value_or(""), &Rank::title);
    // Includes the rung that is held: "Safe Controller" gives three. A missing or unknown title
    // gives an empty span.
    return {ladder.begin(), rung == ladder.end() ? ladder.begin() : rung + 1};
}

int Career::totalMovements() const {
    return saved::count(store, saved::totalMovements);
}

int Career::tally(Feat feat) const {
    switch (feat) {
    case Feat::vorlix:
        return airportsMarked(saved::continuousPlayVorlix);
    case Feat::airportVorlix:
        return airportsMarked(saved::buildingTrafficVorlix);
    case Feat::crashes:
        return saved::count(store, saved::crashes);
    default:
        return 0;
    }
}

void Career::vorlixAward(const Shift& shift) {
    // Equality marks the airport once in a shift, as the 75th movement is counted. It relies on
    // planesMoved including the movement already and on a call for every movement.
    if (shift.gameMode == GameMode::continuousPlay && shift.continuousPlayMode == ContinuousPlayMode::vorlix &&
        shift.planesMoved == vorlixMovements) {
        markMastered(*shift.airport, saved::continuousPlayVorlix);
    }
}

void Career::airportVorlixAward(const Shift& shift) {
    if (shift.gameMode == GameMode::buildingTraffic && shift.planesMoved == airportVorlixMovements)
        markMastered(*shift.airport, saved::buildingTrafficVorlix);
}

void Career::markMastered(const Airport& airport, std::string_view mark) {
    store.setFlag(saved::key(airport.icao, mark), true);
    store.flush();
    awardMasteredAirports();
}

// One rung at a time, and never from a saved rank that is not on the ladder.
const Rank* Career::checkRank() {
    const auto ahead = rankLadder().subspan(ranksHeld().size());
    // A rank that is missing or not on the ladder differs from rankHeld, so it is never
    // overwritten. The total has to pass the rung's figure: 50 movements leave a new hire as is,
    // and the 51st makes a Trainee.
    if (ahead.empty() || store.text(saved::rank) != rankHeld() || totalMovements() <= ahead.front().movements)
        return nullptr;
    store.setText(saved::rank, std::string(ahead.front().title));
    store.flush();
    return &ahead.front();
}

int Career::airportsMarked(std::string_view mark) const {
    const auto marked = [&](const Airport* airport) { return saved::isSet(store, saved::key(airport->icao, mark)); };
    return static_cast<int>(std::ranges::count_if(allAirports(), marked));
}

} // namespace orvane
