/*
 * Shows a battle conjurant from the player's held data and the growth tables, and sends the
 * request to equip it. What is held decides the buttons and how far the effects are drawn, while
 * the option lines belong to the whole kind. An equip reply is stored before the caller hears of
 * it, so the panel's redraw already reads the new conjurant. Newly won ones are entered by
 * AddConjurantData(), in a group chosen by equip slot.
 */
#include "inventory/details/ItemInfoConjurant.h"

#include "battle/actors/entities/EntityManager.h"
#include "battle/actors/entities/EntityMyself.h"
#include "flow/state/GameData.h"
#include "growth/stats/AbilityScroll.h"
#include "inventory/pages/CompanionRows.h"
#include "inventory/pages/UIInventoryConjurant.h"
#include "protocol/Enums.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/player/CompanionPackets.h"
#include "protocol/state/player/CompanionData.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "tables/rows/hero/GrowthRows.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/StoreReply.h"

DEFINE_TYPE(ItemInfoConjurant);

using namespace CompanionRows;
using namespace Zelqor::Enum;
using Zelqor::Packet::_PACKET_RESPONSE_BATTLE_CONJURANT_EQUIP;

using enum ItemInfoCompanion::Standing::State;

namespace {

/// The names of the kinds, from the rage kind's equip slot on.
constexpr std::array<std::string_view, 3> kKindNames{"UI_BattleConjurant2", "UI_BattleConjurant3",
                                                     "UI_BattleConjurant4"};

// Reads through the user data without a test, so it must be there before anything here is called.
const Zelqor::Struct::_USER_DATA& Player() {
    return *GameData::Inst()->UserData();
}

void StoreEquipped(const _PACKET_RESPONSE_BATTLE_CONJURANT_EQUIP& reply) {
    GameData::Inst()->UpdateAbility(reply);
    GameData::Inst()->UserData()->BattleConjurantEquip = reply.BattleConjurantEquip;
    // Without a hero in the scene the new data is still stored; only the hero's own refresh is
    // left out.
    if (const Ref<EntityMyself> hero = EntityManager::FindMyself())
        hero->ChangeConjurantInfo();
}

} // namespace

std::optional<std::string> ItemInfoConjurant::CompanyName() const {
    // The distance from the rage slot picks the name: the slot one above it gives 1, which is
    // UI_BattleConjurant3. Both ends are checked before the cast, as a negative kind would become
    // a huge index.
    const int32_t kind = tbl()->dwEquipItemType - EQUIPSLOT_BATTLE_CONJURANT_RAGE;
    if (kind < 0 || kind >= std::ssize(kKindNames))
        return std::nullopt;
    return Localize(kKindNames[static_cast<size_t>(kind)]);
}

ItemInfoCompanion::Standing ItemInfoConjurant::GetStanding() const {
    const auto id = static_cast<int32_t>(tbl()->dwID);
    const Shared<_TABLE_CONJURANT_ABILITY> ability =
        TableManager::instance().mTableConjurantAbility.Find(tbl()->dwItemAbilityIndex);
    // A held one is never offered for rescue again. It can be trained while its experience is
    // below the row's total; without a row it can't be.
    if (const Shared<Zelqor::Struct::_CONJURANT_INFO> held = HeldConjurant(id))
        return {.state = Player().BattleConjurantEquip == id ? kEquipped : kOwned,
                .trainable = ability && held->llExp < ability->dwTotalEXP};
    if (!ability)
        return {.state = kCantRescue};
    // The first of a kind has no conjurant before it: it waits for its kind to open, as the page's red dots do.
    if (ability->dwOpenCondition == 0)
        return {.state = UIInventoryConjurant::CheckEnableRescue(tbl()->dwEquipItemType, /*enableTrain=*/true)
                             ? kCanRescue
                             : kWaits};
    // The conjurant before this one must have an item row, be held and have a growth row. If one
    // of these is missing, rescue is ruled out; if they are there but its training is unfinished,
    // this one waits.
    const bool known = TableManager::instance().mTableItem.Find(ability->dwOpenCondition) &&
                       HeldConjurant(ability->dwOpenCondition) && ConjurantRow(ability->dwOpenCondition);
    if (!known)
        return {.state = kCantRescue};
    return {.state = IsTrainedConjurant(ability->dwOpenCondition) ? kCanRescue : kWaits};
}

