/*
 * Lists the player's titles of one type, ranked by what can be done with each, and sends the
 * activation and level-up requests of its rows. SetList picks the records through the tab's
 * filter, SetInfo ranks each one, and UpdateList sorts them and gives the count to the scroll
 * container, which calls back to bind its rows. A tap comes back through OnRequest; a granted
 * reply first changes the player's shared record, and the entry is then ranked again from it. One
 * flag, sendRequest, covers both kinds of request, so a tap on either is dropped while a reply is
 * awaited.
 */
#include "quests/titles/InterTitle.h"

#include "core/GameUtils.h"
#include "engine/base/StableSort.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "growth/stats/InterTakeAbility.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/enums/StatEnums.h"
#include "protocol/packets/player/TitlePackets.h"
#include "protocol/state/player/UserData.h"
#include "quests/titles/UITitleEquip.h"
#include "quests/titles/UITitleFilter.h"
#include "quests/titles/UITitleMission.h"
#include "quests/titles/UITitleNode.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "tables/rows/world/QuestRows.h"
#include "ui/StoreReply.h"
#include "ui/lists/UIReuseScrollContainer.h"
#include "ui/popups/InterAttention.h"

DEFINE_TYPE(InterTitle);

using namespace Zelqor::Enum;
using Zelqor::Struct::_TITLE_DATA;

namespace {

auto& Titles() {
    return TableManager::instance().mTableTitle;
}

int64_t TitleCoins() {
    return GameData::Inst()->UserData()->llPoint.At(TITLE_COIN);
}

/// The red dots of a title's type that its change may have turned.
void CheckBadges(uint32_t titleID, bool active) {
    const Shared<_TABLE_TITLE> row = Titles().Find(titleID);
    if (!row)
        return;
    // Every type other than 0 counts as 1 here, the same split that SetList uses to pick a filter.
    const std::string type = row->dwTitleType == 0 ? "0" : "1";
    if (active)
        BadgeManager::InstanceCheck("InterTitle.BadgeCheckTitleActive." + type);
    BadgeManager::InstanceCheck("InterTitle.BadgeCheckMissionReward." + type);
}

/// The listener of an activation or a level-up: it frees `window` for the next request, counts a refusal, and hands
/// a granted reply to `granted` with the window, or with none if it has gone meanwhile.
template <typename Reply>
auto TitleReply(const Ref<InterTitle>& window, void (*granted)(const Ref<InterTitle>&, const Reply&)) {
    return HandleReply([window, granted](const Reply& reply) {
        // Cleared before the return code is read, so that a refused request frees the window too;
        // otherwise later taps would be dropped at the exchange in RequestActive and
        // RequestLevelup.
        if (window)
            window->sendRequest = false;
        if (reply.nReturnCode <= 0) {
            UIPlayerInfo::ErrorSign(1);
            return;
        }
        granted(window, reply);
    });
}

} // namespace

Shared<_TABLE_TITLE> InterTitle::CurrentRow(const _TITLE_DATA& data) {
    // The rows of a title's levels have consecutive ids that start at nTitleID: title 100 at level
    // 2 is row 102. The result is null when the table has no such row.
    return Titles().Find(data.nLevel != 0 ? data.nTitleID + static_cast<uint32_t>(data.nLevel) : data.nTitleID);
}

bool InterTitle::HasClaimableReward(const _TITLE_DATA& data) {
    for (int32_t level = 0; level < static_cast<int32_t>(data.nRewards.Count()); ++level) {
        const Shared<_TABLE_TITLE> row = Titles().Find(data.nTitleID + static_cast<uint32_t>(level));
        // Levels without a row or a reward item are passed over before the last-level test below,
        // so a last row without an item does not stop the walk; the end of nRewards does.
        if (!row || row->dwRewardItem == 0)
            continue;
        if (data.nRewards[level] == TITLE_QUESTSTATE_REWARD)
            return true;
        if (row->dwNextID == 0)
            return false;
    }
    return false;
}

