/*
 * Copies the player's three currencies into their texts and passes the update on to the growth and
 * reward record windows if they are open. Gold alone may take a detour through the growth window,
 * while the tooltip reads the amounts straight from the player's data.
 */
#include "battle/hud/bars/UIMoneyInfo.h"

#include "core/GameUtils.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "growth/InterGrowth.h"
#include "inventory/rewards/InterRewardRecord.h"
#include "protocol/enums/StatEnums.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableHelper.h"

DEFINE_TYPE(UIMoneyInfo);

using namespace Zelqor::Enum;

namespace {

constexpr std::pair<std::string_view, ePOINT> kTooltipPoints[] = {
    {"gold", GOLD}, {"diamond", DIAMOND}, {"red_diamond", RED_DIAMOND}};

int64_t Owned(ePOINT point) {
    return GameData::Inst()->UserData()->llPoint.At(point);
}

} // namespace

void UIMoneyInfo::UpdateData(bool /*bAni*/) {
    // While the growth window is open it receives the amount and a callback, and the gold text
    // changes when that callback calls UpdateGold. Otherwise the text is set directly.
    if (const auto growth = UGUIManager::GetOpened<InterGrowth>())
        growth->UpdateGrowthGold(Owned(GOLD), [self = Ref(this)](int64_t gold) { self->UpdateGold(gold); });
    else
        UpdateGold(Owned(GOLD));
    UpdateDia(Owned(DIAMOND));
    UpdateRuby(Owned(RED_DIAMOND));
    if (const auto record = UGUIManager::GetOpened<InterRewardRecord>())
        record->UpdateItemData();
}

void UIMoneyInfo::UpdateGold(int64_t value, bool /*bAni*/) {
    // The remembered amount starts at -1, so a first balance of 0 still counts as a change and is
    // written.
    if (std::exchange(lastGold, value) != value)
        textGold->SetText(GameUtils::GetUnitNumber(value));
}

void UIMoneyInfo::UpdateDia(int64_t value, bool /*bAni*/) {
    if (std::exchange(lastDia, value) != value)
        textDia->SetText(GameUtils::GetDigitNumber(value));
}

void UIMoneyInfo::UpdateRuby(int64_t value, bool /*bAni*/) {
    if (std::exchange(lastRuby, value) != value)
        textRuby->SetText(GameUtils::GetDigitNumber(value));
}

// A tag that is not in the table leaves the text of the arguments as it was.
void UIMoneyInfo::Tooltip(::Tooltip::TextArgs& textArgs) {
    for (const auto& [tag, point] : kTooltipPoints)
        if (tag == textArgs.tipTag)
            textArgs.text = Format("{0}\n{1}", TableHelper::GetItemName(TableHelper::PointItem(point)),
                                   GameUtils::GetDigitNumber(Owned(point)));
}
