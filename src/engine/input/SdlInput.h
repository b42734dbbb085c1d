#pragma once

#include "engine/Prelude.h"
#include "engine/math/Rect.h"

union SDL_Event;

/// Turns the window's events into injected input, and keeps the input method in step with the game.
class SdlInput {
public:
    /// `windowSize` is in the units of SDL's own coordinates.
    void Translate(const SDL_Event& event, Vec2 windowSize);
    void UpdateTextEntry(Vec2 windowSize);

private:
    /// The lowest number that no other finger holds.
    int PointerOf(int64_t finger, bool lifted);

    std::vector<std::optional<int64_t>> fingers;
    std::optional<Rect> textEntryArea;
};
