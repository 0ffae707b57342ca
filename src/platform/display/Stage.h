#pragma once

#include "platform/display/Node.h"

namespace orvane {

// The root of the display tree, where the pointer, the keys and the frames come in. The back end stretches it over
// the whole window.
class Stage : public Node {
public:
    [[nodiscard]] Point pointer() const;

    // Wherever the pointer is, after the nodes under it have heard. The stage's own `onFrame` runs before all others.
    std::function<void(Point)> onPointerMove;
    std::function<void(Point)> onPointerRelease;
    // Letters and digits by their capital ASCII code, the keypad's 0 to 9 as 96 to 105, Enter 13, Escape 27.
    std::function<void(int keyCode)> onKey;
};

} // namespace orvane
