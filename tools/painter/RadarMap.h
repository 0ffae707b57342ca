#pragma once

#include "painter/core/Element.h"
#include "painter/core/Sheet.h"

namespace orvane::painter {

/// The plan's coasts, main roads and runways, with the land around the playfield, on scope glass.
Sheet radarMap(const Element& plan, double pixelsPerUnit);

} // namespace orvane::painter
