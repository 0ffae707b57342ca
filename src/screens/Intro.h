#pragma once

#include "screens/Screen.h"

namespace orvane {

// The title screen.
class Intro : public Screen {
public:
    explicit Intro(Game& game);
};

} // namespace orvane
