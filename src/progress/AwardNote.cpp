/*
 * Builds the title, text, emblem name and position of the note on a rank or an award. An award's
 * text says what is still to be done, or that it is complete once the tally reaches the goal.
 */
#include "progress/AwardNote.h"

#include "platform/base/Lettering.h"

namespace orvane {
namespace {

using std::to_string;

std::string masterAirports(int movements, const std::string& mode, int airports) {
    return "Move " + to_string(movements) + " planes in " + mode + " MODE, at " + to_string(airports) + " airport(s).";
}

// Feats of one shift quote the whole goal, those that build up quote `missing`. A crash award with
// goal 20 and tally 12 asks for 8 more.
std::string whatItTakes(const Award& award, int missing) {
    switch (award.feat) {
    case Feat::timeTrial:
        return "Move at least " + to_string(award.goal) + " planes in 10 minutes.";
    case Feat::vorlix:
        return masterAirports(vorlixMovements, "CONTINUOUS PLAY (VORLIX)", missing);
    case Feat::airportVorlix:
        return masterAirports(airportVorlixMovements, "BUILDING TRAFFIC", missing);
    case Feat::efficiency:
        return "Achieve " + to_string(award.goal) + "% efficiency at any airport.";
    case Feat::crashes:
        return "Have at least " + to_string(missing) + " more crashe(s).";
    case Feat::move100:
        break;
    }
    return "Move 100 airplanes with no crashes.";
}

} // namespace

AwardNote noteOn(const Rank& rank) {
    return {upperCase(rank.title) + " AWARD",
            "Move " + to_string(rank.movements) + " planes and achieve the rank of " + std::string(rank.title) + ".",
            "Emblem_rank_" + std::string(rank.icon), rank.noteAt};
}

AwardNote noteOn(const Award& award, int tally) {
    // Career::tally gives 0 for a feat of one shift, and with that the note keeps telling what the
    // award takes.
    const int missing = award.goal - tally;
    return {std::string(award.title),
            missing > 0 ? whatItTakes(award, missing) : "You have completed this achievement.",
            "Emblem_" + std::string(award.key), award.noteAt};
}

} // namespace orvane
