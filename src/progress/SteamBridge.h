#pragma once

#include "progress/Award.h"

#include <functional>

namespace orvane {

class Store;

// The achievement recorder. It saves awards as they are won and never takes one back.
class SteamBridge {
public:
    explicit SteamBridge(Store& store) : store(store) {}

    // Records every award that `won` picks, and flushes the store if one of them is new.
    void record(const std::function<bool(const Award&)>& won);
    // Records the awards of that feat whose goal has been reached.
    void recordUpTo(Feat feat, int reached);

    [[nodiscard]] bool holds(const Award& award) const;

private:
    Store& store;
};

} // namespace orvane
