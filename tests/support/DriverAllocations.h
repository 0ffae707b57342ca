#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace orvane {

// The GL driver goes with the last window, and what it keeps for the life of the process can then no longer be told
// from a leak by the name of its library. While one of these lives, nothing allocated counts as a leak.
struct DriverAllocations {
    DriverAllocations() {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_disable();
#endif
    }
    ~DriverAllocations() {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_enable();
#endif
    }
    DriverAllocations(const DriverAllocations&) = delete;
    DriverAllocations(DriverAllocations&&) = delete;
    DriverAllocations& operator=(const DriverAllocations&) = delete;
    DriverAllocations& operator=(DriverAllocations&&) = delete;
};

} // namespace orvane
