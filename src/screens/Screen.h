#pragma once

#include "platform/display/Clip.h"

namespace orvane {

class Game;

// A drawing of the front end that fills the stage. It lives only while it is shown.
class Screen : public Clip {
protected:
    Screen(Game& game, std::string_view drawing);

    void on(std::string_view control, std::function<void()> action);
    // The full-screen toggle and the exit button.
    void wireWindowControls();
    void toggleFullScreen();
    // For a clip whose first frame means on and whose second means off. It follows `isOn` from now on.
    void mirror(std::string_view clip, std::function<bool()> isOn);

    Game& game;

private:
    struct Mirror {
        Clip& clip;
        std::function<bool()> isOn;
    };

    void refreshMirrors();

    std::vector<Mirror> mirrors;
};

} // namespace orvane
