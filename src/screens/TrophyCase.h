#pragma once

#include "screens/Screen.h"

namespace orvane {

struct Airport;

// The player's rank, total movements and best results at every airport.
class TrophyCase : public Screen {
public:
    explicit TrophyCase(Game& game);

private:
    void showBests(const Airport& airport);
};

} // namespace orvane
