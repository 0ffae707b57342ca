#pragma once

#include "painter/core/Canvas.h"

namespace orvane::painter {

constexpr Colour whitePaint = rgb(0xecebe4);
constexpr Colour yellowPaint = rgb(0xecc23c);
constexpr Colour redPaint = rgb(0xbe3a30);
constexpr Colour tar = rgb(0x17181c);

/// A paved surface with its blotches and grit.
Colour weathered(Colour surface, Point at);
/// Gives one slab of concrete its own tone and its joints.
void paintSlab(Canvas& canvas, const Outline& slab, Dice& dice);
void paintLamp(Canvas& canvas, Point at, Colour colour);
/// A small box with a shadow.
void paintBlock(Canvas& canvas, const Outline& block, double height, Colour colour);
/// Bold B612, centred on `middle` and reading along it.
void paintText(Sheet& sheet, const std::string& text, Station middle, double size, Colour colour,
               Colour border = {0, 0, 0, 0});
/// A plate with a word on it, turned over if it would be upside down.
void paintSign(Canvas& canvas, const std::string& text, Station middle, double size, Colour plate, Colour letters);
/// Runs `draw` with each of these outlines protected from it.
void excluding(Sheet& sheet, const Shape& outlines, const std::function<void()>& draw);

} // namespace orvane::painter
