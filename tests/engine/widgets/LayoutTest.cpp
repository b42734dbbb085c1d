/*
 * Checks where the layout puts rectangles, how much work it does for a change, and in which order
 * canvases are shown. The placing tests compare with fixed numbers; the tests of partial updates
 * change a settled tree, step a frame, and compare it with a fresh copy that had to be laid out in
 * full. UIRect::LayoutWork is a running count, so it is read before and after a change, and before
 * any copy is made, or the copy's own layout would be counted as well. Trees from Show hang below
 * root; objects made without a parent are destroyed by the test that made them.
 */
#include "engine/widgets/layout/Layout.h"

#include "engine/render/Screen.h"
#include "engine/widgets/UIInspector.h"
#include "engine/widgets/WidgetTest.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/graphics/Text.h"

namespace {

using LayoutTest = WidgetTest;

// Long enough to wrap into more than three lines at a width of 200, which several tests need in
// order to see a height change.
const std::string kLongText = "The quick brown fox jumps over the lazy dog and runs on through the dark forest";

TEST_F(LayoutTest, PlacesRectangles) {
    // One tree and the expected place of its object x, written as left, top, width and height on
    // the 1280 by 720 canvas, with top counted downwards. A centred 100 by 50 gives (1280 - 100) /
    // 2 = 590 and (720 - 50) / 2 = 335.
    struct Case {
        std::string xml;
        // Offsets count upwards although top counts down: a margin of 8 with an offset of -1 ends
        // at top 9.
        std::string placed;
    };
    // Free width is shared by grow after sizes and gaps: 300 - 40 - 2 * 10 = 240 splits 1 to 3
    // into 60 and 180, so x begins at 40 + 10 + 60 + 10 = 120; the inactive child costs neither
    // width nor gap. Limits are settled first: of three equal shares of 300, one is held to 50 and
    // one raised to 140, which leaves 110. A grid 100 wide fits two cells of 40 with a gap of 5,
    // so three cells make two rows, 85 high.
    const Case cases[] = {
        // Anchors.
        {R"(<Stack name="x" margin="10 20"/>)", "10 20 1260 680"},
        {R"(<Stack name="x" size="100 50"/>)", "590 335 100 50"},
        {R"(<Stack name="x" size="40" anchor="topRight" margin="8" offset="-2 -1"/>)", "1230 9 40 40"},
        {R"(<Stack name="x" anchor="bottomEdge" height="10%"/>)", "0 648 1280 72"},
        {R"(<Stack name="x" maxWidth="1000"/>)", "140 0 1000 720"},
        {R"(<Stack name="x" offsetMin="10 20" offsetMax="-30 -40"/>)", "10 40 1240 660"},
        {R"(<Stack name="x" anchor="topLeft" padding="5"><Stack size="30 10"/><Stack size="10 20"/></Stack>)",
         "0 0 40 30"},
        {R"(<Object><Object><Stack name="x" anchor="topLeft" size="5"/></Object></Object>)", "0 0 5 5"},
        {R"(<Stack name="x" AspectFitter.ratio="1"/>)", "280 0 720 720"},
        {R"(<Stack name="x" AspectFitter.fit="cover"/>)", "0 -280 1280 1280"},
        // Rows and columns.
        {R"(<Row size="300 100" gap="10" padding="5"><Stack size="50"/><Stack name="x" size="20"/></Row>)",
         "65 40 20 20"},
        {R"(<Row size="300 100" gap="10" align="stretch">
              <Stack width="40"/><Stack active="false" width="99"/><Stack grow="1"/><Stack name="x" grow="3"/></Row>)",
         "120 0 180 100"},
        {R"(<Row size="300 10"><Stack grow="1" maxWidth="50"/><Stack name="x" grow="1"/>
              <Stack grow="1" minWidth="140"/></Row>)",
         "50 5 110 0"},
        {R"(<Row size="300 10" justify="between"><Stack size="10"/><Stack name="x" size="10"/></Row>)", "290 0 10 10"},
        {R"(<Row size="300 10" justify="center"><Stack name="x" width="50%" height="10"/></Row>)", "75 0 150 10"},
        {R"(<Column size="200" justify="end"><Stack name="x" height="30" margin="4"/></Column>)", "4 166 192 30"},
        {R"(<Column size="200"><Stack height="30"/><Stack name="x" size="20" place="end"/></Column>)", "180 30 20 20"},
        {R"(<Column size="200" padding="9"><Stack height="30"/><Stack name="x" floating="true"/></Column>)",
         "0 0 200 200"},
        // One that covers the canvas does so from deep inside another rectangle.
        {R"(<Column size="400 300" anchor="bottomRight" padding="9"><Stack height="30"/>
              <Stack floating="true"><Add type="CanvasCover"/><Stack name="x" anchor="center" size="100"/></Stack></Column>)",
         "590 310 100 100"},
        {R"(<Column name="x" anchor="topLeft" gap="5"><Stack size="30"/>
              <Row gap="2"><Stack size="20"/><Stack size="25"/></Row></Column>)",
         "0 0 47 60"},
        {R"(<Column width="200"><Stack name="x" AspectFitter.fit="heightFromWidth" ratio="4"/></Column>)",
         "0 0 200 50"},
        // Grids.
        {R"(<Grid size="110 200" cellSize="50 30" gap="10 4"><Stack/><Stack/><Stack/><Stack name="x"/></Grid>)",
         "60 34 50 30"},
        {R"(<Grid size="320 200" columns="3" gap="10"><Stack height="25"/><Stack/><Stack name="x"/></Grid>)",
         "220 0 100 25"},
        {R"(<Grid name="x" anchor="topLeft" width="100" cellSize="40" gap="5"><Stack/><Stack/><Stack/></Grid>)",
         "0 0 100 85"},
        // A scroll view gives way, or follows its content up to a limit.
        {R"(<Column size="100"><Stack height="30"/><ScrollView name="x" grow="1"><Stack height="900"/></ScrollView>
            </Column>)",
         "0 30 100 70"},
        {R"(<Column width="100"><ScrollView name="x" maxHeight="80"><Stack height="50"/></ScrollView></Column>)",
         "0 0 100 50"},
    };
    for (const Case& each : cases) {
        Show(each.xml);
        // The cases share this line, so the markup is printed to tell which one failed.
        EXPECT_EQ(Placed("x"), each.placed) << each.xml;
    }
}

