#pragma once

#include "aircraft/Aircraft.h"
#include "platform/display/Clip.h"

namespace orvane {

// Shows one aircraft of the fleet: its tag beneath its shadow and picture, then its needle, loading bar and explosion
// as they come. It takes no pointer, so a press on it reaches whatever lies beneath.
class AircraftView : public Node {
public:
    AircraftView(Art& art, Aircraft& aircraft);

    void refresh(Point pointer, bool datatagVisible);

private:
    void dress();
    void showBody();
    void showDatatag(bool datatagVisible);
    void showLoadingBar();
    void showExplosion();
    // Adds or removes a part that comes and goes. True if it has just been added.
    bool keep(Clip*& part, bool wanted, std::string_view drawing);

    Art& art;
    Aircraft& aircraft;
    int flightShown = 0;
    Clip* shadow = nullptr;
    Clip* body = nullptr;
    Clip* datatag = nullptr;
    TextField* runway = nullptr; // of the tag
    Clip* vectorNeedle = nullptr;
    Clip* loadingBar = nullptr;
    Clip* explosion = nullptr;
};

} // namespace orvane
