/*
 * Draws one level's page: the kind's title and message, the chances of its rewards and the reward
 * for reaching that level. The base class picks the kind and the page and calls UpdateSummon() at
 * opening and at each turn of a page, so everything shown is set anew each time.
 */
#include "economy/summon/UISummonRate.h"

#include "engine/widgets/graphics/Text.h"
#include "inventory/slots/ItemSlot.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "tables/rows/CurrentPlayer.h"
#include "tables/rows/items/ShopRows.h"
#include "ui/Controls.h"

DEFINE_TYPE(UISummonRate);

namespace {

struct Words {
    int32_t summonType;
    std::string_view title;
    /// Whether the title shows the level.
    bool leveled;
    std::string_view message;
};

// A kind without an entry gets a page with no title or message.
constexpr std::array kWords{
    Words{1, "UI_summonstore_szText6", true, "UI_summonstore_szText22"},
    Words{2, "UI_summonstore_szText7", true, "UI_summonstore_szText22"},
    Words{5, "UI_summonstore_szText9", true, ""},
    Words{13, "UI_summonstore_szText8", false, "UI_relic_string28"},
    Words{14, "UI_summonstore_szText45", false, ""},
    Words{31, "UI_GoldenCard02", false, ""},
    Words{32, "UI_GoldenCard03", false, ""},
    Words{33, "UI_GoldenCard04", false, ""},
    Words{37, "UI_Sentinel_001", false, ""},
};

} // namespace

void UISummonRate::UpdateSummon() {
    const auto row = PageRow();
    if (!row)
        return;
    // Cleared first, so that a kind without words does not keep those of the page before.
    textSummonName->SetText("");
    textMessage->SetText("");
    if (const auto found = std::ranges::find(kWords, row->dwsummontype, &Words::summonType); found != kWords.end()) {
        textSummonName->SetText(found->leveled ? Localize(found->title, row->dwsummonLv) : Localize(found->title));
        if (!found->message.empty())
            textMessage->SetText(Localize(found->message));
    }
    ShowRewardRates(*row);
    textReward1->SetText(Localize("UI_summonstore_szText27", row->dwsummonLv));

    // Row ids are the type times 10000 plus the level, and `index` counts from 0, so this is the
    // level before the page's. For type 2 at index 2 the page is row 20003 and its reward stands
    // in row 20002. Where there is no such row, the reward block is hidden.
    const auto prev = TableManager::instance().mTableSummonstore.Find(summonType * 10000 + index);
    Controls::SetActive(goReward, static_cast<bool>(prev));
    if (!prev)
        return;
    rewardSlot->SetTableCount(prev->dwlvreward.At(0), prev->dwlvrewardcount);
    // Marked as received once the player's stored level is at least the page's.
    Controls::SetActive(rewardSlot->confirmed, CurrentPlayer().nSummonLev.At(summonIndex) >= row->dwsummonLv);
    textReward2->SetText(Localize("UI_summonstore_szText24", prev->dwvalue1));
    // The second entry is read as a number: 1 shows only the first of these texts, 2 or more shows
    // both.
    Controls::SetActive(textReward3, prev->dwlvreward.At(1) > 0);
    Controls::SetActive(textReward4, prev->dwlvreward.At(1) > 1);
}
