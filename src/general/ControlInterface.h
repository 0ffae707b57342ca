#pragma once

#include "platform/base/Geometry.h"

namespace orvane {

class Aircraft;
class Game;

// Reads the pointer on the playfield: a click on an aircraft opens its panel, a drag from one in the air vectors it.
class ControlInterface {
public:
    explicit ControlInterface(Game& game);

    // What a click on that aircraft does, wherever it is.
    void select(Aircraft& aircraft);
    // Ends the gesture on an aircraft that has left play.
    void letGo(const Aircraft& aircraft);

private:
    enum class Gesture { click, clickOrDrag, drag };

    void press(Aircraft* aircraft);
    void move(Point pointer);
    void release(Point pointer);
    void giveVector(Aircraft& aircraft, Point pointer);
    Aircraft* aircraftAt(Point pointer);

    Game& game;
    Aircraft* activePlane = nullptr; // from a press on it to the release
    Gesture gesture = Gesture::click;
};

} // namespace orvane
