/*
 * Decides which battle conjurants can be rescued or have an option line to fill, and drives the
 * page that shows them by kind. The rules read the player's group of the kind and the ability
 * table. CheckEnableRescue is the central one: it picks the tab on opening, the grid's first
 * selection, the tab marks and the red dot. SetInfoToAbilityScroll stands apart and only turns
 * ability rows into text and lines.
 */
#include "inventory/pages/UIInventoryConjurant.h"

#include "flow/state/GameData.h"
#include "growth/stats/AbilityScroll.h"
#include "growth/training/InterMercenaryTrain.h"
#include "inventory/grids/Inventory.h"
#include "inventory/pages/CompanionRows.h"
#include "inventory/slots/ItemSlot.h"
#include "modes/rescue/InterDungeonRescue.h"
#include "protocol/Enums.h"
#include "protocol/state/player/CompanionData.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/hero/GrowthRows.h"
#include "tables/rows/items/ItemRows.h"
#include "tables/rows/world/ZoneRows.h"
#include "ui/Controls.h"
#include "ui/popups/InterAttention.h"

DEFINE_TYPE(UIInventoryConjurant);

using namespace Zelqor::Enum;
using namespace Zelqor::Struct;

SharedList<Shared<_TABLE_ITEM>> UIInventoryConjurant::listConjurant;

