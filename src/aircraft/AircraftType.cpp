/*
 * Holds the fixed table of aircraft types and finds rows by pool or by key. Callers get views of
 * the table itself, which stay valid for the whole run and are not theirs to free.
 */
#include "aircraft/AircraftType.h"

#include <algorithm>
#include <array>

namespace orvane {
namespace {

// The one turboprop comes last.
// clang-format off
constexpr std::array<AircraftType, 8> types{{
    // key         name            picture       shadow  landing         take-off    arr. dep. acc. dec. climb conflict
    {"Concorde",   "Concorde",     "Concorde",   13,     "Landing2",     "takeoff2", 120, 200, 5,   1.2, 9,    11, 15},
    {"B747",       "Boeing 747",   "B747",       11,     "Landing3",     "takeoff3", 100, 100, 2,   1,   3,    13, 18},
    {"A380",       "Airbus 380",   "A380",       2,      "Landing1",     "takeoff1", 100, 100, 2.5, 1,   3,    13, 18},
    {"B737",       "Boeing 737",   "B737",       9,      "Landing2",     "takeoff2", 100, 100, 2,   1,   3,    11, 15},
    {"B736",       "Boeing 737",   "B737_red",   9,      "Landing2",     "takeoff2", 100, 100, 2,   1,   3,    11, 15},
    {"B777",       "Boeing 777",   "B757",       1,      "Landing3",     "takeoff3", 100, 100, 2,   1,   3,    13, 18},
    {"Comet_Late", "Gulfstream V", "Comet_Late", 18,     "Landing1",     "takeoff1", 100, 100, 2,   1,   3,    10, 14},
    {"Convair240", "ATR-42",       "Convair240", 16,     "Prop_landing", "Prop3",    90,  80,  2,   0.9, 3,    10, 14},
}};
// clang-format on

} // namespace

std::span<const AircraftType> aircraftTypes(TypePool pool) {
    // The pools are cut by position: of 8 rows, the first 7 are the jets and the last is the
    // turboprop. A row added at the end would become the turboprop pool and push the present one
    // in with the jets.
    const std::span<const AircraftType> all = types;
    if (pool == TypePool::jets)
        return all.first(all.size() - 1);
    return pool == TypePool::turboprop ? all.last(1) : all;
}

const AircraftType* findAircraftType(std::string_view key) {
    // The match is exact and by key, since names repeat: B737 and B736 are both called Boeing 737.
    const auto* found = std::ranges::find(types, key, &AircraftType::key);
    return found == types.end() ? nullptr : found;
}

} // namespace orvane
