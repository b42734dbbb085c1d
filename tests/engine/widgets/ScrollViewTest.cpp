/*
 * Drives scroll views and lists by code, wheel and drag, steps frames so that layout and movement
 * can follow, and then compares offsets, placements and the rows in view. ScrollViewTest scrolls
 * one tall content. ListViewTest puts a Rows component on the list as its source; the list asks it
 * for the count, sizes and cells, and the tests alter those answers through its fields. Placed
 * gives x, y, width and height within the parent, with y counted down from the top.
 */
#include "engine/widgets/WidgetTest.h"
#include "engine/widgets/controls/ListView.h"
#include "support/ExpectLog.h"

namespace {

class ScrollViewTest : public WidgetTest {
protected:
    // Content of 1200 in a view of 200 leaves 1000 to scroll, the range behind the offsets below.
    ScrollViewTest() {
        Show(R"(<ScrollView name="view" size="200"><Column name="content"><Stack name="rows" height="1200"/></Column>
                </ScrollView>)");
        view = Get<ScrollView>("view");
    }
    // Leaves the pointer down, so the caller ends the drag with Up at the last point, (660, 360 +
    // distance). A negative distance pulls the content down.
    static void DragUp(float distance) {
        Down({640, 360});
        for (const float share : {0.25f, 0.5f, 0.75f, 1.0f})
            Move({660, 360 + distance * share});
    }

    Ref<ScrollView> view;
};

TEST_F(ScrollViewTest, PositionsAreReadAndWrittenEitherWay) {
    view->scrolled.AddListener([this](Vec2 position) { log.push_back(FormatNumberList({position.y})); });
    EXPECT_EQ(view->VerticalNormalizedPosition(), 1);
    // Normalized positions run from 1 at the top to 0 at the end, so 0.75 is a quarter of 1000
    // down.
    view->SetVerticalNormalizedPosition(0.75f);
    EXPECT_EQ(Get("content")->AnchoredPosition(), Vec2(0, 250));
    // Two frames pass, yet the log below holds one entry for each position: standing still reports
    // nothing.
    StepFrames(2);
    Get("content")->SetAnchoredPosition({0, 500});
    StepFrames(2);
    EXPECT_EQ(TakeLog(), "0.75 0.5");

    // The view stands at 500 here, and the wheel takes it to the top and no further.
    Send({.type = InputEvent::Type::Wheel, .position = {640, 360}, .wheel = {0, 100}});
    EXPECT_EQ(view->ScrollOffset().y, 0);

    view->SetVerticalNormalizedPosition(0);
    // Shrinking the content to 300 leaves 100 to scroll, so the offset of 1000 is drawn back to
    // 100, seen as y -100.
    Get("rows")->SetHeight(300);
    StepFrames();
    EXPECT_EQ(Placed("content"), "0 -100 200 300");
}

TEST_F(ScrollViewTest, AFlingRunsOutOrIsStopped) {
    DragUp(60);
    EXPECT_EQ(view->ScrollOffset(), Vec2(0, 60));
    Up({660, 420});
    StepFrames(5);
    view->StopMovement();
    const float stopped = view->ScrollOffset().y;
    // More than the 60 that was dragged, which shows that the content went on moving after the
    // release.
    EXPECT_GT(stopped, 70);
    StepFrames(5);
    EXPECT_EQ(view->ScrollOffset().y, stopped);

    DragUp(800);
    Up({660, 1160});
    StepFrames(300);
    EXPECT_NEAR(view->ScrollOffset().y, 1000, 0.2);
    EXPECT_EQ(view->Velocity(), Vec2());
}

TEST_F(ScrollViewTest, SpringsBackFromPastItsEnd) {
    DragUp(-200);
    // Past the end the content follows the pointer just part of the way: a pull of 200 moves it by
    // less than 120.
    EXPECT_THAT(view->ScrollOffset().y, testing::AllOf(testing::Lt(-20), testing::Gt(-120)));
    Up({660, 160});
    StepFrames(120);
    EXPECT_NEAR(view->ScrollOffset().y, 0, 0.2);
}

/// Rows of 50, unless `sizeOf` says otherwise; the odd ones come from a second template.
struct Rows : Component, ListSource {
    int32_t GetNumberOfCells(ListView&) override { return count; }
    float GetCellViewSize(ListView&, int32_t row) override { return sizeOf ? sizeOf(row) : 50; }
    Ref<ListCell> GetCellView(ListView& list, int32_t row, int32_t) override {
        const Ref<ListCell> cell = list.TakeCell(row % 2 == 0 ? even : odd);
        cell->Object()->SetName("row" + std::to_string(row));
        ++drawn;
        // Runs after the cell has been taken, named and counted, so a test that throws or reloads
        // from here interrupts the list with a cell already handed out.
        onDraw(row);
        return cell;
    }

