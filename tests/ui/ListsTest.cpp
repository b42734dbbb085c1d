/*
 * Checks lists that show many rows with few objects. Make builds a list whose callbacks tag each
 * row object with the index drawn into it, and InView reads the tags back from the objects inside
 * the view. In most tests a row and its gap take 90 and the view 400, and the expected ranges
 * follow from that. Layout and drawing happen in frames, so each change needs StepFrames before
 * InView.
 */
#include "ui/UITest.h"
#include "ui/lists/StepScroller.h"
#include "ui/lists/UIReuseScrollContainer.h"
#include "ui/lists/UIReuseScrollContainer2.h"

namespace {

class ListsTest : public UITest {
protected:
    /// A view of 400 with rows of 80 and gaps of 10.
    template <class List>
    Ref<List> Make(bool sideways = false) {
        const Ref<List> list =
            Show(
                Format(R"(<ScrollView name="view" script="{0}" bind="scrollRect" spacing="10" anchor="center" size="400"
                horizontal="{1}" vertical="{2}"><Stack name="content"><Stack bind="baseItem" size="80"/></Stack></ScrollView>)",
                       List::StaticType().Name(), sideways ? "true" : "false", sideways ? "false" : "true"))
                ->template GetComponent<List>();
        // Runs when a row object is made, while onUpdateData runs when one gets another index.
        // created therefore counts objects, not rows drawn.
        list->onResetData = [this](int32_t index, Ref<SceneObject> row) {
            ++created;
            row->SetTag(FormatValue(index));
        };
        list->onUpdateData = [](int32_t index, Ref<SceneObject> row) { row->SetTag(FormatValue(index)); };
        return list;
    }

    /// The rows that the player sees, by what was drawn into them, as "first-last"; any hole shows as "!".
    static std::string InView() {
        // The set sorts the indices and merges equal ones, so the order of the children doesn't
        // matter. Each active row in view must carry a number as its tag.
        std::set<int32_t> rows;
        for (const Ref<SceneObject>& row : Find("content")->Children())
            if (row->ActiveSelf() && UIRect::Of(row)->WorldRect().Overlaps(Bounds("view")))
                rows.insert(Strings::Parse<int32_t>(row->Tag()).value());
        if (rows.empty())
            return "";
        // Rows 0, 1 and 3 span four places but are three, so they give "0-3!".
        const bool whole = *rows.rbegin() - *rows.begin() + 1 == std::ssize(rows);
        return Format("{0}-{1}{2}", *rows.begin(), *rows.rbegin(), whole ? "" : "!");
    }

    int created = 0;
};

TEST_F(ListsTest, SixObjectsShowAHundredRowsInEitherDirection) {
    for (const bool sideways : {false, true}) {
        const auto list = Make<UIReuseScrollContainer>(sideways);
        created = 0;
        list->SetItemCount(100, 0);
        // 100 rows of 80 and 99 gaps of 10 make 8990.
        EXPECT_EQ(Get<UIRect>("content")->Size(), sideways ? Vec2(8990, 80) : Vec2(80, 8990));
        // At 175, row 1 has ended at 170 and row 6 begins at 540, before the view's end at 575,
        // hence "2-6". The furthest offset is 8990 - 400 = 8590.
        const std::pair<float, const char*> stops[] = {{0, "0-4"}, {175, "2-6"}, {8590, "95-99"}, {450, "5-9"}};
        for (const auto& [position, rows] : stops) {
            // Sets both axes, so that the same stops serve either direction.
            list->scrollRect->SetScrollOffset({position, position});
            StepFrames();
            EXPECT_EQ(InView(), rows);
        }
        EXPECT_TRUE(IsShown("item_07"));
        // An index past the end goes to the end. So does 96, whose start at 8640 lies beyond the
        // furthest offset. A negative index leaves the view where it was.
        const std::pair<int32_t, const char*> jumps[] = {{500, "95-99"}, {96, "95-99"}, {40, "40-44"},
                                                         {42, "42-46"},  {-1, "42-46"}, {0, "0-4"}};
        for (const auto& [index, rows] : jumps) {
            list->ScrollTo(index);
            StepFrames();
            EXPECT_EQ(InView(), rows) << index;
        }
        // Six is the fewest that will do: at an offset of 70 the view reaches 470 and touches rows
        // 0 to 5.
        EXPECT_EQ(created, 6);
        list->Object()->DestroyNow();
    }
}

TEST_F(ListsTest, AListThatShrinksAndGrowsKeepsItsViewFilled) {
    const auto list = Make<UIReuseScrollContainer>();
    list->SetItemCount(100, 0);
    list->SetItemCount(2, 0);
    StepFrames();
    // No frame ran between the two counts, and two objects are all that were made: rows are built
    // in the frame, not in SetItemCount.
    EXPECT_EQ(created, 2);
    list->SetItemCount(100);
    list->ScrollTo(99);
    StepFrames(2);
    EXPECT_EQ(InView(), "95-99");
    // Without a first row, SetItemCount keeps the position as far as it can. From the end of 100
    // rows, 20 rows leave a furthest offset of 1790 - 400 = 1390, where row 15 is the first in
    // view.
    for (const auto& [count, rows] : {std::pair{20, "15-19"}, {3, "0-2"}, {0, ""}, {50, "0-4"}}) {
        list->SetItemCount(count);
        StepFrames(3);
        EXPECT_EQ(InView(), rows) << count;
    }
}

