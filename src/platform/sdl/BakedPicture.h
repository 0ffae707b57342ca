#pragma once

#include "platform/display/Picture.h"

#include <cairo.h>

namespace orvane {

// The size in pixels of a JPEG or PNG file.
Point bakedSize(const std::filesystem::path& file);

// Fills the box with the picture. `scale` is the pixels to the unit that it will be seen at.
void paintBaked(cairo_t* cr, const Picture::Baked& baked, Box box, double scale);

} // namespace orvane
