/*
 * Supplies the gold-card settings for the shared piece screen and refreshes the gold-card page
 * after closing. UICombinePiece reads the traits to filter the grid and to load and keep the grade
 * mask.
 */
#include "enhance/combine/UICombineGoldCard.h"

#include "inventory/InterInventory.h"
#include "inventory/pages/UIInventoryGoldCard.h"
#include "protocol/state/player/EquipmentSets.h"
#include "protocol/state/player/UserData.h"

DEFINE_TYPE(UICombineGoldCard);

using namespace Zelqor::Enum;

namespace {

/// Wing, shield and crown.
constexpr size_t kGoldCardTabs = 3;

// Ids from the three tabs end up in one set without duplicates; zeros may be among them, and
// UICombinePiece::OnOpen takes them out.
std::set<int32_t> WornGoldCards(const Zelqor::Struct::_USER_DATA& player) {
    std::set<int32_t> worn;
    for (size_t i = 0; i < kGoldCardTabs; ++i)
        if (const auto tab = player.GoldCardTab.At(i))
            worn.insert(tab->nEquipGoldCard.begin(), tab->nEquipGoldCard.end());
    return worn;
}

} // namespace

// With white as the lowest grade, the loop in UICombinePiece::SetUp that greys lower grades has
// nothing to do. The traits are static, so the returned reference stays valid.
const UICombinePiece::Traits& UICombineGoldCard::GetTraits() const {
    // Gold cards combine up to the red grade.
    static constexpr Traits kGoldCards{.helpKey = "IG_string_szText_471",
                                       .lowestGrade = ITEMGRADE_WHITE,
                                       .highestGrade = ITEMGRADE_RED,
                                       .gradeSlots = &Zelqor::Struct::_USER_DATA::nGoldCardGradeSlots,
                                       .worn = &WornGoldCards};
    return kGoldCards;
}

void UICombineGoldCard::SetUp() {
    UICombinePiece::SetUp();
    onClosing = [] {
        if (const auto window = UGUIManager::GetOpened<InterInventory>(); window && window->uiInventoryGoldCard)
            window->uiInventoryGoldCard->UpdateData(true, true, true);
        InterInventory::BadgeAllCheck(0);
    };
}
