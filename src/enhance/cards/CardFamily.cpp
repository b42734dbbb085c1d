/*
 * Sorts an item into a card family by the equip kind of its table row, and turns that family into
 * the player's list, the enchant table and the notices that go with it. Family::None has a branch
 * in each lookup and yields an empty list, a null step or an empty text, so the result of Of can
 * be passed on unchecked. Nothing is kept between calls but the empty list lent out for None.
 */
#include "enhance/cards/CardFamily.h"

#include "flow/state/GameData.h"
#include "protocol/EquipSlotTool.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableManager.h"
#include "tables/rows/items/EnhanceRows.h"
#include "tables/rows/items/ItemRows.h"

using namespace Zelqor::EquipSlotTool;

namespace CardFamily {

Family Of(int32_t nItemID) {
    const Shared<_TABLE_ITEM> row = TableManager::instance().mTableItem.Find(nItemID);
    if (!row)
        return Family::None;
    if (IsFigure(row->dwEquipItemType))
        return Family::Figure;
    if (IsGoldCard(row->dwEquipItemType))
        return Family::GoldCard;
    if (IsGuardianCard(row->dwEquipItemType))
        return Family::GuardianCard;
    return Family::None;
}

// The reference is to the list in the player's own record, so a change made through it lands
// there. The record is read before the switch and must exist even for None.
Items& PlayerList(Family family) {
    static Items none;
    Zelqor::Struct::_USER_DATA& player = *GameData::Inst()->UserData();
    switch (family) {
    case Family::Figure: return player.FigureData;
    case Family::GoldCard: return player.GoldCardData;
    case Family::GuardianCard: return player.GuardianCardData;
    case Family::None: break;
    }
    // Emptied on each such call, so that whatever an earlier caller added to the shared list is
    // not handed to the next one.
    none = Items();
    return none;
}

// Item 1234 at enchant 4 looks up 1234 * 100 + 4 + 1 = 123405. The product is taken in 64 bits
// because an id above 21474836 would overflow a signed 32-bit one.
Shared<_TABLE_ITEM_INTENSION_FIGURE> EnchantStep(Family family, int32_t nItemID, int32_t nEnchant) {
    TableManager& tables = TableManager::instance();
    // The step is keyed by the level that it reaches.
    const auto key = static_cast<uint32_t>(int64_t{nItemID} * 100 + nEnchant + 1);
    switch (family) {
    case Family::Figure: return tables.mTableItemIntensionFigure.Find(key);
    case Family::GoldCard: return tables.mTableItemIntensionGoldCard.Find(key);
    case Family::GuardianCard: return tables.mTableItemIntensionSentinel.Find(key);
    case Family::None: break;
    }
    return nullptr;
}

std::string_view LockedText(Family family) {
    switch (family) {
    case Family::Figure: return "IG_string_szText_431";
    case Family::GoldCard:
    case Family::GuardianCard: return "UI_GoldenCard10";
    case Family::None: break;
    }
    return {};
}

std::string_view HelpText(Family family) {
    switch (family) {
    case Family::Figure: return "IG_string_szText_454";
    case Family::GoldCard: return "UI_GoldenCard11";
    case Family::GuardianCard: return "UI_Sentinel_013";
    case Family::None: break;
    }
    return {};
}

} // namespace CardFamily
