/*
 * Measures vector shapes and turns shapes, image files and text into pixels. Shapes are wrapped in
 * an SVG document of their own whenever they are measured or drawn, and nothing is kept here
 * between calls. Rasterising first settles the rectangle of pixels, then draws with everything
 * shifted so that this rectangle starts at (0, 0), and hands the shift back as the offset. The
 * measured box of blurred shapes leaves the blur out, so the rasteriser adds the room for it.
 */
#include "platform/sdl/CairoEngraver.h"

#include "platform/sdl/BakedPicture.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <sstream>

namespace orvane {
namespace {

constexpr double blurReach = 20;

// librsvg cuts whatever has an opacity, a mask or a filter to the viewport, so the shapes are moved into it.
Owned<RsvgHandle, g_object_unref> load(const Picture::Shapes& shapes, const RsvgRectangle& viewport, Point corner = {},
                                       Point scale = {1, 1}) {
    // A point lands at point * scale - corner, so the corner is counted after scaling: at scale 2
    // with a corner of 10, x = 8 lands at 16 - 10 = 6.
    std::ostringstream document;
    document << R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" << viewport.width << R"(" height=")"
             << viewport.height << R"("><g transform="translate()" << -corner.x << ' ' << -corner.y << ") scale("
             << scale.x << ' ' << scale.y << ")\">" << shapes.svg << "</g></svg>";
    const std::string svg = document.str();
    GError* error = nullptr;
    Owned<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    // The message is copied into the exception before the GError is freed.
    if (const Owned<GError, g_error_free> fault{error})
        throw std::runtime_error(fault->message);
    return handle;
}

Box boxOf(const RsvgRectangle& r) {
    return {r.x, r.y, r.x + r.width, r.y + r.height};
}

// librsvg stretches the ink of a stroked path without area to (0, 0). Where the ink reaches well beyond the outline,
// this draws the shapes to see how far they really go.
Box trimmed(const Picture::Shapes& shapes, Box ink, Box outline) {
    constexpr double usualReach = 2;
    if (std::max({outline.left - ink.left, outline.top - ink.top, ink.right - outline.right,
                  ink.bottom - outline.bottom}) <= usualReach)
        return ink;
    // The corner is rounded down and the far side up, so that the viewport holds all of the
    // reported ink.
    const Point corner{std::floor(ink.left), std::floor(ink.top)};
    const RsvgRectangle viewport{0, 0, std::ceil(ink.right) - corner.x, std::ceil(ink.bottom) - corner.y};
    const Surface recording(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr));
    const Owned<cairo_t, cairo_destroy> cr(cairo_create(recording.get()));
    rsvg_handle_render_document(load(shapes, viewport, corner).get(), cr.get(), &viewport, nullptr);
    RsvgRectangle extents{};
    cairo_recording_surface_ink_extents(recording.get(), &extents.x, &extents.y, &extents.width, &extents.height);
    // Nothing was drawn, so only the outline is left to go by.
    if (extents.width <= 0)
        return outline;
    const Box drawn = boxOf({corner.x + extents.x, corner.y + extents.y, extents.width, extents.height});
    // Each side takes in both drawing and outline but stays within the reported ink: with ink from
    // 0, an outline from 50 and a drawing from 47, the left side is max(0, min(47, 50)) = 47.
    return {std::max(ink.left, std::min(drawn.left, outline.left)), std::max(ink.top, std::min(drawn.top, outline.top)),
            std::min(ink.right, std::max(drawn.right, outline.right)),
            std::min(ink.bottom, std::max(drawn.bottom, outline.bottom))};
}

} // namespace

// Blurred shapes, and those whose ink has no width, are given their outline alone.
Box CairoEngraver::measure(const Picture::Shapes& shapes) {
    constexpr RsvgRectangle viewport{0, 0, 100, 100};
    RsvgRectangle ink{};
    RsvgRectangle outline{};
    rsvg_handle_get_geometry_for_layer(load(shapes, viewport).get(), nullptr, &viewport, &ink, &outline, nullptr);
    return ink.width > 0 && !shapes.blurred ? trimmed(shapes, boxOf(ink), boxOf(outline)) : boxOf(outline);
}

Point CairoEngraver::pixelSize(const std::filesystem::path& file) {
    return bakedSize(file);
}

CairoEngraver::Raster CairoEngraver::rasterise(const Picture& picture, Point scale) {
    const auto* shapes = std::get_if<Picture::Shapes>(&picture.content);
    const auto* baked = std::get_if<Picture::Baked>(&picture.content);
    // A rim of -0.5 rounds each edge to the nearest pixel instead of adding clear ones. At scale
    // 1, edges at 10.3 and 20.6 become floor(10.8) = 10 and ceil(20.1) = 21, where a rim of 1
    // gives 9 and 22.
    const bool opaque = baked && baked->file.extension() == ".jpg" && baked->cornerRadius == 0;
    // A clear rim keeps the edges smooth when the picture is turned.
    const double rim = opaque ? -0.5 : 1 + (shapes && shapes->blurred ? blurReach * scale.x : 0);
    const Box& box = picture.box;
    const Point first{std::floor(box.left * scale.x - rim), std::floor(box.top * scale.y - rim)};
    // At least one pixel each way, even for an empty box.
    const int width = std::max(1, static_cast<int>(std::ceil(box.right * scale.x + rim) - first.x));
    const int height = std::max(1, static_cast<int>(std::ceil(box.bottom * scale.y + rim) - first.y));

    Surface pixels(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    const Owned<cairo_t, cairo_destroy> cr(cairo_create(pixels.get()));
    if (shapes) {
        const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
        rsvg_handle_render_document(load(*shapes, viewport, first, scale).get(), cr.get(), &viewport, nullptr);
    } else {
        // The same mapping as in load(): scaled first, then shifted by the first pixel.
        cairo_translate(cr.get(), -first.x, -first.y);
        cairo_scale(cr.get(), scale.x, scale.y);
        if (baked)
            paintBaked(cr.get(), *baked, box, scale.x);
        else
            paint(cr.get(), std::get<Picture::Text>(picture.content));
    }
    // Cairo asks for this before the pixels are read directly.
    cairo_surface_flush(pixels.get());
    return {std::move(pixels), first, opaque};
}

} // namespace orvane
