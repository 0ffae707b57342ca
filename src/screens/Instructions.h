#pragma once

#include "screens/Screen.h"

namespace orvane {

// One page of the tutorial, counted from 1. The last leads to the menu.
class Instructions : public Screen {
public:
    Instructions(Game& game, int page);
};

} // namespace orvane
