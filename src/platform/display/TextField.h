#pragma once

#include "platform/display/Node.h"

#include <cstdint>

namespace orvane {

// Plain UTF-8 text in the font, width and alignment that its drawing gives it. What does not fit is cut with "…".
class TextField : public Node {
public:
    void set(std::string text);
    [[nodiscard]] const std::string& get() const;
    void setColour(std::uint32_t rgb);

    [[nodiscard]] int lineCount() const;
    // False if the text had to be cut.
    [[nodiscard]] bool fits() const;

    // Gives the field the keyboard and a caret.
    void makeEditable(int maxCharacters);
    std::function<void()> onEnter;
};

} // namespace orvane
