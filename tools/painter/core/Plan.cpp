/*
 * Reads SVG into a tree of elements in one pass of GLib's markup parser. `open` pushes an element
 * on a stack; `close` pops it, reads its shape, applies its transform and hands shape and element
 * to the one below. The stack starts with an empty element, so the root has a parent too. Children
 * close before their group, so the group's shape already holds their outlines when its own
 * transform moves shape and children together.
 */
#include "painter/core/Plan.h"
#include "painter/core/PathData.h"

#include <cairo.h>
#include <fstream>
#include <glib.h>
#include <memory>
#include <sstream>

namespace orvane::painter {

namespace {

Shape readShape(const std::string& tag, const Element& element) {
    const auto point = [&](const char* x, const char* y) { return Point{element.number(x), element.number(y)}; };
    if (tag == "path")
        return readPath(element.text("d"));
    if (tag == "polyline" || tag == "polygon")
        return readPath("M" + element.text("points") + (tag == "polygon" ? "Z" : ""));
    if (tag == "line")
        return {Outline{{point("x1", "y1"), point("x2", "y2")}}};
    if (tag == "circle")
        return {circle(point("cx", "cy"), element.number("r"))};
    const Point size = point("width", "height");
    // SVG places a rect by its low corner but `rectangle` by its centre, hence half the size.
    if (tag == "rect")
        return {rectangle({point("x", "y") + size * 0.5, {1, 0}}, size.x, size.y)};
    return {};
}

cairo_matrix_t readTransform(const std::string& text) {
    cairo_matrix_t matrix;
    cairo_matrix_init_identity(&matrix);
    std::istringstream steps(text);
    for (std::string name, list; std::getline(steps >> std::ws, name, '(') && std::getline(steps, list, ')');) {
        std::vector<double> values = readNumbers(list);
        // Fills in what the text leaves out: scale(2) becomes 2 by 2, translate(5) moves 5 by 0,
        // and rotate(30) turns about the origin. A scale without numbers throws.
        values.resize(3, name == "scale" ? values.at(0) : 0);
        // Cairo applies each new step before those already in the matrix, as SVG asks:
        // translate(10) scale(2) takes an x of 3 to 6 and then to 16.
        if (name == "translate")
            cairo_matrix_translate(&matrix, values[0], values[1]);
        else if (name == "scale")
            cairo_matrix_scale(&matrix, values[0], values[1]);
        else if (name == "rotate") {
            cairo_matrix_translate(&matrix, values[1], values[2]);
            cairo_matrix_rotate(&matrix, radians(values[0]));
            cairo_matrix_translate(&matrix, -values[1], -values[2]);
        } else
            throw std::runtime_error("unknown transform " + name);
    }
    return matrix;
}

void transform(Element& element, const cairo_matrix_t& matrix) {
    for (Outline& outline : element.shape)
        for (Point& point : outline.points)
            cairo_matrix_transform_point(&matrix, &point.x, &point.y);
    for (Element& child : element.children)
        transform(child, matrix);
}

void open(GMarkupParseContext* context, const char*, const char** names, const char** values, void* data, GError**) {
    auto& stack = *static_cast<std::vector<Element>*>(data);
    Element element{.attributes = stack.back().attributes};
    // These hold for one element alone. An inherited transform would be applied twice, since
    // `close` moves a group's children along with it.
    for (const char* own : {"class", "transform", "id", "width", "height"})
        element.attributes.erase(own);
    for (; *names != nullptr; ++names, ++values)
        element.attributes[*names] = *values;
    element.brush = element.text("class");
    g_markup_parse_context_get_position(context, &element.line, nullptr);
    stack.push_back(std::move(element));
}

void close(GMarkupParseContext*, const char* tag, void* data, GError** error) {
    auto& stack = *static_cast<std::vector<Element>*>(data);
    Element element = std::move(stack.back());
    stack.pop_back();
    // Exceptions must not travel through GLib's C code, so a fault is handed over as a GError,
    // which stops the parser and is thrown again by `readPlan`.
    try {
        if (element.children.empty())
            element.shape = readShape(tag, element);
        transform(element, readTransform(element.text("transform")));
    } catch (const std::exception& fault) {
        g_set_error(error, G_MARKUP_ERROR, G_MARKUP_ERROR_INVALID_CONTENT, "line %d: %s", element.line, fault.what());
    }
    Element& parent = stack.back();
    parent.shape.insert(parent.shape.end(), element.shape.begin(), element.shape.end());
    parent.children.push_back(std::move(element));
}

} // namespace

Element readPlan(const std::string& svg) {
    std::vector<Element> stack(1);
    const GMarkupParser parser{open, close};
    const std::unique_ptr<GMarkupParseContext, decltype(&g_markup_parse_context_free)> context(
        g_markup_parse_context_new(&parser, GMarkupParseFlags{}, &stack, nullptr), g_markup_parse_context_free);
    GError* error = nullptr;
    if (!g_markup_parse_context_parse(context.get(), svg.c_str(), -1, &error) ||
        !g_markup_parse_context_end_parse(context.get(), &error)) {
        // Copied first, because the text is freed with the error.
        const std::string message = error->message;
        g_error_free(error);
        throw std::runtime_error(message);
    }
    return stack.front().children.at(0);
}

Element loadPlan(const std::filesystem::path& file) {
    std::ifstream text(file);
    if (!text)
        throw std::runtime_error("cannot read " + file.string());
    return readPlan({std::istreambuf_iterator<char>(text), {}});
}

} // namespace orvane::painter
