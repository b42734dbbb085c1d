/*
 * Drives a pointer over small widget trees written as markup and compares what their handlers
 * heard with an expected string. Watch hangs witnesses on named objects, which append "name.event"
 * to the fixture's log, and TakeLog hands over what has come since it was last called, so the
 * order of events counts as much as their number. The screen is 1280 by 720, so {640, 360} is its
 * centre, where widgets with a size but no anchor lie on top of one another with the later sibling
 * in front.
 */
#include "engine/widgets/EventSystem.h"

#include "engine/widgets/UIInspector.h"
#include "engine/widgets/WidgetTest.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/FadeGroup.h"

namespace {

struct Witness : Component {
    void Note(const std::string& what) const { log->push_back(Object()->Name() + "." + what); }
    // Must be set before the first event arrives, since Note writes through it unchecked.
    std::vector<std::string>* log = nullptr;
};

// Takes presses and clicks but no drags, so a drag that starts on its object is left for an
// ancestor. The release tells whether a drag had cut the press short.
struct TapWitness : Witness, PressHandler, ClickHandler {
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent& event) override { Note(event.dragging ? "up(dragging)" : "up"); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
};

struct DragWitness : Witness, DragHandler {
    void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
    void OnDrag(const PointerEvent&) override { Note("drag"); }
    void OnEndDrag(const PointerEvent&) override { Note("end"); }
};

class EventSystemTest : public WidgetTest {
protected:
    // Returns the new component so that a test can disable it. Called twice for one object it adds
    // two witnesses, and each event is then noted twice.
    template <class T = TapWitness>
    Ref<T> Watch(std::string_view name) {
        const Ref<T> witness = Find(name)->AddComponent<T>();
        witness->log = &log;
        return witness;
    }
};

TEST_F(EventSystemTest, GoesToAllHandlersOfTheNearestAncestorThatHasOne) {
    Show(R"(<Stack name="outer"><Stack name="inner" size="200"><Image name="icon" size="50"/></Stack></Stack>)");
    Watch("outer");
    // The icon has no handler, so the press climbs to inner. Both witnesses there hear one event
    // before the next goes out, and outer hears nothing.
    const Ref<TapWitness> first = Watch("inner"), second = Watch("inner");
    Tap("icon");
    EXPECT_EQ(TakeLog(), "inner.down inner.down inner.up inner.up inner.click inner.click");

    // Disabled handlers do not stop the search: with both off, it goes on up to outer.
    first->SetEnabled(false);
    second->SetEnabled(false);
    Tap("icon");
    EXPECT_EQ(TakeLog(), "outer.down outer.up outer.click");
}

TEST_F(EventSystemTest, TheReleaseFindsThePressedObjectAnywhere) {
    Show(R"(<Stack name="a" size="100"/><Image name="overlay" active="false"/>)");
    Watch("a");
    Down(Centre("a"));
    // Far outside the 100 by 100 square, so the pressed object gets its release but no click.
    Up({5, 5});
    EXPECT_EQ(TakeLog(), "a.down a.up");

    Down(Centre("a"));
    // The release now lands on the overlay instead of on a, which again costs a the click but not
    // the release.
    Find("overlay")->SetActive(true);
    Up(Centre("a"));
    EXPECT_EQ(TakeLog(), "a.down a.up");

    Find("overlay")->SetActive(false);
    Down(Centre("a"));
    Find("a")->DestroyNow();
    // Written as numbers because a is gone and its centre can no longer be asked for. Nobody hears
    // this release.
    Up({640, 360});
    EXPECT_EQ(TakeLog(), "a.down");
}

// What the player sees is what takes a tap, or nothing does: a window that is still too faint to be seen, or the
// place of one that has just gone by itself, takes the press for nobody, and what lies behind gets none of it.
TEST_F(EventSystemTest, APressGoesToNobodyWhereTheScreenIsNotWhatItSeems) {
    Show(R"(<Stack name="menu" size="300"/>
            <Stack name="window" size="280" FadeGroup.alpha="1">
              <Stack name="frame" FadeGroup.alpha="1"><Image name="dialog" size="200"/><Stack name="x" size="40"/></Stack>
              <Image name="clear" anchor="topLeft" size="20" color="#0000"/>
            </Stack>
            <Stack name="question" size="100" active="false"/>)");
    Watch("menu");
    Watch("x");
    Watch("question");
    const auto fade = [this](float window, float frame) {
        Get<FadeGroup>("window")->SetAlpha(window);
        Get<FadeGroup>("frame")->SetAlpha(frame);
    };
    // Alphas multiply down the tree: 0.6 in 0.6 gives 0.36 and 0.4 in 1 gives 0.4, both too faint,
    // while 0.5 is enough. In the faint rows the menu behind must stay silent too, which the empty
    // log shows because it has a witness.
    for (const auto& [window, frame, heard] : {std::tuple{0.05f, 1.f, ""},
                                               {0.6f, 0.6f, ""},
                                               {1.f, 0.4f, ""},
                                               {0.5f, 1.f, "x.down x.up x.click"},
                                               {1.f, 1.f, "x.down x.up x.click"}}) {
        fade(window, frame);
        Tap("x");
        EXPECT_EQ(TakeLog(), heard) << window << " " << frame;
        EXPECT_EQ(EventSystem::Withholds(Centre("x")), std::string_view(heard).empty());
    }

    // Come up by itself: its presses go to nobody for a moment, though what came up in front of it takes its own.
    EventSystem::HoldArrival(*Get("window"), 0.3);
    Tap("x");
    EXPECT_EQ(TakeLog(), "");
    // A later sibling, so it lies in front of the held window and is not held itself.
    Find("question")->SetActive(true);
    Tap("x");
    EXPECT_EQ(TakeLog(), "question.down question.up question.click");
    Find("question")->SetActive(false);
    StepSeconds(0.3);
    Tap("x");
    EXPECT_EQ(TakeLog(), "x.down x.up x.click");

    // Gone by itself: where it could be seen and took the pointer, for a moment.
    const Vec2 x = Centre("x"), clear = Get("clear")->WorldRect().Center();
    EventSystem::WithholdWhere(*Get("window"), 0.3);
    Find("window")->SetActive(false);
    // The visible frame covered x, so its place hears nothing. The clear image was transparent, so
    // the tap there goes straight to the menu, and the one set of menu events below is from that
    // second tap.
    Tap(x);
    Tap(clear);
    EXPECT_EQ(TakeLog(), "menu.down menu.up menu.click");
    StepSeconds(0.3);
    Tap(x);
    EXPECT_EQ(TakeLog(), "menu.down menu.up menu.click");

    // What came up in front of it since takes its presses at once.
    EventSystem::WithholdWhere(*Get("window"), 0.3);
    Find("window")->SetActive(false);
    Find("question")->SetActive(true);
    Tap(x);
    EXPECT_EQ(TakeLog(), "question.down question.up question.click");
    Find("question")->SetActive(false);

    // Back again, it takes its own at once.
    EventSystem::WithholdWhere(*Get("window"), 0.3);
    Find("window")->SetActive(false);
    Find("window")->SetActive(true);
    Tap(x);
    EXPECT_EQ(TakeLog(), "x.down x.up x.click");

    // A press that came down on it before it went is no tap on what came out from under it.
    Down(x);
    // Hidden between press and release: x no longer hears the release, and the menu that comes to
    // light gets neither release nor click.
    Find("window")->SetActive(false);
    Up(x);
    EXPECT_EQ(TakeLog(), "x.down");
}

TEST_F(EventSystemTest, DraggingAnAncestorEndsThePressWithoutAClick) {
    Show(R"(<Stack name="list"><Stack name="row" size="300"/></Stack>)");
    Watch<DragWitness>("list");
    Watch("row");
    Down({640, 360});
    // 4 across and 3 up make 5 units of travel, which still counts as a tap; the 20 units further
    // down are a drag.
    Up({644, 363});
    EXPECT_EQ(TakeLog(), "row.down row.up row.click");

    Down({640, 360});
    // The row is released, marked as dragging, before the list hears of the drag. Lifting the
    // finger afterwards ends the drag alone.
    Move({640, 380});
    Up({640, 380});
    EXPECT_EQ(TakeLog(), "row.down row.up(dragging) list.begin list.drag list.end");
}

TEST_F(EventSystemTest, FingersAreFollowedApart) {
    Show(R"(<Row align="stretch"><Stack name="a" grow="1"/><Stack name="b" grow="1"/></Row>)");
    Watch("a");
    Watch("b");
    // The last argument tells the fingers apart. Each keeps its own pressed object, so lifting
    // finger 0 clicks a while finger 1 still holds b.
    Down(Centre("a"), 0);
    Down(Centre("b"), 1);
    Up(Centre("a"), 0);
    Up(Centre("b"), 1);
    EXPECT_EQ(TakeLog(), "a.down b.down a.up a.click b.up b.click");
}

TEST_F(EventSystemTest, TheCastListsHitsFrontToBack) {
    // A transparent colour and a mirrored scale still count as hits. The rest is left out, down to
    // the image of 5000 units, which reaches the centre but is clipped to 10 units in the corner.
    Show(R"(<Image name="back"><Image name="child" size="10" scale="-1 1 1"/></Image>
            <Image name="clear" color="#0000"/>
            <Text text="no target"/><Image blocksPointer="false"/><Image active="false"/><Image scale="0"/>
            <Stack FadeGroup.blocksPointer="false"><Image/></Stack>
            <ClipArea anchor="topLeft" size="10"><Image size="5000"/></ClipArea>)");
    EXPECT_THAT(EventSystem::Cast({640, 360}), testing::ElementsAre(Find("clear"), Find("child"), Find("back")));

    // The copy brings a second canvas of equal sorting order, and the one shown later is in front
    // until its order is lowered.
    const Ref<SceneObject> other = root->Instantiate();
    EXPECT_TRUE(EventSystem::TopAt({640, 360})->IsChildOf(other));
    other->GetComponent<Canvas>()->SetSortingOrder(-1);
    EXPECT_EQ(EventSystem::TopAt({640, 360}), Find("clear"));
}

TEST_F(EventSystemTest, AButtonClicksOnlyWhileUsable) {
    // The raw string needs a delimiter of its own, because the click action contains a closing
    // parenthesis followed by a quote, which would end a plain one.
    Show(R"x(<Stack name="window" FadeGroup.alpha="1"><Stack id="mark" size="1"/>
              <Button name="button" size="100" click="#mark.SetActive(false)"/></Stack>)x");
    const Ref<Button> button = Get<Button>("button");
    Watch("window");
    button->click.AddListener([this] { log.emplace_back("clicked"); });
    Tap("button");
    EventSystem::Click(Find("button"));
    EXPECT_EQ(TakeLog(), "clicked clicked");

    // The window has a witness, so the empty log also shows that an unusable button keeps the tap
    // from its ancestors.
    button->SetInteractable(false);
    Tap("button");
    button->SetInteractable(true);
    Get<FadeGroup>("window")->SetInteractable(false);
    Tap("button");
    EXPECT_EQ(TakeLog(), "");

    Get<FadeGroup>("window")->SetInteractable(true);
    Find("mark")->SetActive(true);
    // This removes what was added as a listener; the action from the click attribute still runs
    // and hides the mark again.
    button->click.RemoveAllListeners();
    Tap("button");
    EXPECT_EQ(TakeLog(), "");
    EXPECT_FALSE(Find("mark")->ActiveSelf());
}

TEST_F(EventSystemTest, TheInspectorSaysWhatStopsATap) {
    Show(R"(<ScrollView size="200"><Column><Stack height="500"/>
              <Button name="button" height="50"><Image/><Text name="label" text="Go"/></Button></Column></ScrollView>
            <Image name="overlay"/>)");
    const auto obstacle = [this] { return UIInspector::TapObstacle(Find("label")).value_or("none"); };
    // The view shows 200 of 550 units and the button begins at 500. The overlay would be in the
    // way too, but being out of view is reported first.
    EXPECT_EQ(obstacle(), "is not visible");
    UIInspector::ScrollIntoView(Find("label"));
    EXPECT_EQ(obstacle(), "is covered by " + Find("overlay")->Path());
    Find("overlay")->SetActive(false);
    EXPECT_EQ(obstacle(), "none");
    Get<Button>("button")->SetInteractable(false);
    EXPECT_EQ(obstacle(), "is disabled");
    Get<Button>("button")->SetInteractable(true);
    Find("button")->AddComponent<FadeGroup>()->SetAlpha(0.2f);
    EXPECT_EQ(obstacle(),
              "is not to be seen yet, has only just come up by itself, or has just come out from under what went away");
}

} // namespace
