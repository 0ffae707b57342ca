#pragma once

#include "platform/display/Node.h"

#include <cstdint>

namespace orvane {

// Plain UTF-8 text in the font, width and alignment that its drawing gives it. What does not fit is cut with "…".
class TextField : public Node {
public:
    TextField(Engraver& engraver, Picture::Text content) : engraver(engraver), content(std::move(content)) {}

    void set(std::string text);
    [[nodiscard]] const std::string& get() const { return content.text; }
    void setColour(std::uint32_t rgb);
    [[nodiscard]] std::uint32_t colour() const { return content.style.colour; }

    [[nodiscard]] int lineCount() const;
    // False if the text had to be cut.
    [[nodiscard]] bool fits() const;
    // False if a letter has no font to draw it, and shows as a box.
    [[nodiscard]] bool legible() const;

    // Gives the field the keyboard and a caret.
    void makeEditable(int characters);
    std::function<void()> onEnter;

private:
    friend class Stage;

    [[nodiscard]] const std::shared_ptr<const Picture>& picture() const override;
    void type(std::string_view text);
    void backspace();

    Engraver& engraver;
    Picture::Text content;
    int maxCharacters = 0;                          // 0 unless it is editable
    mutable std::shared_ptr<const Picture> typeset; // made when it is needed
};

} // namespace orvane
