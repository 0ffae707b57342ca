#pragma once

#include "aircraft/Tools.h"
#include "platform/display/Clip.h"

namespace orvane {

// Shows a copy of Button_small or Button_large with its label, and the key that does the same if there is one.
// Without an action it is drawn flat, as a thing that can't be pressed.
inline void setButton(Clip& button, std::string_view label, std::function<void()> action, std::string_view key = {}) {
    enum Look { plain = 1, withKey, inert };
    const Look look = key.empty() ? plain : withKey;
    button.visible = true;
    button.gotoAndStop(action ? look : inert);
    button.text("text").set(std::string(label));
    button.text("key").set(std::string(key));
    button.handCursor = action != nullptr;
    button.onClick = action ? std::move(action) : [] {};
}

// Lets the player drag a window that is placed by its centre, but no further than leaves its buttons within reach.
inline void keepDraggableInSight(Node& window) {
    const Box size = window.bounds();
    window.makeDraggable(Box{-size.left, -size.top, playfield.right - size.right, playfield.bottom - size.bottom});
}

} // namespace orvane
