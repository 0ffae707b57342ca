#pragma once

namespace orvane {

class Aircraft;
class Game;

// Keeps the three figures of a shift: score, movements and efficiency.
class Scoring {
public:
    explicit Scoring(Game& game) : game(game) {}

    void adjustScore(const Aircraft& aircraft, int points);
    void planeMoved();
    void delay();
    void changeEfficiency(double points);
    void reset();

    // In two of the modes the score is the number of movements.
    [[nodiscard]] bool countsMovements() const;

private:
    Game& game;
};

} // namespace orvane
