/*
 * Finds airports by exact code in one fixed list of pointers.
 */
#include "airports/Airport.h"

#include <algorithm>

namespace orvane {

std::span<const Airport* const> allAirports() {
    // Static, so that the returned span stays valid after the call.
    static constexpr std::array all{&KLAS, &KSFO, &KJFK, &PHNL, &CYVR, &PANC, &EGLL, &EHAM, &LSZH, &LEBL, &LPMA, &OMDB};
    return all;
}

const Airport* findAirport(std::string_view icao) {
    const auto all = allAirports();
    const auto found = std::ranges::find(all, icao, &Airport::icao);
    return found == all.end() ? nullptr : *found;
}

} // namespace orvane
