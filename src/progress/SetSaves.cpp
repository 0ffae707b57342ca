/*
 * Gives both stores their first values, in groups that each have a flag in the store. A group
 * whose flag is set is skipped; otherwise the flag is set, its writer fills in what is missing,
 * and the store is flushed. Since the writers never replace a value that is present, running a
 * group again does no harm to progress.
 */
#include "progress/SetSaves.h"

#include "progress/Award.h"
#include "progress/Rank.h"
#include "progress/SavedData.h"

#include <array>

namespace orvane {

namespace {

using Codes = std::initializer_list<std::string_view>;

// A first value goes only where there is none, so that a lost or mangled group flag costs no progress, and nor does
// a value saved in a way this version can't read.
void fillNumber(Store& store, std::string_view key) {
    if (!store.has(key))
        store.setNumber(key, 0);
}

void fillFlag(Store& store, std::string_view key, bool value) {
    if (!store.has(key))
        store.setFlag(key, value);
}

void fillScores(Store& store, Codes airports) {
    for (const auto icao : airports) {
        // Three keys for each airport, such as "PANC_tt_score", "PANC_bt_score" and
        // "PANC_e_score".
        for (const auto item : {saved::timeTrialScore, saved::buildingTrafficScore, saved::efficiencyScore})
            fillNumber(store, saved::key(icao, item));
    }
}

void fillVorlixMarks(Store& store, Codes airports) {
    for (const auto icao : airports) {
        fillFlag(store, saved::key(icao, saved::continuousPlayVorlix), false);
        fillFlag(store, saved::key(icao, saved::buildingTrafficVorlix), false);
    }
}

void switchOn(Store& store, std::initializer_list<std::string_view> keys) {
    for (const auto key : keys)
        fillFlag(store, key, true);
}

void writeCareer(Store& store) {
    fillNumber(store, "receivedMessageNumber");
    fillNumber(store, saved::totalMovements);
    // Career promotes only from a saved rank that it knows, so the first rank has to be written
    // out for a new player to climb at all.
    if (!store.has(saved::rank))
        store.setText(saved::rank, std::string(firstRank));
    fillScores(store, {"KLAS", "CYVR", "PHNL", "KJFK", "KSFO"});
    switchOn(store, {"newbie_totalNewbie", saved::newbieVector});
}

void writeHints(Store& store) {
    switchOn(store, {"newbie_taxi", "newbie_takeoff", "newbie_cross", "newbie_arrival", "newbie_taxi_in"});
}

void writeSwitches(Store& store) {
    switchOn(store, {saved::soundOn, saved::voiceOn, saved::musicOn, saved::cloudsVisible, saved::datatagVisible});
}

void writeCountedAwards(Store& store) {
    fillNumber(store, saved::crashes);
    fillVorlixMarks(store, {"LPMA", "EGLL", "CYVR", "KLAS", "PANC", "KSFO", "KJFK", "PHNL"});
    for (const Award& award : allAwards()) {
        // Only awards for feats that Career tallies over shifts get a first flag here.
        if (award.feat == Feat::vorlix || award.feat == Feat::airportVorlix || award.feat == Feat::crashes)
            fillFlag(store, award.key, false);
    }
}

void writeNewestAirports(Store& store) {
    const Codes airports{"LEBL", "OMDB", "EHAM", "LSZH"};
    fillScores(store, airports);
    fillVorlixMarks(store, airports);
}

// A flag in the store and the function that writes the values it stands for. The writers capture
// nothing, so a plain function pointer is enough.
struct Group {
    std::string_view flag;
    void (*write)(Store&);
};

// The flag names are in players' stores already. A value added to an existing group's writer
// doesn't reach a store where that flag is set, so new values need a group with a flag of their
// own, as the airports added one by one have. Renaming a flag only makes its group run once more.
constexpr std::array mainGroups{
    Group{"initialized", writeCareer},
    Group{"initialized2", [](Store& store) { fillScores(store, {"PANC"}); }},
    Group{"initialized3", [](Store& store) { fillScores(store, {"EGLL"}); }},
    Group{"initialized4", [](Store& store) { fillScores(store, {"LPMA"}); }},
    Group{"initialized22", writeSwitches},
    Group{"initialized8", writeCountedAwards},
    Group{"initialized9", writeNewestAirports},
};

// A flag that is there counts as set, whatever holds it, unless it reads as false.
void writeIfMissing(Store& store, const Group& group) {
    // Flag returns an optional: one that is present but unreadable compares unequal to false and
    // so counts as set, and only a readable false lets the group run again.
    if (store.has(group.flag) && store.flag(group.flag) != false)
        return;
    store.setFlag(group.flag, true);
    group.write(store);
    // One flush covers the flag and the group's values together.
    store.flush();
}

} // namespace

void SetSaves::initializeSavedData(Store& main, Store& newbie) {
    for (const Group& group : mainGroups)
        writeIfMissing(main, group);
    // The flag has the same name as the first main group's, but it lives in the other store, so
    // the two don't affect each other.
    writeIfMissing(newbie, {"initialized", writeHints});
}

} // namespace orvane
