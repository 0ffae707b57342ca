#pragma once

namespace orvane {

double millisecondsNow();
double processorSeconds(int process);
double residentMiB(int process);

} // namespace orvane
