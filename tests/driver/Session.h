#pragma once

#include "general/Orvane.h"
#include "platform/headless/Headless.h"

namespace orvane {

// That airport with nothing on it and no arrivals of its own, on whichever back end the game runs.
void openSandbox(Game& game, std::string_view icao);
// Releases an arrival through the spawner, on its first entry for that route.
Aircraft& releaseArrival(Game& game, std::string_view route, std::string_view type);

// The real game on the headless platform, with the means to play it. What can't be done is thrown as an error.
class Session {
public:
    explicit Session(std::uint64_t seed = 1, const std::filesystem::path& data = {}, bool phone = false);

    void frames(int count);
    void clickAt(Point at);
    // The topmost control of that name or label.
    void click(std::string_view what);
    void select(int slot);

    // That airport with nothing on it and no arrivals of its own.
    void sandbox(std::string_view icao);
    Aircraft& arrive(std::string_view route, std::string_view type);

    std::vector<std::string> texts();
    bool shows(std::string_view text);
    bool offers(std::string_view control);

    Headless host;
    Orvane& orvane;
    Game& game;
    bool autopilot = false;
};

} // namespace orvane
