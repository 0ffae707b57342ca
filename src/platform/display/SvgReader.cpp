/*
 * Turns the element tree of an SVG into a tree of drawings. Containers become parts with parts of
 * their own, text and images become parts of their own kind, and runs of plain shapes are put back
 * together as small SVG snippets that the engraver measures. Style attributes are handed down on
 * the way, because a snippet or a text field is cut off from the groups that gave it its colours
 * and fonts. Images that name another SVG refer to its drawing in `Art`, and a failure while
 * splitting is reported with the name of the file.
 */
#include "platform/display/SvgReader.h"

#include "platform/base/Xml.h"

#include <algorithm>
#include <sstream>

namespace orvane {
namespace {

// The attributes that an element passes on to those inside it.
XmlElement inherit(XmlElement style, const XmlElement& element) {
    // Matching by prefix lets "fill" cover `fill-opacity` as well, and the element's own value
    // replaces the inherited one. `transform` and `opacity` are not passed on, since each part
    // applies its own; handing them down would apply them twice.
    for (const auto& [name, value] : element.attributes)
        for (const char* family : {"fill", "stroke", "font-", "letter-spacing", "text-anchor", "color"})
            if (name.starts_with(family))
                style.attributes[name] = value;
    return style;
}

// Decides whether an element must stay reachable as its own part or may melt into the picture
// around it. The marks are looked at before `data-picture`, so a named group stays a part even if
// its content is one picture. An unmarked group stands alone as soon as something inside it does.
bool standsAlone(const XmlElement& element) {
    for (const char* mark : {"id", "data-frames", "data-keys", "data-state"})
        if (element.has(mark))
            return true;
    if (element.has("data-picture"))
        return false;
    return element.tag == "text" || element.tag == "image" || std::ranges::any_of(element.children, standsAlone);
}

// Turns corner and size into edges: 10, 20, 30, 40 gives left 10, top 20, right 40, bottom 60.
// Missing numbers count as 0, so an absent attribute yields a box without width.
Box boxOf(std::vector<double> cornerAndSize) {
    auto& v = cornerAndSize;
    v.resize(4);
    return {v[0], v[1], v[0] + v[2], v[1] + v[3]};
}

// The place in this list is cast to the enum, so the order here has to be that of
// `Animation::Property`.
Animation::Property propertyNamed(const std::string& name) {
    constexpr std::array names{"x", "y", "rotation", "scale", "scaleX", "scaleY", "opacity"};
    const auto* found = std::ranges::find(names, name);
    if (found == names.end())
        throw std::runtime_error("frames cannot change " + name);
    return static_cast<Animation::Property>(found - names.begin());
}

std::optional<Animation> readAnimation(const XmlElement& element) {
    if (!element.has("data-frames") && !element.has("data-keys"))
        return {};
    Animation animation;
    // A single number is both the first and the last frame. A minus sign on the last number is
    // dropped, so 1 and -20 mean frames 1 to 20.
    if (const auto range = numbersIn(element.get("data-frames")); !range.empty()) {
        animation.firstFrame = static_cast<int>(range.front());
        animation.lastFrame = static_cast<int>(std::abs(range.back()));
    }
    std::istringstream keys(element.get("data-keys"));
    int frame = 1;
    // A word ending in a colon sets the frame for the pairs after it: "1: x 0 5: x 100 opacity 1"
    // gives x the keys (1, 0) and (5, 100), and opacity the key (5, 1). Pairs before any colon
    // belong to frame 1. A value without a number throws.
    for (std::string word, value; keys >> word;) {
        if (word.ends_with(':'))
            frame = std::stoi(word);
        else if (keys >> value)
            animation.keys.at(propertyNamed(word)).push_back({frame, numbersIn(value).at(0)});
    }
    return animation;
}

Look readLook(const std::string& state) {
    if (state == "hover" || state == "pressed")
        return state == "hover" ? Look::hover : Look::pressed;
    return state == "rest" ? Look::rest : Look::always;
}

// The short form doubles each digit: "#f80" becomes "#ff8800", read as 0xff8800.
std::uint32_t readColour(std::string hex) {
    if (hex.size() == 4)
        hex = {'#', hex[1], hex[1], hex[2], hex[2], hex[3], hex[3]};
    return std::stoul(hex.substr(1), nullptr, 16);
}

// Font, colour and anchor come from `style`, which includes what the groups above have set; width
// and lines are read from the text element alone. Without a line height of its own, size 14 gives
// 18.9.
TextStyle readTextStyle(const XmlElement& text, const XmlElement& style) {
    using enum TextStyle::Anchor;
    const std::string anchor = style.get("text-anchor");
    const double size = style.number("font-size", 14);
    return {.family = style.get("font-family", "Inter"),
            .size = size,
            .weight = static_cast<int>(style.number("font-weight", 400)),
            .letterSpacing = style.number("letter-spacing"),
            .anchor = anchor == "middle" ? middle : (anchor == "end" ? end : start),
            .colour = readColour(style.get("fill", "#000")),
            .opacity = style.number("fill-opacity", 1),
            .width = text.number("data-width"),
            .lines = static_cast<int>(text.number("data-lines", 1)),
            .lineHeight = text.number("data-line-height", size * 1.35)};
}

class SvgReader {
public:
    // The definitions are copied into each picture later, since a snippet engraved by itself could
    // not otherwise find the gradients or filters it refers to.
    SvgReader(const XmlElement& root, Art& art) : art(art) {
        for (const XmlElement& child : root.children)
            if (child.tag == "defs")
                defs += child.source;
    }

