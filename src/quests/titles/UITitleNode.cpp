/*
 * Fills one row of the title list from the player's title data and the title's table row, and
 * reports clicks through a callback. SetData stores both sources, and the later calls work from
 * them: UpdateTitleCoin redraws the cost, CheckCondition tests the filter, and OnClick sends the
 * action with the title's id. The current level's row decides the ability text and the button
 * group, and the row it points to supplies the next value and the price.
 */
#include "quests/titles/UITitleNode.h"

#include "core/GameUtils.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/enums/StatEnums.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/hero/AbilityRows.h"
#include "tables/rows/world/QuestRows.h"

DEFINE_TYPE(UITitleNode);

using namespace Zelqor::Enum;

namespace {

int64_t TitleCoins() {
    return GameData::Inst()->UserData()->llPoint.At(TITLE_COIN);
}

/// The group of buttons that the title's state gives: 0 not earned, 1 to activate, 2 active without levels, 3 at
/// its last level, 4 with a level to buy.
size_t ButtonGroup(const Zelqor::Struct::_TITLE_DATA& data, const _TABLE_TITLE& base, const _TABLE_TITLE& current) {
    // Only an active title reaches the default case, where dwNextID tells whether levels remain. A
    // base row that leads nowhere gives 2; if the base row leads on but the current row does not,
    // the result is 3; if both lead on, it is 4.
    switch (data.nState) {
    case TITLESTATE_NONE: return 0;
    case TITLESTATE_REGIST: return 1;
    default: return base.dwNextID == 0 ? 2 : current.dwNextID == 0 ? 3 : 4;
    }
}

} // namespace

void UITitleNode::SetData(const InterTitle::TitleData& data, const Shared<_TABLE_TITLE>& tbl) {
    // Both are stored before the null check, so a row given nothing forgets its former title, and
    // the other methods then do nothing.
    titleData = data;
    tblTitle = tbl;
    if (!data || !tbl)
        return;
    Object()->SetName(Format("title_{0}", tbl->dwID));
    txtName->SetText(tbl->TitleName());
    txtName->SetColor(GameData::GetTitleColor(tbl->dwGrade));
    txtLevel->SetText(Localize("IG_string_szText_17", data->nLevel));
    const bool earned = data->nState != TITLESTATE_NONE;
    // Object 0 stands for an earned title and the others for one not earned yet.
    for (size_t index = 0; index < goAcquired.size(); ++index)
        GameUtils::SetActive(goAcquired[index], index == 0 ? earned : !earned);
    if (earned) {
        txtCondition->SetText(Format("{0} ({1})", tbl->TitleComment(), Localize("IG_string_szText_186")));
    } else if (const auto quest =
                   Zelqor::Extensions_Struct::Find(GameData::Inst()->UserData()->TitleQuestData, data->nTitleID)) {
        // Progress is shown as a count against the goal, such as 3/10; without a quest record the
        // comment stands alone.
        txtCondition->SetText(Format("{0} ({1}/{2})", tbl->TitleComment(), quest->nCount, tbl->dwConditionCount));
    } else {
        txtCondition->SetText(tbl->TitleComment());
    }

    const Shared<_TABLE_TITLE> current = InterTitle::CurrentRow(*data);
    if (!current)
        return;
    auto& titles = TableManager::instance().mTableTitle;
    const Shared<_TABLE_TITLE> next = current->dwNextID != 0 ? titles.Find(current->dwNextID) : nullptr;
    if (const Shared<_TABLE_ABILITY_ORDER> ability = TableHelper::FindAbilityOrder(current->dwRewardAbility)) {
        txtCurrentInfo->SetText(Format("{0} {1}", ability->AbilityName(), ability->GetString(current->dwAbilityValue)));
        // The next value is formatted with the current level's ability, so both texts carry the
        // same ability name.
        txtNextInfo->SetText(next ? Format("{0} {1}", ability->AbilityName(), ability->GetString(next->dwAbilityValue))
                                  : Localize("UI_Title_MaxLevel"));
        GameUtils::SetActive(goNoAbility, false);
    } else {
        txtCurrentInfo->SetText("");
        txtNextInfo->SetText("");
        GameUtils::SetActive(goNoAbility, true);
    }
    GameUtils::SetActive(goMarkNew, InterTitle::HasClaimableReward(*data));

    const size_t group = ButtonGroup(*data, *tbl, *current);
    for (size_t index = 0; index < goButtons.size(); ++index)
        GameUtils::SetActive(goButtons[index], index == group);
    // Group 4 only says that the current row names a next id; the lookup of that row can still
    // fail, hence the second test.
    if (group == 4 && next)
        ShowCost(*next);
}

void UITitleNode::ShowCost(const _TABLE_TITLE& next) {
    const int64_t coins = TitleCoins();
    // The price lies in the next level's row. With 50 coins and a price of 80 the button is
    // disabled and the 50 turns red; with exactly 80 the button works.
    const bool affordable = coins >= next.dwReputationPoint;
    btnLevelup->SetInteractable(affordable);
    txtCost->SetText(affordable ? Format("{0}/{1}", coins, next.dwReputationPoint)
                                : Format("<color=\"red\">{0}</color>/{1}", coins, next.dwReputationPoint));
}

void UITitleNode::UpdateTitleCoin() {
    if (!titleData)
        return;
    const Shared<_TABLE_TITLE> current = InterTitle::CurrentRow(*titleData);
    const Shared<_TABLE_TITLE> next =
        current && current->dwNextID != 0 ? TableManager::instance().mTableTitle.Find(current->dwNextID) : nullptr;
    // At the last level there is no next row, so the cost stays as it was.
    if (next)
        ShowCost(*next);
}

bool UITitleNode::CheckCondition(int32_t type, const InterTitle::FilterInfo& filter) const {
    return tblTitle && titleData && tblTitle->dwTitleType == type && filter.CheckCondition(*titleData, *tblTitle);
}

void UITitleNode::OnClick(int32_t action) {
    // The id is that of the row given to SetData, not of the current level's row.
    if (OnRequest && tblTitle)
        OnRequest(action, tblTitle->dwID);
}