bool InterTitle::FilterInfo::CheckCondition(const _TITLE_DATA& data, const _TABLE_TITLE& tblTitle) const {
    // The range test must come first, because a shift by a negative count is undefined. With a
    // mask of 5 (bits 0 and 2), grade 3 gives 1 << 2 = 4 and passes, while grade 2 gives 2 and is
    // left out.
    if (grade != 0 && (tblTitle.dwGrade < 1 || tblTitle.dwGrade > 31 || (grade & (1 << (tblTitle.dwGrade - 1))) == 0))
        return false;
    const bool active = data.nState == TITLESTATE_ACTIVE;
    if ((acquired == 2 && active) || (acquired == 1 && !active))
        return false;
    return abilities.empty() || std::ranges::find(abilities, tblTitle.dwRewardAbility) != abilities.end();
}

void InterTitle::TitleInfo::SetInfo(const TitleData& data, const Shared<_TABLE_TITLE>& tbl) {
    titleData = data;
    tblTitle = tbl;
    // This rank stays when the row of the title's level is missing, since the return below comes
    // before the ranking.
    orderIndex = 3;
    const Shared<_TABLE_TITLE> current = CurrentRow(*data);
    if (!current)
        return;
    switch (data->nState) {
    // Returns at once, so a title waiting for activation keeps rank 1 whatever its rewards. The
    // other states break instead, which lets the reward test at the end lift them to 2.
    case TITLESTATE_REGIST: orderIndex = 1; return;
    case TITLESTATE_NONE: orderIndex = 5; break;
    default:
        if (tbl->dwNextID == 0 || current->dwNextID == 0) {
            orderIndex = 6;
        } else {
            orderIndex = 4;
            const Shared<_TABLE_TITLE> next = Titles().Find(current->dwNextID);
            // The price of a level-up stands on the row of the next level, not on the current one.
            // If that row asks for 80 coins, a player with 50 leaves the title at rank 4 and one
            // with 80 gets rank 3.
            if (next && TitleCoins() >= next->dwReputationPoint)
                orderIndex = 3;
        }
        break;
    }
    if (HasClaimableReward(*data))
        orderIndex = 2;
}

void InterTitle::OnCreate() {
    scrollContainer->onResetData = Bind(this, &InterTitle::OnResetData);
    scrollContainer->onUpdateData = Bind(this, &InterTitle::OnUpdateData);
}

void InterTitle::OnOpen() {
    InterBase::OnOpen();
    UpdateInfo();
    // Switching the first tab on leaves the filling to OnClickType0. A tab that is on already has
    // no change to report, so the other branch fills the list itself.
    if (!tglTab.empty() && !tglTab[0]->IsOn()) {
        tglTab[0]->SetIsOn(true);
    } else {
        selectedType = 0;
        SetList();
        UpdateList(false);
    }
}

void InterTitle::OnClose() {
    InterBase::OnClose();
}

void InterTitle::UpdateInfo() {
    const auto& player = GameData::Inst()->UserData();
    txtTitleCoin->SetText(GameUtils::GetDigitNumber(TitleCoins()));
    for (size_t slot = 0; slot < static_cast<size_t>(player->EquipTitle.Count()) && slot < txtTitle.size(); ++slot)
        if (txtTitle[slot])
            txtTitle[slot]->SetText(GameData::GetColorTitle(static_cast<int32_t>(player->EquipTitle[slot])));
}

void InterTitle::OnClickType0(bool isOn) {
    // A tab that goes off reports as well; acting on that would fill the list for the tab being
    // left.
    if (isOn)
        OnClickType(0);
}

void InterTitle::OnClickType1(bool isOn) {
    if (isOn)
        OnClickType(1);
}

void InterTitle::OnClickType(int32_t type) {
    selectedType = type;
    SetList();
    UpdateList(false);
}

void InterTitle::SetList() {
    listTitleInfo.clear();
    scrollContainer->ScrollTo(0);
    const FilterInfo& filter = filterInfo[selectedType == 0 ? 0 : 1];
    for (const TitleData& data : GameData::Inst()->UserData()->TitleData) {
        const Shared<_TABLE_TITLE> row = data ? Titles().Find(data->nTitleID) : nullptr;
        if (!row || row->dwTitleType != selectedType || !filter.CheckCondition(*data, *row))
            continue;
        listTitleInfo.emplace_back().SetInfo(data, row);
    }
}

