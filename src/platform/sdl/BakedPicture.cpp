/*
 * Paints a crop of a PNG or JPEG file into a box of a Cairo surface. A JPEG is decoded at the
 * smallest of a few fractions that still has enough pixels for the size on the device, which saves
 * time and memory; a PNG is loaded whole. Cairo then does the rest of the scaling.
 */
#include "platform/sdl/BakedPicture.h"

#include "platform/sdl/CairoEngraver.h"

#include <turbojpeg.h>

#include <fstream>
#include <numbers>
#include <vector>

namespace orvane {
namespace {

std::runtime_error unreadable(const std::filesystem::path& file) {
    return std::runtime_error("cannot read the picture " + file.string());
}

// A JPEG file, which can be decoded straight to a fraction of its size.
class Jpeg {
public:
    explicit Jpeg(const std::filesystem::path& file) : file(file), bytes(std::filesystem::file_size(file)) {
        std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes));
        if (tjDecompressHeader(decoder.get(), bytes.data(), bytes.size(), &width, &height) != 0)
            throw unreadable(file);
    }

    Surface decode(double leastShare) {
        tjscalingfactor factor{1, 1};
        // Halves the size as long as the result keeps at least the wanted share, down to an
        // eighth. For 0.3 it goes to 1/2 and stops, as 1/4 would be too coarse. The small
        // tolerance lets a share of 0.5 with a rounding error still count as a half.
        while (factor.denom < 8 && 0.5 / factor.denom >= leastShare - 1e-6)
            factor.denom *= 2;
        const int w = TJSCALED(width, factor);
        const int h = TJSCALED(height, factor);
        Surface pixels(cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h));
        if (tjDecompress2(decoder.get(), bytes.data(), bytes.size(), cairo_image_surface_get_data(pixels.get()), w,
                          cairo_image_surface_get_stride(pixels.get()), h, TJPF_BGRA, 0) != 0)
            throw unreadable(file);
        // The decoder wrote to the memory directly, and Cairo has to be told so before it uses the
        // surface.
        cairo_surface_mark_dirty(pixels.get());
        return pixels;
    }

    int width = 0;
    int height = 0;

private:
    std::filesystem::path file;
    std::vector<unsigned char> bytes;
    Owned<void, tjDestroy> decoder{tjInitDecompress()};
};

Surface loadPng(const std::filesystem::path& file) {
    Surface pixels(cairo_image_surface_create_from_png(file.c_str()));
    // Cairo reports a failure through the surface's status and does not return null.
    if (cairo_surface_status(pixels.get()) != CAIRO_STATUS_SUCCESS)
        throw unreadable(file);
    return pixels;
}

Point sizeOf(const Surface& pixels) {
    return {static_cast<double>(cairo_image_surface_get_width(pixels.get())),
            static_cast<double>(cairo_image_surface_get_height(pixels.get()))};
}

// Cairo joins the four corner arcs with straight lines, and with radius 0 they leave a plain
// rectangle. The clip stays in force for the painting that follows.
void clipToRoundedBox(cairo_t* cr, Box box, double radius) {
    constexpr double quarter = std::numbers::pi / 2;
    cairo_arc(cr, box.right - radius, box.bottom - radius, radius, 0, quarter);
    cairo_arc(cr, box.left + radius, box.bottom - radius, radius, quarter, 2 * quarter);
    cairo_arc(cr, box.left + radius, box.top + radius, radius, 2 * quarter, 3 * quarter);
    cairo_arc(cr, box.right - radius, box.top + radius, radius, 3 * quarter, 4 * quarter);
    cairo_clip(cr);
}

} // namespace

Point bakedSize(const std::filesystem::path& file) {
    if (file.extension() == ".png")
        return sizeOf(loadPng(file));
    const Jpeg jpeg(file);
    return {static_cast<double>(jpeg.width), static_cast<double>(jpeg.height)};
}

void paintBaked(cairo_t* cr, const Picture::Baked& baked, Box box, double scale) {
    const bool png = baked.file.extension() == ".png";
    Surface pixels = png ? loadPng(baked.file) : nullptr;
    const Point whole = (png ? sizeOf(pixels) : bakedSize(baked.file)) * (1 / Picture::bakedScale);
    const Box crop = baked.crop.value_or(Box{0, 0, whole.x, whole.y});
    // The share is device pixels per pixel of the file. It is 1 where the box is as wide as the
    // crop and `scale` equals `bakedScale`; at half that scale the file is decoded at half its
    // size.
    if (!png)
        pixels = Jpeg(baked.file).decode(scale * box.width() / crop.width() / Picture::bakedScale);
    const Point size = sizeOf(pixels);

    if (png || baked.cornerRadius > 0)
        clipToRoundedBox(cr, box, baked.cornerRadius);
    // These steps act on the picture in reverse order: decoded pixels to the file's full size in
    // drawing units, the crop's corner to the origin, the crop to the box's size, then to its
    // place. Using `size` makes up for a reduced decode.
    cairo_translate(cr, box.left, box.top);
    cairo_scale(cr, box.width() / crop.width(), box.height() / crop.height());
    cairo_translate(cr, -crop.left, -crop.top);
    cairo_scale(cr, whole.x / size.x, whole.y / size.y);
    cairo_set_source_surface(cr, pixels.get(), 0, 0);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    // Decoded pixels per device pixel. A JPEG wanted at a share of 0.05 is decoded at 1/8, so
    // 0.125 / 0.05 = 2.5 remains; bilinear filtering would skip pixels there, hence the better
    // filter above 2.
    const double shrink = size.x / whole.x * crop.width() / box.width() / scale;
    cairo_pattern_set_filter(cairo_get_source(cr), shrink > 2 ? CAIRO_FILTER_GOOD : CAIRO_FILTER_BILINEAR);
    // Replaces what is there, transparency included, and the padded edges reach beyond the box, so
    // the clip is what bounds a PNG or a rounded picture.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
}

} // namespace orvane
