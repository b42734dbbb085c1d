/*
 * Fills a scroll view with ability lines cloned from a hidden template. Callers start with Clear
 * and then add lines, and the ways to add one all pass through AddLine, which also keeps it in the
 * list. The lookups and the monitoring work on that list, so the plain texts of AddString2 and
 * SetText are outside their reach. While monitoring is on, OnUpdate refreshes the lines when the
 * whole second changes.
 */
#include "growth/stats/AbilityScroll.h"

#include "core/numbers/BigNumber.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Image.h"
#include "protocol/state/player/ItemData.h"
#include "tables/Localize.h"
#include "tables/rows/hero/AbilityRows.h"
#include "ui/Controls.h"

DEFINE_TYPE(AbilityScroll);

using Controls::SetActive;

namespace {

constexpr Color kLockedBackground = Color::FromRgb(0x404040);

} // namespace

Ref<SceneObject> AbilityScroll::Content() const {
    return scrollRect->Content()->Object();
}

void AbilityScroll::Clear() {
    // Hidden, these two survive the sweep.
    SetActive(baseAbility, false);
    SetActive(textInfo, false);
    textInfo->SetText("");
    textInfo->SetColor(AbilityValue::colorActivated);
    SetActive(textInfo->GetComponentInChildren<Toggle>(Inactive::Include), false);
    textInfo->SetAlign(TextAlign::Center);
    GameUtils::DestroyActiveChild(Content());
    scrollRect->SetVerticalNormalizedPosition(1);
    // The sweep destroyed the lines, so the list must drop them too, or lookups and OnUpdate would
    // still go through them.
    list.clear();
}

Ref<AbilityValue> AbilityScroll::AddLine(const Row& tbl) {
    const Ref<AbilityValue> line = list.emplace_back(Instantiate(baseAbility, Content()));
    if (tbl)
        line->Object()->SetName(FormatValue(tbl->abilityID));
    // The template is kept hidden, so its copy has to be switched on.
    SetActive(line, true);
    line->Clear();
    return line;
}

Ref<AbilityValue> AbilityScroll::AddAbility(int32_t ability, double value, double valueNext) {
    // ID 0 gets a line with a fixed text. Another ID that has no row adds no line and returns an
    // empty reference, which callers must expect.
    if (ability == 0)
        return AddString(Localize("UI_ego_szText7"));
    return AddAbility(TableHelper::FindAbilityOrder(ability), value, valueNext);
}

Ref<AbilityValue> AbilityScroll::AddAbility(const Zelqor::Struct::_RANDOM_ABILITY& ra) {
    return AddAbility(ra.nIndex, ra.nPoint, 0);
}

Ref<AbilityValue> AbilityScroll::AddAbility(const Row& tbl, double value, double valueNext) {
    if (!tbl)
        return {};
    const Ref<AbilityValue> line = AddLine(tbl);
    line->SetAbilityValue(tbl, value);
    // A next value of 0 means that there is none. With 10 now and 12 next, the line shows 10
    // followed by a green "> 12", each in the ability's own format.
    if (valueNext != 0)
        line->AddString(Format(R"(<color="green"> > {0}</color>)", tbl->GetString(valueNext)));
    return line;
}

Ref<AbilityValue> AbilityScroll::AddAbility(const Row& tbl, double value, Color color) {
    if (!tbl)
        return {};
    const Ref<AbilityValue> line = AddLine(tbl);
    line->SetAbilityValue(tbl, value, color);
    return line;
}

Ref<AbilityValue> AbilityScroll::AddAbility(const Row& tbl, const BigNumber& value) {
    if (!tbl)
        return {};
    const Ref<AbilityValue> line = AddLine(tbl);
    line->SetAbilityValue(tbl, value.GetString(1));
    return line;
}

// Unlike the overloads above, this one adds and returns a line even without a row, and
// AddAbilityInven relies on that.
Ref<AbilityValue> AbilityScroll::AddAbility(const Row& tbl, int64_t value) {
    const Ref<AbilityValue> line = AddLine(tbl);
    line->SetAbilityValue(tbl, static_cast<double>(value));
    return line;
}

