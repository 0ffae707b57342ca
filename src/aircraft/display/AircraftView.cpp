/*
 * Draws one aircraft by copying its state into child clips at each refresh. A change of flight
 * makes refresh() rebuild tag, shadow and picture through dress(); otherwise the show functions
 * only move, hide or update them. The needle, loading bar and explosion exist only while the
 * aircraft's state calls for them, with a null pointer for an absent part.
 */
#include "aircraft/display/AircraftView.h"

#include "aircraft/Tools.h"

#include <utility>

namespace orvane {
namespace {

constexpr double shadowOffset = 0.11; // per unit of altitude, down and to the right
constexpr int readyLoopStart = 320;
constexpr int readyLoopEnd = 337;
constexpr Point fillingBarOffset{-13, -13};
constexpr Point readyBarOffset{12, -13};
constexpr int explosionEnd = 120;

Point barPosition(const Aircraft& aircraft, Point offset) {
    return nearest(aircraft.body.position) + offset;
}

} // namespace

AircraftView::AircraftView(Art& art, Aircraft& aircraft) : art(art), aircraft(aircraft) {
    takesPointer = false;
}

void AircraftView::refresh(Point pointer, bool datatagVisible) {
    // Zero stands for no flight, so an active aircraft needs another number, or dress() is skipped
    // and body stays null. Going from 12 to 15 rebuilds the parts, from 12 to 0 just clears them.
    const int flight = aircraft.active ? aircraft.flightNumber : 0;
    if (std::exchange(flightShown, flight) != flight)
        dress();
    if (!aircraft.active)
        return;
    showBody();
    showDatatag(datatagVisible);
    showLoadingBar();
    showExplosion();
    keep(vectorNeedle, aircraft.needlePresent, "VectorNeedle");
    if (vectorNeedle) {
        vectorNeedle->position = aircraft.body.position;
        vectorNeedle->rotation = directPoint(aircraft.pos, pointer);
    }
}

void AircraftView::dress() {
    removeChildren();
    // keep() reads a null pointer as an absent part, so none of these may outlive the children
    // just removed.
    shadow = body = datatag = vectorNeedle = loadingBar = explosion = nullptr;
    if (!aircraft.active)
        return;
    // The tag comes first, since the aircraft's typing lays its shadow and picture over all it had.
    datatag = &add<Clip>(art, "Datatag");
    runway = &datatag->text("text");
    shadow = &add<Clip>(art, "TestAircraft_Shadow2");
    shadow->gotoAndStop(aircraft.type->shadowFrame);
    body = &add<Clip>(art, aircraft.type->picture);
}

bool AircraftView::keep(Clip*& part, bool wanted, std::string_view drawing) {
    if (wanted == (part != nullptr))
        return false;
    if (wanted)
        part = &add<Clip>(art, drawing);
    else
        std::exchange(part, nullptr)->remove();
    return wanted;
}

void AircraftView::showBody() {
    const Body& pose = aircraft.body;
    body->visible = shadow->visible = !aircraft.exploding;
    body->position = pose.position;
    body->rotation = shadow->rotation = pose.rotation;
    body->scaleX = pose.mirrored ? -1 : 1;
    if (body->frame() != pose.bankFrame)
        body->gotoAndStop(pose.bankFrame);
    shadow->position = pose.position + Point{1, 1} * (aircraft.altitude * shadowOffset);
}

void AircraftView::showDatatag(bool datatagVisible) {
    const bool approaching =
        aircraft.flightPhase == FlightPhase::inbound || aircraft.flightPhase == FlightPhase::final_approach;
    datatag->visible = approaching && datatagVisible && aircraft.datatag.lit();
    if (!datatag->visible)
        return;
    datatag->position = aircraft.datatag.position;
    datatag->scaleX = datatag->scaleY = aircraft.datatag.enlarged ? 2 : 1;
    // With "RUNWAY 25R" active and "25R" on the tag nothing is set.
    if (runway->get() != designator(aircraft.activeRunway))
        runway->set(std::string(designator(aircraft.activeRunway)));
}

void AircraftView::showLoadingBar() {
    // The rest runs only when the bar is added, so later refreshes don't start its animation over.
    if (!keep(loadingBar, aircraft.loadingBar != LoadingBar::none, "LoadingBar"))
        return;
    const bool filling = aircraft.loadingBar == LoadingBar::filling;
    loadingBar->position = barPosition(aircraft, filling ? fillingBarOffset : readyBarOffset);
    // A filling bar plays from frame 1 and at 319 moves to the ready offset; frames 320 to 337
    // then repeat. A bar added as ready starts at 320.
    loadingBar->atFrame(readyLoopStart - 1, [this] {
        loadingBar->position = barPosition(aircraft, readyBarOffset);
        loadingBar->jump();
    });
    loadingBar->atFrame(readyLoopEnd, [this] { loadingBar->gotoAndPlay(readyLoopStart); });
    loadingBar->gotoAndPlay(filling ? 1 : readyLoopStart);
}

void AircraftView::showExplosion() {
    // The heading is taken once, as the explosion is added, while its position follows the
    // aircraft at each refresh.
    if (keep(explosion, aircraft.exploding, "Explosion")) {
        explosion->rotation = aircraft.heading;
        explosion->atFrame(explosionEnd, [this] { aircraft.explosionComplete(); });
        explosion->play();
    }
    if (explosion)
        explosion->position = aircraft.body.position;
}

} // namespace orvane
