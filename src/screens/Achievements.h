#pragma once

#include "progress/AwardNote.h"
#include "screens/Screen.h"

namespace orvane {

// Every rank and award, lit if it is earned. A press on one opens a note that says what it takes.
class Achievements : public Screen {
public:
    explicit Achievements(Game& game);

private:
    void showAward(std::string_view icon, bool earned, AwardNote note);
    void openPopup(const AwardNote& note);
    void destroyPopup();

    Node* achievementPopup = nullptr;
};

} // namespace orvane
