/*
 * Keeps the slider, texts and buttons of a piece picker in step. The slider holds the chosen
 * count. Buttons only move it, and OnChangeValue() answers its change event by capping the count,
 * telling the listener and redrawing. UpdateData() loads the owned count; SetLimit() sets the room
 * left.
 */
#include "growth/patterns/UIPatternPieceInfo.h"

#include "core/GameUtils.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "growth/patterns/Patterns.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/pointer/PressTicEvent.h"

DEFINE_TYPE(UIPatternPieceInfo);

void UIPatternPieceInfo::OnCreate() {
    sldCount->SetWholeNumbers(true);
    sldCount->changed.AddListener([this](float value) { OnChangeValue(value); });
    const auto step = [this](int32_t by) {
        const int32_t next = Value() + by;
        // A step outside 0 to Cap() is refused: with a cap of 5, going from 5 to 6 returns false.
        if (next < 0 || next > Cap())
            return false;
        SetValue(next);
        return true;
    };
    pressTicMinus->onPressTic = [step] { return step(-1); };
    pressTicPlus->onPressTic = [step] { return step(1); };
    const int32_t point = Patterns::kFirstPiecePoint + index;
    if (const auto item = TableManager::instance().mTableItem.Find(TableHelper::PointItem(point)))
        GameData::SetIcon(imgIcon, item->dwIconIndex);
}

void UIPatternPieceInfo::UpdateData() {
    countValue = Patterns::Owned(Patterns::kFirstPiecePoint + index);
    SetValue(0);
    // Called directly as well, so that the new owned count is drawn even when the slider already
    // stood at 0.
    OnChangeValue(0);
}

void UIPatternPieceInfo::Select(bool select) {
    goSelected->SetActive(select);
}

void UIPatternPieceInfo::SetLimit(int32_t max, int32_t enable) {
    sldCount->SetRangeSilently(0, static_cast<float>(std::max(max, 0)));
    enableValue = std::max(enable, 0);
    UpdateButtons(Value());
}

void UIPatternPieceInfo::SetValue(int32_t value) {
    sldCount->SetValue(static_cast<float>(value));
}

int32_t UIPatternPieceInfo::Value() const {
    return static_cast<int32_t>(sldCount->GetValue());
}

int32_t UIPatternPieceInfo::Cap() const {
    return static_cast<int32_t>(std::min<int64_t>(enableValue, countValue));
}

void UIPatternPieceInfo::OnChangeValue(float value) {
    // The slider's maximum may lie above the cap. With 7 owned and room for 5, a drag to 9 moves
    // the slider to 5, and that move's own change event does the drawing.
    if (value > static_cast<float>(Cap())) {
        SetValue(Cap());
        return;
    }
    const auto chosen = static_cast<int32_t>(value);
    if (retChangeValue)
        retChangeValue(chosen);
    txtCount->SetText(GameUtils::GetDigitNumber(countValue - chosen));
    txtUse->SetText(std::to_string(chosen));
    // Comes after the listener, so a limit that it changes through SetLimit() already counts here.
    UpdateButtons(chosen);
}

void UIPatternPieceInfo::UpdateButtons(int32_t chosen) {
    btnMin->SetInteractable(chosen != 0);
    btnMinus->SetInteractable(chosen != 0);
    btnMax->SetInteractable(chosen < Cap());
    btnPlus->SetInteractable(chosen < Cap());
}

void UIPatternPieceInfo::OnClickMin() {
    SetValue(0);
}

void UIPatternPieceInfo::OnClickMax() {
    SetValue(Cap());
}
