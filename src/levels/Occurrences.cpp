/*
 * Runs once per movement and works through what that count brings: the end of a level, the
 * airport's script, remarks on traffic and efficiency, and last the career. The steps share the
 * message popup and the achievement that can be shown off, so their order matters. A promotion
 * comes after the efficiency awards and therefore replaces their achievement.
 */
#include "levels/Occurrences.h"

#include "general/Game.h"

#include <algorithm>

namespace orvane {
namespace {

// The position in this list is also the position in the airport's trafficMessages: the 30th
// movement shows message 1. The two must stay in step.
constexpr std::array trafficIncreases{10, 30, 52};
// At these counts the bubble may be needed for something else.
constexpr std::array eventCounts{10,
                                 25,
                                 Notams::closeRunway,
                                 30,
                                 Notams::openRunway,
                                 50,
                                 52,
                                 Notams::noiseAbatement,
                                 Notams::noiseAbatementCancelled};

} // namespace

void Occurrences::update() {
    const Shift& shift = game.shift;
    if (shift.gameMode == GameMode::move100 && shift.planesMoved == 100)
        game.levels.movedOneHundred();
    if (shift.gameMode == GameMode::continuousPlay)
        game.notams.play(shift.planesMoved);
    remarkOnTraffic(shift.planesMoved);
    // A skipped remark is not lost. If efficiency reaches 90 on movement 50, the remark comes on
    // 51, provided the rating still holds.
    if (std::ranges::count(eventCounts, shift.planesMoved) == 0)
        remarkOnEfficiency(shift.efficiency);
    countMovement();
}

void Occurrences::remarkOnTraffic(int planesMoved) {
    for (std::size_t i = 0; i < trafficIncreases.size(); ++i)
        if (game.shift.gameMode == GameMode::buildingTraffic && planesMoved == trafficIncreases.at(i))
            game.messages.openPopup(game.airfield().trafficMessages.at(i));
    if (planesMoved == 25)
        game.messages.openPopup("You've moved 25 aircraft!  Way to go!");
    if (planesMoved == 50)
        game.messages.openPopup("You've moved 50 aircraft!  Keep up the awesome work!");
}

void Occurrences::remarkOnEfficiency(double efficiency) {
    // Each remark is armed again only when efficiency has moved well away from its mark, so a
    // rating that wavers around it isn't announced over and over. After 82 has been remarked on,
    // 75 and then 85 stay silent; a fall to 59 clears the flag, and the next 80 is announced.
    efficiency80achieved &= efficiency >= 60;
    efficiency90achieved &= efficiency >= 70;
    efficiency100achieved &= efficiency >= 80;
    efficiency20achieved &= efficiency <= 40;

    std::string& shareId = game.rPTestApp.achievement;
    remark(efficiency80achieved, efficiency >= 80, "You have achieved an 80% efficiency rating!");
    if (remark(efficiency90achieved, efficiency >= 90, "You have achieved a 90% efficiency rating!")) {
        // A 90 must not replace a 100 earned earlier. After 100, a fall to 65 clears both flags;
        // at 92 the message and the award come again, but the achievement stays at 100.
        if (shareId != RPTestApp::efficiency100)
            shareId = RPTestApp::efficiency90;
        game.career.awardEfficiency(90);
    }
    if (remark(efficiency100achieved, efficiency >= 100, "You have achieved a 100% efficiency rating!")) {
        shareId = RPTestApp::efficiency100;
        game.career.awardEfficiency(100);
    }
    remark(efficiency20achieved, efficiency <= 20, "The airlines are complaining about delays.");
}

bool Occurrences::remark(bool& said, bool due, std::string_view message) {
    if (said || !due)
        return false;
    said = true;
    game.messages.openPopup(message);
    return true;
}

void Occurrences::countMovement() {
    if (const Rank* promotion = game.career.countMovement(game.shift)) {
        game.rPTestApp.achievement = promotion->shareId();
        game.messages.openPopup(promotionMessage);
    }
    // The movement that ends a level is counted after that end has saved.
    if (game.levels.isOver())
        game.sharedObject.flush();
}

} // namespace orvane
