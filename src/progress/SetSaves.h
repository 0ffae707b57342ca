#pragma once

namespace orvane {

class Store;

// Gives the two stores their first values. Keys come in groups, each guarded by a flag of its own, so a store from an
// older version receives only the groups that it lacks. Even then a key that holds a value keeps it.
class SetSaves {
public:
    static void initializeSavedData(Store& main, Store& newbie);
};

} // namespace orvane
