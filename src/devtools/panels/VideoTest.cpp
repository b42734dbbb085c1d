/*
 * Fills a StepScroller with rows that each load a video clip, to try one or many at a time. The
 * scroller asks for the row count and has DrawRow fill each cell; Add must reload it for new rows
 * to count.
 */
#include "devtools/panels/VideoTest.h"

#include "engine/render/devgui/DevGui.h"
#include "engine/widgets/graphics/Text.h"
#include "ui/animated/ImageVideo.h"
#include "ui/lists/StepScroller.h"

DEFINE_TYPE(VideoCellView);
DEFINE_TYPE(VideoTest);

void VideoCellView::SetData(int32_t index) {
    text->SetText(std::to_string(index));
    // The clips repeat down the list: with 3 clips, row 4 loads clip 1.
    imageVideo->LoadAsync(std::string(clips[static_cast<size_t>(index) % clips.size()]));
}

void VideoTest::OnCreate() {
    stepScroller->onCount = [self = Ref(this)] { return self ? static_cast<int32_t>(self->list.size()) : 0; };
    stepScroller->onDrawRow = Bind(this, &VideoTest::DrawRow);
}

void VideoTest::DrawRow(Ref<StepCellView> cell, int32_t row) {
    if (const Ref<VideoCellView> video = cell.As<VideoCellView>())
        video->SetData(row);
}

void VideoTest::Add(int32_t count) {
    for (int32_t i = 0; i < count; ++i)
        list.push_back(i);
    Reload();
}

void VideoTest::Reload() {
    stepScroller->ReloadData();
}

void VideoTest::OnLateUpdate() {
    DevGui::Window("", rc, [this] {
        // Once there are rows, only the reload is offered.
        if (!list.empty()) {
            if (DevGui::Button("ReloadData"))
                Reload();
            return;
        }
        if (DevGui::Button("1"))
            Add(1);
        if (DevGui::Button("100"))
            Add(100);
    });
}
