/*
 * Offers three modes and a fourth button that turns the same window into a choice of traffic
 * level. Picking a mode on either page hands its ModeChoice to game.levels.begin.
 */
#include "popups/LevelBeginPopup.h"

#include "general/Game.h"
#include "levels/Modes.h"
#include "popups/Widgets.h"

namespace orvane {

LevelBeginPopup::LevelBeginPopup(Game& game) : Clip(game.platform.art, "LevelBeginPopup"), game(game) {
    position = {540, 352};
    keepDraggableInSight(*this);
    text("airfield").set(std::string(game.airfield().name));
    offer("button1", buildingTraffic);
    offer("button2", timeTrial);
    offer("button3", move100);
    setButton(part("button4"), "CONTINUOUS PLAY", [this] { askForTrafficLevel(); });
}

void LevelBeginPopup::offer(std::string_view button, const ModeChoice& choice) {
    // The handler keeps a reference to the choice, not a copy, so the choice has to outlive the
    // button.
    setButton(part(button), choice.label, [this, &choice] { game.levels.begin(choice); });
}

void LevelBeginPopup::askForTrafficLevel() {
    offer("button1", lightTraffic);
    offer("button2", moderateTraffic);
    offer("button4", heavyTraffic);
    gotoAndStop(2);
    part("button3").visible = false;
    part("modeHints").visible = false;
    part("button4").position.y = 32;
    for (const char* button : {"button1", "button2", "button4"}) {
        // For button4 this adds to the 32 set just above, so it ends at 52.
        part(button).position.y += 20;
        part(button).jump();
    }
}

} // namespace orvane
