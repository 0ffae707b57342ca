#pragma once

#include "levels/ChoosePath.h"
#include "platform/display/Node.h"

namespace orvane {

// Takes a level from its set-up, through the choice of a mode, to its result.
class Levels {
public:
    explicit Levels(Game& game);

    // The airport with nothing on it and no question asked.
    void openAirport(const Airport& airport);
    void newLevel(const Airport& airport);
    void begin(const ModeChoice& choice);

    // The three ends. Only the first to come counts.
    void countdownTimerComplete();
    void levelOverAfterCrash();
    void movedOneHundred();
    // Saves the level's results because the player is leaving in the middle of it.
    void abandon();
    void closeLevel();

    [[nodiscard]] bool modeChosen() const { return choosePath.aircraftTimer.isSet(); }
    [[nodiscard]] bool isOver() const { return stage == Stage::over; }
    [[nodiscard]] bool popupShown() const { return levelPopup != nullptr; }
    void setPopupVisible(bool visible);

    ChoosePath choosePath;

private:
    enum class Stage { closed, open, over };

    void levelOver(bool success);
    void saveResults();
    void removeLevelPopup();
    void removeClock();

    Game& game;
    Node* clock = nullptr;
    Node* levelPopup = nullptr;
    Stage stage = Stage::closed;
};

} // namespace orvane
