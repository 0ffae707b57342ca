#pragma once

#include "aircraft/Fleet.h"
#include "aircraft/display/AircraftView.h"
#include "general/Clouds.h"
#include "platform/Platform.h"

namespace orvane {

// The airport seen from above and all that moves over it. Only its picture takes the pointer.
class Playfield : public Node {
public:
    Playfield(Platform& platform, Fleet& fleet);

    void updateBackground(const Airport& airport);
    void showAircraft(bool datatagVisible);
    void setAircraftIndex(const Aircraft& aircraft, Depth depth);

    void showRunwayArrow(const Path::LandingRun& run);
    void hideRunwayArrow();
    // There is one floater, so only the latest value shows.
    void floatScore(const Aircraft& aircraft, int value);
    [[nodiscard]] const TextField& floatedScore() const { return *floatedText; }
    // What the floater covers now, in playfield units.
    [[nodiscard]] Box floatedBox() const;

    Node& bg;
    Node& markers;
    Node& traffic;
    Clouds& clouds;

private:
    void parkFloater();

    Platform& platform;
    Clip& runway1arrow;
    Clip& scoreFloater;
    TextField* floatedText;
    std::vector<AircraftView*> views;
};

} // namespace orvane
