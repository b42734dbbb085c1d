/*
 * Measures drawing and text layout without any game screen. A hundred framed icons with labels are
 * recorded into one draw list, which a display pass then draws at each capture. The first capture
 * gives the cold-start time, and later ones the time of a repeated frame.
 */
#include "engine/render/Display.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/render/sprites/SpriteAtlas.h"
#include "engine/text/TextLayout.h"
#include "support/Bench.h"

#include <chrono>

namespace {

constexpr double kMillisecond = 1e-3;
constexpr double kMicrosecond = 1e-6;

void AddFramedIcons(DrawList& list) {
    constexpr int kIcons = 100;
    constexpr int kColumns = 15;
    constexpr float kPitch = 80;
    list.AddSlicedSprite(*SpriteAtlas::Resolve("base_panel"), {20, 20, 1240, 680});
    for (int i = 0; i < kIcons; ++i) {
        // Fifteen cells to a row, 80 apart and 72 wide, which leaves gaps of 8. Icon 16 is in
        // column 1 of row 1, at x = 120 and y = 140.
        const Rect cell{40 + float(i % kColumns) * kPitch, 60 + float(i / kColumns) * kPitch, 72, 72};
        list.AddSlicedSprite(*SpriteAtlas::Resolve("base_slot"), cell);
        list.AddSprite(*SpriteAtlas::Resolve(Format("icon_rank_0{0}", i % 3 + 1)), cell.Expanded(-8));
        TextLayout label;
        label.SetText(Format("Lv. {0}", i), {.size = 16, .verticalAlign = TextVerticalAlign::Bottom});
        label.Arrange(cell);
        list.AddText(label, {.outlineWidth = 1.5f});
    }
}

} // namespace

// From a cold start: fonts, atlas, OpenGL, painting and the picture itself.
FIGURE("render.first_frame_ms") {
    // Started before the first sprite or label is made, so that their loading counts.
    const auto start = std::chrono::steady_clock::now();
    DrawList list;
    AddFramedIcons(list);
    const auto draw = [&] { list.Draw({0, 0, Screen::Size().x, Screen::Size().y}); };
    Display::AddPass(Display::Stage::Canvases, draw);
    Display::Capture();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

    // These reports come after the elapsed time is taken. The repeated captures reuse the recorded
    // list, so the frame time leaves out the building of it.
    Report("render.draw_calls", Display::DrawCalls());
    Report("render.frame_ms", SecondsPerCall(Display::Capture) / kMillisecond);
    return elapsed.count() / kMillisecond;
}

FIGURE("text.layout_us") {
    const auto layOut = [] {
        // A new layout for each call, so that no call finds the text already arranged in the
        // object.
        TextLayout layout;
        layout.SetText("Deals <color=#ffcc44>1,250%</color> damage to five enemies nearby.", {.minSize = 14});
        layout.Arrange({0, 0, 240, 50});
        KeepResult(layout);
    };
    return SecondsPerCall(layOut) / kMicrosecond;
}
