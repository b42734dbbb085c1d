/*
 * Draws the shown page of the guardian-card rates: two fixed texts, then the reward lines that the
 * base class takes from the page's row.
 */
#include "economy/summon/UISummonRateKeeperCard.h"

#include "engine/widgets/graphics/Text.h"
#include "tables/Localize.h"
#include "tables/rows/items/ShopRows.h"

DEFINE_TYPE(UISummonRateKeeperCard);

void UISummonRateKeeperCard::UpdateSummon() {
    const auto row = PageRow();
    if (!row)
        return;
    textSummonName->SetText(Localize("UI_Sentinel_001"));
    textMessage->SetText(Localize("UI_Sentinel_015"));
    ShowRewardRates(*row);
}
