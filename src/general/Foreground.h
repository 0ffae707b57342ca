#pragma once

namespace orvane {

// What the player reads or answers: the speech bubble, a note, the quit question, a result and the full screens.
// No aircraft is drawn over one of these, wherever its depth would put it.
class Foreground {
public:
    Foreground() = default;
    virtual ~Foreground() = default;
    Foreground(const Foreground&) = delete;
    Foreground& operator=(const Foreground&) = delete;
};

// A node of any kind, made one of these.
template <class T>
class InForeground final : public T, public Foreground {
public:
    using T::T;
};

} // namespace orvane
