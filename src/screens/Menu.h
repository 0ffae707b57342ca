#pragma once

#include "screens/Screen.h"

namespace orvane {

// The choice of airport, and the way to the other screens.
class Menu : public Screen {
public:
    explicit Menu(Game& game);
};

} // namespace orvane
