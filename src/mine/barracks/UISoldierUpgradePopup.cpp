/*
 * Shows a soldier's abilities beside those of its next level with the price, and passes the
 * upgrade click to a callback. Open finds the soldier by serial and keeps it in soldierData for
 * OnClickUpgrade; UpdateData draws whichever soldier it is given and leaves the kept one alone.
 * The next level's row supplies the marks, the price and the second set of lines, so without it
 * the upgrade part is hidden.
 */
#include "mine/barracks/UISoldierUpgradePopup.h"

#include "core/GameUtils.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "growth/stats/AbilityValue.h"
#include "mine/barracks/BarracksRules.h"
#include "mine/barracks/SoldierSlot.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/arcana/BarrackData.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/world/MineRows.h"
#include "ui/Controls.h"

using namespace Zelqor::Struct;

DEFINE_TYPE(UISoldierUpgradePopup);

namespace {

constexpr Color kNextColor{0, 1, 0, 1};

/// The first three ability lines of a level; a row with fewer leaves the rest empty.
void ShowLines(const std::vector<Ref<AbilityValue>>& lines, const Shared<_TABLE_ARMY_ABILITY>& row, bool next) {
    for (size_t k = 0; k < lines.size() && k < 3; ++k) {
        const Ref<AbilityValue>& line = lines[k];
        const auto ability = row->dwArmyAbility.At(k);
        // An id of 0 marks an unused entry. Its line is cleared, or it would keep the value of the
        // soldier shown before.
        if (ability.id == 0)
            line->Clear();
        else if (next)
            line->SetAbilityValue(ability.id, static_cast<double>(ability.count), kNextColor);
        else
            line->SetAbilityValue(ability.id, static_cast<double>(ability.count));
    }
}

} // namespace

void UISoldierUpgradePopup::Open(uint32_t serial, Callback<uint32_t> callback) {
    Object()->SetActive(true);
    OnClickEnchant = std::move(callback);
    const auto barrack = BarracksRules::PlayerBarrack();
    // A serial that is not found still opens the popup, which UpdateData then draws empty.
    soldierData = barrack ? barrack->FindSoldier(serial) : nullptr;
    UpdateData(soldierData);
}

void UISoldierUpgradePopup::UpdateData(const Shared<_SOLDIER_DATA>& soldier) {
    soldierSlot->SetData(soldier);
    auto& abilities = TableManager::instance().mTableArmyAbility;
    const auto row = soldier ? abilities.Find(soldier->AbilityID()) : nullptr;
    if (!row) {
        ClearAbilityValue();
        goUpgrade->SetActive(false);
        goNextAbility->SetActive(false);
        for (const Ref<Toggle>& mark : tglNextEnchant)
            mark->Object()->SetActive(false);
        return;
    }
    // A next level of 0 means that the soldier is at its top.
    const auto next = row->dwNextLevel != 0 ? abilities.Find(row->dwNextLevel) : nullptr;
    for (size_t mark = 0; mark < tglNextEnchant.size(); ++mark) {
        tglNextEnchant[mark]->Object()->SetActive(static_cast<bool>(next));
        // The marks show the level to be reached, not the present one: with an intension of 3,
        // marks 0, 1 and 2 are on and the rest off.
        if (next)
            tglNextEnchant[mark]->SetIsOnSilently(static_cast<int64_t>(mark) < next->dwIntension);
    }
    goUpgrade->SetActive(static_cast<bool>(next));
    goNextAbility->SetActive(static_cast<bool>(next));
    // Comes before the return below, so a soldier at its top level still shows its current
    // abilities.
    ShowLines(abilityValue, row, false);
    if (!next)
        return;
    const auto cost = next->Material.At(0);
    GameData::SetIcon(iconPrice1, TableHelper::ItemIconID(cost.dwItemID));
    const int64_t owned = Zelqor::Extensions_Struct::GetItemCount(GameData::Inst()->UserData(), cost.dwItemID);
    const bool enough = owned >= cost.dwCount;
    // Here a price that is not covered disables the button, so the click needs no check of its
    // own. Owning exactly the cost is enough.
    btnUpgrade->SetInteractable(enough);
    textPrice1->SetText(Format(enough ? "{0} / {1}" : "<color=\"red\">{0}</color> / {1}",
                               GameUtils::GetUnitNumber(owned), cost.dwCount));
    ShowLines(nextAbilityValue, next, true);
}

void UISoldierUpgradePopup::OnClickUpgrade() {
    // Both are empty before Open, and the soldier is empty again after OnClose, so a click at
    // those times does nothing.
    if (soldierData && OnClickEnchant)
        OnClickEnchant(soldierData->nSerial);
}

void UISoldierUpgradePopup::OnClose() {
    Object()->SetActive(false);
    soldierData = nullptr;
}

void UISoldierUpgradePopup::ClearAbilityValue() {
    // Covers every line of both lists, while ShowLines stops at three.
    for (const auto* lines : {&abilityValue, &nextAbilityValue})
        for (const Ref<AbilityValue>& line : *lines)
            line->SetAbilityValue(0, 0);
}
