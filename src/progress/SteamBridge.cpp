/*
 * Keeps won awards as flags in the store, where recordUpTo is record narrowed to the awards of one
 * feat.
 */
#include "progress/SteamBridge.h"

#include "progress/SavedData.h"

namespace orvane {

void SteamBridge::record(const std::function<bool(const Award&)>& won) {
    bool anyNew = false;
    for (const Award& award : allAwards()) {
        if (won(award) && !saved::isSet(store, award.key)) {
            store.setFlag(award.key, true);
            anyNew = true;
        }
    }
    // One flush serves the whole loop, and none happens when the winners were saved before.
    if (anyNew)
        store.flush();
}

void SteamBridge::recordUpTo(Feat feat, int reached) {
    // With 60 reached, goals of 10 and 50 both pass, so a smaller award is caught up along with a
    // larger one.
    record([=](const Award& award) { return award.feat == feat && award.goal <= reached; });
}

bool SteamBridge::holds(const Award& award) const {
    // The time trial's silver stands for its bronze too.
    const bool bySilver = award.key == "achievement12" && saved::isSet(store, "achievement13");
    // The silver only answers for the bronze here; the bronze's own flag stays unset until record
    // sets it.
    return bySilver || saved::isSet(store, award.key);
}

} // namespace orvane
