/*
 * Holds the fixed table of awards that the rest of the progress code searches. An award's feat and
 * goal say what earns it, its key names both the saved flag and, after "Emblem_", the drawing on
 * its note, and its airport is set for the Move 100 awards alone. Career decides when a feat has
 * been reached, and SetSaves writes a first false flag for the crash and Vorlix awards.
 */
#include "progress/Award.h"

#include "airports/Airport.h"

#include <array>

namespace orvane {

// The table is static, so the span stays valid after the return. Keys are names in the players'
// saved data: changing one would cut players off from an award they hold, which is why the numbers
// in them need not follow the table's order. Career finds a Move 100 award by its airport's
// address, so each needs its own airport and the others must leave it null. Crash awards are
// matched by equality with the goal, so two with the same goal would be made together.
std::span<const Award> allAwards() {
    // clang-format off
    static constexpr std::array awards{
        Award{Feat::timeTrial, 40, "achievement11", "time_trial_tin", "TIME TRIAL TIN AWARD", {715, 97}},
        Award{Feat::timeTrial, 55, "achievement12", "time_trial_bronze", "TIME TRIAL BRONZE AWARD", {715, 157}},
        Award{Feat::timeTrial, 70, "achievement13", "time_trial_silver", "TIME TRIAL SILVER AWARD", {715, 227}},
        Award{Feat::timeTrial, 85, "achievement14", "time_trial_gold", "TIME TRIAL GOLD AWARD", {715, 297}},
        Award{Feat::vorlix, 2, "Bronze_Vorlix_Award", "bronze_vorlix", "BRONZE VORLIX AWARD", {727, 361}},
        Award{Feat::vorlix, 5, "Silver_Vorlix_Award", "silver_vorlix", "SILVER VORLIX AWARD", {729, 427}},
        Award{Feat::vorlix, 8, "Gold_Vorlix_Award", "gold_vorlix", "GOLD VORLIX AWARD", {771, 501}},
        Award{Feat::airportVorlix, 3, "junior_Airport_Vorlix_Award", "junior_airport_vorlix",
              "JUNIOR AIRPORT VORLIX AWARD", {771, 565}},
        Award{Feat::airportVorlix, 6, "senior_Airport_Vorlix_Award", "senior_airport_vorlix",
              "SENIOR AIRPORT VORLIX AWARD", {771, 593}},
        Award{Feat::efficiency, 90, "achievement9", "ninety_efficiency", "90% EFFICIENCY AWARD", {768, 108}},
        Award{Feat::efficiency, 100, "achievement10", "hundred_efficiency", "100% EFFICIENCY AWARD", {768, 171}},
        Award{Feat::crashes, 10, "Bronze_Crash_Award", "bronze_crash", "BRONZE CRASH AWARD", {768, 234}},
        Award{Feat::crashes, 20, "Silver_Crash_Award", "silver_crash", "SILVER CRASH AWARD", {768, 298}},
        Award{Feat::crashes, 50, "Gold_Crash_Award", "gold_crash", "GOLD CRASH AWARD", {768, 365}},
        Award{Feat::move100, 100, "achievement1", "heathrow100", "LONDON MOVE 100 CHALLENGE", {548, 108}, &EGLL},
        Award{Feat::move100, 100, "achievement2", "sanfrancisco100",
              "SAN FRANCISCO MOVE 100 CHALLENGE", {548, 168}, &KSFO},
        Award{Feat::move100, 100, "achievement3", "vancouver100", "VANCOUVER MOVE 100 CHALLENGE", {548, 237}, &CYVR},
        Award{Feat::move100, 100, "achievement4", "newyork100", "NEW YORK MOVE 100 CHALLENGE", {548, 297}, &KJFK},
        Award{Feat::move100, 100, "achievement5", "funchal100", "FUNCHAL MOVE 100 CHALLENGE", {548, 366}, &LPMA},
        Award{Feat::move100, 100, "achievement6", "anchorage100", "ANCHORAGE MOVE 100 CHALLENGE", {548, 434}, &PANC},
        Award{Feat::move100, 100, "achievement7", "lasvegas100", "LAS VEGAS MOVE 100 CHALLENGE", {548, 495}, &KLAS},
        Award{Feat::move100, 100, "achievement8", "honolulu100", "HONOLULU MOVE 100 CHALLENGE", {548, 557}, &PHNL},
        Award{Feat::move100, 100, "achievement15", "barcelona100", "BARCELONA MOVE 100 CHALLENGE", {548, 610}, &LEBL},
        Award{Feat::move100, 100, "achievement16", "dubai100", "DUBAI MOVE 100 CHALLENGE", {548, 557}, &OMDB},
        Award{Feat::move100, 100, "achievement17", "schiphol100", "SCHIPHOL MOVE 100 CHALLENGE", {548, 557}, &EHAM},
        Award{Feat::move100, 100, "achievement18", "zurich100", "ZURICH MOVE 100 CHALLENGE", {548, 557}, &LSZH},
    };
    // clang-format on
    return awards;
}

} // namespace orvane
