/*
 * Supplies the mercenary's part of a companion panel: its company, whether it is equipped, can be
 * trained or can be rescued, the lines of its two tabs, and the request that equips it. Each call
 * of UpdateAbility clears the list and draws one tab from the item in uiItemInfo. A successful
 * equip reply is stored in GameData before the callback runs, so a panel that refreshes itself
 * there reads the new state.
 */
#include "inventory/details/ItemInfoMercenary.h"

#include "flow/state/GameData.h"
#include "growth/stats/AbilityScroll.h"
#include "inventory/pages/CompanionRows.h"
#include "inventory/pages/UIInventoryMercenary.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/player/CompanionPackets.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/hero/GrowthRows.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/StoreReply.h"

DEFINE_TYPE(ItemInfoMercenary);

using namespace CompanionRows;
using Zelqor::Packet::_PACKET_RESPONSE_EQUIP_MERCENARY;

using enum ItemInfoCompanion::Standing::State;

namespace {

void StoreEquipped(const _PACKET_RESPONSE_EQUIP_MERCENARY& reply) {
    GameData::Inst()->UpdateAbility(reply);
    StoreIfSent(GameData::Inst()->UserData()->EquipMercenary, reply.EquipMercenary);
}

} // namespace

std::optional<std::string> ItemInfoMercenary::CompanyName() const {
    return TableHelper::GetMercenaryCompany(tbl());
}

ItemInfoCompanion::Standing ItemInfoMercenary::GetStanding() const {
    const auto id = static_cast<int32_t>(tbl()->dwID);
    // May be null. A mercenary without this row is neither trainable nor open to rescue.
    const Shared<_TABLE_MERCENARY_ABILITY> stage =
        TableManager::instance().mTableMercenaryAbility.Find(tbl()->dwItemAbilityIndex);
    if (itemData()) {
        const bool equipped =
            Zelqor::Extensions_Struct::GetEquipMercenaryID(GameData::Inst()->UserData(), tbl()->dwEquipItemType) == id;
        // Training ends at dwTotalEXP itself: with a total of 500, a mercenary at 499 is trainable
        // and one at 500 is not.
        return {.state = equipped ? kEquipped : kOwned, .trainable = stage && itemData()->nItemExp < stage->dwTotalEXP};
    }
    if (!stage || stage->dwOpenCondition == kNotOpen)
        return {.state = kCantRescue};
    // A value other than 0 is the id of a mercenary that must be owned and trained first.
    // IsTrainedMercenary is asked only once the item, the owned entry and its row are all known to
    // exist.
    if (stage->dwOpenCondition != 0) {
        const bool known = TableManager::instance().mTableItem.Find(stage->dwOpenCondition) &&
                           OwnedMercenary(stage->dwOpenCondition) && MercenaryRow(stage->dwOpenCondition);
        if (!known || !IsTrainedMercenary(stage->dwOpenCondition))
            return {.state = kCantRescue};
    }
    // The zone is judged last, so kWaits means that the other conditions are already met.
    return {.state = IsZoneAhead(stage->dwZoneID) ? kWaits : kCanRescue};
}

bool ItemInfoMercenary::HasEmptyOption() const {
    return UIInventoryMercenary::CheckEnableOptionChange(tbl()->dwEquipItemType);
}

void ItemInfoMercenary::UpdateAbility(int32_t type) {
    abilityScroll->Clear();
    if (!uiItemInfo || !tbl())
        return;
    if (type == kOptions) {
        const SharedList<Shared<_TABLE_ITEM>> company = UIInventoryMercenary::GetMercenaryList(tbl()->dwEquipItemType);
        // The options belong to the company, so the lines come from the owned entry of its first
        // mercenary, whichever one is shown. An empty company hands on null.
        const Shared<_TABLE_ITEM> first = company.At(0);
        AddOptionLines(company, first ? OwnedMercenary(static_cast<int32_t>(first->dwID)) : nullptr, "UI_mercenary12");
    } else if (type == kStats) {
        AddStats();
    }
}

void ItemInfoMercenary::AddStats() {
    const Growth<_TABLE_MERCENARY_ABILITY> growth = MercenaryGrowth(tbl()->dwItemAbilityIndex);
    if (!growth.base)
        return;
    // Without an owned entry there is no experience to grow by, so the plain base values are
    // listed.
    if (!itemData()) {
        for (const auto& entry : growth.base->Ability)
            if (entry.dwID != 0)
                abilityScroll->AddAbility(entry.dwID, entry.dwValue, 0);
        return;
    }
    if (!growth.increment)
        return;
    const int64_t experience = itemData()->nItemExp;
    const Shared<_TABLE_MERCENARY_ABILITY> bonus = growth.Reached(experience);
    // Goes by index because MercenaryValue takes the position of the ability; entries with id 0
    // are skipped as empty.
    for (int32_t i = 0; i < growth.base->Ability.Count(); ++i)
        if (const int32_t ability = growth.base->Ability[i].dwID; ability != 0)
            abilityScroll->AddAbility(ability, static_cast<double>(MercenaryValue(growth, i, experience, bonus)), 0);
}

bool ItemInfoMercenary::IsEquipping() const {
    // Asks by the type of request, so one sent through the static functions for another mercenary
    // counts as well.
    return Network::Packets().IsAwaiting<Zelqor::Packet::_PACKET_REQUEST_EQUIP_MERCENARY>();
}

void ItemInfoMercenary::SendEquip() {
    // The panel may be gone when the reply arrives; the change has been stored by then all the
    // same.
    SendMercenaryEquip(static_cast<int32_t>(tbl()->dwID), tbl()->dwEquipItemType, [panel = Ref(this)] {
        if (panel)
            panel->OnEquipped();
    });
}

void ItemInfoMercenary::SendMercenaryEquip(int32_t itemID, int32_t equipSlot, Callback<> ret) {
    // Not counted as a failure here: the network layer tells the player.
    const auto stored = [ret](const _PACKET_RESPONSE_EQUIP_MERCENARY& reply) {
        if (reply.nReturnCode <= 0)
            return;
        StoreEquipped(reply);
        ret();
    };
    Network::Packets().Send_ReqEquipMercenary(HandleReply(stored), static_cast<uint32_t>(itemID), equipSlot);
}

void ItemInfoMercenary::SendMercenaryEquip(int32_t itemID) {
    SendMercenaryEquip(itemID, UIInventoryMercenary::GetEquipSlot(itemID), {});
}
