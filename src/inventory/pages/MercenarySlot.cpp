/*
 * Draws the slot of a mercenary or conjurant and decides whether it is owned, obtainable or
 * locked. SetTable() sets the pictures and the tier from the item row, then SetItemData() derives
 * the state from that row and the player's record, and ShowState() turns the state into a look.
 * The row has to come first: without one, both setters stop after the base class has done its
 * part.
 */
#include "inventory/pages/MercenarySlot.h"

#include "engine/widgets/graphics/Image.h"
#include "flow/state/GameData.h"
#include "inventory/pages/CompanionRows.h"
#include "protocol/Enums.h"
#include "protocol/state/player/ItemData.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "tables/rows/InterfaceRows.h"
#include "tables/rows/hero/GrowthRows.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/Controls.h"
#include "ui/popups/InterAttention.h"

DEFINE_TYPE(MercenarySlot);

using namespace Controls;
using namespace CompanionRows;

namespace {

constexpr Color kOwnedLook{1, 1, 1, 1};
constexpr Color kObtainableLook{1, 1, 1, 0.6f};
constexpr Color kLockedLook{0, 0, 0, 1};
constexpr std::array<std::string_view, 6> kTiers{"I", "II", "III", "IV", "V", "VI"};

bool IsConjurant(const _TABLE_ITEM& row) {
    return row.dwItemType == Zelqor::Enum::ITEMTYPE_BATTLE_CONJURANT;
}

} // namespace

// Tiers count from 1, so 4 gives "IV", while 0 and 7 give an empty text.
std::string MercenarySlot::TierText(int32_t gradeSub) {
    return gradeSub >= 1 && gradeSub <= std::ssize(kTiers) ? std::string(kTiers[static_cast<size_t>(gradeSub - 1)])
                                                           : std::string();
}

bool MercenarySlot::IsObtainable(const _TABLE_ITEM& row) {
    const auto id = static_cast<int32_t>(row.dwID);
    const auto opensWith = [](int32_t itemID) { return TableManager::instance().mTableItem.Find(itemID) != nullptr; };
    if (IsConjurant(row)) {
        const Shared<_TABLE_CONJURANT_ABILITY> stage = ConjurantRow(id);
        return stage && (stage->dwOpenCondition == 0 ||
                         (opensWith(stage->dwOpenCondition) && IsTrainedConjurant(stage->dwOpenCondition)));
    }
    // A condition of 0 opens the stage at once; otherwise the mercenary it names must be trained
    // in full. The zone is a further condition that conjurants don't have, and it holds even for a
    // stage that is open at once.
    const Shared<_TABLE_MERCENARY_ABILITY> stage = MercenaryRow(id);
    return stage && (stage->dwOpenCondition == 0 || IsTrainedMercenary(stage->dwOpenCondition)) &&
           !IsZoneAhead(stage->dwZoneID);
}

void MercenarySlot::Clear() {
    ItemSlot::Clear();
    state = kLocked;
}

void MercenarySlot::SetTable(const Row& row) {
    ItemSlot::SetTable(row);
    if (!tbl)
        return;
    if (const Shared<_TABLE_ICON> picture = TableManager::instance().mTableIcon.Find(tbl->dwIconIndex))
        GameData::SetAtlasImage(icon, picture->szAtlasName, Format("{0}_Slot", picture->szName));
    // Grade 3 asks for the picture "Mercenary_Grade_03". The owned and the not-owned frame share
    // it, and a slot may lack either.
    const std::string frame = Format("Mercenary_Grade_{0:00}", tbl->dwGradeMain);
    for (const Ref<Image>& image : {rank, notExist})
        if (image)
            GameData::SetAtlasImage(image, kGradeAtlas, frame);
    SetText(txtTier, TierText(tbl->dwGradeSub));
}

void MercenarySlot::SetItemData(const Item& item) {
    ItemSlot::SetItemData(item);
    if (!tbl)
        return;
    const auto id = static_cast<int32_t>(tbl->dwID);
    // A conjurant's ownership is read from the player's record, whatever item was passed in. A
    // mercenary needs an item whose id matches the row, so a stack of something else leaves it not
    // owned.
    const bool owned = IsConjurant(*tbl) ? HeldConjurant(id) != nullptr : itemData && itemData->nItemID == id;
    state = owned ? kOwned : IsObtainable(*tbl) ? kObtainable : kLocked;
    ShowState();
}

void MercenarySlot::ShowState() {
    // The cover lies over obtainable and locked companions alike; only the colour of the icon
    // tells those two apart.
    SetActive(notExist, state != kOwned);
    icon->SetColor(state == kOwned ? kOwnedLook : state == kObtainable ? kObtainableLook : kLockedLook);
}

void MercenarySlot::OnClickSlot() {
    const Shared<_TABLE_MERCENARY_ABILITY> stage = tbl ? MercenaryRow(static_cast<int32_t>(tbl->dwID)) : nullptr;
    // A stage that can't be had yet answers with a notice, and the click never reaches the base
    // class.
    if (stage && stage->dwOpenCondition == kNotOpen)
        return InterAttention::Set(Localize("IG_string_szText_480"));
    ItemSlot::OnClickSlot();
}
