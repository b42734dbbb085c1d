#include "enhance/combine/UICombineKeeperCard.h"

#include "flow/state/inventory/InventoryData.h"
#include "mine/exchange/InterMineExchange.h"
#include "protocol/state/player/EquipmentSets.h"
#include "protocol/state/player/UserData.h"

DEFINE_TYPE(UICombineKeeperCard);

using namespace Zelqor::Enum;

namespace {

std::set<int32_t> WornGuardianCards(const Zelqor::Struct::_USER_DATA& player) {
    std::set<int32_t> worn;
    for (const auto& tab : player.GuardianCardTab)
        if (tab)
            worn.insert(tab->nEquipGuardianCard.begin(), tab->nEquipGuardianCard.end());
    return worn;
}

} // namespace

// The guardian-card page of the mine's exchange window loads this screen from its combine button, with a card selected.

const UICombinePiece::Traits& UICombineKeeperCard::GetTraits() const {
    // Guardian cards combine from the green grade to the red one.
    static constexpr Traits kGuardianCards{.helpKey = "UI_Sentinel_014",
                                           .lowestGrade = ITEMGRADE_GREEN,
                                           .highestGrade = ITEMGRADE_RED,
                                           .gradeSlots = &Zelqor::Struct::_USER_DATA::nGuardianCardGradeSlots,
                                           .worn = &WornGuardianCards};
    return kGuardianCards;
}

void UICombineKeeperCard::OnClose() {
    Object()->SetActive(false);
    KeepGradeSlots();
    // Nothing to fetch while the cards are as the server last sent them.
    if (!InventoryData::IsDirty(Zelqor::InventoryType::GuardianCard))
        return;
    InterMineExchange::ReloadGuardianCards();
}