namespace {

// The order matters: the tab marks and the texts below are matched to it by position, and when
// several kinds qualify the first one here is opened. The slots must also be consecutive from rage
// on, because other code gets the index by subtracting the rage slot.
constexpr std::array kKinds{EQUIPSLOT_BATTLE_CONJURANT_RAGE, EQUIPSLOT_BATTLE_CONJURANT_NATURE,
                            EQUIPSLOT_BATTLE_CONJURANT_DARK};
// The ids of a kind follow one another, so the rage kind has 8001 to 8005.
constexpr int32_t kPerKind = 5;
/// The rage kind's first rescue waits for a zone; the others for a conjurant trained in full.
constexpr uint32_t kRageCondition = 10020;
constexpr int32_t kBondEffect = 0;
constexpr int32_t kOwnedEffect = 1;
// The table holds damage in hundredths, and the division drops the rest: 12345 is shown as 123.
constexpr int32_t kDamageScale = 100;
constexpr Color kChanged{0, 1, 0, 1};
constexpr Color kUnchanged{1, 1, 1, 1};
/// What says that a conjurant of this kind must be trained in full first, by kind.
constexpr std::array<std::string_view, 3> kTrainFirst{"UI_BattleConjurant18", "UI_BattleConjurant19",
                                                      "UI_BattleConjurant20"};

TableManager& Tables() {
    return TableManager::instance();
}

const _USER_DATA& Player() {
    return *GameData::Inst()->UserData();
}

/// 8001, 8101 and 8201.
constexpr int32_t FirstID(int32_t slot) {
    // For slot 33 this is 3300 + 4701 = 8001, and each further slot adds 100.
    return slot * 100 + 4701;
}

bool IsKind(int32_t slot) {
    return std::ranges::count(kKinds, slot) > 0;
}

Shared<_BATTLE_CONJURANT_DATA> Group(int32_t slot) {
    // The test comes before the subtraction, so a slot of something else gives null and not an
    // index outside the groups.
    return IsKind(slot) ? Player().BattleConjurantData.At(slot - EQUIPSLOT_BATTLE_CONJURANT_RAGE) : nullptr;
}

/// The conjurant among all the kinds, or null if the player has none of that id.
Shared<_CONJURANT_INFO> Held(int32_t itemID) {
    // The search spans the groups because the conjurant that another one waits for may be of a
    // different kind.
    for (const Shared<_BATTLE_CONJURANT_DATA>& group : Player().BattleConjurantData)
        if (group)
            if (const auto found = group->BattleConjurant.Find(
                    [itemID](const Shared<_CONJURANT_INFO>& info) { return info && info->nItemID == itemID; }))
                return found;
    return nullptr;
}

Shared<_TABLE_CONJURANT_ABILITY> AbilityRow(int32_t itemID) {
    return CompanionRows::ConjurantRow(itemID);
}

/// An effect's value: its own, `scale` times that of `tblAdd`, and that of `tblBonus`. A missing entry counts as 0.
int64_t EffectValue(SharedList<_TABLE_CONJURANT_ABILITY::AbilityInfo> _TABLE_CONJURANT_ABILITY::* effects,
                    const _TABLE_CONJURANT_ABILITY& tblAbility, int32_t index,
                    const Shared<_TABLE_CONJURANT_ABILITY>& tblAdd, int64_t scale,
                    const Shared<_TABLE_CONJURANT_ABILITY>& tblBonus) {
    const auto at = [&](const Shared<_TABLE_CONJURANT_ABILITY>& row) -> int64_t {
        // Entries are matched by position and not by their id, so the rows must list their effects
        // in the same order. With an own value of 50, an added one of 5 at scale 3 and a bonus of
        // 10, the effect is 50 + 15 + 10 = 75.
        return row ? ((*row).*effects).At(index).dwValue : 0;
    };
    // The scale comes from a record's experience, which may be anything.
    return WrappingAdd(WrappingAdd(int64_t{(tblAbility.*effects)[index].dwValue}, WrappingMul(scale, at(tblAdd))),
                       at(tblBonus));
}

void AddEffects(AbilityScroll& abilityScroll,
                SharedList<_TABLE_CONJURANT_ABILITY::AbilityInfo> _TABLE_CONJURANT_ABILITY::* effects,
                const _TABLE_CONJURANT_ABILITY& tblAbility, const Shared<_TABLE_CONJURANT_ABILITY>& tblAdd,
                int64_t scale, const Shared<_TABLE_CONJURANT_ABILITY>& tblBonus, bool changeColor, bool nameTheEmpty) {
    for (int32_t i = 0; i < (tblAbility.*effects).Count(); ++i) {
        const int32_t abilityID = (tblAbility.*effects)[i].dwID;
        // An id of 0 marks an entry without an effect. It is left out, or with `nameTheEmpty` gets
        // a line with a fixed text.
        if (abilityID != 0) {
            const auto value = static_cast<double>(EffectValue(effects, tblAbility, i, tblAdd, scale, tblBonus));
            abilityScroll.AddAbility(TableHelper::FindAbilityOrder(abilityID), value,
                                     changeColor ? kChanged : kUnchanged);
        } else if (nameTheEmpty) {
            if (const Ref<AbilityValue> line = abilityScroll.AddAbility(AbilityScroll::Row(), int64_t{0}))
                line->AddString(Localize("UI_BattleConjurant22"));
        }
    }
}

/// A figure in green where it differs from what it is compared with.
std::string Figure(int64_t shown, int64_t comparedWith, bool colour) {
    // With `colour`, 130 against 120 is wrapped in the green tag, while 120 against 120 stays
    // plain.
    return colour && shown != comparedWith ? Format("<color=#{0}>{1}</color>", "00FF00", shown) : Format("{0}", shown);
}

bool FirstRescue(int32_t slot) {
    if (slot == EQUIPSLOT_BATTLE_CONJURANT_RAGE) {
        const Shared<_TABLE_CONDITION> condition = Tables().mTableCondition.Find(kRageCondition);
        // A missing condition row counts as met; otherwise the highest zone reached must be at
        // least the row's value.
        return !condition || Player().nMaxZone >= condition->dwCondition_Value;
    }
    // The row of the kind's first conjurant names the one to be trained before it. If that row,
    // the item it names or its ability row is missing, or the player does not hold it, the rescue
    // stays closed.
    const Shared<_TABLE_CONJURANT_ABILITY> first = AbilityRow(FirstID(slot));
    if (!first || !Tables().mTableItem.Find(first->dwOpenCondition))
        return false;
    const Shared<_CONJURANT_INFO> prerequisite = Held(first->dwOpenCondition);
    const Shared<_TABLE_CONJURANT_ABILITY> trained = AbilityRow(first->dwOpenCondition);
    // Reaching the total is enough: with a total of 1000, 999 refuses and 1000 allows.
    return prerequisite && trained && prerequisite->llExp >= trained->dwTotalEXP;
}

} // namespace

bool UIInventoryConjurant::CheckEnableRescue(int32_t slot, bool enableTrain) {
    const Shared<_BATTLE_CONJURANT_DATA> group = Group(slot);
    if (!group)
        return false;
    // A null entry or one with id 0 does not count as a conjurant.
    const bool ownsAny = group->BattleConjurant.Find(
                             [](const Shared<_CONJURANT_INFO>& info) { return info && info->nItemID != 0; }) != nullptr;
    // Asked before `enableTrain`, since a kind without conjurants has none to train and only its
    // first rescue can be open.
    if (!ownsAny)
        return FirstRescue(slot);
    if (enableTrain)
        return true;
    // Past the first one, the group's level decides which stage is next. It can be rescued only if
    // the level is not 0, there is such a stage and the player does not hold it yet, so a rescue
    // turns this off until the level leads to another stage.
    const int32_t level = group->nExpansionLevel;
    const int32_t next = CompanionRows::NextStage(FirstID(slot), level);
    return level != 0 && next != 0 && !Held(next);
}

