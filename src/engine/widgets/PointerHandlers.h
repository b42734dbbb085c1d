#pragma once

// Interfaces for components. Each kind of event goes to the nearest object, from the one that was hit upwards, that
// has an enabled handler of that kind, and to all such handlers on it.
//
// An object with a press, drag or wheel handler is hit anywhere in its rectangle. One with only a click handler needs
// a graphic, on itself or below.

#include "engine/Prelude.h"

/// Positions are in screen pixels.
struct PointerEvent {
    /// 0 is the mouse or the first finger.
    int32_t pointer = 0;
    Vec2 position;
    Vec2 pressPosition;
    /// Since the last event; when a drag begins, since the press.
    Vec2 delta;
    /// In notches, positive away from the player.
    Vec2 wheel;
    bool dragging = false;
    /// What was on top where the press began.
    Ref<SceneObject> hit;
};

class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
    /// Wherever the pointer is by then, or as soon as the press turns into the drag of another object.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
};

class ClickHandler {
public:
    virtual ~ClickHandler() = default;
    /// Pressed and released on this object, with no other object dragged in between.
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    /// At the press, which may or may not become a drag.
    virtual void OnInitializePotentialDrag(const PointerEvent& /*event*/) {}
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

class WheelHandler {
public:
    virtual ~WheelHandler() = default;
    virtual void OnWheel(const PointerEvent& event) = 0;
};
