#pragma once

#include "engine/input/InputEvent.h"
#include "engine/math/Rect.h"

#include <span>

/// The one path by which the window, a script or a test reaches the game. Needs no display.
///
/// Injected events take effect together at the start of the next frame.
class Input {
public:
    static void Inject(InputEvent event);
    /// Injects a press and a release.
    static void InjectKey(Key key, bool shift = false);

    /// Makes the injected events current. Runs first in every frame.
    static void BeginFrame();

    /// This frame's events, in order.
    static std::span<const InputEvent> Events();

    static bool WasKeyPressed(Key key);
    static bool WasBackPressed() { return WasKeyPressed(Key::Back); }
    /// Down since an earlier or this frame's press and not yet released.
    static bool IsKeyHeld(Key key);

    // The state of pointer 0.
    static Vec2 PointerPosition();
    static bool IsPointerHeld();
    static bool WasPointerPressed();
    static bool WasPointerReleased();
    static Vec2 WheelDelta();

    /// Where each pointer that is down stands, by pointer number.
    static const std::map<int, Vec2>& HeldPointers();

    /// Turns on the input method or on-screen keyboard for a field at `area` (screen pixels).
    static void StartTextEntry(const Rect& area);
    static void StopTextEntry();
    static const std::optional<Rect>& TextEntryArea();
    /// Counts the calls of StartTextEntry, so that a field that takes over from another is told apart from it.
    static uint64_t TextEntries();

    /// Something drawn above the game that may take events away from it by returning true.
    static void AddInterceptor(std::function<bool(const InputEvent&)> interceptor);
};
