#pragma once

#include "screens/Screen.h"

namespace orvane {

// The switches for sound, tags, clouds and full screen. Each acts at once.
class Settings : public Screen {
public:
    explicit Settings(Game& game);
};

} // namespace orvane
