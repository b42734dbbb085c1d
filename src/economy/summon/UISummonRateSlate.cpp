/*
 * Draws the slate rates from the row of the page shown: a title chosen by summon type and filled
 * with the level, then four fixed lines of figures in place of the base's reward lines.
 */
#include "economy/summon/UISummonRateSlate.h"

#include "engine/widgets/graphics/Text.h"
#include "tables/Localize.h"
#include "tables/rows/items/ShopRows.h"

DEFINE_TYPE(UISummonRateSlate);

namespace {

std::string_view TitleOf(int32_t summonType) {
    switch (summonType) {
    case 20: return "UI_ElementalTablet7";
    case 21: return "UI_ElementalTablet8";
    case 22: return "UI_ElementalTablet9";
    case 23: return "UI_ElementalTablet29";
    case 24: return "UI_ElementalTablet30";
    case 25: return "UI_ElementalTablet32";
    case 26: return "UI_ElementalTablet34";
    case 28: return "UI_ElementalTablet50";
    // 28 never gets this far, as its own case takes it; 27 and 29 to 33 share a title, and other
    // types give an empty key.
    default: return summonType >= 27 && summonType <= 33 ? "UI_ElementalTablet46" : "";
    }
}

} // namespace

void UISummonRateSlate::UpdateSummon() {
    const auto row = PageRow();
    if (!row)
        return;
    const std::string_view title = TitleOf(row->dwsummontype);
    // An empty key is not looked up; the title is then blank.
    textSummonName->SetText(title.empty() ? std::string() : Localize(title, row->dwsummonLv));
    textMessage->SetText(Localize("UI_ElementalTablet10"));
    SetLine(0, Localize("UI_ElementalTablet11"), FormatValue(row->dwSummonCount));
    SetLine(1, Localize("UI_ElementalTablet12"), FormatRate(row->dwSummonCRITRate1));
    SetLine(2, Localize("UI_ElementalTablet13"), FormatRate(row->dwSummonCRITRate2));
    SetLine(3, Localize("UI_ElementalTablet14"), FormatValue(row->dwSummonBonus));
}
