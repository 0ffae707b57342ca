#pragma once

#include "painter/core/Element.h"

#include <filesystem>

namespace orvane::painter {

/// Reads the text of a plan into its root group, with transforms applied and attributes inherited.
Element readPlan(const std::string& svg);
Element loadPlan(const std::filesystem::path& file);

} // namespace orvane::painter
