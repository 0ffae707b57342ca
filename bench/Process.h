#pragma once

namespace orvane {

double millisecondsNow();
double residentMiB(int process);

} // namespace orvane
