#pragma once

#include "aircraft/Path.h"

namespace orvane {

// The route without points, for vectors and go-arounds. It lets departures leave, and turns arrivals back for a fine.
class EmptyPath : public Path {
public:
    explicit EmptyPath(Aircraft& aircraft) : Path(aircraft) {}

    void update() override;

private:
    void turnBack();
};

} // namespace orvane