TEST_F(LayoutTest, AnchoredAndWorldPositionsAgree) {
    Show(R"(<Stack name="parent" size="400"><Stack name="x" anchor="topLeft" size="20"/></Stack>)");
    // The parent's top left corner is at world (440, 560), with y upwards, so the centre of the
    // screen is 200 to the right of the anchor and 200 below it.
    Get("x")->SetWorldPosition({640, 360, 0});
    EXPECT_EQ(Get("x")->AnchoredPosition(), Vec2(200, -200));

    // Growing to 600 moves the left edge from 440 to 340 while the top stays. The anchored
    // position is what is kept, so the world position becomes 340 + 200 = 540.
    Get("parent")->SetSize({600, 400});
    StepFrames();
    EXPECT_EQ(Find("x")->Position(), Vec3(540, 360, 0));

    const Ref<SceneObject> copy = Find("x")->Instantiate(root);
    // The anchored position is in the parent's units and must not change with the object's own
    // scale.
    copy->SetLocalScale({2, 2, 2});
    EXPECT_EQ(UIRect::Of(copy)->AnchoredPosition(), Vec2(200, -200));

    // Keeps the world position under the new parent. The frame that follows shows that the next
    // layout does not undo it.
    Find("x")->SetParent(root, true);
    StepFrames();
    EXPECT_EQ(Find("x")->Position(), Vec3(540, 360, 0));
}

// No frame is stepped after a change here: asking for a height must itself bring the layout up to
// date, even for a list that is switched off.
TEST_F(LayoutTest, FollowsChangesWithinTheCallEvenWhileHidden) {
    // Strings rather than bools, as the value is pasted into the markup.
    for (const std::string active : {"true", "false"}) {
        Show(R"(<Column name="list" anchor="center" width="200" active=")" + active +
             R"("><Stack name="a" height="30"/><Object name="plain" active="false"><Stack height="7"/></Object>
                  <Text name="text" text="Hi"/></Column>)");
        const float line = Get("text")->Height();
        EXPECT_EQ(Get("list")->Height(), 30 + line);

        Get<Text>("text")->SetText(kLongText);
        // The height at the list's width of 200, which the list above has to follow.
        const float wrapped = Get<Text>("text")->PreferredHeight();
        EXPECT_GT(wrapped, 3 * line);
        EXPECT_EQ(Get("list")->Height(), 30 + wrapped);

        Find("a")->SetActive(false);
        // A plain object takes part once shown: a's 30 units go and the 7 of the stack inside this
        // one come in.
        Find("plain")->SetActive(true);
        EXPECT_EQ(Get("list")->Height(), 7 + wrapped);
        // A hidden child counts for nothing in the list but keeps the size it last had.
        EXPECT_EQ(Get("a")->Size(), Vec2(200, 30));
        Find("text")->DestroyNow();
        EXPECT_EQ(Get("list")->Height(), 7);
    }
}

TEST_F(LayoutTest, TheLongestTextOfARowGivesWay) {
    // The texts do not fit side by side in 400 units. The short one must keep its single line, and
    // the long one wraps in what is left.
    Show(R"(<Row name="row" anchor="center" width="400"><Text name="short" text="Level 12"/><Stack size="40"/>
              <Text name="long" text=")" +
         kLongText + R"("/></Row>)");
    EXPECT_EQ(Get<Text>("short")->Arranged().LineCount(), 1);
    EXPECT_GT(Get<Text>("long")->Arranged().LineCount(), 2);
    // The long text ends at the row's right edge, so it took the remaining width and no more.
    EXPECT_NEAR(Get("long")->WorldRect().XMax(), Get("row")->WorldRect().XMax(), 0.1);
    EXPECT_TRUE(UIInspector::OverflowingTexts().empty());
}

TEST_F(LayoutTest, ReportsTextsThatDoNotFit) {
    // Not reported are a text that may shrink until it fits, one cut short with an ellipsis, a
    // hidden one, and one that can be scrolled to. "pushed" has room for itself but starts 40
    // units down a column that is 50 high, so it runs out of it. The expected order is that of the
    // tree.
    Show(R"(<Text name="spills" size="100 30" text=")" + kLongText + R"("/>
            <Text name="shrinks" size="400 60" minFontSize="10" text=")" +
         kLongText + R"("/>
            <Text name="guarded" size="30 30" wrap="false" overflow="guard" text="Far too long"/>
            <Text name="shortened" size="30 30" wrap="false" overflow="ellipsis" text="Far too long"/>
            <Text name="hidden" size="1" active="false" text="Hidden"/>
            <Column size="200 50"><Stack height="40"/><Text name="pushed" text="Out"/></Column>
            <ScrollView size="200 50"><Column><Stack height="90"/><Text text="Scrolled"/></Column></ScrollView>)");
    EXPECT_THAT(UIInspector::OverflowingTexts(),
                testing::ElementsAre(Get<Text>("spills"), Get<Text>("guarded"), Get<Text>("pushed")));
}

