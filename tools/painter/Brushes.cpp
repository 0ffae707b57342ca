#include "painter/Brushes.h"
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
    {"road", paintRoad},
    {"railway", paintRailway},
    {"district", paintDistrict},
    {"village", paintVillage},
    {"building", paintBuilding},
    {"parking", paintParking},
    {"farmland", paintFarmland},
    {"terracing", paintTerracing},
    {"wood", paintWood},
    {"golf", paintGolf},
    {"pool", paintPool},
    {"boats", paintBoats},
    {"containers", paintContainers},
    {"logs", paintLogs},
    {"tree-line", paintTreeLine},
    {"courtyards", paintCourtyards},

};

} // namespace

void paint(Canvas& canvas, const Element& element) {
    if (element.brush.empty()) {
        for (const Element& child : element.children)
            paint(canvas, child);
        return;
    }
    try {
        if (!brushes.contains(element.brush))
            throw std::runtime_error("no such brush");
        brushes.at(element.brush)(canvas, element);
    } catch (const std::exception& fault) {
        throw std::runtime_error("line " + std::to_string(element.line) + ", " + element.brush + ": " + fault.what());
    }
}

} // namespace orvane::painter
