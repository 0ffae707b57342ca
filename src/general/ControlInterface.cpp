/*
 * Turns presses, moves and releases on the playfield into either an opened panel or a vector. A
 * press picks the aircraft and the gesture it allows, moves switch between click and drag, and the
 * release acts on the result. activePlane ties the three together and is null between gestures.
 */
#include "general/ControlInterface.h"

#include "aircraft/Tools.h"
#include "general/Game.h"
#include "platform/display/Stage.h"
#include "progress/SavedData.h"

namespace orvane {
namespace {

constexpr double reach = 25;
constexpr double dragDistance = 20;

bool canBeVectored(const Aircraft& aircraft) {
    return aircraft.altitude > 50;
}

} // namespace

ControlInterface::ControlInterface(Game& hub) : game(hub) {
    game.playfield.listen([this](Point pointer) { press(aircraftAt(pointer)); },
                          [this](Point) { game.infoBar.closeSettingsSlider(); });
    game.platform.stage.onPointerMove = [this](Point pointer) { move(pointer); };
    game.platform.stage.onPointerRelease = [this](Point pointer) { release(pointer); };
}

// Releasing at the aircraft's own position, with no move between, keeps the gesture a click.
void ControlInterface::select(Aircraft& aircraft) {
    press(&aircraft);
    release(aircraft.body.position);
}

void ControlInterface::letGo(const Aircraft& aircraft) {
    if (activePlane != &aircraft)
        return;
    activePlane = nullptr;
    game.hideRunwayArrow();
}

Aircraft* ControlInterface::aircraftAt(Point pointer) {
    Aircraft* closest = nullptr;
    double least = reach;
    for (Aircraft* aircraft : game.fleet.inPlay()) {
        // Lowering the bar with each hit leaves the nearest aircraft. The test is strict, so a
        // pointer exactly 25 away misses, and of two equally near the first in fleet order wins.
        if (const double gap = distance(aircraft->body.position, pointer); gap < least) {
            closest = aircraft;
            least = gap;
        }
    }
    return closest;
}

void ControlInterface::press(Aircraft* aircraft) {
    game.infoBar.closeSettingsSlider();
    if (game.paused())
        return;
    // A press on empty ground stores null here, so the moves and the release that follow do
    // nothing, but it still closes the open panel.
    activePlane = aircraft;
    if (aircraft) {
        // Plain click is a state that move never leaves, so an aircraft at 50 or lower can't be
        // dragged however far the pointer goes.
        gesture = canBeVectored(*aircraft) ? Gesture::clickOrDrag : Gesture::click;
        if (const auto run = aircraft->path->landingRun(); run && !aircraft->onGround())
            game.playfield.showRunwayArrow(*run);
    }
    game.panels.closePanel();
}

void ControlInterface::move(Point pointer) {
    if (!activePlane)
        return;
    const double gap = distance(activePlane->body.position, pointer);
    // Dragging out to 30 makes this a drag; coming back to 15 makes it a click again, so the
    // player can call off a vector. At exactly 20 nothing changes.
    if (gesture == Gesture::clickOrDrag && gap > dragDistance) {
        gesture = Gesture::drag;
        if (canBeVectored(*activePlane))
            activePlane->needlePresent = true;
    } else if (gesture == Gesture::drag && gap < dragDistance) {
        gesture = Gesture::clickOrDrag;
    }
}

void ControlInterface::release(Point pointer) {
    Aircraft* aircraft = std::exchange(activePlane, nullptr);
    if (!aircraft)
        return;
    aircraft->needlePresent = false;
    // Altitude is tested again because the aircraft may have descended during the drag; such a
    // drag then gives no vector and opens no panel.
    if (game.paused() || (gesture == Gesture::drag && !canBeVectored(*aircraft)))
        game.hideRunwayArrow();
    else if (gesture == Gesture::drag)
        giveVector(*aircraft, pointer);
    else
        game.panels.openPanel(*aircraft);
}

void ControlInterface::giveVector(Aircraft& aircraft, Point pointer) {
    const double bearing = directPoint(aircraft.pos, pointer);
    aircraft.flyHeading(bearing);
    // Clearing the flag before the note goes up keeps later vectors from showing it again.
    if (saved::isSet(game.sharedObject, saved::newbieVector)) {
        game.sharedObject.setFlag(saved::newbieVector, false);
        game.messages.addOkayPopup("YOU HAVE ASSIGNED A VECTOR",
                                   "Dragging an aircraft cancels their landing and assigns a heading.  "
                                   "Normally, let aircraft land themselves.");
    }
    aircraft.readBack(turnsRight(aircraft.heading, bearing) ? Phrase::right_turn : Phrase::left_turn);
}

} // namespace orvane
