#pragma once

#include "aircraft/Fleet.h"
#include "aircraft/display/AircraftView.h"
#include "general/Clouds.h"
#include "platform/Platform.h"

#include <optional>

namespace orvane {

// The airport seen from above and all that moves over it, laid into the hub's display among the bar, the radars and
// the overlays. Only the picture takes the pointer: a press on an aircraft reaches whatever lies beneath it.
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
    // A press or a release on the picture.
    void listen(const std::function<void(Point)>& press, const std::function<void(Point)>& release);

    // High is third from the top of the hub's display, beneath the two topmost children, and never over an overlay in
    // the foreground; low is just above the markers. The border mask then goes back on top.
    void setAircraftIndex(const Aircraft& aircraft, Depth depth);
    void borderMaskToTop() { borderMask->bringToFront(); }
    // Brings a child of the hub to the top of its display, but beneath every overlay open over it.
    void bringToTop(Node& node);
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
    // The place among the hub's other children of the lowest open overlay of that kind, or none.
    template <class Kind>
    [[nodiscard]] std::optional<std::size_t> lowest(const Node& moving) const;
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
