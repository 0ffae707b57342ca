#pragma once

#include "airports/RunwayButtons.h"
#include "airports/Script.h"
#include "airports/Traffic.h"
#include "paths/RunwaySwap.h"

#include <array>

namespace orvane {

// The way that the clouds drift.
enum class Wind { east, west };

// All that sets one airport apart from the others.
struct Airport {
    std::string_view name;
    std::string_view icao;
    std::string_view title;          // the name in running text
    std::string_view timeTrialTitle; // of its score board, where that is spelt in a way of its own
    int board;                       // on the score server, for building traffic; the time trial's is 12 more
    double busyness;                 // stretches the time between arrivals
    double move100Stretch = 1;
    double efficiencyPerMovement = 2;
    int song;
    Wind wind;
    Point radarHome{960, 555};

    std::vector<const ArrivalRoute*> arrivals;
    std::vector<const DepartureRoute*> departures;
    std::vector<Entry> entries;
    std::vector<ParkedDeparture> parked;
    std::vector<Apron> threeGateAprons;

    std::vector<LandingButton> landingButtons;
    // With one runway there is nothing to choose on the approach, and to cross it is to backtrack along it.
    bool singleRunway = false;
    DepartureButtons departureButtons;
    std::vector<RunwaySwap> taxiSwaps;
    std::vector<RunwaySwap> crossingSwaps;

    // As the traffic builds up.
    std::array<std::string_view, 3> trafficMessages{"The traffic level is about to increase...",
                                                    "Get yourself ready for a burst of traffic...",
                                                    "Are you ready for some heavy traffic?"};
    Script script;
};

extern const Airport KLAS, KSFO, KJFK, PHNL, CYVR, PANC, EGLL, EHAM, LSZH, LEBL, LPMA, OMDB;

std::span<const Airport* const> allAirports();
// Null for an unknown code.
const Airport* findAirport(std::string_view icao);

} // namespace orvane