TEST_F(LayoutTest, TheCanvasFitsTheDesignToTheScreen) {
    Show(R"(<Stack name="x" anchor="topRight" size="100"/>)");
    // 1440 pixels for a design height of 720 make a scale of 2, so the canvas is 3120 / 2 = 1560
    // units wide.
    Screen::SetWindowSize(3120, 1440);
    // The inset of 120 pixels on the left is 60 units. The safe area therefore starts at -780 + 60
    // = -720 from the centre and is 1560 - 60 = 1500 wide.
    Screen::SetSafeInsets(120, 0, 0, 0);
    // A scale set by hand does not last: the rectangle of 100 units still comes out 200 pixels
    // wide below.
    root->SetLocalScale(Vec3::One());
    EXPECT_EQ(UIRect::Of(root)->Size(), Vec2(1560, 720));
    EXPECT_EQ(UIInspector::ScreenRect(Find("x")), (Rect{2920, 1240, 200, 200}));
    EXPECT_EQ(root->GetComponent<Canvas>()->SafeRect(), (Rect{-720, -360, 1500, 720}));
}

/// The bounds of the object and all that is shown below it, parents first.
std::vector<Rect> PlacedTree(const Ref<SceneObject>& top) {
    std::vector<Rect> placed;
    // Named and typed as std::function because the lambda calls itself.
    const std::function<void(SceneObject*)> walk = [&](SceneObject* object) {
        placed.push_back(UIRect::Of(object)->WorldRect());
        for (SceneObject* child : object->ChildrenView())
            if (child->ActiveSelf())
                walk(child);
    };
    walk(top.Get());
    return placed;
}

/// That the children of `list` that are switched on are painted in their order, and placed as a full layout of a copy
/// of it, made below `root`, places them.
void ExpectPaintedAndPlacedAfresh(const Ref<SceneObject>& list, const Ref<SceneObject>& root, std::string_view name) {
    // Painting goes by the rectangles' own list of shown children, which has to keep up with the
    // order of the objects; the two are gathered separately and compared by name.
    std::vector<std::string> painted;
    for (const UIRect* child : UIRect::Of(list)->ShownChildren())
        painted.push_back(child->Object()->Name());
    std::vector<std::string> shown;
    for (const SceneObject* child : list->ChildrenView())
        if (child->ActiveSelf())
            shown.push_back(child->Name());
    EXPECT_EQ(painted, shown) << name;

    // The lists are anchored to the corner of root rather than stacked in it, so the copy lands on
    // the same spot and world rectangles can be compared as they are.
    const Ref<SceneObject> fresh = list->Instantiate(root);
    StepFrames();
    EXPECT_EQ(PlacedTree(fresh), PlacedTree(list)) << name;
}

TEST_F(LayoutTest, ABarThatMovesMeasuresNothingAboveWhereNoSizeCanChange) {
    // A slider inside nested rows and columns, moved from 0.9 to another value.
    struct Case {
        std::string name;
        std::string bar;
        float to;
        /// Only the bar's own rectangles are placed anew; or else what is above is measured again.
        bool bounded;
        // Whether the move makes the whole list higher, as when a narrower fill wraps its text
        // into more lines and nothing fixes the height of the track.
        bool listGrows = false;
    };
    // As a fill, this text gets its width from the slider's value, so its height depends on the
    // value too.
    const std::string words = R"(<Text id="fill" text=")" + kLongText + R"("/>)";
    const Case cases[] = {
        {"floating fill",
         R"(<Slider name="bar" fill="#fill"><Text id="fill" floating="true" text=")" + kLongText + R"("/></Slider>)",
         0.3f, true},
        {"fill in a track of a set height",
         R"(<Slider name="bar" height="30" fill="#fill" handle="#knob">)" + words +
             R"(<Stack id="knob" anchor="center" size="10"/></Slider>)",
         0.3f, true},
        {"handle in a track as high as its content",
         R"(<Slider name="bar" handle="#knob"><Stack size="5 20"/><Stack id="knob" anchor="center" size="10"/>
              </Slider>)",
         0.3f, true},
        {"fill in a track as high as its content", R"(<Slider name="bar" fill="#fill">)" + words + "</Slider>", 0.3f,
         false, true},
        {"fill that empties", R"(<Slider name="bar" height="30" fill="#fill"><Stack id="fill"/></Slider>)", 0, false},
    };
    for (const Case& each : cases) {
        Show(R"(<Column name="list" anchor="topLeft" width="500" gap="4"><Stack height="40"/>
                  <Row padding="8" gap="8"><Stack size="48"/><Column grow="1">)" +
             each.bar + R"(<Text text="Raider"/></Column></Row><Stack height="40"/></Column>)");
        const Ref<Slider> bar = Get<Slider>("bar");
        // Starts far from the target value and settles, so that the work counted afterwards
        // belongs to the move alone.
        bar->SetValue(0.9f);
        StepFrames();
        const float listHeight = Get("list")->Height();
        // The bar itself is taken off. With a fill and a knob the tree has three rectangles, so a
        // bounded move may cost at most 2. Signed, to compare with the work count.
        const auto below = static_cast<int64_t>(PlacedTree(Find("bar")).size() - 1);

        const int64_t before = UIRect::LayoutWork();
        bar->SetValue(each.to);
        StepFrames();
        // Read before the copy is made, whose full layout would swamp the number.
        const int64_t work = UIRect::LayoutWork() - before;
        if (each.bounded)
            EXPECT_LE(work, below) << each.name;
        else
            EXPECT_GT(work, below) << each.name;
        // Compared both ways, so a list that grows where it should not fails as well.
        EXPECT_EQ(Get("list")->Height() > listHeight, each.listGrows) << each.name;

        // As a full layout places them.
        const Ref<SceneObject> fresh = Find("list")->Instantiate(root);
        StepFrames();
        EXPECT_EQ(PlacedTree(fresh), PlacedTree(Find("list"))) << each.name;
    }
}

