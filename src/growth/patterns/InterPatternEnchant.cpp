/*
 * Draws one pattern at a time from the shared state in Patterns and hands the player's click to
 * whoever set RequestEnchant. UpdateData, the arrows and ReceiveEnchant all call Redraw, which
 * works everything out afresh and keeps only nextPatternID for the next click. The popup changes
 * no level itself, so a new one has to be stored before ReceiveEnchant is called, or the redraw
 * shows the old level.
 */
#include "growth/patterns/InterPatternEnchant.h"

#include "core/GameUtils.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/widgets/layout/UIRect.h"
#include "engine/world/particles/ParticleSystem.h"
#include "growth/InterGrowth.h"
#include "growth/patterns/Patterns.h"
#include "inventory/slots/ItemSlot.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/hero/AbilityRows.h"
#include "tables/rows/hero/GrowthRows.h"
#include "ui/popups/InterAttention.h"

DEFINE_TYPE(InterPatternEnchant);

using namespace Patterns;

namespace {

/// The ability of a row in the view, and its value.
_TABLE_PATTERN::_Ability SeasonAbility(const _TABLE_PATTERN& row, int32_t view) {
    // The view doubles as the index: kFirstSeason is 0 and kSecondSeason 1, so one row holds an
    // ability for each season.
    return row.dwAbility.At(view);
}

} // namespace

void InterPatternEnchant::UpdateData(int32_t pattern, int32_t season) {
    currentPattern = pattern;
    selectedSeason = season;
    Redraw();
    StopEffect();
}

void InterPatternEnchant::OnClickPrev() {
    // Adding kCount - 1 instead of subtracting 1 keeps the remainder from going negative: from 0
    // it gives 6 % 7 = 6, the centre.
    currentPattern = (currentPattern + kCount - 1) % kCount;
    Redraw();
    StopEffect();
}

void InterPatternEnchant::OnClickNext() {
    currentPattern = (currentPattern + 1) % kCount;
    Redraw();
    StopEffect();
}

void InterPatternEnchant::ReceiveEnchant() {
    Redraw();
    if (fxEnchant)
        fxEnchant->Play();
}

void InterPatternEnchant::OnUpdate() {
    if (!UGUIManager::IsOpened<InterGrowth>())
        OnClose();
}

void InterPatternEnchant::StopEffect() {
    if (fxEnchant)
        fxEnchant->StopAndClear();
}

void InterPatternEnchant::Redraw() {
    // Cleared first, so that it stays 0 when there is no level to rise to;
    // PatternRequests::Send_LevelUp refuses 0.
    nextPatternID = 0;
    const bool isCentre = currentPattern == kCentre;
    const uint32_t id = ID(currentPattern);
    const int32_t level = Level(currentPattern);
    const int32_t shown = ShownLevel(level, selectedSeason);
    txtLevel->SetText(Localize("IG_string_szText_17", shown));
    ShowDisplay(currentPattern, selectedSeason, imgPattern, txtName);

    constexpr Vec2 kCentreSize{150, 150};
    constexpr Vec2 kOuterSize{100, 126};
    imgPattern->Object()->GetComponent<UIRect>()->SetSizeDelta(isCentre ? kCentreSize : kOuterSize);
    txtMessage->SetText(Localize(isCentre ? "IG_string_szText_230" : "IG_string_szText_239"));
    txtCurrentStage->SetText(Localize(isCentre ? "IG_string_szText_240" : "IG_string_szText_231"));
    txtNextStage->SetText(Localize(isCentre ? "IG_string_szText_241" : "IG_string_szText_232"));

    const auto row = Row(id);
    int64_t currentValue = 0;
    bool max = false;
    // Level 200 in the second view is shown as 0 and gives no ability yet, even if its row exists.
    // currentValue then stays 0, and the gain below is the whole next value.
    if (shown != 0 && row) {
        const auto ability = SeasonAbility(*row, selectedSeason);
        txtAbility->SetText(AbilityLine(ability.index, ability.count));
        currentValue = ability.count;
        max = row->dwNextpattern == 0;
    } else {
        txtAbility->SetText(NoAbility());
    }

    // A pattern at 230 counts as finished in the first view, whatever its row says.
    max = max || (selectedSeason == kFirstSeason && level >= kSeasonLevels);
    const auto next = Row(id + 1);
    bool blocked = false;
    if (max || !next) {
        txtAbilityNext->SetText(NoAbility());
        btnEnchant->SetInteractable(false);
    } else {
        nextPatternID = next->dwID;
        const auto ability = SeasonAbility(*next, selectedSeason);
        std::string line = AbilityLine(ability.index, ability.count);
        // An outer row holds the whole value at its level, so 120 now and 150 next is a gain of
        // 30. The centre's rows add up instead, as UIGrowthPattern::OnClickAbility sums them, and
        // get no difference.
        if (!isCentre) {
            const auto order = TableHelper::FindAbilityOrder(ability.index);
            const std::string gain = order ? order->GetString(static_cast<double>(ability.count - currentValue)) : "";
            line = Format("{0} <color=#ccff00>{1}</color>", line, Localize("IG_string_szText_243", gain));
        }
        txtAbilityNext->SetText(line);

        itemPiece->SetTableCount(next->dwItem_id, next->dwValue1);
        const int64_t owned = Owned(PiecePoint(*next));
        const bool isShort = owned < next->dwValue1;
        txtCost->SetText(Format(isShort ? "<color=\"red\">{0}</color>/{1}" : "{0}/{1}", GameUtils::GetUnitNumber(owned),
                                GameUtils::GetUnitNumber(next->dwValue1)));
        // The two buttons take turns: with too few pieces the second one shows, and its click only
        // brings up a message.
        btnEnchant->Object()->SetActive(!isShort);
        btnEnchantDisable->Object()->SetActive(isShort);

        if (isCentre) {
            blocked = !MayRise(kCentre);
            if (blocked)
                txtBlock->SetText(Localize("UI_Message7"));
        } else {
            // MayRise turned round for an outer pattern: level with the centre it may rise, one
            // above it has to wait.
            blocked = Level(kCentre) < level;
            if (blocked)
                txtBlock->SetText(Localize("UI_Message6"));
        }
        btnEnchant->SetInteractable(!isShort && !blocked);
    }
    goBlock->SetActive(blocked && !max);
    goInfo->SetActive(!max);
    goMax->SetActive(max);
}

void InterPatternEnchant::OnClickEnchant() {
    if (RequestEnchant)
        RequestEnchant(currentPattern, nextPatternID);
}

void InterPatternEnchant::OnClickEnchantDisable() {
    InterAttention::Set(Localize(currentPattern == kCentre ? "UI_Message5" : "UI_Message21"));
}
