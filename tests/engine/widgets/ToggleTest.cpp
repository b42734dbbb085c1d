/*
 * Turns three toggles on and off through code and taps, and reads the order of their change events
 * from a shared log, "+a" for a going on and "-a" for a going off. Toggles a and b lie inside the
 * group's row, while c lies outside and joins it by reference. Taking the log also empties it, so
 * each expectation covers only what happened since the one before.
 */
#include "engine/widgets/WidgetTest.h"
#include "engine/widgets/controls/ToggleGroup.h"

namespace {

class ToggleTest : public WidgetTest {
protected:
    // The row starts inactive, so a test decides when the group is first shown. Showing again
    // replaces the widgets, so Tab looks each one up afresh.
    void ShowTabs(const std::string& allowAllOff) {
        Show(R"(<Row id="tabs" active="false" ToggleGroup.allowAllOff=")" + allowAllOff + R"(">
                  <Toggle name="a" size="100" whenOn="#mark"><Stack id="mark"/></Toggle><Toggle name="b" size="100"/>
                </Row>
                <Toggle name="c" anchor="topRight" size="100" group="#tabs"/>)");
        for (const std::string name : {"a", "b", "c"})
            Tab(name)->changed.AddListener([this, name](bool on) { log.push_back((on ? "+" : "-") + name); });
    }
    Ref<Toggle> Tab(std::string_view name) const { return Get<Toggle>(name); }
};

TEST_F(ToggleTest, FiresOnChangesOnlyAndTheOldOneFirstEvenWhileHidden) {
    ShowTabs("false");
    Tab("a")->SetIsOn(true);
    Tab("a")->SetIsOn(true);
    Tab("c")->SetIsOn(true);
    Tab("b")->SetIsOn(true);
    EXPECT_EQ(TakeLog(), "+a -a +c -c +b");

    Tab("a")->SetIsOnSilently(true);
    EXPECT_EQ(TakeLog(), "");
    EXPECT_FALSE(Tab("b")->IsOn());
    EXPECT_TRUE(Find("mark")->ActiveSelf());
}

TEST_F(ToggleTest, AGroupThatKeepsOneOnPicksTheFirstWheneverItIsShownWithNone) {
    ShowTabs("false");
    Find("tabs")->SetActive(true);
    StepFrames();
    Tap("a");
    EXPECT_EQ(TakeLog(), "+a");

    Find("tabs")->SetActive(false);
    // A hidden group accepts having none on; the pick of a waits until it is shown again.
    Tab("a")->SetIsOn(false);
    Find("tabs")->SetActive(true);
    StepFrames();
    EXPECT_EQ(TakeLog(), "-a +a");

    ShowTabs("false");
    Find("tabs")->SetActive(true);
    // Turned on before the first frame, b leaves the group nothing to pick, so no "+a" is heard.
    Tab("b")->SetIsOn(true);
    StepFrames();
    EXPECT_EQ(TakeLog(), "+b");
}

TEST_F(ToggleTest, TheOtherKindOfGroupMayBeAllOff) {
    ShowTabs("true");
    Find("tabs")->SetActive(true);
    StepFrames();
    Tap("b");
    Tap("b");
    Tap("a");
    Get<ToggleGroup>("tabs")->SetAllOff();
    EXPECT_EQ(TakeLog(), "+b -b +a -a");
    EXPECT_FALSE(Find("mark")->ActiveSelf());
}

TEST_F(ToggleTest, HandlersMayRedirectOrRefuseAChange) {
    ShowTabs("false");
    Tab("a")->SetIsOnSilently(true);
    Tab("b")->changed.AddListener([this](bool on) {
        if (on)
            Tab("a")->SetIsOn(true);
    });
    Tab("b")->SetIsOn(true);
    EXPECT_EQ(TakeLog(), "-a +b -b +a");

    // The handler of a picks c while b is still being turned on, so b is heard going off without
    // having been heard going on.
    Tab("a")->changed.AddListener([this](bool) { Tab("c")->SetIsOn(true); });
    Tab("b")->SetIsOn(true);
    EXPECT_EQ(TakeLog(), "-a -b +c");
    EXPECT_EQ(Get<ToggleGroup>("tabs")->Selected(), Tab("c"));
}

} // namespace
