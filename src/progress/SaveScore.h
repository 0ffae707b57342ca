#pragma once

#include "progress/Shift.h"

namespace orvane {

class Store;

// Keeps each airport's best results. Only building traffic and the time trial have a best score.
class SaveScore {
public:
    // True if the shift's score is a new best.
    static bool save(Store& store, const Shift& shift);
    // Flushes the store whether or not the efficiency is a new best.
    static void saveEfficiency(Store& store, const Shift& shift);

    static int getSavedScore(const Store& store, const Shift& shift);
    static double getSavedEfficiency(const Store& store, const Airport& airport);
};

} // namespace orvane
