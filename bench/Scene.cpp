#include "Scene.h"

#include "aircraft/AircraftType.h"
#include "driver/Session.h"

namespace orvane {

void fillTheSky(Game& game, int count, bool ignoringEachOther) {
    for (Aircraft* aircraft : game.fleet.inPlay())
        if (aircraft->onGround())
            aircraft->recycle();
    Random& random = game.platform.random;
    for (auto flying = static_cast<int>(game.fleet.inPlay().size()); flying < count && game.fleet.firstFree();
         ++flying) {
        Aircraft& aircraft =
            releaseArrival(game, random.pick(game.airfield().entries).route->name, random.pick(aircraftTypes()).key);
        aircraft.pos = {random.unit() * 1080, random.unit() * 670};
        aircraft.taxiAnyway = ignoringEachOther;
    }
}

void setUp(Game& game, const Scene& scene, const RunFrames& frames) {
    if (scene.aircraft < 0)
        return;
    openSandbox(game, "KLAS");
    frames(900); // for the clouds to come in
    fillTheSky(game, scene.paused ? scene.aircraft - 1 : scene.aircraft, true);
    if (scene.paused) {
        game.airfield().parked.front().park(*game.fleet.firstFree(), aircraftTypes().front());
        game.showAircraft();
    }
    frames(24);
    game.playfield.clouds.visible = scene.clouds;
    if (scene.panel)
        game.controlInterface.select(game.fleet.planeArray[0]);
    if (scene.paused)
        game.pause();
    game.platform.graveyard.clear();
}

} // namespace orvane
