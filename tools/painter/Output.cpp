/*
 * Finishes a painted sheet: tones its colours, makes a smaller copy and saves it as JPEG or PNG.
 * grade changes the sheet in place, while reduced leaves its source alone and returns a new one.
 * Both writers throw an error that names the file when saving fails.
 */
#include "painter/Output.h"

#include "platform/base/Owned.h"

#include <turbojpeg.h>

#include <fstream>
#include <stdexcept>

namespace orvane::painter {

void grade(Sheet& picture) {
    picture.shade(picture.box(), [](Point at, Colour below) {
        // The weights add up to 1, so white keeps a light of 1.
        const double light = 0.3 * below.r + 0.59 * below.g + 0.11 * below.b;
        const Point fromCentre = (at - playfield.high * 0.5) * (1 / 640.0);
        const Colour tint = rgb(0x142238).mixed(rgb(0xd8ccb4), light);
        // The last factor darkens towards the edges: 1.02 at the centre, 0.95 at 640 units from
        // it.
        return below.mixed({light, light, light}, 0.1).mixed(tint, 0.08).lit(1.02 - 0.07 * fromCentre.dot(fromCentre));
    });
}

Sheet reduced(const Sheet& picture, int width) {
    Sheet small(picture.box(), width / picture.box().size().x);
    cairo_t* context = small.context();
    // The copy works in pixels, so the context's own transform is dropped first. From a scale of 2
    // down to 0.5, the source is then drawn at a quarter of its size.
    cairo_identity_matrix(context);
    cairo_scale(context, small.scale() / picture.scale(), small.scale() / picture.scale());
    cairo_set_source_surface(context, picture.surface(), 0, 0);
    // Without padding, the outermost pixels would blend with the transparency beyond the source's
    // edge.
    cairo_pattern_set_extend(cairo_get_source(context), CAIRO_EXTEND_PAD);
    cairo_paint(context);
    return small;
}

void writeJpeg(const Sheet& picture, const std::filesystem::path& file) {
    constexpr int quality = 84;
    const Owned<void, tjDestroy> encoder(tjInitCompress());
    // With a null pointer the encoder allocates the buffer itself; `owned` frees it, also when the
    // write below throws.
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    const int failed =
        tjCompress2(encoder.get(), reinterpret_cast<const unsigned char*>(picture.pixels()), picture.width(), 0,
                    picture.height(), TJPF_BGRX, &bytes, &size, TJSAMP_420, quality, 0);
    const Owned<unsigned char, tjFree> owned(bytes);
    std::ofstream out(file, std::ios::binary);
    // The flush brings out a late failure such as a full disk, which the stream's destructor would
    // swallow.
    if (failed != 0 || !out.write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size)).flush())
        throw std::runtime_error("cannot write " + file.string());
}

void writePng(const Sheet& picture, const std::filesystem::path& file) {
    if (cairo_surface_write_to_png(picture.surface(), file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace orvane::painter