bool UIInventoryConjurant::CheckEnableOptionChange(int32_t slot) {
    const Shared<_BATTLE_CONJURANT_DATA> group = Group(slot);
    // The option lines and the level belong to the group, so its first conjurant stands for the
    // whole kind. A group without one has no line to fill.
    const Shared<_CONJURANT_INFO> first = group ? group->BattleConjurant.At(0) : nullptr;
    return first && CompanionRows::HasEmptyOpenLine(first->nItemID, group->RandomAbility, group->nExpansionLevel);
}

SharedList<Shared<_TABLE_ITEM>> UIInventoryConjurant::GetConjurantList(int32_t type) {
    return CompanionRows::RowsOfKind(
        listConjurant, [](const _TABLE_ITEM& row) { return row.dwItemType == ITEMTYPE_BATTLE_CONJURANT; }, type);
}

InvenKey UIInventoryConjurant::GetSelectConjurant(int32_t slot) {
    const Shared<_BATTLE_CONJURANT_DATA> group = Group(slot);
    const int32_t first = FirstID(slot);
    const int32_t level = group ? group->nExpansionLevel : 0;
    // A conjurant waiting for rescue goes before the equipped one, which goes before the one that
    // the level points to.
    if (CheckEnableRescue(slot, false))
        return {CompanionRows::NextStage(first, level), 0};
    // The equipped conjurant counts only on its own kind's tab: 8103 lies outside 8001 to 8005, so
    // the rage tab passes it over.
    if (const int32_t equipped = Player().BattleConjurantEquip; equipped >= first && equipped < first + kPerKind)
        return {equipped, 0};
    // For the rage kind, level 0 gives 8001 and level 2 gives 8003; from level 4 on it stays at
    // 8005, the last of the kind.
    return {WrappingAdd(first, std::min(level, kPerKind - 1)), 0};
}

bool UIInventoryConjurant::BadgeCheckConjurantRescue(const BadgeManager::Arguments& /*arguments*/) {
    // Training is left out on purpose of the result: with true, any kind that has a conjurant
    // would light the dot, and it would stay lit.
    return std::ranges::any_of(kKinds, [](int32_t slot) { return CheckEnableRescue(slot, false); });
}

bool UIInventoryConjurant::BadgeCheckConjurantOptionChange(const BadgeManager::Arguments& /*arguments*/) {
    return std::ranges::any_of(kKinds, [](int32_t slot) { return CheckEnableOptionChange(slot); });
}

// The page

void UIInventoryConjurant::OnCreate() {
    inventory->onClickItem = &UIInventoryConjurant::OnClickItem;
}

void UIInventoryConjurant::OnEnable() {
    // With both nature and dark open for rescue, the nature tab is shown, as it comes first in the
    // list.
    const auto* rescuable = std::ranges::find_if(kKinds, [](int32_t slot) { return CheckEnableRescue(slot, false); });
    if (rescuable != kKinds.end())
        return inventory->ChangeType(ITEMTYPE_EQUIP_ITEM, *rescuable);
    // Without a rescue the equipped conjurant's kind is shown. If none is found in the item table,
    // the grid keeps the tab it has.
    if (const Shared<_TABLE_ITEM> equipped = Tables().mTableItem.Find(Player().BattleConjurantEquip))
        inventory->ChangeType(ITEMTYPE_EQUIP_ITEM, equipped->dwEquipItemType);
}

void UIInventoryConjurant::OnDisable() {
    if (const Ref<InterDungeonRescue> rescue = UGUIManager::GetOpened<InterDungeonRescue>())
        rescue->OnClose();
    if (const Ref<InterMercenaryTrain> training = UGUIManager::GetOpened<InterMercenaryTrain>())
        training->OnClose();
}

void UIInventoryConjurant::UpdateData() {
    inventory->UpdateData(/*scrollReposition=*/true);
    // The marks are optional and may be fewer than the kinds, so the shorter of the two lists ends
    // the loop.
    for (size_t i = 0; i < std::min(goMarkNew.size(), kKinds.size()); ++i)
        Controls::SetActive(goMarkNew[i], CheckEnableRescue(kKinds[i], false) || CheckEnableOptionChange(kKinds[i]));
}