TEST_F(ListsTest, ACountSetWithAFirstRowNearTheEndStillDrawsTheRowsBeforeIt) {
    const auto list = Make<UIReuseScrollContainer>();
    // Four rows fit the view, so it can't scroll at all; of twenty, the last five show.
    for (const auto& [count, first, rows] : {std::tuple{4, 2, "0-3"}, {20, 18, "15-19"}, {20, 3, "3-7"}}) {
        list->SetItemCount(count, first);
        list->ScrollTo(first);
        StepFrames(2);
        EXPECT_EQ(InView(), rows) << count << " " << first;
    }
    // From the offset of 270 that row 3 left, the rows before it must be drawn again.
    list->ScrollTo(0);
    StepFrames();
    EXPECT_EQ(InView(), "0-4");
}

TEST_F(ListsTest, GroupsHaveRowSizesOfTheirOwn) {
    const auto list = Make<UIReuseScrollContainer2>();
    // One entry per group: two rows of 190, an empty group and fifty rows of 40. Indices run on
    // across groups, so the last row is 51.
    list->SetItemCount({2, 0, 50}, {190, 0, 40});
    StepFrames();
    EXPECT_EQ(Get<UIRect>("content")->Height(), 2 * 200 + 50 * 50 - 10);
    EXPECT_EQ(list->GetContentSize(51, true, true), 50 * 50 + 190);
    // Row 2 starts at 400, exactly at the view's edge, and so isn't in view.
    EXPECT_EQ(InView(), "0-1");
    list->ScrollTo(51);
    StepFrames();
    EXPECT_EQ(InView(), "44-51");

    // The offset of 2490 is still in range for 60 rows of 50, so it stays. Row 49 ends right at
    // 2490, which makes row 50 the first in view.
    list->SetItemCount({60}, {40});
    list->DirtyPosition();
    StepFrames(2);
    EXPECT_EQ(InView(), "50-57");
}

TEST_F(ListsTest, AJumpStopsAFlingAndAListFindsTheScrollViewBesideIt) {
    const auto list = Make<UIReuseScrollContainer>();
    list->SetItemCount(100, 0);
    StepFrames();
    const Vec2 centre = Bounds("view").Center();
    Down(centre);
    for (int step = 1; step <= 4; ++step)
        Move(centre - Vec2(0, 60.0f * step));
    Up(centre - Vec2(0, 240));
    // Makes sure there is a fling to stop. If ScrollTo left the speed alone, the thirty frames
    // below would carry the view away from row 40.
    ASSERT_GT(std::abs(list->scrollRect->Velocity().y), 0);
    list->ScrollTo(40);
    StepFrames(30);
    EXPECT_EQ(InView(), "40-44");

    // Neither a list whose template leaves the scroll view to be found nor one with no scroll view at all fails
    // each frame before it has rows.
    Show(R"(<ScrollView name="groups" script="UIReuseScrollContainer2" size="400"><Stack name="inside">
        <Stack size="80"/></Stack></ScrollView>)");
    Show(R"(<Stack script="UIReuseScrollContainer2"/>)");
    StepFrames(3);
    const auto groups = Get<UIReuseScrollContainer2>("groups");
    groups->SetItemCount({10}, {80});
    StepFrames();
    // The template stays among the children, next to the seven objects that serve ten rows.
    EXPECT_EQ(Find("inside")->ChildCount(), 1 + 7);
}

TEST_F(ListsTest, AStepListDrawsEveryPlaceOfItsLastRowAndSaysWhenItIsEmpty) {
    // textEmpty points to the Text by its id; it is shown while the list has no items.
    const auto scroller = Show(R"(<Stack><ListView script="StepScroller" textEmpty="#empty" size="400">
        <StepCellView bind="baseStep" step="3" height="80"/></ListView><Text id="empty"/></Stack>)")
                              ->GetComponentInChildren<StepScroller>();
    int32_t items = 7;
    scroller->onCount = [&] { return items; };
    scroller->onDrawInit = [](auto, int32_t) { Note("["); };
    // Seven items in steps of 3 make three rows and nine places, so this is also called with 7 and
    // 8, which don't exist. A handler has to check the item against the count.
    scroller->onDrawColumn = [](auto, int32_t, int32_t, int32_t item) { Note(FormatValue(item)); };
    scroller->onDrawRow = [](auto, int32_t) { Note("]"); };
    scroller->ReloadData();
    EXPECT_EQ(TakeNotes(), "[ 0 1 2 ] [ 3 4 5 ] [ 6 7 8 ]");
    EXPECT_FALSE(IsShown("empty"));
    items = 0;
    scroller->ReloadDataKeepPosition();
    EXPECT_EQ(TakeNotes(), "");
    EXPECT_TRUE(IsShown("empty"));
}

} // namespace
