#pragma once

#include "panels/PanelSuper.h"

namespace orvane {

// One of the fifteen panels: its drawing, and how that is filled in for an aircraft.
struct PanelKind {
    std::string_view drawing;
    void (*fill)(PanelSuper& panel);
};

// AirPanels.cpp
extern const PanelKind Panel_inbound, Panel_final_approach, Panel_vectors, Panel_go_around, Panel_runway_change,
    Panel_climbout;
// GroundPanels.cpp
extern const PanelKind Panel_landing_roll, Panel_expedite_off, Panel_taxi_in, Panel_loading, Panel_request_taxi,
    Panel_takeoff;
// HoldPanels.cpp
extern const PanelKind Panel_taxi_short, Panel_taxi_out, Panel_past_hold_line;

} // namespace orvane
