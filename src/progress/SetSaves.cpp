#include "progress/SetSaves.h"

#include "progress/Award.h"
#include "progress/Rank.h"
#include "progress/SavedData.h"

#include <array>

namespace orvane {

namespace {

using Codes = std::initializer_list<std::string_view>;

void clearScores(Store& store, Codes airports) {
    for (const auto icao : airports) {
        for (const auto item : {saved::timeTrialScore, saved::buildingTrafficScore, saved::efficiencyScore})
            store.setNumber(saved::key(icao, item), 0);
    }
}

void clearVorlixMarks(Store& store, Codes airports) {
    for (const auto icao : airports) {
        store.setFlag(saved::key(icao, saved::continuousPlayVorlix), false);
        store.setFlag(saved::key(icao, saved::buildingTrafficVorlix), false);
    }
}

void switchOn(Store& store, std::initializer_list<std::string_view> keys) {
    for (const auto key : keys)
        store.setFlag(key, true);
}

void writeCareer(Store& store) {
    store.setNumber("receivedMessageNumber", 0);
    store.setNumber(saved::totalMovements, 0);
    store.setText(saved::rank, std::string(firstRank));
    clearScores(store, {"KLAS", "CYVR", "PHNL", "KJFK", "KSFO"});
    switchOn(store, {"newbie_totalNewbie", saved::newbieVector});
}

void writeHints(Store& store) {
    switchOn(store, {"newbie_taxi", "newbie_takeoff", "newbie_cross", "newbie_arrival", "newbie_taxi_in"});
}

void writeSwitches(Store& store) {
    switchOn(store, {saved::soundOn, saved::voiceOn, saved::musicOn, saved::cloudsVisible, saved::datatagVisible});
}

void writeCountedAwards(Store& store) {
    store.setNumber(saved::crashes, 0);
    clearVorlixMarks(store, {"LPMA", "EGLL", "CYVR", "KLAS", "PANC", "KSFO", "KJFK", "PHNL"});
    for (const Award& award : allAwards()) {
        if (award.feat == Feat::vorlix || award.feat == Feat::airportVorlix || award.feat == Feat::crashes)
            store.setFlag(award.key, false);
    }
}

void writeNewestAirports(Store& store) {
    const Codes airports{"LEBL", "OMDB", "EHAM", "LSZH"};
    clearScores(store, airports);
    clearVorlixMarks(store, airports);
}

struct Group {
    std::string_view flag;
    void (*write)(Store&);
};

constexpr std::array mainGroups{
    Group{"initialized", writeCareer},
    Group{"initialized2", [](Store& store) { clearScores(store, {"PANC"}); }},
    Group{"initialized3", [](Store& store) { clearScores(store, {"EGLL"}); }},
    Group{"initialized4", [](Store& store) { clearScores(store, {"LPMA"}); }},
    Group{"initialized22", writeSwitches},
    Group{"initialized8", writeCountedAwards},
    Group{"initialized9", writeNewestAirports},
};

void writeIfMissing(Store& store, const Group& group) {
    if (saved::isSet(store, group.flag))
        return;
    store.setFlag(group.flag, true);
    group.write(store);
    store.flush();
}

} // namespace

void SetSaves::initializeSavedData(Store& main, Store& newbie) {
    for (const Group& group : mainGroups)
        writeIfMissing(main, group);
    writeIfMissing(newbie, {"initialized", writeHints});
}

} // namespace orvane
