#pragma once

#include "engine/Prelude.h"
#include "engine/math/Rect.h"
#include "ui/lists/StepCellView.h"

class ImageVideo;
class StepScroller;
class Text;

/// A row of the clip list: its number and one of the four sample clips.
class VideoCellView : public StepCellView {
public:
    static constexpr std::array<std::string_view, 4> clips{"Datas/UI/Shorts/Mage_S", "Datas/UI/Shorts/Monarch_C",
                                                           "Datas/UI/Shorts/Warlock_SS", "Datas/UI/Shorts/Assassin_B"};

    void SetData(int32_t index);

    Ref<ImageVideo> imageVideo;
    Ref<Text> text;

private:
    REFLECT(VideoCellView, StepCellView, FIELDS(imageVideo, text));
};

/// Many clips playing at once in a recycling list, to watch what that costs.
class VideoTest : public Component {
public:
    void Add(int32_t count);
    void Reload();
    const std::vector<int32_t>& List() const { return list; }

    Ref<StepScroller> stepScroller;

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void DrawRow(Ref<StepCellView> cell, int32_t row);

    std::vector<int32_t> list;
    Rect rc{100, 100, 300, 300};

    REFLECT(VideoTest, Component, FIELDS(stepScroller));
};
