#pragma once

#include "platform/display/Node.h"

namespace orvane {

class Game;
class Screen;

// Shows one front-end screen at a time: each takes the place of the one before.
class Screens {
public:
    explicit Screens(Game& game) : game(game) {}

    void addIntro();
    void addMenu();
    void addSettings();
    void addHelp();
    void addTrophyCase();
    void addAchievements();
    void loadInstructions(int page = 1);
    void loadHighScore();
    void removeAll();

    // Null during a level, and while the score board shows.
    [[nodiscard]] Screen* current() const { return shown; }
    [[nodiscard]] bool menuShown() const;

private:
    template <class T, class... Args>
    void show(Args... args);

    Game& game;
    Screen* shown = nullptr;
    Node* board = nullptr;
};

} // namespace orvane
