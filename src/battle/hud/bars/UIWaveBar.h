#pragma once

#include "engine/Prelude.h"
#include "engine/math/Color.h"

class Image;
class Slider;
class Text;
class UIRect;

/// The stage's name, progress and time left. The stage controller drives it.
class UIWaveBar : public Component {
public:
    void Clear();
    /// Without waves the bar stays empty.
    void UpdateInfo(std::string_view stageInfo, int32_t waveIndex, int32_t waveMax, int32_t monsters);
    void UpdateInfo(std::string_view text, float rate);
    /// Moves the mark to that share of the bar.
    void UpdateMark(float rate);
    /// Clear() hides it again.
    void ShowMark();
    /// 0 is the usual colour, 1 the guild boss's.
    void SetBarColor(int32_t index);
    /// Shows the seconds left of the battle...
    void UpdateTime();
    /// ...and has the bar run down with them.
    void UpdateTime2();
    void UpdateEventTime(TimeSpan timeSpan);
    void SetWaveMonsterCount(std::vector<int32_t> waveCounts);

private:
    void OnCreate() override { Clear(); }
    void ShowTime(std::string_view seconds);

    Ref<Slider> slider;
    Ref<Image> sliderBar;
    Ref<Text> textStage;
    Ref<Text> textTime;
    /// Shows while there is a time.
    Ref<SceneObject> goClock;
    Ref<Text> textEventTime;
    Ref<UIRect> mark;
    std::vector<Color> colors;
    /// Monsters in each wave.
    std::vector<int32_t> counts;

    REFLECT(UIWaveBar, Component, FIELDS(slider, sliderBar, textStage, textTime, textEventTime, mark, colors),
            OPTIONAL_FIELDS(goClock));
};