    Drawing read(const XmlElement& element, const XmlElement& inherited) {
        const XmlElement style = inherit(inherited, element);
        Drawing part{.id = element.get("id"),
                     .label = element.get("data-label"),
                     .frameCount = static_cast<int>(element.number("data-frame-count")),
                     .look = readLook(element.get("data-state")),
                     .animation = readAnimation(element)};
        const bool container = (element.tag == "g" || element.tag == "svg") && !element.has("filter");
        if (!container && element.tag != "text" && element.tag != "image") {
            // The source still holds the element's own attributes, its transform and opacity among
            // them. So only the inherited style is wrapped around it, and the part's placement and
            // opacity are left as they are. A group with a filter also ends here, because the
            // filter has to work on all its content together.
            part.picture = picture(element.source, inherited);
            return part;
        }
        part.placement = Affine::parse(element.get("transform"));
        part.opacity = element.number("opacity", 1);
        if (container) {
            readChildren(element, style, part);
        } else if (element.tag == "image") {
            readImage(element, part);
        } else {
            // The text's corner is applied inside the element's transform, so a scaled text has
            // its x and y scaled too.
            part.placement = part.placement * Affine::placing({element.number("x"), element.number("y")});
            part.text = {element.text, readTextStyle(element, style)};
        }
        return part;
    }

private:
    // Neighbouring shapes without a name become one picture.
    void readChildren(const XmlElement& group, const XmlElement& style, Drawing& part) {
        std::string shapes;
        const auto finishPicture = [&] {
            if (!shapes.empty())
                part.parts.push_back({.picture = picture(shapes, style, group.get("viewBox"))});
            shapes.clear();
        };
        for (const XmlElement& child : group.children) {
            if (child.tag == "defs" || child.tag == "title")
                continue;
            if (group.has("data-picture") || !standsAlone(child)) {
                shapes += child.source;
                continue;
            }
            // The shapes gathered so far lie beneath this child, so their picture has to come
            // before it in `parts`. Two shapes, a named group and another shape give three parts
            // in that order.
            finishPicture();
            part.parts.push_back(read(child, style));
        }
        finishPicture();
    }

    void readImage(const XmlElement& image, Drawing& part) {
        const std::string name = std::filesystem::path(image.get("href")).stem().string();
        const Box box = boxOf({image.number("x"), image.number("y"), image.number("width"), image.number("height")});
        if (const auto& file = art.file(name); file.extension() != ".svg") {
            const auto crop =
                image.has("data-crop") ? std::optional(boxOf(numbersIn(image.get("data-crop")))) : std::nullopt;
            part.picture =
                std::make_shared<Picture>(Picture{Picture::Baked{file, crop, image.number("data-radius")}, box});
            return;
        }
        // Only the address is kept, so the drawing must stay in place within `art` as long as this
        // part is in use.
        part.copyOf = &art.drawing(name);
        const Box view = part.copyOf->viewBox;
        // Stretches the view box over the image's box, each axis by itself. A view from 5 to 105
        // in a box at 10 with width 200 gives scale 2 and position 10 - 5 * 2 = 0, so the view's
        // left edge lands on 0 + 5 * 2 = 10.
        const Point scale{box.width() / view.width(), box.height() / view.height()};
        part.placement =
            part.placement *
            Affine::placing({box.left - view.left * scale.x, box.top - view.top * scale.y}, 0, scale.x, scale.y);
        for (const auto& [attribute, value] : image.attributes)
            if (attribute.starts_with("data-"))
                part.fills[attribute.substr(5)] = value;
    }

    std::shared_ptr<const Picture> picture(const std::string& shapes, const XmlElement& style,
                                           const std::string& viewBox = {}) {
        std::string svg = defs + "<g";
        for (const auto& [name, value] : style.attributes)
            svg.append(" ").append(name).append("=\"").append(value).append("\"");
        Picture::Shapes content{svg + ">" + shapes + "</g>", shapes.find("filter=") != std::string::npos};
        Box box = art.engraver.measure(content);
        // What reaches beyond the view box is cut from the measured box. Without a view box the
        // width is 0 and the measured box stands.
        if (const Box view = boxOf(numbersIn(viewBox)); view.width() > 0)
            box = {std::max(box.left, view.left), std::max(box.top, view.top), std::min(box.right, view.right),
                   std::min(box.bottom, view.bottom)};
        return std::make_shared<Picture>(Picture{std::move(content), box});
    }

    Art& art;
    std::string defs;
};

} // namespace

Drawing readSvg(const std::filesystem::path& file, Art& art) {
    const XmlElement root = readXml(file);
    try {
        Drawing drawing = SvgReader(root, art).read(root, {});
        drawing.viewBox = boxOf(numbersIn(root.get("viewBox")));
        return drawing;
    } catch (const std::exception& fault) {
        throw std::runtime_error(file.string() + ": " + fault.what());
    }
}

} // namespace orvane