void UIInventoryConjurant::OnClickItem(const Ref<ItemSlot>& slot) {
    // Goes from the tapped conjurant to the one it waits for. A slot without a row, or a conjurant
    // that waits for none, shows no message.
    const Shared<_TABLE_CONJURANT_ABILITY> ability =
        slot && slot->tbl ? AbilityRow(static_cast<int32_t>(slot->tbl->dwID)) : nullptr;
    const Shared<_TABLE_ITEM> first =
        ability && ability->dwOpenCondition != 0 ? Tables().mTableItem.Find(ability->dwOpenCondition) : nullptr;
    if (!first)
        return;
    const Shared<_TABLE_CONJURANT_ABILITY> firstAbility = AbilityRow(ability->dwOpenCondition);
    const Shared<_CONJURANT_INFO> held = Held(ability->dwOpenCondition);
    // A held conjurant without an ability row has no total to reach and counts as trained.
    if (held && (!firstAbility || held->llExp >= firstAbility->dwTotalEXP))
        return;
    // The text follows the kind of the conjurant to be trained, not of the tapped one: rage gives
    // 0 and the first text. The range check covers an item of some other equip slot, for which
    // there is no text.
    const int32_t kind = first->dwEquipItemType - EQUIPSLOT_BATTLE_CONJURANT_RAGE;
    if (kind >= 0 && kind < std::ssize(kTrainFirst))
        InterAttention::Set(Localize(kTrainFirst[static_cast<size_t>(kind)], first->ItemName()), /*showfx=*/true);
}

void UIInventoryConjurant::SetInfoToAbilityScroll(AbilityScroll& abilityScroll, int32_t type,
                                                  const Shared<_TABLE_CONJURANT_ABILITY>& tblAbility,
                                                  const Shared<_TABLE_CONJURANT_ABILITY>& tblAdd, int64_t scale,
                                                  const Shared<_TABLE_CONJURANT_ABILITY>& tblBonus, bool changeColor,
                                                  const Shared<_TABLE_CONJURANT_ABILITY>& tblCurrent) {
    if (!tblAbility)
        return;
    // The owned effect consists of its lines alone, so `tblCurrent` and the figures below have no
    // part in it.
    if (type == kOwnedEffect)
        return AddEffects(abilityScroll, &_TABLE_CONJURANT_ABILITY::OwnedEffect, *tblAbility, tblAdd, scale, tblBonus,
                          changeColor, /*nameTheEmpty=*/false);
    if (type != kBondEffect)
        return;
    // Widened to 64 bits before adding, so that two values of 2000000000 give 4000000000 and do
    // not overflow.
    const auto plus = [](int32_t own, const Shared<_TABLE_CONJURANT_ABILITY>& row,
                         int32_t _TABLE_CONJURANT_ABILITY::* field) {
        return int64_t{own} + (row ? (*row).*field : 0);
    };
    // These three figures take the bonus row only; `tblAdd` and its scale count for the effect
    // lines alone.
    const int64_t coolTime = plus(tblAbility->dwCoolTime, tblBonus, &_TABLE_CONJURANT_ABILITY::dwCoolTime);
    const int64_t duration = plus(tblAbility->dwDurationTime, tblBonus, &_TABLE_CONJURANT_ABILITY::dwDurationTime);
    // Divided after adding, so that the remainders count together: 150 and 150 give 3, where
    // dividing each first would give 2.
    const int64_t damage = plus(tblAbility->dwDamage, tblBonus, &_TABLE_CONJURANT_ABILITY::dwDamage) / kDamageScale;
    const bool colour = changeColor && tblBonus != tblCurrent;
    // Compared in the scaled form that is shown, so 12310 against 12345 is 123 both times and is
    // not coloured.
    const int64_t damageBefore =
        plus(tblAbility->dwDamage, tblCurrent, &_TABLE_CONJURANT_ABILITY::dwDamage) / kDamageScale;
    const int64_t durationBefore =
        plus(tblAbility->dwDurationTime, tblCurrent, &_TABLE_CONJURANT_ABILITY::dwDurationTime);
    const int64_t coolTimeBefore = plus(tblAbility->dwCoolTime, tblCurrent, &_TABLE_CONJURANT_ABILITY::dwCoolTime);
    const std::string text = Localize("UI_BattleConjurant100", Figure(damage, damageBefore, colour),
                                      Figure(duration, durationBefore, colour)) +
                             "\n" + Localize("UI_BattleConjurant101", Figure(coolTime, coolTimeBefore, colour)) +
                             "\n\n" + Localize("UI_BattleConjurant21");
    abilityScroll.SetText(text);
    // Unlike the owned effect, an empty bond entry gets a line of its own.
    AddEffects(abilityScroll, &_TABLE_CONJURANT_ABILITY::BondEffect, *tblAbility, tblAdd, scale, tblBonus, changeColor,
               /*nameTheEmpty=*/true);
}
