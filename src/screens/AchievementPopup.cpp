/*
 * Fills a note's drawing from its data and gives the button the caller's close action, leaving
 * removal of the popup to its owner.
 */
#include "screens/AchievementPopup.h"

#include "popups/Widgets.h"

namespace orvane {

AchievementPopup::AchievementPopup(Art& art, const AwardNote& note, std::function<void()> close)
    : Clip(art, "AchievementPopup") {
    position = note.at;
    text("note1").set(note.title);
    text("note2").set(note.text);
    part("emblem").add<Clip>(art, note.emblem);
    part("button1").onClick = std::move(close);
    keepDraggableInSight(*this);
}

} // namespace orvane
