/*
 * Turns an ability's row and a value into the text of one stat line, and can keep that text in
 * step with the player's live value. The value setters all end in the overload that takes ready
 * text, which clears the line, stores the row and writes name and value. Grades, colours and
 * additions therefore come after the value, since setting it wipes them.
 */
#include "growth/stats/AbilityValue.h"

#include "engine/widgets/graphics/Image.h"
#include "flow/state/GameData.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableHelper.h"
#include "tables/rows/hero/AbilityRows.h"
#include "ui/Controls.h"
#include "ui/UICommon.h"

DEFINE_TYPE(AbilityValue);

using Controls::SetActive;

namespace {

/// The background's gradient: two for a plain line, and two for a selected one.
constexpr Color colors[] = {Color::FromRgb(0x242F3F), Color::FromRgb(0x283D54), Color::FromRgb(0x2B4787),
                            Color::FromRgb(0x0093B9)};

} // namespace

void AbilityValue::OnCreate() {
    // Read once, so that Clear() can undo SetBackgroundColor(). Without a background the default
    // colour stays.
    if (bg)
        bgColor = bg->GetColor();
}

void AbilityValue::Clear() {
    SetGrade("");
    SetActive(goMark, false);
    SetActive(imageLock, false);
    textValue->SetText("");
    textValue->SetColor(colorActivated);
    SetBackgroundColor(bgColor);
}

void AbilityValue::SetAbilityValue(const Row& row, std::string_view value) {
    Clear();
    SetActive(goMark, true);
    // Stored even when null, so that a reused line forgets its former ability, and AddValue() and
    // monitoring then do nothing.
    tbl = row;
    if (tbl)
        ShowValue(value);
}

void AbilityValue::SetAbilityValue(const Row& row, double value) {
    SetAbilityValue(row, row ? row->GetString(value) : "");
}

void AbilityValue::SetAbilityValue(int32_t ability, double value) {
    SetAbilityValue(TableHelper::FindAbilityOrder(ability), value);
}

void AbilityValue::SetAbilityValue(const Zelqor::Struct::_RANDOM_ABILITY& ra) {
    SetAbilityValue(ra.nIndex, ra.nPoint);
}

void AbilityValue::SetAbilityValue(const Row& row, double value, Color color) {
    const std::string code = Strings::ToUpper(UICommon::ColorCode(color));
    // The tag wraps the value alone, so the name keeps the text's own colour.
    SetAbilityValue(row, row ? Format("<color=#{0}>{1}</color>", code, row->GetString(value)) : "");
}

void AbilityValue::SetAbilityValue(int32_t ability, double value, Color color) {
    SetAbilityValue(TableHelper::FindAbilityOrder(ability), value, color);
}

void AbilityValue::SetAbilityValueTruncate(const Row& row, int64_t value, int64_t maxValue) {
    SetAbilityValue(row, row ? row->GetStringTruncate(value) : "");
    // Appends to what the call above wrote: texts of 12 and 20 read "12 / 20" after the name.
    if (row && maxValue != 0)
        AddString(" / " + row->GetString(static_cast<double>(maxValue)));
}

void AbilityValue::ShowValue(std::string_view value) {
    SetString(Format("{0} {1}", tbl->AbilityName(), value));
}

void AbilityValue::SetString(std::string_view text) {
    textValue->SetText(text);
}

void AbilityValue::AddString(std::string_view text) {
    SetString(textValue->GetText() + std::string(text));
}

void AbilityValue::AddValue(double value) {
    if (tbl)
        AddString(tbl->GetString(value));
}

void AbilityValue::SetGrade(int32_t itemgrade) {
    SetGrade(itemgrade > 0 ? GameData::GetGradeName(itemgrade) : "");
    // Grades of 0 and below have no name to show, but still set the text's colour here.
    textValue->SetColor(GameData::GetGradeColor(itemgrade));
}

void AbilityValue::SetGrade(std::string_view text) {
    Controls::SetPlateText(textGrade, text);
}

void AbilityValue::SetBackgroundColor(Color color) {
    if (bg)
        bg->SetColor(color);
}

bool AbilityValue::IsLockLevel() const {
    return Controls::IsActive(imageLock);
}

void AbilityValue::SetLockimage(std::string_view spriteName) {
    if (imageLock)
        GameData::SetAtlasImage(imageLock, "UIAtlas", spriteName);
}

void AbilityValue::Select(bool bSelect) {
    SetActive(select, bSelect);
    if (bg)
        bg->SetGradient(CornerColors::Horizontal(colors[bSelect ? 2 : 0], colors[bSelect ? 3 : 1]));
}

void AbilityValue::SetMonitorAbility(bool monitor) {
    // Starting from 0 makes the next update redraw the line if the live value is anything else.
    if (tbl)
        monitorAbilityValue = monitor ? 0 : kNotMonitored;
}

void AbilityValue::UpdateMonitorAbility() {
    const Ref<GameData> game = GameData::Inst();
    if (!tbl || monitorAbilityValue == kNotMonitored || !game || !game->UserData())
        return;
    const int64_t live = game->UserData()->llAbility.At(tbl->abilityIndex());
    // The exchange stores the new value and yields the old one, so a step from 100 to 120 rewrites
    // the text once. ShowValue() does not call Clear(), which keeps the grade, lock and colours.
    if (std::exchange(monitorAbilityValue, live) != live)
        ShowValue(tbl->GetString(static_cast<double>(live)));
}
