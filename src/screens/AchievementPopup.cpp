#include "screens/AchievementPopup.h"

#include "platform/display/Stage.h"

namespace orvane {

AchievementPopup::AchievementPopup(Platform& platform, const AwardNote& note, std::function<void()> close)
    : Clip(platform.art, "AchievementPopup") {
    position = note.at;
    text("note1").set(note.title);
    text("note2").set(note.text);
    part("emblem").add<Clip>(platform.art, note.emblem);
    part("button1").onClick = std::move(close);

    const Box own = bounds();
    const Point stage = platform.stage.size;
    makeDraggable(Box{-own.left, -own.top, stage.x - own.right, stage.y - own.bottom});
}

} // namespace orvane
