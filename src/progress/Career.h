#pragma once

#include "progress/Rank.h"
#include "progress/Shift.h"
#include "progress/SteamBridge.h"

namespace orvane {

// What the player has done over all shifts: movements, crashes, rank and awards. All of it lives in the store.
class Career {
public:
    explicit Career(Store& store) : store(store), steamBridge(store) {}

    // Counts the shift's latest movement and makes the Vorlix and time-trial awards that it brings.
    // Returns the new rank if it brings a promotion, otherwise null.
    const Rank* countMovement(const Shift& shift);
    void countCrash();
    void awardEfficiency(int percent);
    void awardMove100(const Airport& airport);
    // Makes the Vorlix awards that the airports mastered so far justify.
    void awardMasteredAirports();

    // As saved, whether or not it is on the ladder; the first rank while none is.
    [[nodiscard]] std::string rank() const;
    // The rungs climbed so far, from the lowest.
    [[nodiscard]] std::span<const Rank> ranksHeld() const;
    [[nodiscard]] bool holds(const Award& award) const { return steamBridge.holds(award); }

    [[nodiscard]] int totalMovements() const;
    // The count that builds up over shifts towards that feat's awards; 0 for a feat of a single shift.
    [[nodiscard]] int tally(Feat feat) const;

private:
    // The title of the highest rung held, or the first rank.
    [[nodiscard]] std::string_view rankHeld() const;
    void vorlixAward(const Shift& shift);
    void airportVorlixAward(const Shift& shift);
    void markMastered(const Airport& airport, std::string_view mark);
    const Rank* checkRank();
    [[nodiscard]] int airportsMarked(std::string_view mark) const;

    Store& store;
    SteamBridge steamBridge;
};

} // namespace orvane
