#pragma once

#include "engine/Prelude.h"
#include "engine/math/Vector.h"

/// The keys that mean something to the engine. What is typed arrives as text, not as keys.
enum class Key {
    None,
    Back, ///< Escape, or a phone's back key.
    Enter,
    Tab,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    F1,
    F2,
    LeftShift, ///< Held, not typed: see Input::IsKeyHeld.
    LeftAlt,
    // The shortcuts come last.
    SelectAll,
    Copy,
    Cut,
    Paste,
};

struct InputEvent {
    enum class Type {
        PointerDown,
        PointerMove,
        PointerUp,
        Wheel,
        KeyDown, ///< Repeats while an editing key is held.
        KeyUp,
        Text,        ///< Finished text to insert.
        Composition, ///< What the input method has composed so far; empty when it is done.
    };

    Type type = Type::PointerMove;
    int pointer = 0; ///< 0 is the mouse or the first finger.
    Vec2 position;   ///< In screen pixels, y up.
    Vec2 wheel;      ///< In notches; y is positive away from the player.
    Key key = Key::None;
    bool shift = false;
    std::string text;
};