// A bar whose box is settled places its fill at once; a change above it in the same frame that resizes the box still
// has the fill placed in the new size.
TEST_F(LayoutTest, ABarThatMovesAsItsBoxIsResizedEndsWhereAFullLayoutPutsIt) {
    // The two changes fall in one frame, once in each order, since either may be applied on top of
    // the other's stale result.
    for (const bool resizedFirst : {false, true}) {
        Show(R"(<Column name="list" anchor="topLeft" width="500"><Row gap="8"><Stack size="48"/>
                  <Slider name="bar" height="30" grow="1" fill="#fill" handle="#knob"><Stack id="fill"/>
                  <Stack id="knob" anchor="center" size="10"/></Slider></Row></Column>)");
        StepFrames();
        const Ref<Slider> bar = Get<Slider>("bar");
        bar->SetValue(0.9f);
        StepFrames();
        // Narrowing the list from 500 to 300 takes the bar's box from 500 - 48 - 8 = 444 to 244. A
        // fill still placed for 444 would differ from the copy's.
        if (resizedFirst)
            Get("list")->SetWidth(300);
        bar->SetValue(0.3f);
        if (!resizedFirst)
            Get("list")->SetWidth(300);
        StepFrames();
        const Ref<SceneObject> fresh = Find("list")->Instantiate(root);
        StepFrames();
        EXPECT_EQ(PlacedTree(fresh), PlacedTree(Find("list"))) << resizedFirst;
    }
}

// A stretching rectangle without children is placed at once when its anchors change, where its parent would put it.
TEST_F(LayoutTest, AChildlessRectangleWhoseAnchorsChangeEndsWhereAFullLayoutPutsIt) {
    // Run with and without CanvasCover: a rectangle that covers the canvas is not stretched over
    // its parent's box, so placing it at once by that box would show up here.
    for (const std::string cover : {"", "<Add type=\"CanvasCover\"/>"}) {
        Show(R"(<Column name="page" size="400 300" anchor="bottomRight" padding="9"><Stack height="30"/>
                  <Stack name="x" floating="true">)" +
             cover + "</Stack></Column>");
        StepFrames();
        // Only the anchor changes, so that the right edge moves to the middle while the rectangle
        // still stretches.
        Get("x")->SetAnchorMax({0.5f, 1});
        StepFrames();
        const Ref<SceneObject> fresh = Find("page")->Instantiate(root);
        StepFrames();
        EXPECT_EQ(PlacedTree(fresh), PlacedTree(Find("page"))) << cover;
    }
}

TEST_F(LayoutTest, ATextThatChangesMeasuresNothingAboveABoxOfASetSize) {
    // The opening tag of a box, into which the test puts a text, and whether a change of that text
    // may stay inside it.
    struct Case {
        std::string name;
        std::string box;
        /// Only what lies in the box is measured and placed anew; or else what is above is measured again.
        bool bounded;
    };
    // Width and height must both be set in units for the work to stay in the box. A width alone
    // leaves the height to the text, and a share of the width counts as unbounded even with a set
    // height.
    const Case cases[] = {
        {"box of a set size", R"(<Stack name="box" size="200 40">)", true},
        {"box of a set width only", R"(<Stack name="box" width="200">)", false},
        {"box of a share of the width", R"(<Stack name="box" width="50%" height="40">)", false},
    };
    for (const Case& each : cases) {
        Show(R"(<Column name="list" anchor="topLeft" width="500" gap="4"><Stack height="40"/>
                  <Row padding="8" gap="8"><Stack size="48"/><Column grow="1">)" +
             each.box + R"(<Text name="words" text="a"/>)" +
             R"(</Stack><Text text="Raider"/></Column></Row><Stack height="40"/></Column>)");
        const Ref<Text> words = Get<Text>("words");
        StepFrames();
        // Here the box itself is counted, unlike the bar in the slider test: box and text make 2.
        const auto below = static_cast<int64_t>(PlacedTree(Find("box")).size());

        const int64_t before = UIRect::LayoutWork();
        words->SetText(kLongText);
        StepFrames();
        const int64_t work = UIRect::LayoutWork() - before;
        // Twice, because a rectangle may be both measured and placed: up to 4 for the box and its
        // text.
        if (each.bounded)
            EXPECT_LE(work, 2 * below) << each.name;
        else
            EXPECT_GT(work, 2 * below) << each.name;

        // As a full layout places them.
        const Ref<SceneObject> fresh = Find("list")->Instantiate(root);
        StepFrames();
        EXPECT_EQ(PlacedTree(fresh), PlacedTree(Find("list"))) << each.name;
    }
}

