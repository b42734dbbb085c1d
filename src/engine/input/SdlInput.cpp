/*
 * Translate turns one SDL event at a time into an InputEvent for Input::Inject, with positions
 * converted to screen pixels, y up. Text takes its own path: Compose and Commit track what the
 * input method shows, while UpdateTextEntry starts, moves or stops SDL's text input as the game's
 * field changes. They share the composed and the abandoned text, by which a commit that arrives
 * after a reset is recognised.
 */
#include "engine/input/SdlInput.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"

#include <SDL.h>

namespace {

using Type = InputEvent::Type;

Key ToShortcut(SDL_Keycode code) {
    switch (code) {
    case SDLK_a: return Key::SelectAll;
    case SDLK_c: return Key::Copy;
    case SDLK_x: return Key::Cut;
    case SDLK_v: return Key::Paste;
    default: return Key::None;
    }
}

Key ToKey(const SDL_Keysym& key) {
    switch (key.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_TAB: return Key::Tab;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_F1: return Key::F1;
    case SDLK_F2: return Key::F2;
    case SDLK_LSHIFT: return Key::LeftShift;
    case SDLK_LALT: return Key::LeftAlt;
    // Ctrl counts only for keys not listed above: Ctrl+Left stays Left, Ctrl+C becomes Copy, and a
    // plain C gives None.
    default: return key.mod & KMOD_CTRL ? ToShortcut(key.sym) : Key::None;
    }
}

void InjectKey(const SDL_KeyboardEvent& event) {
    const Key key = ToKey(event.keysym);
    // A held Escape would close one window after another. Shift and Alt are only asked whether they are held.
    if (key == Key::None ||
        (event.repeat && (key == Key::Back || key == Key::Enter || key == Key::LeftShift || key == Key::LeftAlt)))
        return;
    Input::Inject({.type = event.type == SDL_KEYDOWN ? Type::KeyDown : Type::KeyUp,
                   .key = key,
                   .shift = (event.keysym.mod & KMOD_SHIFT) != 0});
}

/// How late an input method may hand over what it had composed when it was reset.
constexpr uint32_t kLatestHandOverMs = 1000;

/// From shares of the window, y down.
Vec2 ToScreen(float x, float y) {
    return Vec2(x, 1 - y) * Screen::Size();
}

} // namespace

void SdlInput::Translate(const SDL_Event& event, Vec2 windowSize) {
    const auto mouseAt = [&](int x, int y) { return ToScreen(float(x) / windowSize.x, float(y) / windowSize.y); };
    const auto injectFinger = [&](Type type) {
        Input::Inject({type, PointerOf(event.tfinger.fingerId, type == Type::PointerUp),
                       ToScreen(event.tfinger.x, event.tfinger.y)});
    };

    switch (event.type) {
    case SDL_MOUSEMOTION:
        Input::Inject({.type = Type::PointerMove, .position = mouseAt(event.motion.x, event.motion.y)});
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            Input::Inject({.type = event.type == SDL_MOUSEBUTTONDOWN ? Type::PointerDown : Type::PointerUp,
                           .position = mouseAt(event.button.x, event.button.y)});
        break;
    case SDL_MOUSEWHEEL:
        Input::Inject({.type = Type::Wheel,
                       .position = mouseAt(event.wheel.mouseX, event.wheel.mouseY),
                       .wheel = {event.wheel.preciseX, event.wheel.preciseY}});
        break;
    case SDL_FINGERDOWN: injectFinger(Type::PointerDown); break;
    case SDL_FINGERMOTION: injectFinger(Type::PointerMove); break;
    case SDL_FINGERUP: injectFinger(Type::PointerUp); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: InjectKey(event.key); break;
    case SDL_TEXTINPUT: Commit(event.text.text, event.text.timestamp); break;
    case SDL_TEXTEDITING: Compose(event.edit.text); break;
    case SDL_TEXTEDITING_EXT:
        Compose(event.editExt.text);
        // The receiver of this event owns its text, and Compose has taken a copy by now.
        SDL_free(event.editExt.text);
        break;
    default: break;
    }
}

void SdlInput::Compose(std::string text) {
    // Once something new is being composed, the next commit belongs to it, even if it equals the
    // abandoned text. An empty composition leaves the abandoned text in place.
    if (!text.empty())
        abandoned.clear();
    composing = text;
    Input::Inject({.type = Type::Composition, .text = std::move(text)});
}

void SdlInput::Commit(std::string text, uint32_t timestamp) {
    composing.clear();
    // After a reset at 5000, the same text stamped 5300 is dropped and one stamped 6200 is
    // inserted. The subtraction is unsigned, so a stamp from before the reset wraps to a huge
    // number and is not late. The first commit within the limit clears the abandoned text, so the
    // same text can then be entered again.
    const bool late = timestamp - abandonedAt <= kLatestHandOverMs && text == std::exchange(abandoned, {});
    if (!late)
        Input::Inject({.type = Type::Text, .text = std::move(text)});
}

void SdlInput::UpdateTextEntry(Vec2 windowSize) {
    const std::optional<Rect>& area = Input::TextEntryArea();
    // The count tells two fields apart even when their areas are equal. A field that only moves
    // keeps its composition.
    const bool another = area && textEntryArea && Input::TextEntries() != textEntry;
    if (area == textEntryArea && !another)
        return;
    if ((!area || another) && !composing.empty()) {
        abandoned = std::exchange(composing, {});
        abandonedAt = SDL_GetTicks();
    }
    if (area) {
        const float scale = windowSize.y / Screen::Size().y;
        // SDL takes the top edge, y down: with a window 540 high and a screen 1080 high, an area
        // from y 100 to 140 starts at 540 - 140 * 0.5 = 470.
        const SDL_Rect field{RoundToInt(area->x * scale), RoundToInt(windowSize.y - area->YMax() * scale),
                             RoundToInt(area->width * scale), RoundToInt(area->height * scale)};
        if (another)
            SDL_StopTextInput();
        if (!textEntryArea || another)
            SDL_StartTextInput();
        SDL_SetTextInputRect(&field);
    } else {
        SDL_StopTextInput();
    }
    textEntryArea = area;
    textEntry = Input::TextEntries();
}

// The finger's own slot is sought first, or a moving finger would take a second number. Slots are
// emptied but not removed, so the other fingers keep their numbers: when finger 0 lifts, finger 1
// stays 1 and the next to touch gets 0.
int SdlInput::PointerOf(int64_t finger, bool lifted) {
    auto slot = std::ranges::find(fingers, std::optional(finger));
    if (slot == fingers.end())
        slot = std::ranges::find(fingers, std::optional<int64_t>());
    if (slot == fingers.end())
        slot = fingers.emplace(slot);
    *slot = lifted ? std::nullopt : std::optional(finger);
    return int(slot - fingers.begin());
}
