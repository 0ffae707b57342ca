/*
 * Holds the career ladder, which Career climbs one rung at a time by looking up the saved title
 * and taking the rung after it.
 */
#include "progress/Rank.h"

#include <array>

namespace orvane {

// Rungs must stay in rising order of movements. The title is what gets saved, so a player whose
// saved title is renamed here would hold no rung and get no more promotions.
std::span<const Rank> rankLadder() {
    static constexpr std::array ladder{
        Rank{"Trainee", 50, "trainee", {234, 103}},
        Rank{"Licensed But Dangerous", 100, "licensed_but_dangerous", {300, 168}},
        Rank{"Safe Controller", 200, "safe_controller", {300, 233}},
        Rank{"Experienced Controller", 300, "experienced_controller", {300, 293}},
        Rank{"Tin Pusher", 500, "tin_pusher", {287, 366}},
        Rank{"Power Controller", 750, "power_controller", {300, 440}},
        Rank{"Controlling Machine", 1000, "controlling_machine", {497, 103}},
        Rank{"Supervisor", 1500, "supervisor", {469, 168}},
        Rank{"Instructor", 2000, "instructor", {469, 246}},
        Rank{"Expert", 3000, "expert", {469, 308}},
        Rank{"Master", 4000, "master", {469, 378}},
        Rank{"Guru", 5000, "guru", {469, 435}},
    };
    return ladder;
}

} // namespace orvane
