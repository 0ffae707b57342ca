#include "airports/Airport.h"

namespace orvane {

const Airport LPMA{
    .name = "FUNCHAL",
    .icao = "LPMA",
    .title = "Funchal",
    .board = 8,
    .busyness = 2.6,
    .song = 6,
    .wind = Wind::east,
};

} // namespace orvane