void InterTitle::UpdateList(bool skipOrder) {
    if (!skipOrder) {
        // Sorting by id first and by rank second works because the second sort is stable: equal
        // ranks keep their id order. Title 300 at rank 2, 100 at rank 4 and 200 at rank 2 end up
        // as 200, 300, 100.
        StableSort(listTitleInfo, [](const TitleInfo& a, const TitleInfo& b) {
            return a.titleData->nTitleID < b.titleData->nTitleID;
        });
        StableSort(listTitleInfo, [](const TitleInfo& a, const TitleInfo& b) { return a.orderIndex < b.orderIndex; });
    }
    const auto count = static_cast<int32_t>(listTitleInfo.size());
    if (!std::exchange(setData, true))
        scrollContainer->SetItemCount(count, 0);
    else
        scrollContainer->SetItemCount(count);
}

void InterTitle::OnResetData(int32_t index, const Ref<SceneObject>& item) {
    const Ref<UITitleNode> node = item ? item->GetComponent<UITitleNode>() : nullptr;
    if (!node || !InRange(index, listTitleInfo.size()))
        return;
    // Only a reset binds the callback; OnUpdateData just redraws. A row must therefore have been
    // reset once before its buttons can reach OnRequest.
    node->SetCallback(Bind(this, &InterTitle::OnRequest));
    const TitleInfo& info = listTitleInfo[static_cast<size_t>(index)];
    node->SetData(info.titleData, info.tblTitle);
}

void InterTitle::OnUpdateData(int32_t index, const Ref<SceneObject>& item) {
    const Ref<UITitleNode> node = item ? item->GetComponent<UITitleNode>() : nullptr;
    // Past the end the row is one that the list hides.
    if (!node || !InRange(index, listTitleInfo.size()))
        return;
    const TitleInfo& info = listTitleInfo[static_cast<size_t>(index)];
    node->SetData(info.titleData, info.tblTitle);
}

void InterTitle::OnRequest(int32_t action, uint32_t titleID) {
    switch (action) {
    case 0: RequestActive(titleID); break;
    case 1: RequestLevelup(titleID); break;
    case 2: uiTitleMission->Open(titleID); break;
    default: break;
    }
}

// The pointer leads into listTitleInfo, so use it before the next SetList or UpdateList: the one
// rebuilds the vector and the other may move a different title into that place. Null when the
// title is not listed.
InterTitle::TitleInfo* InterTitle::FindInfo(uint32_t titleID) {
    const auto info = std::ranges::find_if(listTitleInfo, [titleID](const TitleInfo& each) {
        return each.titleData && each.titleData->nTitleID == titleID;
    });
    return info != listTitleInfo.end() ? &*info : nullptr;
}

void InterTitle::UpdateData(const _TITLE_DATA& data) {
    // The record is the player's own; a title that the list leaves out has no entry to redraw.
    if (TitleInfo* info = FindInfo(data.nTitleID))
        info->SetInfo(info->titleData, info->tblTitle);
    UpdateList(false);
}

void InterTitle::UpdateTitleCoin() {
    txtTitleCoin->SetText(GameUtils::GetDigitNumber(TitleCoins()));
    // The ranks are not computed again, so an entry that has just become affordable keeps rank 4
    // and its place until its next SetInfo.
    for (const Ref<UITitleNode>& node : scrollContainer->Object()->GetComponentsInChildren<UITitleNode>())
        node->UpdateTitleCoin();
}

void InterTitle::RequestActive(uint32_t titleID) {
    if (std::exchange(sendRequest, true))
        return;
    Network::Packets().Send_TitleActive(TitleReply(Ref(this), &InterTitle::OnActivated), titleID);
}

void InterTitle::OnActivated(const Ref<InterTitle>& window,
                             const Zelqor::Packet::_PACKET_RESPONSE_TITLE_ACTIVE& reply) {
    // The record and the abilities are the player's: they change even when the window has closed meanwhile.
    const auto title = Zelqor::Extensions_Struct::Find(GameData::Inst()->UserData()->TitleData, reply.nTitleID);
    if (!title)
        return;
    // The state and the reward go into the record before SetInfo and CheckBadges run, since the
    // ranking and the badge checks both read them from there.
    title->nState = reply.nState;
    title->nRewards.TrySet(0, TITLE_QUESTSTATE_REWARD);
    if (window) {
        if (TitleInfo* info = window->FindInfo(reply.nTitleID))
            info->SetInfo(info->titleData, info->tblTitle);
        window->UpdateList(false);
    }
    GameData::Inst()->UpdateAbility(reply);
    CheckBadges(reply.nTitleID, true);
    if (const Shared<_TABLE_TITLE> row = Titles().Find(reply.nTitleID))
        InterAttention::Set(Localize("UI_Title_Activated", row->TitleName()));
}

