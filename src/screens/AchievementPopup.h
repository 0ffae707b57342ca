#pragma once

#include "platform/Platform.h"
#include "platform/display/Clip.h"
#include "progress/AwardNote.h"

namespace orvane {

// The note that explains one award. It can be dragged about, but not out of sight.
class AchievementPopup : public Clip {
public:
    AchievementPopup(Platform& platform, const AwardNote& note, std::function<void()> close);
};

} // namespace orvane
