/*
 * Displays stage progress and remaining time as texts and one slider. Progress and time share that
 * slider, so whichever of UpdateInfo and UpdateTime2 ran last decides its position. Clear puts
 * everything back to the empty state and also runs on creation.
 */
#include "battle/hud/bars/UIWaveBar.h"

#include "battle/stage/StageManager.h"
#include "core/GameUtils.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "tables/TableHelper.h"

DEFINE_TYPE(UIWaveBar);

namespace {

// Cuts off the fraction: 9.9 becomes "9", and 0.4 becomes "0", which is not empty and so keeps the
// clock visible.
std::string WholeSeconds(float seconds) {
    return FormatValue(static_cast<int32_t>(seconds));
}

} // namespace

void UIWaveBar::Clear() {
    textStage->SetText("");
    ShowTime("");
    textEventTime->SetText("");
    textEventTime->Object()->Parent()->SetActive(false);
    // Values are set as shares of the whole, so the range has to be 0 to 1.
    slider->SetRange(0, 1);
    slider->SetValue(0);
    mark->Object()->SetActive(false);
    SetBarColor(0);
}

void UIWaveBar::UpdateInfo(std::string_view stageInfo, int32_t waveIndex, int32_t waveMax, int32_t /*monsters*/) {
    // Wave 3 of 10 fills 0.3 of the bar. The check keeps a stage with no waves from dividing by
    // zero.
    const float rate = waveMax > 0 ? static_cast<float>(waveIndex) / static_cast<float>(waveMax) : 0;
    UpdateInfo(Format("{0} ({1}/{2})", stageInfo, waveIndex, waveMax), rate);
}

void UIWaveBar::UpdateInfo(std::string_view text, float rate) {
    textStage->SetText(text);
    slider->SetValue(rate);
}

void UIWaveBar::UpdateMark(float rate) {
    // Measured along the parent of the bar's image. On a width of 400 a rate of 0.25 puts the mark
    // at 100, and rates outside 0 to 1 stop at the ends.
    mark->SetAnchoredPosition({Clamp01(rate) * sliderBar->Box().Parent()->Width(), mark->AnchoredPosition().y});
}

void UIWaveBar::ShowMark() {
    mark->Object()->SetActive(true);
}

void UIWaveBar::SetBarColor(int32_t index) {
    // An index without a colour leaves the present one in place.
    if (InRange(index, colors.size()))
        sliderBar->SetColor(colors[index]);
}

// This and UpdateTime2 need a StageManager to exist, as neither checks for one.
void UIWaveBar::UpdateTime() {
    ShowTime(WholeSeconds(StageManager::Inst->GetRemainTime()));
}

void UIWaveBar::UpdateTime2() {
    const auto [remaining, rate] = StageManager::Inst->GetRemainTimeRate();
    ShowTime(WholeSeconds(remaining));
    slider->SetValue(rate);
}

// Between zones the bar is empty, and a clock with no time beside it would look broken.
void UIWaveBar::ShowTime(std::string_view seconds) {
    textTime->SetText(seconds);
    GameUtils::SetActive(goClock, !seconds.empty());
}

void UIWaveBar::UpdateEventTime(TimeSpan timeSpan) {
    // A span of zero or less clears the text, though its parent object is still switched on.
    textEventTime->SetText(timeSpan > TimeSpan() ? TableHelper::GetStringTimeSpan(timeSpan, false, true) : "");
    textEventTime->Object()->Parent()->SetActive(true);
}

void UIWaveBar::SetWaveMonsterCount(std::vector<int32_t> waveCounts) {
    counts = std::move(waveCounts);
    slider->SetValue(0);
}
