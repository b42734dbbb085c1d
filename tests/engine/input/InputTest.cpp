/*
 * Feeds input through injected events and raw SDL events, and checks what the game sees after each
 * Loop::Step. Events wait for the next step, which turns them into that frame's presses and
 * releases; what is held carries over from frame to frame. Input is shared by the tests, so a key
 * left held or the panel's flag left on would reach the next one.
 */
#include "engine/input/Input.h"

#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "engine/time/Loop.h"

#include <SDL.h>

namespace {

using Type = InputEvent::Type;

TEST(InputTest, ATapWithinOneFrameIsSeenForExactlyThatFrame) {
    Input::Inject({.type = Type::PointerDown, .position = {1, 2}});
    Input::Inject({.type = Type::PointerUp, .position = {3, 4}});
    Input::InjectKey(Key::Back);
    EXPECT_FALSE(Input::WasBackPressed());

    Loop::Step();
    // Press and release fall into the same frame. Both must show, though the pointer is no longer
    // held when the frame looks at it.
    EXPECT_TRUE(Input::WasPointerPressed() && Input::WasPointerReleased() && Input::WasBackPressed());
    EXPECT_FALSE(Input::IsPointerHeld());

    Loop::Step();
    EXPECT_FALSE(Input::WasPointerPressed() || Input::WasBackPressed());
    EXPECT_EQ(Input::PointerPosition(), Vec2(3, 4));
}

TEST(InputTest, AKeyIsHeldFromItsPressToItsRelease) {
    Input::Inject({.type = Type::KeyDown, .key = Key::LeftShift});
    // InjectKey gives a press without a hold: the next frame sees Alt pressed but not held, unlike
    // Shift, whose KeyDown lasts until its KeyUp.
    Input::InjectKey(Key::LeftAlt);
    Loop::Step();
    EXPECT_TRUE(Input::IsKeyHeld(Key::LeftShift) && Input::WasKeyPressed(Key::LeftShift));
    EXPECT_FALSE(Input::IsKeyHeld(Key::LeftAlt));
    EXPECT_TRUE(Input::WasKeyPressed(Key::LeftAlt));

    Loop::Step();
    EXPECT_TRUE(Input::IsKeyHeld(Key::LeftShift));
    EXPECT_FALSE(Input::WasKeyPressed(Key::LeftShift));
    Input::Inject({.type = Type::KeyUp, .key = Key::LeftShift});
    Loop::Step();
    EXPECT_FALSE(Input::IsKeyHeld(Key::LeftShift));
}

/// Whether the panel below takes every key, as one with a focused field does.
bool panelTakesKeys = false;

TEST(InputTest, AKeyReleasedWhileAPanelTakesTheKeysIsReleasedAllTheSame) {
    // Returning true keeps an event from the game. The interceptor is not removed afterwards, so
    // it goes by a flag that outlives the test and is off again by its end.
    Input::AddInterceptor([](const InputEvent& event) {
        return panelTakesKeys && (event.type == Type::KeyDown || event.type == Type::KeyUp);
    });
    Input::Inject({.type = Type::KeyDown, .key = Key::LeftShift});
    Loop::Step();
    ASSERT_TRUE(Input::IsKeyHeld(Key::LeftShift));

    panelTakesKeys = true;
    Input::Inject({.type = Type::KeyUp, .key = Key::LeftShift});
    Loop::Step();
    panelTakesKeys = false;
    EXPECT_TRUE(std::ranges::none_of(Input::Events(), [](const InputEvent& event) {
        return event.type == Type::KeyUp;
    })) << "the game does not see it";
    // Shift went down before the panel took the keys. If its release were lost with the hidden
    // event, it would stay held for good.
    EXPECT_FALSE(Input::IsKeyHeld(Key::LeftShift));
}

TEST(InputTest, WindowEventsArriveInScreenPixels) {
    // Set before the display opens, so that SDL renders without a real screen.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    Display::Open({.width = 2340, .height = 1080});
    Screen::SetResolution(1560, 720);
    Loop::Step(); // no developer panel of an earlier frame lies over the taps
    const auto push = [](SDL_Event event) { SDL_PushEvent(&event); };
    push({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 70, .x = 0.5f, .y = 0.25f}});
    push({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 71, .x = 1, .y = 1}});
    push({.tfinger = {.type = SDL_FINGERUP, .fingerId = 70}});
    push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 585, .y = 270}});
    push({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}}});
    push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_v, .mod = KMOD_LCTRL}}});
    push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_F2}}});
    push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_LALT, .mod = KMOD_LALT}}});
    push({.type = SDL_QUIT});
    Loop::Step();

    EXPECT_EQ(Screen::Size(), Vec2(1560, 720));
    // The screen is 2/3 of the window's size and its y runs upwards: the click at 585, 270 becomes
    // 390 and 720 - 180 = 540. It has number 0, free again since finger 70 was lifted, while
    // finger 71 keeps 1.
    EXPECT_EQ(Input::HeldPointers(), (std::map<int, Vec2>{{0, {390, 540}}, {1, {1560, 0}}}));
    // The only Escape came marked as a repeat, which must not count as a press of Back.
    EXPECT_FALSE(Input::WasBackPressed());
    // Ctrl and V together arrive as the single key Paste.
    EXPECT_TRUE(Input::WasKeyPressed(Key::Paste) && Input::WasKeyPressed(Key::F2));
    EXPECT_TRUE(Input::IsKeyHeld(Key::LeftAlt));
    EXPECT_TRUE(Loop::IsQuitting());

    // Held, Shift and Alt repeat; that is no new press.
    push({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_LALT, .mod = KMOD_LALT}}});
    push({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_LSHIFT, .mod = KMOD_LSHIFT}}});
    Loop::Step();
    EXPECT_FALSE(Input::WasKeyPressed(Key::LeftAlt) || Input::WasKeyPressed(Key::LeftShift));
    EXPECT_TRUE(Input::IsKeyHeld(Key::LeftAlt));
    push({.key = {.type = SDL_KEYUP, .keysym = {.sym = SDLK_LALT}}});
    Loop::Step();
    EXPECT_FALSE(Input::IsKeyHeld(Key::LeftAlt));
}

} // namespace
