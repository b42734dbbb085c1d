#pragma once

#include "engine/Prelude.h"
#include "engine/math/Rect.h"

union SDL_Event;

/// Turns the window's events into injected input, and keeps the input method in step with the game.
///
/// A field that loses the focus keeps what was being composed in it. The input method is then reset, so that it does
/// not go on composing in the next field, and hands over that text as well: that late copy is dropped.
class SdlInput {
public:
    /// `windowSize` is in the units of SDL's own coordinates.
    void Translate(const SDL_Event& event, Vec2 windowSize);
    void UpdateTextEntry(Vec2 windowSize);

private:
    /// The lowest number that no other finger holds.
    int PointerOf(int64_t finger, bool lifted);
    void Compose(std::string text);
    void Commit(std::string text, uint32_t timestamp);

    std::vector<std::optional<int64_t>> fingers;
    std::optional<Rect> textEntryArea;
    uint64_t textEntry = 0;
    /// What the input method shows now.
    std::string composing;
    /// What it showed when it was reset, and when that was (in SDL's milliseconds).
    std::string abandoned;
    uint32_t abandonedAt = 0;
};
