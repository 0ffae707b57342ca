#pragma once

namespace orvane {

class Game;

enum class Switch { music, sound, voice, clouds, datatags };

// The player's five settings. Each takes effect and is saved as soon as it is flipped.
class Switches {
public:
    explicit Switches(Game& game);

    [[nodiscard]] bool isOn(Switch which) const;
    void toggle(Switch which);

private:
    [[nodiscard]] bool& value(Switch which) const;

    Game& game;
};

} // namespace orvane