// A change below a box of a set size marks the way up only as far as a rectangle that already waits for the layout
// pass; all that changed in the frame is still placed as a full layout places it, and painted.
TEST_F(LayoutTest, ChangesOfAFrameBelowBoxesOfASetSizeAreAllPlacedAndPainted) {
    using Change = std::function<void()>;
    // The changes run in the order given, all within one frame; the order is what sets several of
    // the cases apart.
    struct Case {
        std::string name;
        std::vector<Change> changes;
    };
    // The returned function runs long after this call, so it copies the text, which comes in by
    // reference.
    const auto retext = [this](std::string_view name, const std::string& text) {
        return [=, this] { Get<Text>(name)->SetText(text); };
    };
    // From 500 down to 400, so that the list already waits for layout when the text inside it
    // changes.
    const auto widen = [this] { Get("list")->SetWidth(400); };
    const auto setBar = [this] { Get<Slider>("bar")->SetValue(0.3f); };
    const auto showBoxes = [this](bool shown) { return [=, this] { Find("boxes")->SetActive(shown); }; };
    const Case cases[] = {
        {"two texts", {retext("one", kLongText), retext("two", kLongText)}},
        {"a text once its list is resized", {widen, retext("one", kLongText)}},
        {"a text once a bar beside it moved", {setBar, retext("one", kLongText)}},
        {"a text of boxes that are hidden and shown", {showBoxes(false), retext("two", kLongText), showBoxes(true)}},
        {"texts of boxes shown again",
         {showBoxes(false), showBoxes(true), retext("one", kLongText), retext("two", kLongText)}},
    };
    for (const Case& each : cases) {
        Show(R"(<Column name="list" anchor="topLeft" width="500" gap="4">
                  <Slider name="bar" height="20" fill="#fill"><Image id="fill" color="#f00"/></Slider>
                  <Column name="boxes"><Stack size="200 40"><Text name="one" text="a"/></Stack>
                    <Stack size="200 40"><Text name="two" text="a"/></Stack></Column><Text text="Raider"/></Column>)");
        const Ref<Canvas> canvas = root->GetComponent<Canvas>();
        StepFrames();
        // Painted once beforehand, so that there is an old painting which the changes must make
        // out of date.
        canvas->Painted();
        for (const Change& change : each.changes)
            change();
        StepFrames();
        // Counted from what is painted after the changes, then again after everything is marked
        // for painting anew. A change that was placed but never painted leaves the first count
        // different, since the long text needs more quads than a single letter.
        const size_t quads = canvas->Painted().QuadCount();
        canvas->MarkUnpainted();
        EXPECT_EQ(canvas->Painted().QuadCount(), quads) << each.name;

        const Ref<SceneObject> fresh = Find("list")->Instantiate(root);
        StepFrames();
        EXPECT_EQ(PlacedTree(fresh), PlacedTree(Find("list"))) << each.name;
    }
}

TEST_F(LayoutTest, ChildrenThatSwapPlacesMeasureNothingAbove) {
    Show(R"(<Column name="list" anchor="topLeft" width="500" gap="4"><Stack height="40"/>
              <Row padding="8" gap="8"><Stack size="48"/><Column name="cards" grow="1">
                <Text name="first" text="Raider"/><Text text=")" +
         kLongText + R"("/><Stack height="10"/></Column></Row></Column>)");
    StepFrames();
    const int64_t before = UIRect::LayoutWork();
    // From first to last of the three. Their sizes stay as they were, so the column's measure does
    // too.
    Find("first")->SetSiblingIndex(2);
    StepFrames();
    EXPECT_LE(UIRect::LayoutWork() - before, 3) << "only the three are placed anew";
    const Ref<SceneObject> fresh = Find("list")->Instantiate(root);
    StepFrames();
    EXPECT_EQ(PlacedTree(fresh), PlacedTree(Find("list")));

    // One that comes or goes changes the measure.
    const int64_t beforeAdding = UIRect::LayoutWork();
    // A fourth child makes the column higher, so more than the four cards has to be worked on.
    Find("first")->Instantiate(Find("cards"));
    StepFrames();
    EXPECT_GT(UIRect::LayoutWork() - beforeAdding, 4);
    const Ref<SceneObject> grown = Find("list")->Instantiate(root);
    StepFrames();
    EXPECT_EQ(PlacedTree(grown), PlacedTree(Find("list")));
}

