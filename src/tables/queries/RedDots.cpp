/*
 * Decides whether an item shows a red dot and for which reasons, and computes a mask of red-dot
 * bits from table rows. isRedDot first asks the item's own mask, then branches on its slot to the
 * checks for options, stars and enchanting. The star and enchant checks look up the row that
 * prices a step and compare its cost with what the player owns; a missing row gives false.
 */
#include "flow/state/GameData.h"
#include "protocol/EquipSlotTool.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/enums/SlotEnums.h"
#include "protocol/enums/StatEnums.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableHelper.h"
#include "tables/queries/Sources.h"
#include "tables/rows/items/EnhanceRows.h"
#include "tables/rows/items/ItemRows.h"

using namespace QuerySources;
using namespace Zelqor::Enum;
using namespace Zelqor::EquipSlotTool;
using Zelqor::REDDOTMASK;
using Zelqor::Struct::_ITEM_DATA;
namespace Records = Zelqor::Extensions_Struct;

namespace {

constexpr uint32_t kAccessoryStarEnchantCondition = 10011;
constexpr uint32_t kPetStarEnchantCondition = 10019;
/// From this grade on, equipment and accessories have to be unlocked.
constexpr int32_t kFirstLockedGrade = 7;
constexpr int32_t kMostStars = 6;
/// Once this many slate groups are at the top, a slate may be raised with another slate.
constexpr int32_t kSlateGroupsToMaster = 7;
constexpr int32_t kFirstBox = 500000;
constexpr int32_t kLastBox = 549999;
/// A box's red-dot word remembers its count modulo this.
constexpr int32_t kSavedCounts = 100;
constexpr int32_t kRandomAbilityShift = 4;
constexpr int32_t kCountShift = 16;

bool HasBit(const _ITEM_DATA& item, REDDOTMASK bit) {
    return (item.nRedDot & bit) != REDDOTMASK::NONE;
}

bool IsPetSoul(int32_t itemID) {
    return itemID == TableHelper::GetPetSoulItem(itemID);
}

/// Null is not affordable.
template <class Row>
bool OwnsMaterials(const Shared<Row>& row) {
    return row && std::ranges::all_of(row->Material, [](const _MATERIAL_DATA& material) {
               return material.dwItemID == 0 || TableHelper::OwnedPoint(material.dwItemID) >= material.dwCount;
           });
}

bool OwnsStack(int32_t itemID, int32_t count) {
    const auto stack = Records::Find(Player()->ItemData, itemID);
    return stack && stack->nCount >= count;
}

bool WantsOptions(const _ITEM_DATA& item, bool equipped) {
    if (!item.IsRanAbility())
        return false;
    // An empty item counts when it is equipped or IsRanBuff holds. A filled one counts only with
    // IsRanBuff, and no more once isAllYellowGrade is true.
    if (item.IsEmptyRandomAbility())
        return equipped || item.IsRanBuff();
    return item.IsRanBuff() && !item.isAllYellowGrade();
}

bool CanStarEnchant(const _ITEM_DATA& item, uint32_t condition) {
    // The star level caps the enchant level: at 3 stars, enchant 2 may rise and enchant 3 may not.
    return TableHelper::CheckCondition(condition) && item.nEnchant < item.nStarGradeLevel;
}

bool HasUnseenBoxes(const _ITEM_DATA& item) {
    // Only remainders are compared: 250 boxes against a saved 50 show no dot, 251 do.
    return item.nItemID >= kFirstBox && item.nItemID <= kLastBox && item.nCount != 0 &&
           item.nCount % kSavedCounts != item.SaveCount();
}

} // namespace

bool TableHelper::isRedDot(const OwnedItem& itemData, bool& bNew, bool& bBetter, bool& bOption, bool& bStarGradeUp,
                           bool& bStarEnchant) {
    // Cleared before the early returns, so the caller never reads the flags of an earlier item.
    bNew = bBetter = bOption = bStarGradeUp = bStarEnchant = false;
    if (!itemData || itemData->nRedDot == REDDOTMASK::NONE)
        return false;
    const _ITEM_DATA& item = *itemData;
    const auto player = Player();
    const int32_t slot = GetItemEquipSlot(item.nItemID);

    // Set before the branches, some of which return an answer of their own. The caller can
    // therefore find bNew true although the result is false.
    bNew = HasBit(item, REDDOTMASK::NEW);
    if ((IsEquipment(slot) || IsAccessory(slot)) && HasBit(item, REDDOTMASK::BLUEGREEN_higher) &&
        GameData::GetItemActiveGrade(slot).first < kFirstLockedGrade)
        return bNew;

    if (IsEquipment(slot) || IsSkin(slot)) {
        bBetter = item.nItemID > player->nEquipItem.At(slot);
        bOption = WantsOptions(item, Records::IsEquip(player, item.nItemID, 0));
    } else if (IsAccessory(slot)) {
        bStarGradeUp = IsNextStarGrade(itemData, false);
        bStarEnchant = CanStarEnchant(item, kAccessoryStarEnchantCondition) && IsNextStarEnchantAcc(itemData);
        bOption = WantsOptions(item, Records::IsEquip(player, item.nItemID, 0));
    } else if (IsFigure(slot) || IsGoldCard(slot) || IsTrophy(slot) || IsGuardianCard(slot)) {
        return bNew && item.nSlotID != 0;
    } else if (IsSlate(slot)) {
        bStarGradeUp = IsNextStarGrade(itemData, true);
    } else if (IsPet(slot)) {
        bStarGradeUp = IsNextStarGradePet(itemData);
        bStarEnchant = CanStarEnchant(item, kPetStarEnchantCondition) && IsNextStarEnchantPet(itemData);
        bOption = WantsOptions(item, Records::IsEquipPet(player, item.nItemID));
        bNew = bNew && !IsPetSoul(item.nItemID);
    } else if (slot == EQUIPSLOT_SEAL) {
        return CheckSeal(itemData);
    } else if (!IsCostume(slot) && slot != TOTAL_EQUIPSLOT) {
        // Costumes and TOTAL_EQUIPSLOT do not enter here; they reach the final return, where only
        // bNew can be set.
        return slot == EQUIPSLOT_STONE && HasUnseenBoxes(item);
    }
    return bNew || bBetter || bOption || bStarGradeUp || bStarEnchant;
}

