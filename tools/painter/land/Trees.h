#pragma once

#include "painter/core/Canvas.h"

namespace orvane::painter {

enum class Species { Broadleaf, Spruce, SnowySpruce, Pine, Palm, Scrub };

/// The species that `data-trees` names.
Species speciesOf(const Element& element, Species otherwise);
/// Paints a tree at each place, all the shadows first. `foliage` replaces the species' own colours.
void plant(Canvas& canvas, const std::vector<Point>& places, Species species, Dice& dice,
           const std::vector<Colour>& foliage = {});

} // namespace orvane::painter
