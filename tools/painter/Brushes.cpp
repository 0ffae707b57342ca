/*
 * Walks a tree of elements and hands each one that has a brush to the function of that name. An
 * element without a brush is a group, whose children are painted in order, so later ones cover
 * earlier ones. A brushed element goes over whole, and its children are left to its brush.
 * Airfields stand outside the table because they need the traffic too, and they call back into
 * paint for what is not paving.
 */
#include "painter/Brushes.h"
#include "painter/airfield/Airfield.h"
#include "painter/land/Land.h"

namespace orvane::painter {

namespace {

using Brush = void (*)(Canvas&, const Element&);

const std::map<std::string, Brush> brushes{
    {"plain", paintPlain},
    {"keep-clear", keepClear},
    {"ground", paintGround},
    {"relief", paintRelief},
    {"water", paintWater},
    {"river", paintRiver},
    {"shoal", paintShoal},
    {"surf", paintSurf},
    {"floes", paintFloes},
    {"marsh", paintMarsh},
    {"tideflat", paintTideflat},
    {"road", paintRoad},
    {"railway", paintRailway},
    {"district", paintDistrict},
    {"village", paintVillage},
    {"building", paintBuilding},
    {"parking", paintParking},
    {"farmland", paintFarmland},
    {"terracing", paintTerracing},
    {"hamlets", paintHamlets},
    {"wood", paintWood},
    {"golf", paintGolf},
    {"pool", paintPool},
    {"boats", paintBoats},
    {"containers", paintContainers},
    {"logs", paintLogs},
    {"tree-line", paintTreeLine},
    {"courtyards", paintCourtyards},

    {"terminal", paintTerminal},
    {"tower", paintTower},
    {"hangar", paintHangar},
    {"tanks", paintTanks},
    {"garage", paintGarage},
    {"deck", paintDeck},
    {"seawall", paintSeawall},
    {"service-road", paintServiceRoad},
    {"vehicles", paintVehicles},
    {"floodlights", paintFloodlights},
};

} // namespace

void paint(Canvas& canvas, const Element& element, const Traffic& traffic) {
    if (element.brush.empty()) {
        for (const Element& child : element.children)
            paint(canvas, child, traffic);
        return;
    }
    try {
        if (element.brush == "airfield")
            paintAirfield(canvas, element, traffic);
        else if (brushes.contains(element.brush))
            brushes.at(element.brush)(canvas, element);
        else
            throw std::runtime_error("no such brush");
    } catch (const std::exception& fault) {
        throw std::runtime_error("line " + std::to_string(element.line) + ", " + element.brush + ": " + fault.what());
    }
}

} // namespace orvane::painter