// Children that change places are placed and painted in their new order, whichever of them move and whatever else
// comes, goes, shows or hides beside them, in the same frame or the next.
TEST_F(LayoutTest, ChildrenThatChangePlacesArePlacedAndPaintedInTheirNewOrder) {
    using Change = std::function<void(SceneObject & list)>;
    struct Case {
        std::string name;
        /// A frame after each.
        std::vector<Change> frames;
    };
    // An index of -1 means the last place. The object is looked up when the change runs, as the
    // list does not exist yet here.
    const auto move = [](std::string_view name, int32_t index) {
        return [=](SceneObject& list) { list.Find(name)->SetSiblingIndex(index); };
    };
    // Joins two changes without a frame between them. Both are kept by value in the returned
    // function.
    const auto both = [](Change first, Change second) {
        return [=](SceneObject& list) {
            first(list);
            second(list);
        };
    };
    const auto show = [](std::string_view name, bool shown) {
        return [=](SceneObject& list) { list.Find(name)->SetActive(shown); };
    };
    // Plain, so that it has no rectangle until the list gives it one.
    const auto comeInHidden = [](SceneObject& list) {
        const Ref<SceneObject> plain = SceneObject::Create("plain");
        // Switched off before it joins the list, so the list takes it in hidden and has to find
        // room for it only in a later frame.
        plain->SetActive(false);
        // The rectangle goes to the child inside; asking for one on the plain object itself would
        // defeat the case.
        UIRect::Of(SceneObject::Create("inside", plain))->SetHeight(15);
        plain->SetParent(list.Find(""), false);
    };
    // For two in one frame: a, b, floating, c, hidden becomes c, a, b, floating, hidden and then
    // c, b, floating, a, hidden. With padding 2 and gap 4, c is at 2, b at 2 + 30 + 4 = 36 and a
    // at 36 + 20 + 4 = 60.
    const Case cases[] = {
        {"the first to the end", {move("a", -1)}},
        {"two in one frame", {both(move("c", 0), move("a", 3))}},
        {"there and back in one frame", {both(move("a", 2), move("a", 0))}},
        {"one frame after another", {move("c", 0), move("b", 0), move("a", 4)}},
        {"a hidden one", {move("hidden", 0)}},
        {"a floating one", {move("floating", 0)}},
        {"one that then shows", {both(move("hidden", 1), show("hidden", true))}},
        {"one that then hides", {both(move("b", 0), show("b", false))}},
        {"beside one that is destroyed", {both(move("a", 2), [](SceneObject& list) { list.Find("c")->DestroyNow(); })}},
        {"beside one that comes in hidden and later shows", {both(comeInHidden, move("a", -1)), show("plain", true)}},
    };
    for (const Case& each : cases) {
        Show(R"(<Column name="list" anchor="topLeft" width="300" gap="4" padding="2"><Stack name="a" height="10"/>
                  <Stack name="b" height="20"/><Stack name="floating" floating="true" anchor="topRight" size="5"/>
                  <Stack name="c" height="30"/><Stack name="hidden" height="40" active="false"/></Column>)");
        StepFrames();
        for (const Change& change : each.frames) {
            change(*Find("list"));
            // A frame after each entry, so that later moves start from an order that has already
            // been laid out.
            StepFrames();
        }
        ExpectPaintedAndPlacedAfresh(Find("list"), root, each.name);
    }
}

// Children alike in all that their layout reads of them trade places without a new layout; any other change of order
// is laid out anew. Either way they end up where a full layout places them.
TEST_F(LayoutTest, ChildrenAlikeTradePlacesAsAFullLayoutPlacesThem) {
    using Change = std::function<void(SceneObject & list)>;
    // A list, the changes made to it within one frame, and whether they must cause any layout
    // work.
    struct Case {
        std::string name;
        std::string list;
        std::vector<Change> changes;
        bool laidOut;
    };
    const auto move = [](std::string_view name, int32_t index) {
        return [=](SceneObject& list) { list.Find(name)->SetSiblingIndex(index); };
    };
    const auto resize = [](std::string_view name, float height) {
        return [=](SceneObject& list) { UIRect::Of(list.Find(name))->SetHeight(height); };
    };
    // Moves a child sideways without telling its list, so its place is no longer the one the
    // layout gave it and cannot be handed to another.
    const auto nudge = [](std::string_view name) {
        return [=](SceneObject& list) {
            const Ref<SceneObject> child = list.Find(name);
            child->SetLocalPosition(child->LocalPosition() + Vec3(7, 0, 0));
        };
    };
    const auto retext = [](std::string_view name, std::string text) {
        return [=](SceneObject& list) { list.Find(name)->GetComponent<Text>()->SetText(text); };
    };
    // r1 to r4 are alike and stand at 1 to 4. Before them, a differs in height; after them, m has
    // the same height but another margin. So moves within 1 to 4 are free, and one to 0 or 5
    // passes an unlike child.
    const std::string column = R"(<Column name="list" anchor="topLeft" width="300" gap="4" padding="2">
        <Stack name="a" height="10"/><Stack name="r1" height="20"/><Stack name="r2" height="20"/><Stack name="r3" height="20"/>
        <Stack name="r4" height="20"/><Stack name="m" height="20" margin="0 1 0 0"/>
        <Stack name="hidden" height="20" active="false"/><Stack name="floating" floating="true" anchor="topRight" size="5"/>
        </Column>)";
    // t1 and t2 have the same width and one line each, so they are alike despite different words;
    // t3 wraps at 120 and is higher.
    const std::string texts = R"(<Column name="list" anchor="topLeft" width="300" gap="4">
        <Text name="t1" text="one" width="120"/><Text name="t2" text="two" width="120"/>
        <Text name="t3" text="a line that is long enough to wrap" width="120"/></Column>)";
    // The growing ones share what is left after the 40 of a equally, so they can trade places
    // among themselves but not with a.
    const std::string row = R"(<Row name="list" anchor="topLeft" width="300" height="30" gap="2" justify="between">
        <Stack name="a" width="40"/><Stack name="r1" grow="1" minWidth="30"/><Stack name="r2" grow="1" minWidth="30"/>
        <Stack name="r3" grow="1" minWidth="30"/></Row>)";
    // Five cells in three columns make two rows. Moving r1 to the end and then r5 to the front
    // swaps the two across the rows.
    const std::string grid = R"(<Grid name="list" anchor="topLeft" width="200" columns="3" gap="5 3">
        <Stack name="r1" height="20"/><Stack name="r2" height="20"/><Stack name="r3" height="20"/><Stack name="r4" height="20"/>
        <Stack name="r5" height="20"/></Grid>)";
    // A child moved by hand forces a layout even when it is not the one that changes places, be it
    // before or after the others. Hidden and floating children take no room in the order and move
    // freely.
    const Case cases[] = {
        {"alike ones", column, {move("r1", 4)}, false},
        {"alike ones, twice in one frame", column, {move("r4", 1), move("r1", 4)}, false},
        {"the last alike one to the front of them", column, {move("r4", 1)}, false},
        {"one past one unlike it", column, {move("r4", 0)}, true},
        {"alike ones past one with another margin", column, {move("r1", 5)}, true},
        {"alike ones, one of them resized first", column, {resize("r3", 24), move("r3", 1)}, true},
        {"alike ones, one of them moved by hand first", column, {nudge("r1"), move("r1", 4)}, true},
        {"alike ones, one before them moved by hand first", column, {nudge("a"), move("r1", 4)}, true},
        {"alike ones, one after them moved by hand first", column, {nudge("m"), move("r1", 4)}, true},
        {"a hidden one", column, {move("hidden", 1)}, false},
        {"a floating one", column, {move("floating", 0)}, false},
        {"texts of one line", texts, {move("t2", 0)}, false},
        {"texts of one line and more", texts, {move("t3", 0)}, true},
        {"a text that changes first", texts, {retext("t1", "a line that is long enough to wrap"), move("t1", 1)}, true},
        {"growing ones in a row", row, {move("r1", -1)}, false},
        {"a growing one and one of a set width", row, {move("a", -1)}, true},
        {"cells of a grid", grid, {move("r1", -1), move("r5", 0)}, false},
    };
    for (const Case& each : cases) {
        Show(each.list);
        StepFrames();
        const int64_t before = UIRect::LayoutWork();
        for (const Change& change : each.changes)
            change(*Find("list"));
        StepFrames();
        // Where no layout is due the count must not move at all, not even by one rectangle. The
        // copy made below comes after this reading.
        EXPECT_EQ(UIRect::LayoutWork() > before, each.laidOut) << each.name;

        ExpectPaintedAndPlacedAfresh(Find("list"), root, each.name);
    }
}

