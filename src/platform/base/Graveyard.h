#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace orvane {

// Keeps what was removed during an event or a frame alive until that is over, so that anything may be dropped
// inside its own handler.
class Graveyard {
public:
    template <class T>
    void bury(std::unique_ptr<T> object) {
        if (object)
            dead.emplace_back(std::move(object));
    }

    // Called between events, never from inside one.
    void clear() {
        while (!dead.empty())
            std::exchange(dead, {}).clear();
    }

private:
    std::vector<std::shared_ptr<void>> dead;
};

} // namespace orvane
