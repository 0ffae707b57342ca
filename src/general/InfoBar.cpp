/*
 * Shows the shift's figures and the state of the buttons, and turns presses on the bar into calls
 * on the hub. Nothing here watches the shift or the switches, so whoever changes them must call
 * the matching refresh afterwards. The score can also run behind: updateScore moves a counter of
 * its own towards the real figure.
 */
#include "general/InfoBar.h"

#include "general/Game.h"

#include <algorithm>

namespace orvane {
namespace {

constexpr std::array<std::pair<std::string_view, Switch>, 3> switchButtons{
    {{"musicButton", Switch::music}, {"soundButton", Switch::sound}, {"voiceButton", Switch::voice}}};

} // namespace

InfoBar::InfoBar(Game& hub) : Clip(hub.platform.art, "InfoBar"), game(hub), scoreField(text("score")) {
    part("pauseButton").onClick = [this] { togglePause(); };
    part("menuButton").onClick = [this] { openMenu(); };
    part("settingsButton").onClick = [this] { slideSettings(true); };
    // Each handler keeps its own copy of which switch it flips, as it is called long after the
    // loop has ended. During a pause the press does nothing.
    for (const auto& [button, which] : switchButtons) {
        part(button).onClick = [this, which = which] {
            if (!game.paused())
                game.switches.toggle(which);
        };
    }
    closeSettingsSlider();
}

void InfoBar::refresh() {
    show("airfield", std::string(game.airfield().name));
    scoreField.set(std::to_string(game.shift.score));
    show("planesMoved", std::to_string(game.shift.planesMoved));
    show("rank", game.career.rank());
    refreshEfficiency();
}

void InfoBar::refreshEfficiency() {
    show("efficiency", std::to_string(nearest(game.shift.efficiency)) + "%");
}

// Frame 2 means paused for the pause button and lamp, but off for the three switches.
void InfoBar::refreshButtons() {
    for (const char* lamp : {"pauseButton", "pauseLamp"})
        part(lamp).gotoAndStop(game.paused() ? 2 : 1);
    for (const auto& [button, which] : switchButtons)
        part(button).gotoAndStop(game.switches.isOn(which) ? 1 : 2);
}

// Moves by at most 10 a call, up or down: from 0 to a score of 35 it shows 10, 20, 30, 35. Where
// the score counts movements it follows at once.
void InfoBar::updateScore() {
    const int score = game.shift.score;
    if (game.scoring.countsMovements())
        unincrementedScore = score;
    else
        unincrementedScore += std::clamp(score - unincrementedScore, -10, 10);
    scoreField.set(std::to_string(unincrementedScore));
}

void InfoBar::slideSettings(bool open) {
    for (const char* button : {"settingsButton", "menuButton", "pauseButton"})
        part(button).visible = !open;
    Clip& slider = part("settingsTable");
    slider.position.x = open ? 894 : 1394;
    slider.visible = open;
}

// The result popup comes with a pause, and while a level popup is up this button cannot lift it.
void InfoBar::togglePause() {
    if (game.levels.popupShown())
        return;
    if (game.paused())
        game.unPause();
    else
        game.pause();
}

void InfoBar::openMenu() {
    if (!game.crashSoundPlayed)
        game.messages.openAlert_quit();
}

void InfoBar::show(std::string_view field, std::string words) {
    text(field).set(std::move(words));
}

} // namespace orvane
