#pragma once

#include "painter/core/Element.h"

namespace orvane::painter {

/// Reads the text of a plan into its root group, with transforms applied and attributes inherited.
Element readPlan(const std::string& svg);

} // namespace orvane::painter
