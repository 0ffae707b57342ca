#pragma once

#include "platform/Platform.h"

#include <memory>
#include <string>

namespace orvane {

class StandIn;

enum class Page { home, credits, version, contact, storage };

// The game's four addresses on the web. For one that is not set it starts a server of its own, when first needed.
class Sites {
public:
    struct Addresses {
        std::string scoreServer;
        std::string shareServer;
        std::string makerSite;
        std::string storagePage;
    };

    explicit Sites(Platform& platform);
    ~Sites();

    void open(Page page);
    void openSharePage(const std::string& pathAndQuery);
    std::string scoreServer() { return resolve(addresses.scoreServer); }

    // As the build has set them.
    Addresses addresses;

private:
    std::string resolve(const std::string& address, const std::string& pathOnStandIn = {});

    System& system;
    std::unique_ptr<StandIn> standIn;
};

} // namespace orvane
