/*
 * Turns a page or a share request into a full address and has the system open it. An address that
 * is set is used as it stands; otherwise the local server is started and its address taken.
 */
#include "online/Sites.h"

#include "ScoreTable.h"
#include "StandIn.h"
#include "platform/services/System.h"

#include <array>
#include <iostream>

namespace orvane {

Sites::Sites(Platform& platform)
    : addresses{ORVANE_SCORE_SERVER, ORVANE_SHARE_SERVER, ORVANE_MAKER_SITE, ORVANE_STORAGE_PAGE},
      system(platform.system) {}

// Defined here because the unique_ptr needs the complete StandIn to destroy it.
Sites::~Sites() = default;

void Sites::open(Page page) {
    // In the order of Page.
    constexpr std::array paths{"/", "/zq5/credits.html", "/zq5/versionInfo.html", "/contact.html"};
    // Storage has an address of its own and no entry in `paths`, so it must be handled before the
    // lookup.
    system.openUrl(page == Page::storage ? resolve(addresses.storagePage, "/storage.html")
                                         : resolve(addresses.makerSite) + paths.at(static_cast<std::size_t>(page)));
}

void Sites::openSharePage(const std::string& pathAndQuery) {
    system.openUrl(resolve(addresses.shareServer) + pathAndQuery);
}

std::string Sites::resolve(const std::string& address, const std::string& pathOnStandIn) {
    if (!address.empty())
        return address;
    try {
        const std::filesystem::path data = system.dataDirectory();
        if (!standIn && !data.empty())
            ScoreTable::startAfreshIfDamaged(data / "scores.sqlite");
        // After a failed start standIn is still null, so the next request tries again. Without a
        // data directory the scores live in memory only.
        if (!standIn)
            standIn = std::make_unique<StandIn>("127.0.0.1", 0, data.empty() ? ":memory:" : data / "scores.sqlite");
    } catch (const std::runtime_error& fault) {
        std::cerr << "Orvane: " << fault.what() << '\n';
    }
    // Nothing answers on port 0, so without a server the request fails like any other.
    return "http://127.0.0.1:" + std::to_string(standIn ? standIn->port() : 0) + pathOnStandIn;
}

} // namespace orvane
