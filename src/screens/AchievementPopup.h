#pragma once

#include "platform/display/Clip.h"
#include "progress/AwardNote.h"

namespace orvane {

// The note that explains one award. It can be dragged about, but not out of sight.
class AchievementPopup : public Clip {
public:
    AchievementPopup(Art& art, const AwardNote& note, std::function<void()> close);
};

} // namespace orvane