void InterTitle::RequestLevelup(uint32_t titleID) {
    if (std::exchange(sendRequest, true))
        return;
    Network::Packets().Send_TitleLevelup(TitleReply(Ref(this), &InterTitle::OnLevelup), titleID);
}

void InterTitle::OnLevelup(const Ref<InterTitle>& window, const Zelqor::Packet::_PACKET_RESPONSE_TITLE_LEVELUP& reply) {
    // As with an activation, only the drawing needs the window.
    const auto& player = GameData::Inst()->UserData();
    // The reply carries the resulting balance, which replaces the old one. It is stored before the
    // title is looked up, so the coins are right even when the record is not found.
    player->llPoint.TrySet(TITLE_COIN, reply.nTitleCoin);
    if (window)
        window->txtTitleCoin->SetText(GameUtils::GetDigitNumber(TitleCoins()));
    const auto title = Zelqor::Extensions_Struct::Find(player->TitleData, reply.nTitleID);
    if (!title)
        return;
    // Uses the level from the reply, as the record still holds the old one. Title 100 raised to
    // level 2 reads row 102, and entry 2 of nRewards becomes claimable if that row has a reward
    // item, or complete if not.
    const Shared<_TABLE_TITLE> reached = Titles().Find(reply.nTitleID + static_cast<uint32_t>(reply.nLevel));
    title->nLevel = reply.nLevel;
    // A level that the record has no place for writes nothing.
    title->nRewards.TrySet(reply.nLevel,
                           reached && reached->dwRewardItem != 0 ? TITLE_QUESTSTATE_REWARD : TITLE_QUESTSTATE_COMPLETE);
    if (window) {
        if (TitleInfo* info = window->FindInfo(reply.nTitleID))
            info->SetInfo(info->titleData, info->tblTitle);
        // Skipping the sort keeps the row where it was tapped, even if its rank has changed; the
        // next UpdateList(false) moves it.
        window->UpdateList(true);
    }
    GameData::Inst()->UpdateAbility(reply);
    if (reached && reached->dwTitleType == 0)
        BadgeManager::InstanceCheck("InterTitle.BadgeCheckMissionReward.0");
    else
        BadgeManager::InstanceCheck("InterTitle.BadgeCheckMissionReward.1");
}

void InterTitle::OnClickFilter() {
    const int32_t type = selectedType == 0 ? 0 : 1;
    // The dialog gets the address of the window's own filter entry, not a copy, so that entry has
    // to stay in place while the dialog uses it. The callback then rebuilds the list from it.
    uiTitleFilter->Open(type, &filterInfo[static_cast<size_t>(type)], [self = Ref(this)] {
        if (!self)
            return;
        self->SetList();
        self->UpdateList(false);
    });
}

void InterTitle::OnClickEquip() {
    uiTitleEquip->Open([self = Ref(this)] {
        if (self)
            self->UpdateInfo();
    });
}

void InterTitle::OnClickAbility() {
    InterTakeAbility::Abilities totals;
    for (const TitleData& data : GameData::Inst()->UserData()->TitleData) {
        if (!data || data->nState != TITLESTATE_ACTIVE)
            continue;
        // A title adds the value of its current level's row alone: title 100 at level 2 adds row
        // 102, and not rows 100 and 101 as well.
        const int64_t key = int64_t{data->nTitleID} + data->nLevel;
        const Shared<_TABLE_TITLE> row = Titles().Find(static_cast<uint32_t>(key));
        if (!row) {
            Log::Info("No Title Data in Table - {0}", key);
            continue;
        }
        if (row->dwRewardAbility != 0)
            totals.Add(row->dwRewardAbility, row->dwAbilityValue);
    }
    InterTakeAbility::SetData(totals, Localize("UI_Title17"), Ref<InterBase>(this));
}
