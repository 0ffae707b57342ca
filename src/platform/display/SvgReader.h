#pragma once

#include "platform/display/Art.h"

namespace orvane {

// Splits an SVG into parts, text fields and pictures, by the rules of docs/ART.md.
Drawing readSvg(const std::filesystem::path& file, Art& art);

} // namespace orvane
