/*
 * Drives the hint panels with injected touches and text, and checks where they appear, what they
 * say and when they go. It covers tooltips for objects, input boxes, held icons and held links,
 * then the highlight around a control and the guide that taps a button. Positions are compared
 * through Bounds, so they hold for whatever size a panel's text gives it.
 */
#include "engine/render/Screen.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/UIHooks.h"
#include "ui/UITest.h"
#include "ui/hints/InterNavigation.h"
#include "ui/hints/InterTooltip.h"
#include "ui/hints/InterWhy.h"

namespace {

class HintsTest : public UITest {
protected:
    /// Whether a tooltip came up.
    static bool Hold(Vec2 at, double seconds = 0.3) {
        Down(at);
        StepSeconds(seconds);
        // Read before the finger lifts, because the release takes the tooltip away. Every call
        // checks that too.
        const bool shown = IsShown("InterTooltip");
        Up(at);
        EXPECT_FALSE(IsShown("InterTooltip"));
        return shown;
    }
};

TEST_F(HintsTest, ATooltipKeepsToTheSafeAreaAndGoesWithItsTarget) {
    // side is the tip's horizontal shift in halves of its own width, and lift its vertical
    // distance from the target. At topRight, -1 puts the tip's right edge over the target's centre
    // and -100 puts it below, where there is room.
    const std::tuple<const char*, float, float> cases[] = {
        {"center", 0, 100}, {"topRight", -1, -100}, {"left", 1, 100}};
    for (const auto& [anchor, side, lift] : cases) {
        const Ref<SceneObject> target = Show(Format(R"(<Image name="target" anchor="{0}" size="80"/>)", anchor));
        InterTooltip::ShowText(target, "A rather long explanation");
        StepFrames();
        const Rect tip = Bounds("rectGroupTip");
        const Vec2 offset = tip.Center() - Bounds("target").Center();
        EXPECT_NEAR(offset.x, side * tip.width / 2, 1) << anchor;
        EXPECT_NEAR(offset.y, lift, 1) << anchor;
        // Nothing closes the tooltip here; it must notice by the next frame that its target is
        // gone.
        target->DestroyNow();
        StepFrames();
        EXPECT_FALSE(IsShown("InterTooltip"));
    }
}

TEST_F(HintsTest, ATextBoxSaysWhatItTakesWhenSomethingTypedIsLeftOut) {
    Show(R"(<Column><InputField name="name" contentType="Name" limit="4"/>
                    <InputField name="note" placeholder="Anything"/></Column>)");
    const auto type = [](const std::string& text) {
        Input::Inject({.type = InputEvent::Type::Text, .text = text});
        StepFrames(2);
    };
    const auto tip = [] { return IsShown("InterTooltip") ? TextOf("tip") : "-"; };
    Tap("name");
    type("Ada");
    EXPECT_EQ(tip(), "-");
    // Both the space and the symbol are left out, so the box still holds "Ada".
    type(" !");
    EXPECT_EQ(tip(), "Only letters and digits: no spaces or symbols.");
    StepSeconds(3);
    EXPECT_EQ(tip(), "-");
    // Three characters are there already and the limit is 4, so one more fits and the rest is left
    // out.
    type("Lovelace");
    EXPECT_EQ(tip(), "No more than 4 characters.");

    // Leaving the box takes the tip away, and a box that takes anything has nothing to say.
    Tap("note");
    EXPECT_EQ(tip(), "-");
    type("\tA line\n");
    EXPECT_EQ(tip(), "-");
}

TEST_F(HintsTest, AHeldIconNamesItsItemInThePresentLanguage) {
    const auto gold = TableManager::instance().mTableItem.Find(TableHelper::PointItem(3));
    Show(R"(<Image name="icon" script="TooltipIcon" size="80"/>)");
    const Vec2 center = Bounds("icon").Center();
    // The icon shows no item yet, so holding it brings up nothing.
    EXPECT_FALSE(Hold(center));
    GameData::SetIcon(Get<Image>("icon"), gold->dwIconIndex);
    // A press of 0.1 seconds is too short; the default of 0.3 is enough.
    EXPECT_FALSE(Hold(center, 0.1));
    EXPECT_TRUE(Hold(center));
    EXPECT_EQ(TextOf("tip"), gold->ItemName());

    // The name is now a text key, which must come out as the text of the present language. The
    // tooltip therefore can't reuse the name it drew before.
    gold->szItemName = "UI_ok";
    UGUIManager::Relocalize();
    EXPECT_TRUE(Hold(center));
    EXPECT_EQ(TextOf("tip"), "OK");
}

TEST_F(HintsTest, AHeldLinkShowsItsItems) {
    // Notes each item the tooltip asks to have drawn. Of "7,x,9" it gets 7 and 9, as the part that
    // isn't a number is skipped.
    UIHooks::drawTooltipItem.Connect([](Ref<SceneObject>, int32_t itemID) {
        Note(FormatValue(itemID));
        return true;
    });
    Show(R"(<Text name="text" script="TooltipText" anchor="center"
        text="&lt;link=&quot;7,x,9&quot;>these rewards&lt;/link> and some plain words"/>)");
    const Rect text = Bounds("text");
    // The right end of the text is outside the link, so no tooltip comes up and no item is noted.
    EXPECT_FALSE(Hold({text.XMax() - 10, text.Center().y}));
    EXPECT_TRUE(Hold({text.x + 10, text.Center().y}));
    EXPECT_EQ(TakeNotes(), "7 9");
}

TEST_F(HintsTest, TheHighlightCoversItsControlAtAnyScreenSizeForASecond) {
    // Scaled to twice its width, so a highlight that used the plain size would miss the far
    // corner.
    const Ref<SceneObject> field = Show(R"(<Image name="field" anchor="topLeft" size="200 40" scale="2 1 1"/>)");
    for (const int height : {720, 1080}) {
        Screen::SetWindowSize(height * 16 / 9, height);
        StepFrames();
        InterWhy::Show(field);
        // The second Show must start the second anew: 0.8 after it, 1.6 have passed since the
        // first.
        StepSeconds(0.8);
        EXPECT_TRUE(IsShown("box"));
        EXPECT_LT(Distance(Bounds("box").Min(), Bounds("field").Min()), 1);
        EXPECT_LT(Distance(Bounds("box").Max(), Bounds("field").Max()), 1);
    }
    // 0.8 + 0.3 is just over the second that the highlight lasts.
    StepSeconds(0.3);
    EXPECT_FALSE(IsShown("box"));
}

TEST_F(HintsTest, TheGuideWaitsUntilItsButtonIsUncoveredAndTapsItOnce) {
    const Ref<SceneObject> button = Show(R"(<Button anchor="bottomRight"/>)");
    button->GetComponent<Button>()->click.AddListener([] { Note("click"); });
    const Ref<SceneObject> cover = Show("<Backdrop/>");
    InterNavigation::Click(button);
    // Long enough for the guide to have tapped, had the backdrop not covered the button.
    StepSeconds(3);
    EXPECT_EQ(TakeNotes(), "");
    cover->Destroy();
    StepSeconds(3);
    // A second tap would add another note; the guide has also closed itself.
    EXPECT_EQ(TakeNotes(), "click");
    EXPECT_FALSE(UGUIManager::IsOpened<InterNavigation>());
}

} // namespace
