/*
 * Measures three sides of the widget system: what a screen at rest still allocates and lays out,
 * how many draw calls a page of icons needs, and whether scrolling slows down as a list grows. The
 * screens are built in code on a virtual clock. Frames are then driven by hand, with a loop step
 * followed by painting the canvas.
 */
#include "engine/render/Display.h"
#include "engine/render/sprites/SpriteAtlas.h"
#include "engine/time/Loop.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ListView.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/widgets/layout/Grid.h"
#include "support/Bench.h"

namespace {

// Adds a child object under `parent` and returns its new component, so nested calls build a tree
// from the outside in. The canvas is made with an empty parent.
template <class T>
Ref<T> Make(const Ref<SceneObject>& parent) {
    return SceneObject::Create("Part", parent)->AddComponent<T>();
}

Ref<Canvas> StartScreen() {
    Time::SetClock(Clock::Virtual());
    return Make<Canvas>({});
}

/// A scrolling window of 100 framed icons with labels, all of them in view.
Ref<Canvas> ShowIcons() {
    const Ref<Canvas> canvas = StartScreen();
    const Ref<Grid> grid = Make<Grid>(Make<ScrollView>(canvas->Object())->Object());
    grid->SetCellSize({88, 80});
    const Shared<SpriteAtlas> atlas = SpriteAtlas::Find("Icons");
    std::vector<Shared<Sprite>> icons;
    // Sprites wider than 128 are left out, so the number of icons depends on the atlas.
    for (const std::string& name : atlas->SpriteNames())
        if (const Shared<Sprite> sprite = atlas->GetSprite(name); sprite->Size().x <= 128)
            icons.push_back(sprite);
    for (size_t i = 0; i < 100; ++i) {
        const Ref<SceneObject> slot = Make<Button>(grid->Object())->Object();
        // The lower image repeats the first eight icons while the upper one runs through all: with
        // 20 icons, slot 11 gets icon 3 below and icon 11 above. The second remainder keeps the
        // index in range when there are fewer than eight.
        Make<Image>(slot)->SetSprite(icons.at(i % 8 % icons.size()));
        Make<Image>(slot)->SetSprite(icons.at(i % icons.size()));
        Make<Text>(slot)->SetText("x" + std::to_string(i));
    }
    return canvas;
}

// Answers the list's questions from a bare count, so 100000 rows need no data of their own. Cells
// come from the list by way of the template, and only their text is set per row.
struct NumberedRows : Component, ListSource {
    int32_t GetNumberOfCells(ListView&) override { return count; }
    float GetCellViewSize(ListView&, int32_t) override { return 60; }
    Ref<ListCell> GetCellView(ListView& list, int32_t row, int32_t) override {
        const Ref<ListCell> cell = list.TakeCell(cellTemplate);
        // The offset gives every label seven digits, row 5 as "Row 1000005" and row 99999 as "Row
        // 1099999", so that a long list does not cost more just for longer texts.
        cell->GetComponentInChildren<Text>()->SetText("Row " + std::to_string(1000000 + row));
        return cell;
    }

    int32_t count = 0;
    Ref<ListCell> cellTemplate;
};

/// A frame that scrolls by 25 units, to and fro about the middle, and repaints.
double ScrollingFrame(const Ref<Canvas>& canvas, int32_t rowCount) {
    const Ref<ListView> list = Make<ListView>(canvas->Object());
    const Ref<NumberedRows> rows = list->Object()->AddComponent<NumberedRows>();
    // The count and the template have to be in place before the source is set and the data
    // reloaded, since the list's callbacks read both.
    rows->count = rowCount;
    rows->cellTemplate = Make<ListCell>(list->Object());
    rows->cellTemplate->Object()->SetActive(false);
    Make<Image>(rows->cellTemplate->Object());
    Make<Text>(rows->cellTemplate->Object());
    list->SetSource(rows.Get());
    list->ReloadData(0.5f);

    const float middle = list->ScrollPosition();
    int frame = 0;
    const double seconds = SecondsPerCall([&] {
        // Frame 1 stands 25 units past the middle, frame 80 stands 2000 past it, and frame 81 is
        // on its way back at 1975.
        list->SetScrollPosition(middle + 25 * PingPong(static_cast<float>(++frame), 80));
        Loop::Step();
        canvas->Painted();
    });
    // Removed at once, since the next turn puts its own list on the same canvas and must not pay
    // for this one.
    list->Object()->DestroyNow();
    return seconds;
}

} // namespace

FIGURE("ui.idle_allocations") {
    const Ref<Canvas> canvas = ShowIcons();
    const auto frames = [&] {
        for (int i = 0; i < 10; ++i) {
            Loop::Step();
            canvas->Painted();
        }
    };
    // Ten frames go by uncounted, so that the first layout and whatever is built on first use stay
    // out of the figure.
    frames();
    // The layout counter is a running total, hence the difference taken below. Both results cover
    // the same ten frames, not one.
    const int64_t work = UIRect::LayoutWork();
    const size_t allocations = CountAllocations(frames);
    Report("ui.idle_layout_work", static_cast<double>(UIRect::LayoutWork() - work));
    return static_cast<double>(allocations);
}

FIGURE("ui.draw_calls") {
    ShowIcons();
    Display::Capture();
    return Display::DrawCalls();
}

FIGURE("ui.list_ratio") {
    // Taking turns, and the best of each, keeps changing load on the machine out of the ratio.
    const Ref<Canvas> canvas = StartScreen();
    double longList = kInfinity, shortList = kInfinity;
    for (int turn = 0; turn < 3; ++turn) {
        shortList = std::min(shortList, ScrollingFrame(canvas, 100));
        longList = std::min(longList, ScrollingFrame(canvas, 100000));
    }
    // A value near 1 means that the cost of a scrolled frame does not depend on the row count,
    // though one list is 1000 times as long.
    return longList / shortList;
}
