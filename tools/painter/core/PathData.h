#pragma once

#include "painter/core/Outline.h"

#include <string>

namespace orvane::painter {

/// The numbers in a list separated by spaces or commas.
std::vector<double> readNumbers(const std::string& text);
/// Flattens SVG path data made of M, L, H, V, C, Q, Z and their relatives.
Shape readPath(const std::string& data);

} // namespace orvane::painter
