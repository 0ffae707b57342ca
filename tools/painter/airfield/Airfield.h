#pragma once

#include "painter/airfield/Pavement.h"

namespace orvane::painter {

/// Paints a group of class `airfield`, all its pavement at once where the first piece of it stands.
void paintAirfield(Canvas& canvas, const Element& airfield, const Traffic& traffic);
/// Draws the traffic and a grid over the picture, to compose against.
void paintGuide(Canvas& canvas, const Traffic& traffic, int gridSpacing);

// The layers of an airfield.
void paintInfield(Canvas& canvas, const Element& element, const Pavement& pavement);
void paintShoulders(Canvas& canvas, const Element& airfield, const Pavement& pavement);
void paintTaxiways(Canvas& canvas, const Element& airfield, const Pavement& pavement);
void paintApron(Canvas& canvas, const Element& element);
void paintTyreMarks(Canvas& canvas, const Shape& tracks);
void paintCentreLines(Canvas& canvas, const Element& airfield, const Pavement& pavement);
void paintHold(Canvas& canvas, const Spot& hold, const Pavement& pavement);
void paintStand(Canvas& canvas, const Spot& stand, const Element& airfield, const Traffic& traffic);

// The brushes that also work outside it. docs/PAINTER.md describes them all.
void paintTerminal(Canvas& canvas, const Element& element);
void paintTower(Canvas& canvas, const Element& element);
void paintHangar(Canvas& canvas, const Element& element);
void paintTanks(Canvas& canvas, const Element& element);
void paintGarage(Canvas& canvas, const Element& element);
void paintDeck(Canvas& canvas, const Element& element);
void paintSeawall(Canvas& canvas, const Element& element);
void paintServiceRoad(Canvas& canvas, const Element& element);
void paintVehicles(Canvas& canvas, const Element& element);
void paintFloodlights(Canvas& canvas, const Element& element);

} // namespace orvane::painter
