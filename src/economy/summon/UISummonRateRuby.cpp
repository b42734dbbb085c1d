/*
 * Draws the ruby jackpot's rates: an item's name as title, an empty message, and the reward lines
 * that the base class fills in.
 */
#include "economy/summon/UISummonRateRuby.h"

#include "engine/widgets/graphics/Text.h"
#include "tables/Localize.h"
#include "tables/rows/items/ShopRows.h"

DEFINE_TYPE(UISummonRateRuby);

void UISummonRateRuby::UpdateSummon() {
    const auto row = PageRow();
    if (!row)
        return;
    textSummonName->SetText(Localize("IG_item_szItemName100"));
    textMessage->SetText("");
    ShowRewardRates(*row);
}
