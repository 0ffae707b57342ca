#pragma once

#include "aircraft/Fleet.h"
#include "aircraft/display/AircraftView.h"
#include "general/Clouds.h"
#include "platform/Platform.h"

namespace orvane {

// The airport seen from above and all that moves over it, laid into the hub's display among the bar, the radars and
// the windows. Only the picture and the aircraft take the pointer, and both hand it to the same handlers.
class Playfield {
public:
    // Lays the picture, the markers, the 40 aircraft in slot order and the clouds on top of the hub's display.
    Playfield(Platform& platform, Fleet& fleet, Node& hub);
    void addRunwayArrow();
    // These two come last of all that the hub lays at its start.
    void addScoreFloater();
    void addBorderMask();

    void updateBackground(const Airport& airport);
    void showAircraft(bool datatagVisible);
    // A press or a release on the picture, or on an aircraft wherever it lies.
    void listen(const std::function<void(Point)>& press, const std::function<void(Point)>& release);

    // High is third from the top of the hub's display, beneath the two topmost children, but beneath every window
    // that is open; low is just above the markers. The border mask then goes back on top.
    void setAircraftIndex(const Aircraft& aircraft, Depth depth);
    void borderMaskToTop() { borderMask->bringToFront(); }
    [[nodiscard]] const std::vector<AircraftView*>& aircraftViews() const { return views; }

    void showRunwayArrow(const Path::LandingRun& run);
    void hideRunwayArrow();
    // There is one floater, so only the latest value shows.
    void floatScore(const Aircraft& aircraft, int value);
    [[nodiscard]] const TextField& floatedScore() const { return *floatedText; }
    // What the floater covers now, in playfield units.
    [[nodiscard]] Box floatedBox() const;

    // In the order they lie, the aircraft between the markers and the clouds.
    Node& bg;
    Node& markers;

private:
    std::vector<AircraftView*> views;

public:
    Clouds& clouds;

private:
    [[nodiscard]] std::size_t highDepth(const AircraftView& view) const;
    void parkFloater();

    Platform& platform;
    Node& hub;
    Clip* runway1arrow = nullptr;
    Clip* scoreFloater = nullptr;
    TextField* floatedText = nullptr;
    Clip* borderMask = nullptr;
};

} // namespace orvane
