/*
 * Declares the landscape brushes, which share one signature so that a caller can treat them alike.
 * A brush gets the canvas to paint on and the element that holds its shape and settings. The
 * canvas also remembers which ground is taken, so the order of calls matters.
 */
#pragma once

#include "painter/core/Canvas.h"

namespace orvane::painter {

// The landscape brushes, which docs/PAINTER.md describes.
void paintGround(Canvas& canvas, const Element& element);
void paintRelief(Canvas& canvas, const Element& element);
void paintWater(Canvas& canvas, const Element& element);
void paintRiver(Canvas& canvas, const Element& element);
void paintShoal(Canvas& canvas, const Element& element);
void paintSurf(Canvas& canvas, const Element& element);
void paintFloes(Canvas& canvas, const Element& element);
void paintMarsh(Canvas& canvas, const Element& element);
void paintTideflat(Canvas& canvas, const Element& element);
void paintRoad(Canvas& canvas, const Element& element);
void paintRailway(Canvas& canvas, const Element& element);
void paintDistrict(Canvas& canvas, const Element& element);
void paintVillage(Canvas& canvas, const Element& element);
void paintBuilding(Canvas& canvas, const Element& element);
void paintParking(Canvas& canvas, const Element& element);
void paintFarmland(Canvas& canvas, const Element& element);
void paintTerracing(Canvas& canvas, const Element& element);
// Heeds the ground already taken, so roads have to be painted first for houses to gather along
// them.
void paintHamlets(Canvas& canvas, const Element& element);
void paintCourtyards(Canvas& canvas, const Element& element);
void paintWood(Canvas& canvas, const Element& element);
void paintTreeLine(Canvas& canvas, const Element& element);
void paintGolf(Canvas& canvas, const Element& element);
void paintPool(Canvas& canvas, const Element& element);
void paintBoats(Canvas& canvas, const Element& element);
void paintContainers(Canvas& canvas, const Element& element);
void paintLogs(Canvas& canvas, const Element& element);
void paintPlain(Canvas& canvas, const Element& element);
// Paints nothing but takes its shape, so it has to run before the brushes that should leave that
// ground alone.
void keepClear(Canvas& canvas, const Element& element);

} // namespace orvane::painter
