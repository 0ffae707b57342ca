#pragma once

#include "platform/base/Owned.h"
#include "platform/display/Picture.h"

#include <cairo.h>
#include <pango/pango.h>

namespace orvane {

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;

// Measures pictures and turns them into pixels, with librsvg, pango and the system's fonts.
class CairoEngraver : public Engraver {
public:
    // Premultiplied pixels, and where the first of them lies from the picture's origin.
    struct Raster {
        Surface pixels;
        Point offset;
        bool opaque = false;
    };

    CairoEngraver();

    Box measure(const Picture::Shapes& shapes) override;
    TextExtent measure(const Picture::Text& text) override;
    Point pixelSize(const std::filesystem::path& file) override;

    Raster rasterise(const Picture& picture, Point scale);

private:
    using Layout = Owned<PangoLayout, g_object_unref>;

    Layout layOut(const Picture::Text& text);
    void paint(cairo_t* cr, const Picture::Text& text);

    Owned<PangoContext, g_object_unref> context;
};

} // namespace orvane
