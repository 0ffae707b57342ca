#include "screens/AchievementPopup.h"

#include "popups/Widgets.h"

#include <algorithm>

namespace orvane {

// The bottom of the screen's title and its count of awards.
constexpr double titleBottom = 64;

AchievementPopup::AchievementPopup(Art& art, const AwardNote& note, std::function<void()> close)
    : Clip(art, "AchievementPopup") {
    // Some tiles lie just under the title; their notes open lower, where the title stays readable.
    position = {note.at.x, std::max(note.at.y, titleBottom - bounds().top)};
    text("note1").set(note.title);
    text("note2").set(note.text);
    part("emblem").add<Clip>(art, note.emblem);
    part("button1").onClick = std::move(close);
    keepDraggableInSight(*this);
}

} // namespace orvane
