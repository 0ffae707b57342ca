#pragma once

#include "platform/display/Clip.h"

namespace orvane {

class Game;

// The three windows that talk to the player: the speech bubble, the note and the quit question.
class Messages {
public:
    explicit Messages(Game& game) : game(game) {}

    // A message that comes while the bubble shows another is dropped.
    void openPopup(std::string_view message);
    void closePopup();

    // Both pause the game until they are answered.
    void addOkayPopup(std::string_view title, std::string_view body);
    void openAlert_quit();
    // While either is open, nothing else may resume the game.
    [[nodiscard]] bool holdsPause() const { return okayPopup != nullptr || alert_quit != nullptr; }

    void closeAll();

private:
    void closeAlert_quit();
    void quit();
    Clip& open(std::string_view drawing);

    Game& game;
    Clip* popup = nullptr;
    Clip* okayPopup = nullptr;
    Clip* alert_quit = nullptr;
};

} // namespace orvane
