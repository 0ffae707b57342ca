#pragma once

#include <memory>

namespace orvane {

template <auto Free>
struct FreeWith {
    void operator()(auto* object) const { Free(object); }
};

// Owns an object of a C library, which `Free` gives back.
template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

} // namespace orvane