Ref<AbilityValue> AbilityScroll::AddAbilityTruncate(const Row& tbl, int64_t value, int64_t maxValue) {
    const Ref<AbilityValue> line = AddLine(tbl);
    line->SetAbilityValueTruncate(tbl, value, maxValue);
    return line;
}

Ref<AbilityValue> AbilityScroll::AddAbilityInven(int32_t ability, double value) {
    // The cast selects the int64_t overload and cuts off the fraction, so 2.9 counts as 2. The
    // name is set here as well, because AddLine names a line only if it has a row.
    const Ref<AbilityValue> line = AddAbility(TableHelper::FindAbilityOrder(ability), TruncateToInt64(value));
    line->Object()->SetName(FormatValue(ability));
    return line;
}

Ref<AbilityValue> AbilityScroll::AddString(std::string_view text) {
    const Ref<AbilityValue> line = AddLine();
    line->SetString(text);
    return line;
}

Ref<Text> AbilityScroll::AddString2(std::string_view text) {
    // The copy takes over the colour and alignment that textInfo has at this moment. It is active,
    // so the next Clear removes it.
    const Ref<Text> copy = Instantiate(textInfo, Content());
    copy->SetText(text);
    SetActive(copy, true);
    return copy;
}

Ref<AbilityValue> AbilityScroll::SetAbilityNeedLevel(std::string_view needMessage) {
    const Ref<AbilityValue> line = AddString(needMessage);
    SetActive(line->imageLock, true);
    SetActive(line->goContent, false);
    line->textValue->SetColor(AbilityValue::colorImpossible);
    line->SetBackgroundColor(kLockedBackground);
    return line;
}

void AbilityScroll::SetText(std::string_view text) {
    textInfo->SetText(text);
    SetActive(textInfo, true);
    // Puts the text after the lines added so far, so call this once they are all in.
    textInfo->Object()->SetAsLastSibling();
}

void AbilityScroll::SetTextToggle(bool bActive, bool bToggle) {
    // Clear hides the toggle, so the search has to include inactive objects to find it again.
    if (const Ref<Toggle> toggle = textInfo->GetComponentInChildren<Toggle>(Inactive::Include)) {
        SetActive(toggle, bActive);
        toggle->SetIsOn(bToggle);
    }
    // With its check box the text starts right after it, so that the two read as one.
    textInfo->SetAlign(bActive ? TextAlign::Left : TextAlign::Center);
    textInfo->SetColor(bToggle ? AbilityValue::colorActivated : AbilityValue::colorPossible);
}

Ref<AbilityValue> AbilityScroll::GetAbilityValue(int32_t index) const {
    return InRange(index, list.size()) ? list[index] : Ref<AbilityValue>();
}

void AbilityScroll::GetAbilityValue(const Callback<int32_t, Ref<AbilityValue>>& action) const {
    for (int32_t i = 0; i < GetCount(); ++i)
        action(i, list[i]);
}

Ref<AbilityValue> AbilityScroll::FindAbilityValue(int32_t abilityID) const {
    for (const Ref<AbilityValue>& line : list)
        if (line->tbl && line->tbl->abilityID == abilityID)
            return line;
    return {};
}

void AbilityScroll::SetMonitorAbility(bool monitor) {
    monitorAbility = monitor;
    // Reaches the lines present now. AddLine does not hand the flag to later ones, so set it after
    // filling the list.
    for (const Ref<AbilityValue>& line : list)
        line->SetMonitorAbility(monitor);
}

void AbilityScroll::OnUpdate() {
    const auto second = static_cast<int32_t>(Time::Scaled());
    // Times 12.1 and 12.9 both give second 12, so the lines refresh once for the two and again
    // from 13.0 on. While monitoring is off, lastTime is left untouched.
    if (!monitorAbility || std::exchange(lastTime, second) == second)
        return;
    for (const Ref<AbilityValue>& line : list)
        line->UpdateMonitorAbility();
}
