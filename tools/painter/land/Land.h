#pragma once

#include "painter/core/Canvas.h"

namespace orvane::painter {

// The landscape brushes, which docs/PAINTER.md describes.
void paintPlain(Canvas& canvas, const Element& element);

} // namespace orvane::painter