    int32_t count = 100000;
    int32_t drawn = 0;
    Ref<ListCell> even, odd;
    Delegate<float(int32_t)> sizeOf;
    Callback<int32_t> onDraw;
};

class ListViewTest : public WidgetTest {
protected:
    ListViewTest() { ShowList("down"); }
    void ShowList(const std::string& direction) {
        Show(R"(<ListView name="list" size="200" gap="10" direction=")" + direction +
             R"("><ListCell name="even" tag="even"/><ListCell name="odd" tag="odd"/></ListView>)");
        list = Get<ListView>("list");
        rows = Find("list")->AddComponent<Rows>();
        rows->even = Get<ListCell>("even");
        rows->odd = Get<ListCell>("odd");
        // Comes last, so the templates are in place whenever the list first asks for a cell.
        list->SetSource(rows.Get());
    }
    std::string InView() const {
        std::string indexes;
        for (const Ref<ListCell>& cell : list->ActiveCells())
            indexes += (indexes.empty() ? "" : " ") + std::to_string(cell->DataIndex());
        return indexes;
    }

    Ref<ListView> list;
    Ref<Rows> rows;
};

TEST_F(ListViewTest, MakesOnlyTheRowsInViewAndReusesThemByTemplate) {
    int created = 0;
    list->cellCreated = [&](Ref<ListCell>) { ++created; };
    StepFrames();
    // Rows of 50 with gaps of 10 start 60 apart, so row 3 begins at 180 and is still partly inside
    // the 200.
    EXPECT_EQ(InView(), "0 1 2 3");
    EXPECT_EQ(Placed("row2"), "0 120 200 50");
    EXPECT_FALSE(Find("even")->ActiveSelf());

    for (const float position : {55.0f, 6000.0f, 5950.0f, 7.0f}) {
        list->SetScrollPosition(position);
        for (const Ref<ListCell>& cell : list->ActiveCells())
            EXPECT_EQ(cell->Object()->Tag(), cell->DataIndex() % 2 == 0 ? "even" : "odd");
    }
    // Four rows in view need two cells of each template; the limit leaves room for two spares.
    EXPECT_LE(created, 6);

    const int32_t drawn = rows->drawn;
    list->SetScrollPosition(55);
    StepFrames(3);
    EXPECT_EQ(InView(), "1 2 3 4");
    // Going from 7 to 55 drops row 0 and brings in row 4, so one row is drawn and the others are
    // kept as they are.
    EXPECT_EQ(rows->drawn, drawn + 1);
}

TEST_F(ListViewTest, ReloadsAtAPositionOrKeepsIt) {
    // For a reload, 1 means the end of the list, the opposite of the vertical normalized position.
    list->ReloadData(1);
    EXPECT_EQ(InView(), "99996 99997 99998 99999");
    list->SetScrollPosition(600);
    const Ref<ListCell> cell = list->CellAt(12);
    rows->count = 50;
    list->ReloadDataKeepPosition();
    EXPECT_EQ(InView(), "10 11 12 13");
    EXPECT_EQ(list->CellAt(12), cell);

    rows->count = 2;
    // Two rows take 110, less than the view, so the kept position of 600 gives way to the start.
    list->ReloadDataKeepPosition();
    EXPECT_EQ(InView(), "0 1");
    rows->count = 0;
    list->ReloadData();
    list->JumpToRow(3);
    EXPECT_EQ(InView(), "");
}

