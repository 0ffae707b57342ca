#include "platform/sdl/CairoEngraver.h"

#include "platform/sdl/BakedPicture.h"

#include <librsvg/rsvg.h>

#include <sstream>

namespace orvane {
namespace {

constexpr double blurReach = 20;

// librsvg cuts whatever has an opacity, a mask or a filter to the viewport, so the shapes are moved into it.
Owned<RsvgHandle, g_object_unref> load(const Picture::Shapes& shapes, const RsvgRectangle& viewport, Point corner = {},
                                       Point scale = {1, 1}) {
    std::ostringstream document;
    document << R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" << viewport.width << R"(" height=")"
             << viewport.height << R"("><g transform="translate()" << -corner.x << ' ' << -corner.y << ") scale("
             << scale.x << ' ' << scale.y << ")\">" << shapes.svg << "</g></svg>";
    const std::string svg = document.str();
    GError* error = nullptr;
    Owned<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (const Owned<GError, g_error_free> fault{error})
        throw std::runtime_error(fault->message);
    return handle;
}

} // namespace

Box CairoEngraver::measure(const Picture::Shapes& shapes) {
    constexpr RsvgRectangle viewport{0, 0, 100, 100};
    RsvgRectangle ink{};
    RsvgRectangle outline{};
    rsvg_handle_get_geometry_for_layer(load(shapes, viewport).get(), nullptr, &viewport, &ink, &outline, nullptr);
    const RsvgRectangle& box = ink.width > 0 && !shapes.blurred ? ink : outline;
    return {box.x, box.y, box.x + box.width, box.y + box.height};
}

Point CairoEngraver::pixelSize(const std::filesystem::path& file) {
    return bakedSize(file);
}

CairoEngraver::Raster CairoEngraver::rasterise(const Picture& picture, Point scale) {
    const auto* shapes = std::get_if<Picture::Shapes>(&picture.content);
    const auto* baked = std::get_if<Picture::Baked>(&picture.content);
    const bool opaque = baked && baked->file.extension() == ".jpg" && baked->cornerRadius == 0;
    // A clear rim keeps the edges smooth when the picture is turned.
    const double rim = opaque ? -0.5 : 1 + (shapes && shapes->blurred ? blurReach * scale.x : 0);
    const Box& box = picture.box;
    const Point first{std::floor(box.left * scale.x - rim), std::floor(box.top * scale.y - rim)};
    const int width = std::max(1, static_cast<int>(std::ceil(box.right * scale.x + rim) - first.x));
    const int height = std::max(1, static_cast<int>(std::ceil(box.bottom * scale.y + rim) - first.y));

    Surface pixels(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    const Owned<cairo_t, cairo_destroy> cr(cairo_create(pixels.get()));
    if (shapes) {
        const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
        rsvg_handle_render_document(load(*shapes, viewport, first, scale).get(), cr.get(), &viewport, nullptr);
    } else {
        cairo_translate(cr.get(), -first.x, -first.y);
        cairo_scale(cr.get(), scale.x, scale.y);
        if (baked)
            paintBaked(cr.get(), *baked, box, scale.x);
        else
            paint(cr.get(), std::get<Picture::Text>(picture.content));
    }
    cairo_surface_flush(pixels.get());
    return {std::move(pixels), first, opaque};
}

} // namespace orvane
