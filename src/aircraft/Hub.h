#pragma once

#include "sounds/Phrase.h"

#include <string_view>

namespace orvane {

class Aircraft;

// Whether an aircraft is drawn above all the others or beneath them.
enum class Depth { high, low };

// What aircraft and their routes need of the game around them.
class Hub {
public:
    virtual ~Hub() = default;

    // Pays for a movement, or with negative points fines the player.
    virtual void adjustScore(Aircraft& aircraft, int points) = 0;
    virtual void planeMoved() = 0;
    // One aircraft has stood still for one update tick.
    virtual void delay() = 0;
    virtual void loseEfficiency(double points) = 0;

    virtual void checkForClosure(Aircraft& aircraft) = 0;
    virtual void checkForNoiseAbatement(Aircraft& aircraft) = 0;
    [[nodiscard]] virtual bool takeoffsDisabled() const = 0;

    virtual void crashBegan() = 0;
    virtual void crashEnded() = 0;
    virtual void leftPlay(Aircraft& aircraft) = 0;

    // Rebuilds the open panel, if it is this aircraft's.
    virtual void refreshPanel(Aircraft& aircraft) = 0;
    virtual void hideRunwayArrow() = 0;
    virtual void setAircraftIndex(Aircraft& aircraft, Depth depth) = 0;

    virtual void readBack(const Aircraft& aircraft, Phrase phrase, std::string_view runway) = 0;
    // False if effects are switched off.
    virtual bool playEffect(std::string_view clip) = 0;
};

// For using a closed runway, or for letting an arrival stray off the screen.
constexpr int penaltyPoints = -1000;

} // namespace orvane
