#pragma once

namespace orvane {

// A child of the hub that comes after its set-up: a panel, a message, a popup or a screen.
// What the hub brings to the top of its display goes beneath these, so it never covers one.
class Overlay {
public:
    Overlay() = default;
    virtual ~Overlay() = default;
    Overlay(const Overlay&) = delete;
    Overlay& operator=(const Overlay&) = delete;
};

// An overlay that the player reads or answers: the speech bubble, a note, the quit question, a result or a full
// screen. No aircraft is drawn over one, wherever its depth would put it.
class Foreground : public Overlay {};

// A node of any kind, opened as an overlay.
template <class T>
class Opened final : public T, public Overlay {
public:
    using T::T;
};

// A node of any kind, opened in the foreground.
template <class T>
class InForeground final : public T, public Foreground {
public:
    using T::T;
};

} // namespace orvane