bool TableHelper::isRedDot(const OwnedItem& itemData) {
    bool isNew, better, option, starGradeUp, starEnchant;
    return isRedDot(itemData, isNew, better, option, starGradeUp, starEnchant);
}

int32_t TableHelper::GetRedDotMask(const OwnedItem& itemData, Shared<_TABLE_ITEM> tblItem,
                                   const Shared<_TABLE_ITEM_ABILITY>& tblItemAbility) {
    int32_t mask = 0;
    if (!tblItem)
        tblItem = GetTable(itemData);
    if (tblItem) {
        // For a pack item, the count modulo 100 goes above the flag bits: 250 items store 50,
        // shifted by 16 to 3276800.
        if (IsEquipment(tblItem->dwEquipItemType) || IsSkin(tblItem->dwEquipItemType))
            mask = ToInt(REDDOTMASK::BETTER);
        else if (itemData && Records::IsPackItem(tblItem->dwItemType))
            mask = static_cast<int32_t>(itemData->nCount % kSavedCounts) << kCountShift | ToInt(REDDOTMASK::NEW);
        if (tblItem->dwGradeMain >= kFirstLockedGrade)
            mask |= ToInt(REDDOTMASK::BLUEGREEN_higher);
    }
    if (tblItemAbility) {
        // A maximum of 3 lines adds 3 << 4, which is 48.
        mask |= tblItemAbility->dwRanAbilityMaxCount << kRandomAbilityShift;
        if (tblItemAbility->dwRanAbilitybuff != 0)
            mask |= ToInt(REDDOTMASK::RANBUFF);
    }
    return mask;
}

bool TableHelper::IsNextStarGrade(const OwnedItem& itemData, bool bSlate) {
    if (!itemData || itemData->RanAbility() <= 1)
        return false;
    // OwnsMaterials is false for a null row, so it also guards the uses of `next` below. The
    // wrapping addition keeps an extreme star level from overflowing.
    const auto next = GetTableStarGrade(itemData->nItemID, WrappingAdd(itemData->nStarGradeLevel, 1));
    if (!OwnsMaterials(next))
        return false;
    // A row that names the item itself is paid with copies from the same stack. Another item is
    // accepted just for slates, once seven groups have reached the top.
    if (next->dwitem_id == itemData->nItemID)
        return itemData->nCount >= next->dwvalue1;
    return bSlate && Records::GetGradeMaxCount(Player()->SlateData) >= kSlateGroupsToMaster &&
           OwnsStack(next->dwitem_id, next->dwvalue1);
}

bool TableHelper::IsNextStarGradePet(const OwnedItem& itemData) {
    if (!itemData || itemData->RanAbility() <= 1)
        return false;
    // A pet with id 12000 needs a row that names 11000. The count is then checked on the soul's
    // stack, not on the pet's.
    const auto next = GetTableStarGradePet(itemData->nItemID, WrappingAdd(itemData->nStarGradeLevel, 1));
    // The row names the soul, which lies one step below its pet.
    return next && itemData->nItemID == WrappingAdd(next->dwitem_id, 1000) &&
           OwnsStack(GetPetSoulItem(itemData->nItemID), next->dwvalue1);
}

bool TableHelper::IsNextStarEnchantAcc(const OwnedItem& itemData) {
    if (!itemData || itemData->nEnchant == itemData->nStarGradeLevel)
        return false;
    const int64_t next = int64_t{itemData->nEnchant} + 1;
    // The key is built from the id shifted by the next level: id 500 at enchant 2 gives 503 * 1000
    // + 3 = 503003. Widening first keeps the sum from overflowing.
    return OwnsMaterials(Tables().mTableItemIntensionAcc.Find(LevelKey(itemData->nItemID + next, next, 1000)));
}

bool TableHelper::IsNextStarEnchantPet(const OwnedItem& itemData) {
    // Pets must have all six stars before enchanting counts, which is stricter than the general
    // test in CanStarEnchant.
    if (!itemData || itemData->nStarGradeLevel != kMostStars || itemData->nEnchant >= kMostStars)
        return false;
    return OwnsMaterials(
        Tables().mTableItemIntensionPet.Find(LevelKey(itemData->nItemID, itemData->nEnchant + 1, 1000)));
}

bool TableHelper::CheckSeal(const OwnedItem& itemData) {
    return RedDotSealEnchant(itemData) || RedDotSealOption(itemData);
}

bool TableHelper::RedDotSealEnchant(const OwnedItem& itemData) {
    const auto player = Player();
    if (!itemData || !player->RelicData)
        return false;
    return std::ranges::any_of(player->RelicData->Seal, [&](const auto& seal) {
        if (!seal || seal->nSealGroup != itemData->nItemID)
            return false;
        // Group 5 at level 2 has key 5002. A row with a nonzero dwmax rules the seal out, whatever
        // the player owns.
        const auto row = Tables().mTableSeal.Find(LevelKey(seal->nSealGroup, seal->nSealLevel, 1000));
        return row && row->dwmax == 0 && itemData->nCount >= row->dwitemnum &&
               player->llPoint.At(ENCHANT_STONE) >= row->dwstonenum;
    });
}