TEST_F(ListViewTest, JumpsToRowsOfAnySize) {
    rows->count = 100;
    rows->sizeOf = [](int32_t row) { return row < 10 ? 90.0f : 30.0f; };
    list->JumpToRow(12);
    // Ten rows of 90 and two of 30, each with its gap: 10 * 100 + 2 * 40 = 1080.
    EXPECT_EQ(list->ScrollPosition(), 1080);
    list->JumpToRow(12, {.viewOffset = 1, .cellOffset = 1, .withGaps = true});
    // The view's end now lies at 1120, just past the row and its gap: 1080 + 30 + 10 - 200 = 920.
    EXPECT_EQ(list->ScrollPosition(), 920);

    // Row 500 of 100 lands at the end, and done waits until the movement is over. The content is
    // 4590 long, so the view starts at 4390, where row 94 has just ended.
    list->JumpToRow(500, {.seconds = 0.2f, .done = [this] { log.push_back(InView()); }});
    StepFrames(3);
    EXPECT_EQ(TakeLog(), "");
    StepFrames(30);
    EXPECT_EQ(TakeLog(), "95 96 97 98 99");

    // The count stands for the end, even where the last row is taller than the view.
    rows->sizeOf = [](int32_t row) { return row == 99 ? 900.0f : 30.0f; };
    list->ReloadData();
    // Row 99 starts at 99 * 40 = 3960, well short of the end at 4860 - 200 = 4660.
    list->JumpToRow(99, {.viewOffset = 0.03f});
    EXPECT_LT(list->ScrollPosition(), list->ScrollSize());
    list->JumpToRow(100, {.viewOffset = 0.03f});
    EXPECT_EQ(list->ScrollPosition(), list->ScrollSize());
}

TEST_F(ListViewTest, RunsSidewaysAndFillsWhileHidden) {
    ShowList("right");
    Find("list")->SetActive(false);
    // Fills the list at once, with no frame stepped and the object inactive.
    list->ReloadData();
    EXPECT_EQ(Placed("row2"), "120 0 50 200");
}

TEST_F(ListViewTest, RowsLongerThanTheViewScrollAcross) {
    list->SetCrossLength(600);
    StepFrames();
    EXPECT_EQ(Placed("row2"), "0 120 600 50");

    // A drag up and to the left moves both ways, each as far as the content goes.
    Down({640, 360});
    for (const float share : {0.25f, 0.5f, 0.75f, 1.0f})
        Move({640 - 500 * share, 360 + 70 * share});
    Up({140, 430});
    StepFrames(120);
    // The drag went 500 to the left, but 600 of content in a view of 200 leaves 400.
    EXPECT_NEAR(list->ScrollOffset().x, 400, 0.2);
    EXPECT_GE(list->ScrollPosition(), 70);

    list->SetScrollPosition(600);
    EXPECT_NEAR(list->ScrollOffset().x, 400, 0.2);
    EXPECT_EQ(InView(), "10 11 12 13");

    list->SetCrossLength(0);
    StepFrames();
    EXPECT_EQ(list->ScrollOffset().x, 0);
    EXPECT_EQ(Placed("row12"), "0 720 200 50");
    EXPECT_FALSE(list->Horizontal());

    // In a copy, as a template is used.
    Show(R"(<ListView name="list" size="200" crossLength="500"><ListCell name="even"/></ListView>)");
    list = Get<ListView>("list");
    EXPECT_TRUE(list->Horizontal());
    EXPECT_EQ(list->ScrollRange().x, 300);
}

TEST_F(ListViewTest, SurvivesASourceThatThrowsOrReloads) {
    const ExpectLog expected("bad row");
    rows->onDraw = [this](int32_t row) {
        if (row == 1)
            throw std::runtime_error("bad row");
        // exchange returns the old count, so the reload from inside a draw happens once; when row
        // 2 is drawn again the count is already 3.
        if (row == 2 && std::exchange(rows->count, 3) != 3)
            list->ReloadData();
    };
    StepFrames(2);
    EXPECT_EQ(InView(), "0 2");
    // Neither the row that threw nor the pass that the reload cut short leaves an extra cell among
    // the two found here.
    EXPECT_EQ(list->GetComponentsInChildren<ListCell>().size(), 2u);
}

} // namespace
