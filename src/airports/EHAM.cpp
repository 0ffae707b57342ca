#include "airports/Airport.h"

namespace orvane {

const Airport EHAM{
    .name = "SCHIPHOL",
    .icao = "EHAM",
    .title = "Schiphol",
    .timeTrialTitle = "Schiphol- Time Trial",
    .board = 11,
    .busyness = 1.3,
    .song = 5,
    .wind = Wind::west,
};

} // namespace orvane
