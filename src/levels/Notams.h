#pragma once

#include "airports/Script.h"
#include "levels/Restriction.h"

namespace orvane {

class Aircraft;
class Game;

// Plays an airport's script of closures, noise abatement and ground stop, and fines those who ignore it.
class Notams {
public:
    // The counts of movements at which things happen.
    static constexpr int closeRunway = 27;
    static constexpr int groundStopCancelled = 35;
    static constexpr int openRunway = 47;
    static constexpr int noiseAbatement = 65;
    static constexpr int noiseAbatementCancelled = 90;
    static constexpr int warningLead = 2;

    explicit Notams(Game& game);

    // Takes the step, if any, that belongs to this count of movements.
    void play(int planesMoved);
    void reset();

    // The closure that is in force, or null.
    [[nodiscard]] const Script::Closure* closure() const;
    [[nodiscard]] bool takeoffsDisabled() const { return groundStop; }
    void checkForClosure(const Aircraft& aircraft);
    void checkForNoiseAbatement(const Aircraft& aircraft);

private:
    void playClosure(const Script::Closure& script, int planesMoved);
    void playNoiseAbatement(const Script::NoiseAbatement& script, int planesMoved);
    void playGroundStop(int planesMoved);
    void divert(const Script::Closure& script);
    void fine(const Aircraft& aircraft, const std::string& what);
    void say(const std::string& message);

    Game& game;
    Restriction closed;
    Restriction quiet;
    bool groundStop = false;
};

} // namespace orvane
