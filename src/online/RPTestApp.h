#pragma once

#include "online/Sites.h"

namespace orvane {

// Remembers the level's latest achievement, and opens the pages that show off an achievement or a score.
class RPTestApp {
public:
    static constexpr std::string_view efficiency90 = "achievement-90percent_efficiency";
    static constexpr std::string_view efficiency100 = "achievement-100percent_efficiency";
    static constexpr std::string_view time_trial_completed = "achievement-time_trial_completed";

    explicit RPTestApp(Sites& sites) : sites(sites) {}

    void clickHandler_earnedAchievment(const std::string& id) { open("achievement.php?file=" + id); }
    void clickHandler_earnedScore(int score) { open("score.php?score=" + std::to_string(score)); }
    void clickHandler_earnedScoreTT(int score) { open("TTscore.php?score=" + std::to_string(score)); }

    std::string achievement; // empty while the level has none

private:
    void open(const std::string& page) { sites.openSharePage("/assets/facebook/orvane/desktopAppIndex_" + page); }

    Sites& sites;
};

} // namespace orvane
