#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orvane {

struct SitePage {
    std::string path;
    std::string html;
};

// Home, credits, version, contact and storage.
std::vector<SitePage> sitePages();

std::string achievementPage(const std::string& shareId);
std::string scorePage(std::int64_t score);
std::string timeTrialPage(std::int64_t movements);

} // namespace orvane
