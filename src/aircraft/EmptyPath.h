#pragma once

#include "aircraft/Path.h"

namespace orvane {

// The route without points, for vectors and go-arounds. It lets departures leave, and turns arrivals back for a fine,
// steering them for the middle once their turn is over if it did not head them back into the playfield.
class EmptyPath : public Path {
public:
    explicit EmptyPath(Aircraft& aircraft) : Path(aircraft) {}

    void update() override;

private:
    void turnBack();
    void headHome();
};

} // namespace orvane
