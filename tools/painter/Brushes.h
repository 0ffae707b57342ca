#pragma once

#include "painter/airfield/Traffic.h"
#include "painter/core/Canvas.h"

namespace orvane::painter {

/// Paints an element with the brush that its class names, or else each of its children in order.
void paint(Canvas& canvas, const Element& element, const Traffic& traffic = {});

} // namespace orvane::painter