bool ItemInfoConjurant::HasEmptyOption() const {
    // Asked for the whole kind, so the mark is the same on each conjurant of that kind.
    return UIInventoryConjurant::CheckEnableOptionChange(tbl()->dwEquipItemType);
}

void ItemInfoConjurant::UpdateAbility(int32_t type) {
    abilityScroll->Clear();
    if (!uiItemInfo || !tbl())
        return;
    if (type == kOptions) {
        // The kind's equip slot serves as the slot id of the option record, so conjurants of one
        // kind share their lines.
        const Shared<Zelqor::Struct::_ITEM_DATA> options =
            Zelqor::Extensions_Struct::FindSlotID(Player().BattleConjurantData, tbl()->dwEquipItemType);
        AddOptionLines(UIInventoryConjurant::GetConjurantList(tbl()->dwEquipItemType), options, "UI_BattleConjurant13");
        return;
    }
    const Growth<_TABLE_CONJURANT_ABILITY> growth = ConjurantGrowth(tbl()->dwItemAbilityIndex);
    if (!growth.base)
        return;
    // One that is not held is drawn from its base row alone, with experience 0 and neither an
    // increment nor a reached row.
    const Shared<Zelqor::Struct::_CONJURANT_INFO> held = HeldConjurant(static_cast<int32_t>(tbl()->dwID));
    const int64_t experience = held ? held->llExp : 0;
    UIInventoryConjurant::SetInfoToAbilityScroll(*abilityScroll, type, growth.base, held ? growth.increment : nullptr,
                                                 experience / kConjurantStep,
                                                 held ? growth.Reached(experience) : nullptr,
                                                 /*changeColor=*/false, /*current=*/nullptr);
}

bool ItemInfoConjurant::IsEquipping() const {
    return Network::Packets().IsAwaiting<Zelqor::Packet::_PACKET_REQUEST_BATTLE_CONJURANT_EQUIP>();
}

void ItemInfoConjurant::SendEquip() {
    // The reply can come after the panel is gone, so the lambda tests its reference before using
    // it.
    SendConjurantEquip(static_cast<int32_t>(tbl()->dwID), [panel = Ref(this)] {
        if (panel)
            panel->OnEquipped();
    });
}

void ItemInfoConjurant::SendConjurantEquip(int32_t itemID, Callback<> ret) {
    // Not counted as a failure here: the network layer tells the player.
    const auto stored = [ret](const _PACKET_RESPONSE_BATTLE_CONJURANT_EQUIP& reply) {
        // On a code of 0 or less nothing is stored and `ret` is not called, so a caller must not
        // depend on it to end a waiting state.
        if (reply.nReturnCode <= 0)
            return;
        // Has to come before `ret`, whose redraw reads the equipped id from the player's data.
        StoreEquipped(reply);
        ret();
    };
    Network::Packets().Send_BattleConjurant_Equip(HandleReply(stored), static_cast<uint32_t>(itemID));
}

void ItemInfoConjurant::AddConjurantData(int32_t itemID, int32_t slot) {
    // The rage slot gives group 0, the next slot group 1. The subtraction wraps, so an extreme
    // slot can't overflow.
    const Shared<Zelqor::Struct::_BATTLE_CONJURANT_DATA> group =
        Player().BattleConjurantData.At(WrappingSub(slot, int32_t{EQUIPSLOT_BATTLE_CONJURANT_RAGE}));
    // An id or a kind out of range has no place, and is left for the next log-in to bring.
    const int32_t place = itemID % 10 - 1;
    // An id that ends in 3 has place 2. One that ends in 0 gives -1, which is no place in the
    // list.
    if (!group || !group->BattleConjurant.Has(place))
        return;
    Shared<Zelqor::Struct::_CONJURANT_INFO>& info = group->BattleConjurant[place];
    // An entry that is already there is kept along with its experience, so entering the same
    // conjurant twice doesn't reset it.
    if (!info)
        info = MakeShared<Zelqor::Struct::_CONJURANT_INFO>();
    info->nItemID = itemID;
}
