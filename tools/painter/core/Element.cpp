/*
 * Reads an element's attributes as text, numbers or colours with a fallback, and gathers shapes
 * from the tree below it. Malformed values throw instead of using the fallback.
 */
#include "painter/core/Element.h"

#include <sstream>

namespace orvane::painter {

std::string Element::text(const std::string& name, const std::string& otherwise) const {
    return has(name) ? attributes.at(name) : otherwise;
}

double Element::number(const std::string& name, double otherwise) const {
    return has(name) ? std::stod(text(name)) : otherwise;
}

Colour Element::colour(const std::string& name, Colour otherwise) const {
    // `front` is sound here, because the fallback holds one colour.
    return colours(name, {otherwise}).front();
}

std::vector<Colour> Element::colours(const std::string& name, const std::vector<Colour>& otherwise) const {
    std::vector<Colour> found;
    std::istringstream words(text(name));
    for (std::string word; words >> word;) {
        if (word == "none")
            found.push_back({0, 0, 0, 0});
        else if (word.size() == 7 && word[0] == '#')
            found.push_back(rgb(std::stoul(word.substr(1), nullptr, 16)));
        else
            throw std::runtime_error("a colour is #rrggbb or none, not " + word);
    }
    // A blank attribute gives the fallback, just as a missing one does.
    return found.empty() ? otherwise : found;
}

// Goes depth first and doesn't look inside a match. The pointers lead into `children`, so they
// last as long as the tree stays unchanged.
std::vector<const Element*> Element::all(const std::string& wanted) const {
    std::vector<const Element*> found;
    for (const Element& child : children) {
        if (child.brush == wanted)
            found.push_back(&child);
        else
            std::ranges::copy(child.all(wanted), std::back_inserter(found));
    }
    return found;
}

Shape Element::shapeOf(const std::string& wanted) const {
    Shape outlines;
    for (const Element* element : all(wanted))
        outlines.insert(outlines.end(), element->shape.begin(), element->shape.end());
    return outlines;
}

Shape Element::roughShape(double otherwise) const {
    Shape result;
    for (const Outline& outline : shape)
        result.push_back(outline.roughened(number("data-rough", otherwise)));
    return result;
}

Dice Element::dice() const {
    const Box box = bounds(shape);
    // The seed comes from the bounds, so an element looks the same in each run until it's moved or
    // resized. A box from (10, 20) to (30, 40) gives 181120 with a `data-seed` of 0 and 285849
    // with 1.
    return Dice(std::llround(box.low.dot({131, 7919}) + box.high.dot({17, 523}) + number("data-seed") * 104729));
}

} // namespace orvane::painter