TEST_F(LayoutTest, RestsWhileNothingShownChanges) {
    Show(R"(<Column><Text name="shown" text="a"/><ScrollView grow="1"><Stack height="2000"/></ScrollView>
              <Column active="false"><Text name="hidden"/></Column></Column>)");
    // Lets the first layout come to rest, so that what is counted below can only come from the
    // changes.
    StepFrames(2);
    const int64_t work = UIRect::LayoutWork();
    // The same text again, a colour, and a text inside a hidden column: none of them can alter the
    // place of anything shown.
    Get<Text>("shown")->SetText("a");
    Get<Text>("shown")->SetColor(Color::Red());
    Get<Text>("hidden")->SetText("changed");
    StepFrames(3);
    EXPECT_EQ(UIRect::LayoutWork(), work);
}

// A rectangle with no UI tree above it is a root, until its object, or one above it, joins a tree.
TEST_F(LayoutTest, ARootJoinsTheUITreeThatItOrAnObjectAboveComesInto) {
    Show(R"(<Stack name="panel" size="200 100"/>)");
    StepFrames();
    const Ref<SceneObject> actor = SceneObject::Create("actor");
    // Two levels on purpose: the rectangle is on bar, while actor above it has none.
    const Ref<UIRect> bar = UIRect::Of(SceneObject::Create("bar", actor));
    bar->LayOutNow();
    ASSERT_EQ(bar->ParentRect(), nullptr);

    // Only the object above moves; bar's own parent stays the same, yet bar must notice that it
    // now lies in a UI tree.
    actor->SetParent(Find("panel"), false);
    bar->LayOutNow();
    // Joining the tree gave actor a rectangle too, so the chain from bar up to the panel has no
    // gap.
    ASSERT_TRUE(actor->GetComponent<UIRect>());
    EXPECT_EQ(bar->ParentRect(), actor->GetComponent<UIRect>().Get());

    const Ref<SceneObject> other = SceneObject::Create("other");
    const Ref<UIRect> mark = UIRect::Of(SceneObject::Create("mark", other));
    mark->LayOutNow();
    ASSERT_EQ(mark->ParentRect(), nullptr);
    // The other way in: the object above is given a rectangle itself, and mark has it as its
    // parent without another layout call.
    const Ref<UIRect> frame = UIRect::Of(other);
    EXPECT_EQ(mark->ParentRect(), frame.Get());
    // Never put below the shown tree, so it is removed here.
    other->DestroyNow();
}

// A world-space canvas is laid out again only after a change, and then takes the size of what it holds.
TEST_F(LayoutTest, AWorldSpaceCanvasTakesTheSizeOfWhatItHoldsAfterEachChange) {
    const Ref<SceneObject> bar = SceneObject::Create("bar");
    bar->AddComponent<Canvas>()->SetWorldSpace(true);
    const Ref<UIRect> inner = UIRect::Of(SceneObject::Create("inner", bar));
    inner->SetSize({30, 10});
    StepFrames();
    EXPECT_EQ(UIRect::Of(bar)->Size(), Vec2(30, 10));
    // A frame without changes, so that the second size has to wake a canvas that had come to rest.
    StepFrames();
    inner->SetSize({50, 20});
    StepFrames();
    EXPECT_EQ(UIRect::Of(bar)->Size(), Vec2(50, 20));
    bar->DestroyNow();
}

