#pragma once

#include "painter/core/Sheet.h"

#include <filesystem>

namespace orvane::painter {

/// Mutes the picture a little, with warm lights and cool shadows, so that aircraft stand out on it.
void grade(Sheet& picture);
Sheet reduced(const Sheet& picture, int width);
void writeJpeg(const Sheet& picture, const std::filesystem::path& file);
void writePng(const Sheet& picture, const std::filesystem::path& file);

} // namespace orvane::painter
