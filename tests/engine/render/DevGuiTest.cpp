/*
 * Drives the developer panel as a user would, by injecting pointer and key events, stepping the
 * main loop and finding controls by their label. The fixture draws one window in the animation
 * phase and, beside it, counts the presses that still reach the game. Tests replace the window's
 * content through `body` and must let some frames pass after a change before they look at the
 * result.
 */
#include "engine/render/devgui/DevGui.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/time/Loop.h"

namespace {

using Type = InputEvent::Type;

class DevGuiTest : public testing::Test {
protected:
    DevGuiTest() {
        Loop::AddSystem(Loop::Phase::Animation, [this] {
            // Adds 1 in a frame whose press the panel did not take for itself.
            gamePresses += Input::WasPointerPressed();
            if (shown)
                DevGui::Window("Command", rect, [this] { body ? body() : Describe(); });
        });
        Settle();
    }

    void Describe() {
        DevGui::Row([this] {
            DevGui::TextField(command, 200);
            // The button gives true when it is pressed, which clears `shown`, so the window is no
            // longer described from the next frame on.
            shown = !DevGui::Button("Close");
        });
    }

    // Several frames, so that injected input is handled and its effect laid out before a test
    // looks.
    static void Settle() {
        for (int i = 0; i < 5; ++i)
            Loop::Step();
    }

    static void Tap(Vec2 position) {
        Input::Inject({.type = Type::PointerDown, .position = position});
        Input::Inject({.type = Type::PointerUp, .position = position});
        Settle();
    }

    std::function<void()> body;
    Rect rect{500, 20, 400, 300};
    bool shown = true;
    std::string command;
    int gamePresses = 0;
};

TEST_F(DevGuiTest, APanelTakesTheInputThatFallsOnItWhileItIsShown) {
    Tap(DevGui::Locate("field").value().Center());
    EXPECT_TRUE(Input::TextEntryArea());
    // Too long for the characters that std::string keeps within itself, so the field has to grow
    // the string. Backspace then takes the "!" off again.
    Input::Inject({.type = Type::Text, .text = "a command longer than a short string!"});
    Input::InjectKey(Key::Backspace);
    Settle();
    EXPECT_EQ(command, "a command longer than a short string");

    // Kept for the second tap, which falls on the same place once the window is gone and so
    // reaches the game.
    const Vec2 close = DevGui::Locate("Close").value().Center();
    Tap(close);
    EXPECT_FALSE(shown);
    EXPECT_FALSE(Input::TextEntryArea());
    EXPECT_EQ(gamePresses, 0);
    Tap(close);
    EXPECT_EQ(gamePresses, 1);
}

TEST_F(DevGuiTest, AWindowIsDraggedByItsBody) {
    const Vec2 start{900, 400};
    Input::Inject({.type = Type::PointerDown, .position = start});
    // The pointer goes 400 left and 40 down. A window unit is 4/3 of a pointer unit here, which
    // makes that 300 and 30, and the window's y runs downwards: x is 500 - 300 = 200 and y is 20 +
    // 30 = 50.
    Input::Inject({.type = Type::PointerMove, .position = start - Vec2(400, 40)});
    Settle();
    EXPECT_EQ(rect, Rect(200, 50, 400, 300));
}

TEST_F(DevGuiTest, ADisabledControlIsShownGreyAndNeverPressed) {
    bool disabled = true;
    int presses = 0;
    body = [&] {
        DevGui::Disabled(disabled, [&] { presses += DevGui::Button("set"); });
        // Presses of "Close" count in tens, so a final 1 means one press of "set" and none of its
        // neighbour.
        presses += 10 * DevGui::Button("Close");
    };
    Settle();
    ASSERT_TRUE(DevGui::Locate("set"));
    EXPECT_TRUE(DevGui::IsDisabled("set"));
    EXPECT_FALSE(DevGui::IsDisabled("Close"));
    Tap(DevGui::Locate("set")->Center());
    EXPECT_EQ(presses, 0);
    // A disabled control still keeps the press from the game behind the window.
    EXPECT_EQ(gamePresses, 0);

    disabled = false;
    Settle();
    EXPECT_FALSE(DevGui::IsDisabled("set"));
    Input::Inject({.type = Type::PointerMove, .position = DevGui::Locate("set")->Center()});
    Settle();
    Tap(DevGui::Locate("set")->Center());
    EXPECT_EQ(presses, 1);
}

TEST_F(DevGuiTest, SpaceAndAReadOnlyAreaPushTheControlsBelowThemDown) {
    float space = 0;
    const std::string shown = "1 (DIAMOND, 500)\n1 (Diamond)";
    body = [&] {
        DevGui::Label("above");
        DevGui::Space(space);
        DevGui::ReadOnlyArea(shown, 40);
        DevGui::Label("below");
    };
    Settle();
    const float gap = DevGui::Locate("above")->y - DevGui::Locate("below")->y;
    // Located places have y upwards in screen units, so the upper label has the larger y, and
    // lengths given to the panel are scaled by the screen's width over kWidth.
    EXPECT_GT(gap, 40 * Screen::Size().x / DevGui::kWidth);

    space = 20;
    Settle();
    const float wider = DevGui::Locate("above")->y - DevGui::Locate("below")->y;
    EXPECT_NEAR(wider - gap, 20 * Screen::Size().x / DevGui::kWidth, 1);
    // It is no field that scripts would type into.
    EXPECT_FALSE(DevGui::Locate("field"));
}

TEST_F(DevGuiTest, AWholeNumberSliderRunsFromItsLeastToItsMostInWholeSteps) {
    int value = 30;
    int changes = 0;
    body = [&] { changes += DevGui::Slider("##point", value, 0, 69); };
    Settle();
    const Rect slider = DevGui::Locate("##point").value();
    Tap({slider.x + 1, slider.Center().y});
    EXPECT_EQ(value, 0);
    Tap({slider.x + slider.width - 1, slider.Center().y});
    EXPECT_EQ(value, 69);
    Tap(slider.Center());
    // The middle of 0 to 69 is 34.5, and the tolerance allows for where the handle's travel begins
    // and ends.
    EXPECT_NEAR(value, 35, 2);
    // One change for each tap, 30 to 0 to 69 to the middle: the frames that follow a tap report
    // none.
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(gamePresses, 0);
}

} // namespace
