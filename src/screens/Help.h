#pragma once

#include "screens/Screen.h"

namespace orvane {

// The keys, the mouse, and where to turn when something is wrong.
class Help : public Screen {
public:
    explicit Help(Game& game);
};

} // namespace orvane
