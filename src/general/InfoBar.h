#pragma once

#include "platform/display/Clip.h"

namespace orvane {

class Game;

// The strip along the bottom: the figures of the shift, the pause and menu buttons and the three sound switches.
class InfoBar : public Clip {
public:
    explicit InfoBar(Game& game);

    // Shows the figures as they stand.
    void refresh();
    void refreshEfficiency();
    void refreshButtons();
    // Counts the shown score towards the real one, a step on every frame.
    void updateScore();
    void resetScore() { unincrementedScore = 0; }

    void closeSettingsSlider() { slideSettings(false); }

private:
    void slideSettings(bool open);
    void togglePause();
    void openMenu();
    void show(std::string_view field, std::string words);

    Game& game;
    TextField& scoreField;
    int unincrementedScore = 0;
};

} // namespace orvane
