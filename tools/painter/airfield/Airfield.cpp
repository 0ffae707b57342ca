/*
 * Paints an airfield's elements in the order of the plan, with nested groups flattened into one
 * list. The Pavement is worked out once at the start and shared by the infield and all paving
 * layers. The paving is painted in one go where its first piece stands, because its layers run
 * across elements: the beds of all runways lie below every taxiway. Whatever follows that piece in
 * the plan is painted over the finished paving.
 */
#include "painter/airfield/Airfield.h"
#include "painter/Brushes.h"

#include <set>
#include <utility>

namespace orvane::painter {

namespace {

// The order of the calls is the order of the layers. Runway surfaces come after taxiways and
// aprons, and so cover them where they cross; lines, holds, designators and stands come last to
// stay visible.
void paintPavement(Canvas& canvas, const Element& airfield, const Pavement& pavement, const Traffic& traffic) {
    paintShoulders(canvas, airfield, pavement);
    for (const Runway& runway : pavement.runways)
        paintRunwayBed(canvas, runway);
    paintTaxiways(canvas, airfield, pavement);
    for (const Element* apron : airfield.all("apron"))
        paintApron(canvas, *apron);
    canvas.clipped(pavement.aprons, [&] { paintTyreMarks(canvas, traffic.tracks); });
    for (const Runway& runway : pavement.runways)
        paintRunway(canvas, runway);
    paintCentreLines(canvas, airfield, pavement);
    for (const Spot& hold : traffic.holds)
        paintHold(canvas, hold, pavement);
    for (const Element* hold : airfield.all("hold"))
        for (const Outline& line : hold->shape)
            paintHold(canvas, {line.station(0), hold->text("data-name")}, pavement);
    for (const Runway& runway : pavement.runways)
        paintDesignators(canvas, runway);
    for (const Spot& stand : traffic.stands)
        paintStand(canvas, stand, airfield, traffic);
    // at(0) throws for a stand without an outline, and paint then reports it under the airfield's
    // line.
    for (const Element* stand : airfield.all("stand"))
        paintStand(canvas, {stand->shape.at(0).station(0), stand->text("data-name")}, airfield, traffic);
    canvas.take(pavement.surface);
    canvas.takeAlong(pavement.surface, 8);
}

// Gathers brushed elements depth first and does not look inside them: a runway followed by a group
// of tower and taxiway gives runway, tower, taxiway. The pointers refer into the plan, which must
// outlive the list.
void collect(const Element& group, std::vector<const Element*>& brushed) {
    for (const Element& child : group.children) {
        if (child.brush.empty())
            collect(child, brushed);
        else
            brushed.push_back(&child);
    }
}

} // namespace

void paintAirfield(Canvas& canvas, const Element& airfield, const Traffic& traffic) {
    const std::set<std::string> paving{"runway", "taxiway", "junction", "apron", "hold", "stand"};
    const Pavement pavement(airfield, traffic);
    std::vector<const Element*> elements;
    collect(airfield, elements);
    // exchange returns the old value, so only the first piece of paving gets through. With runway,
    // tower, taxiway, the runway paints all the paving, then comes the tower, and the taxiway does
    // nothing.
    bool paved = false;
    for (const Element* element : elements) {
        if (element->brush == "infield")
            paintInfield(canvas, *element, pavement);
        else if (!paving.contains(element->brush))
            paint(canvas, *element);
        else if (!std::exchange(paved, true))
            paintPavement(canvas, airfield, pavement, traffic);
    }
}

} // namespace orvane::painter
