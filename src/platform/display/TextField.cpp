/*
 * Keeps a text with its style and sets it as a picture only when one is asked for; changes to
 * text, colour or caret drop the old picture, while setting the same text keeps it.
 */
#include "platform/display/TextField.h"

#include <algorithm>

namespace orvane {
namespace {

// In UTF-8 the bytes 10xxxxxx continue a character, so counting the others counts characters: "é"
// has two bytes and counts once.
bool startsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
}

bool isControl(char byte) {
    return static_cast<unsigned char>(byte) < ' ' || byte == '\x7f';
}

} // namespace

void TextField::set(std::string text) {
    if (text == content.text)
        return;
    content.text = std::move(text);
    typeset.reset();
}

void TextField::setColour(std::uint32_t rgb) {
    content.style.colour = rgb;
    typeset.reset();
}

int TextField::lineCount() const {
    return engraver.measure(content).lines;
}

bool TextField::fits() const {
    return engraver.measure(content).fits;
}

bool TextField::legible() const {
    return engraver.measure(content).legible;
}

void TextField::makeEditable(int characters) {
    maxCharacters = characters;
    content.caret = true;
    typeset.reset();
}

const std::shared_ptr<const Picture>& TextField::picture() const {
    if (!typeset && (content.caret || !content.text.empty()))
        typeset = std::make_shared<Picture>(Picture{content, engraver.measure(content).box});
    return typeset;
}

void TextField::type(std::string_view text) {
    std::string longer = content.text;
    for (const char byte : text) {
        // The limit is tested only where a character starts, so the last one admitted still gets
        // all its bytes.
        if (startsCharacter(byte) && std::ranges::count_if(longer, startsCharacter) >= maxCharacters)
            break;
        if (!isControl(byte))
            longer += byte;
    }
    set(longer);
}

void TextField::backspace() {
    const std::string& text = content.text;
    // `last.base()` lies one past the starting byte, hence the step back, which removes the whole
    // character.
    const auto last = std::find_if(text.rbegin(), text.rend(), startsCharacter);
    set(last == text.rend() ? std::string() : std::string(text.begin(), std::prev(last.base())));
}

} // namespace orvane