// The outermost canvases are laid out and drawn world-space ones first, then by sorting order, then in the order in
// which they were shown; a canvas inside another one is not among them.
TEST_F(LayoutTest, TheOutermostCanvasesStayInOrderAsCanvasesComeGoAndMove) {
    // Holds what the test creates, both to pick its canvases out of the shared list and to destroy
    // them at the end.
    std::vector<Ref<SceneObject>> made;
    // Returns a copy of the reference, so later growth of the vector does not leave the caller
    // with a dangling one.
    const auto canvas = [&](const std::string& name, int32_t order = 0) {
        made.push_back(SceneObject::Create(name));
        made.back()->AddComponent<Canvas>()->SetSortingOrder(order);
        return made.back();
    };
    const auto shown = [&] {
        std::vector<std::string> names;
        // The list is shared by all canvases, so those that the test did not make are dropped.
        for (const Canvas* shownCanvas : Canvas::Shown())
            if (std::ranges::find(made, shownCanvas->Object()) != made.end())
                names.push_back(shownCanvas->Object()->Name());
        return names;
    };
    using Names = std::vector<std::string>;

    const Ref<SceneObject> a = canvas("a");
    const Ref<SceneObject> b = canvas("b", 5);
    const Ref<SceneObject> c = canvas("c");
    EXPECT_EQ(shown(), (Names{"a", "c", "b"}));
    a->SetActive(false);
    EXPECT_EQ(shown(), (Names{"c", "b"}));
    // Being shown again counts as being shown last, so a now comes after c, although it was made
    // first.
    a->SetActive(true);
    EXPECT_EQ(shown(), (Names{"c", "a", "b"}));
    // A new sorting order moves a canvas among the others; among equals they go in the order in which they were shown.
    const auto reorder = [](const Ref<SceneObject>& shownCanvas, int32_t order) {
        shownCanvas->GetComponent<Canvas>()->SetSortingOrder(order);
    };
    reorder(b, -1);
    EXPECT_EQ(shown(), (Names{"b", "c", "a"}));
    // Back among equals, b goes first: it has been shown since before c, and a was shown again
    // after both.
    reorder(b, 0);
    EXPECT_EQ(shown(), (Names{"b", "c", "a"}));
    reorder(c, 1);
    reorder(b, 5);
    EXPECT_EQ(shown(), (Names{"a", "c", "b"}));
    reorder(c, 0);
    EXPECT_EQ(shown(), (Names{"c", "a", "b"}));

    made.push_back(SceneObject::Create("holder"));
    const Ref<SceneObject> holder = made.back();
    // The holder has no canvas yet, so c stays outermost.
    c->SetParent(holder);
    EXPECT_EQ(shown(), (Names{"c", "a", "b"}));
    // Now c lies inside another canvas and drops out, while the holder joins behind a as the
    // latest shown.
    holder->AddComponent<Canvas>();
    EXPECT_EQ(shown(), (Names{"a", "holder", "b"}));
    // Out again, c returns to its old place before a rather than to the end, for it was never
    // hidden.
    c->SetParent(nullptr);
    EXPECT_EQ(shown(), (Names{"c", "a", "holder", "b"}));
    a->SetParent(b);
    EXPECT_EQ(shown(), (Names{"c", "holder", "b"}));
    holder->SetParent(c);
    EXPECT_EQ(shown(), (Names{"c", "b"}));

    const Ref<SceneObject> world = canvas("world", 9);
    // World-space canvases come first whatever their order, here 9.
    world->GetComponent<Canvas>()->SetWorldSpace(true);
    EXPECT_EQ(shown(), (Names{"world", "c", "b"}));
    // Takes a out of sight with it; a does not become outermost in its stead.
    b->SetActive(false);
    EXPECT_EQ(shown(), (Names{"world", "c"}));
    // A disabled canvas still holds what lies inside it.
    c->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(shown(), (Names{"world"}));
    // Destroying an object takes its children along, so only those without a parent are destroyed.
    // The holder comes after c in the vector and lies inside it, so its reference is empty by
    // then, which the first check catches.
    for (const Ref<SceneObject>& object : made)
        if (object && !object->Parent())
            object->DestroyNow();
}

TEST_F(LayoutTest, ACanvasTakenAlongByAPlainObjectIsOutermostOnlyOutsideOtherCanvases) {
    const Ref<SceneObject> outer = SceneObject::Create("outer");
    outer->AddComponent<Canvas>();
    const Ref<SceneObject> holder = SceneObject::Create("holder");
    // The canvas is on the child, so moving the holder changes what inner lies in without touching
    // inner itself.
    SceneObject::Create("inner", holder)->AddComponent<Canvas>();
    const Ref<SceneObject> number = SceneObject::Create("number");
    number->AddComponent<Canvas>()->SetWorldSpace(true);
    const auto outermost = [&] {
        std::vector<std::string> names;
        for (const Canvas* canvas : Canvas::Shown())
            if (canvas->Object() != number)
                names.push_back(canvas->Object()->Name());
        return names;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(outermost(), (Names{"outer", "inner"}));
    // No canvas changes parent here, only the plain object between them.
    holder->SetParent(outer);
    // A floating number's new order, at each hit, must not keep an old list.
    number->GetComponent<Canvas>()->SetSortingOrder(1);
    EXPECT_EQ(outermost(), (Names{"outer"})) << "taken in";
    holder->SetParent(nullptr);
    // The same check on the way out: a new order for number sorts the list again, and inner must
    // be back in it.
    number->GetComponent<Canvas>()->SetSortingOrder(2);
    EXPECT_EQ(outermost(), (Names{"outer", "inner"})) << "taken out";
    holder->DestroyNow();
    outer->DestroyNow();
    number->DestroyNow();
}

} // namespace
