/*
 * Binds a pay button to a row of the summon table and checks a press against what the player
 * holds. ChangeCostType() stores the figures that OnButton() reads later, so it has to run before
 * a press counts. Drawing and pressing both ask Held(), so a price shown in red is also refused
 * unless the points have changed since. A video is marked by cost item 0, which skips the checks.
 */
#include "economy/summon/SummonCost.h"

#include "core/GameUtils.h"
#include "economy/summon/InterSummon.h"
#include "economy/summon/UISummonType.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/rows/CurrentPlayer.h"
#include "tables/rows/items/ShopRows.h"
#include "ui/Controls.h"
#include "ui/popups/MessageBox.h"

DEFINE_TYPE(SummonCost);

namespace {

constexpr int32_t kFigures = 14;
constexpr int32_t kGuardianCards = 37;
constexpr int32_t kRubyJackpot = 41;
constexpr int32_t kPickPowerItem = 7;

} // namespace

int32_t SummonCost::FreeRoom(int32_t type) {
    namespace Items = Zelqor::Extensions_Struct;
    const auto& player = CurrentPlayer();
    // These three types share one stock of cards, so filling it with one leaves less room for the
    // others.
    if (type >= 31 && type <= 33)
        return Items::GetSlotRemainCount(player.GoldCardData, kCardRoom);
    if (type == kFigures)
        return Items::GetSlotRemainCount(player.FigureData, kCardRoom);
    if (type == kGuardianCards)
        return Items::GetSlotRemainCount(player.GuardianCardData, kCardRoom);
    return -1;
}

// Only the ruby jackpot is paid with pick power; any other kind pays with the point that its cost item stands for.
int64_t SummonCost::Held(int32_t type, int32_t item) {
    // `item` is ignored here.
    if (type == kRubyJackpot)
        return InterSummon::HavePoint(kPickPowerItem);
    return CurrentPlayer().llPoint.At(TableHelper::ItemPoint(item));
}

void SummonCost::ShowWeeklyJackpots(const Ref<Text>& textLimit, const std::vector<Ref<SummonCost>>& costs) {
    // Counted wide, since the count is the server's.
    const int64_t made = CurrentPlayer().nWeeklySummonCount;
    Controls::SetActive(textLimit, true);
    textLimit->SetText(Localize("UI_summonstore_szText58", made));
    // With ten summons left in the week both buttons can be pressed, with nine only the first,
    // with none neither. A list of fewer than two buttons is left as it is.
    if (costs.size() > 1) {
        costs[0]->button->SetInteractable(UISummonType::maxWeeklySummonCount - made > 0);
        costs[1]->button->SetInteractable(UISummonType::maxWeeklySummonCount - made > 9);
    }
}

// `summonType`, `cost` and `costIndex` keep their last values, so test `summonID` to tell whether
// it is bound.
void SummonCost::Clear() {
    textTitle->SetText("");
    textCost->SetText("");
    icon->SetSpriteName("");
    summonID = 0;
    count = 0;
    costitem = 0;
}

void SummonCost::ChangeCostType(const Shared<_TABLE_SUMMONSTORE>& tbl, int32_t index, int32_t number, bool bAD) {
    // Without a row the earlier binding stays.
    if (!tbl)
        return;
    count = number;
    summonID = static_cast<int32_t>(tbl->dwID);
    summonType = tbl->dwsummontype;
    if (bAD) {
        costIndex = 0;
        costitem = 0;
        cost = 1;
        GameData::SetAtlasImage(icon, "UIAtlas", "icon_AD_buff");
        return;
    }
    costIndex = index;
    costitem = tbl->dwitemID.At(index);
    // Widened before multiplying, so a large price cannot overflow 32 bits.
    cost = static_cast<int64_t>(number) * tbl->dwitemcount.At(index);
    GameData::SetIcon(icon, TableHelper::ItemIconID(costitem));
    textCost->SetText(GameUtils::GetDigitNumber(cost));
    textCost->SetColor(Held(summonType, costitem) >= cost ? Color::White() : Color::Red());
    // The division drops the remainder, so the bonus counts full tens: with a `dwvalue1` of 2, 30
    // summons give 6 and 9 give none, which selects the plain title.
    const int64_t bonus = int64_t{tbl->dwvalue1} * (number / 10);
    textTitle->SetText(bonus != 0 ? Localize("UI_summonstore_szText13", number, bonus)
                                  : Localize("UI_summonstore_szText12", number));
}

void SummonCost::OnButton() {
    if (costitem != 0) {
        const int32_t room = FreeRoom(summonType);
        // A room of -1 means that no places are needed. With 5 places free 10 summons are refused,
        // with 10 they pass; guardian cards are never refused here.
        if (room >= 0 && room < count && summonType != kGuardianCards) {
            MessageBox::Set(Localize("ERROR_AUCTION_INVENTORY_OVER"));
            return;
        }
        // Holding exactly the cost is enough.
        if (Held(summonType, costitem) < cost) {
            MessageBox::Set(Localize("UI_summonstore_szText33"));
            return;
        }
    }
    if (onButton)
        onButton(this);
}
