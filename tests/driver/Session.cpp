/*
 * Plays the game by hand: frames are stepped on request, and clicks go to the stage at a point
 * where the wanted control can be reached. Controls are looked up afresh on each call, by name or
 * label, so none is held on to while panels come and go. `openSandbox` and `releaseArrival` need
 * only a `Game` and work without a `Session`.
 */
#include "driver/Session.h"

#include "aircraft/Tools.h"
#include "driver/Autopilot.h"

#include <algorithm>

namespace orvane {
namespace {

// The phone setting has to be in place before the game is constructed on the stage.
Orvane& start(Headless& host, bool phone) {
    host.phone = phone;
    return host.stage.add<Orvane>(host.platform);
}

std::optional<Stage::Control> findControl(Stage& stage, std::string_view what) {
    const auto controls = stage.controls();
    // Searches from the back, so that of several matches the last one listed wins.
    const auto found = std::find_if(controls.rbegin(), controls.rend(), [what](const Stage::Control& control) {
        return control.name == what || control.label == what;
    });
    return found == controls.rend() ? std::nullopt : std::optional(*found);
}

} // namespace

void openSandbox(Game& game, std::string_view icao) {
    const Airport* airport = findAirport(icao);
    if (!airport)
        throw std::runtime_error("there is no airport " + std::string(icao));
    game.cleanUp();
    game.screens.removeAll();
    game.levels.openAirport(*airport);
    game.platform.graveyard.clear();
}

Aircraft& releaseArrival(Game& game, std::string_view route, std::string_view type) {
    const auto& entries = game.airfield().entries;
    const auto entry = std::ranges::find(entries, route, [](const Entry& e) { return e.route->name; });
    if (entry == entries.end())
        throw std::runtime_error("this airport has no entry for " + std::string(route));
    if (!findAircraftType(type))
        throw std::runtime_error("there is no type " + std::string(type));
    Aircraft* aircraft = game.levels.choosePath.arrival(*entry, *findAircraftType(type));
    if (!aircraft)
        throw std::runtime_error("all aircraft are in use");
    return *aircraft;
}

// `host`, `orvane` and `game` are built in the order of their declaration, and each needs the one
// before it.
Session::Session(std::uint64_t seed, const std::filesystem::path& data, bool phone)
    : host({playfield.width(), playfield.height()}, seed, data), orvane(start(host, phone)), game(orvane.game) {}

void Session::frames(int count) {
    for (; count > 0; --count) {
        // Frames are run singly so that the autopilot gets its turn on every fourth one, however
        // large `count` is.
        host.frames(1);
        if (autopilot && orvane.frameCount % 4 == 0)
            giveClearances(*this);
    }
}

void Session::clickAt(Point at) {
    host.stage.press(at);
    host.stage.release(at);
}

void Session::click(std::string_view what) {
    const auto control = findControl(host.stage, what);
    // A control that exists but has no reachable point is reported as covered, not as missing.
    if (!control || !control->reachableAt)
        throw std::runtime_error((control ? "something covers " : "no control is named ") + std::string(what));
    clickAt(*control->reachableAt);
}

void Session::select(int slot) {
    // The bounds are checked before the array is read, since the slot may come straight from a
    // command.
    if (slot < 0 || slot >= Fleet::numPlanes || !game.fleet.planeArray[slot].active)
        throw std::runtime_error("there is no aircraft in slot " + std::to_string(slot));
    game.controlInterface.select(game.fleet.planeArray[slot]);
    host.graveyard.clear();
}

void Session::sandbox(std::string_view icao) {
    openSandbox(game, icao);
}

Aircraft& Session::arrive(std::string_view route, std::string_view type) {
    return releaseArrival(game, route, type);
}

std::vector<std::string> Session::texts() {
    std::vector<std::string> shown;
    for (const TextField* field : host.stage.texts())
        shown.push_back(field->get());
    return shown;
}

bool Session::shows(std::string_view text) {
    return std::ranges::count(texts(), text) > 0;
}

bool Session::offers(std::string_view control) {
    return findControl(host.stage, control).has_value();
}

} // namespace orvane
