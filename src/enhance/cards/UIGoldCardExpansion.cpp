/*
 * Lists the player's gold-card titles group by group, activates the fulfilled ones and claims
 * their rewards through the server. Replies are stored in the player's own title records, and the
 * nodes redraw from those, so a node keeps no state besides its table row. Opening first makes
 * sure the groups are read, then lists one group, and a frame later sends the activations in turn.
 * The nodes share one static flag, which holds back a second claim while the first is out.
 */
#include "enhance/cards/UIGoldCardExpansion.h"

#include "core/CoroutineAgent.h"
#include "core/GameUtils.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/widgets/layout/Layout.h"
#include "engine/widgets/layout/UIRect.h"
#include "flow/state/GameData.h"
#include "net/PacketManager.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/player/TitlePackets.h"
#include "protocol/state/contents/QuestData.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableManager.h"
#include "tables/rows/world/QuestRows.h"
#include "ui/StoreReply.h"

DEFINE_TYPE(GoldCardTitleNode);
DEFINE_TYPE(UIGoldCardExpansion);

using namespace Zelqor;
using namespace Zelqor::Enum;
using namespace Zelqor::Packet;

namespace {

// Spells the class and the operation as REFLECT lists them, because the badge check is asked for
// by name; renaming either means changing this string too.
constexpr std::string_view kBadgeKey = "UIGoldCardExpansion.BadgeCheckCondition";
/// Gold-card titles begin here.
constexpr uint32_t kFirstGoldCardTitle = 50001;
constexpr int32_t kGoldCardTitleType = 2;

Struct::_USER_DATA& Player() {
    return *GameData::Inst()->UserData();
}

// Null when the player has no record of the title, so callers test the result before use.
Shared<Struct::_TITLE_DATA> FindTitle(uint32_t titleID) {
    return Extensions_Struct::Find(Player().TitleData, titleID);
}

} // namespace

// A title

void GoldCardTitleNode::Send_TitleAcitve(uint32_t titleID, Callback<> response) {
    // Looks the record up again by the id in the reply instead of holding on to one from the time
    // of sending, which may have been replaced meanwhile.
    const auto store = [](const _PACKET_RESPONSE_TITLE_ACTIVE& reply) {
        const Shared<Struct::_TITLE_DATA> title = FindTitle(reply.nTitleID);
        if (!title)
            return;
        title->nState = reply.nState;
        // A record without reward states has none to mark.
        title->nRewards.TrySet(0, TITLE_QUESTSTATE_REWARD);
        GameData::Inst()->UpdateAbility(reply);
    };
    Network::Packets().Send_TitleActive(StoreReply(store, IfSucceeded(std::move(response))), titleID);
}

void GoldCardTitleNode::Send_TitleReward(uint32_t titleID, int32_t level, Callback<> response) {
    // A reply lost with the connection never clears the flag, so the request's own guard counts too.
    if (sendRequest && Network::Packets().IsAwaiting<_PACKET_REQUEST_TITLE_REWARD>())
        return;
    // Raised before sending, so that a second click is turned away even if it comes before the
    // reply.
    sendRequest = true;
    const auto store = [](const _PACKET_RESPONSE_TITLE_REWARD& reply) {
        if (const Shared<Struct::_TITLE_DATA> title = FindTitle(reply.nTitleID)) {
            title->nRewards = reply.nRewards;
            title->nLevel = reply.nLevel;
        }
    };
    // Lowers the flag on failure as well, so that the claim can be tried again, and does so before
    // `response`, which may then send the next one.
    const auto answered = [response](bool succeeded) {
        sendRequest = false;
        if (succeeded)
            response();
    };
    Network::Packets().Send_TitleReward(StoreReply(store, answered), titleID, level);
}

// An unknown id leaves the row null; the texts stay as they were, and both the redraw without
// arguments and the claim then do nothing.
void GoldCardTitleNode::SetTable(uint32_t nTitleID) {
    tblTitle = TableManager::instance().mTableTitle.Find(nTitleID);
    if (!tblTitle)
        return;
    Object()->SetName(Format("{0}", nTitleID));
    txtName->SetText(tblTitle->TitleName());
    txtCondition->SetText(tblTitle->TitleComment());
}

void GoldCardTitleNode::UpdateData() {
    if (tblTitle)
        UpdateData(FindTitle(tblTitle->dwID));
}

void GoldCardTitleNode::UpdateData(const Shared<Struct::_TITLE_DATA>& titleData) {
    // Not yet active shows the first state; after that the reward's state picks one, and a state that has none
    // shows nothing.
    const int32_t shown =
        !titleData || titleData->nState < TITLESTATE_ACTIVE ? 0 : titleData->nRewards.At(0, eTITLEQUESTSTATE(-1));
    // The state's number serves directly as a position in goState, so the objects there must
    // follow the order of the enum. A shown value of -1 equals no position and turns them all off.
    for (size_t i = 0; i < goState.size(); ++i)
        if (goState[i])
            goState[i]->SetActive(static_cast<int32_t>(i) == shown);
}

void GoldCardTitleNode::OnClckReward() {
    if (!tblTitle)
        return;
    // The level sent comes from the table row, not from the player's record. The node is redrawn
    // before onRewardGet, so listeners find it up to date.
    Send_TitleReward(tblTitle->dwID, tblTitle->dwLevel, [self = Ref(this)] {
        if (!self)
            return;
        self->UpdateData();
        self->onRewardGet();
    });
}

// The window

void UIGoldCardExpansion::OnCreate() {
    // The flag is static and outlives a window, so a new one starts by clearing it.
    GoldCardTitleNode::sendRequest = false;
    baseTitleNodeThin->Object()->SetActive(false);
}

void UIGoldCardExpansion::OnOpen() {
    // Must come before any listing: OnOpen(titleID) finds its titles in the map that this fills.
    InitCondition();
    Object()->SetActive(true);
    Object()->SetAsLastSibling();
    // The group on show is listed afresh; with none, the first.
    const auto shown = std::ranges::find_if(tabs, [](const Ref<Toggle>& tab) { return tab->IsOn(); });
    if (shown == tabs.end()) {
        if (!tabs.empty())
            tabs.front()->SetIsOn(true);
    } else {
        // Limits the tab's position to the groups there are: a fourth tab, position 3, would list
        // the last group, 53001.
        OnOpen(kGroups.at(std::min(static_cast<size_t>(shown - tabs.begin()), kGroups.size() - 1)));
    }
    StartTask(Activate());
}

Task UIGoldCardExpansion::Activate() {
    co_await NextFrame();
    UpdateState();
}

// A title counts only if its id is 50001 or above, its state is still TITLESTATE_REGIST and its
// table row is of type 2; one without a row is left out.
std::vector<uint32_t> UIGoldCardExpansion::FulfilledTitles() {
    std::vector<uint32_t> titles;
    for (const Shared<Struct::_TITLE_DATA>& title : Player().TitleData) {
        if (!title || title->nTitleID < kFirstGoldCardTitle || title->nState != TITLESTATE_REGIST)
            continue;
        const Shared<_TABLE_TITLE> row = TableManager::instance().mTableTitle.Find(title->nTitleID);
        if (row && row->dwTitleType == kGoldCardTitleType)
            titles.push_back(title->nTitleID);
    }
    return titles;
}

void UIGoldCardExpansion::UpdateState() {
    const std::vector<uint32_t> titles = FulfilledTitles();
    if (titles.empty())
        return;
    // Holds its own copy of the ids, so records that change during the run don't shift the
    // positions. A title of a group not on show has no node and changes in the record alone.
    // `done` stands outside the check of `self`, so the run goes on without the window.
    const auto step = [self = Ref(this), titles](int32_t i, Callback<bool> done) {
        const uint32_t titleID = titles.at(static_cast<size_t>(i));
        GoldCardTitleNode::Send_TitleAcitve(titleID, [self, titleID, done] {
            if (self)
                if (const auto node = self->dicGoldCardTitleNode.find(titleID);
                    node != self->dicGoldCardTitleNode.end() && node->second)
                    node->second->UpdateData();
            done(true);
        });
    };
    CoroutineAgent::StartCoroutine(Network::PacketManager::Repeater(
        static_cast<int32_t>(titles.size()), step, [] { return 0.f; },
        [] { BadgeManager::InstanceCheckMethodName(kBadgeKey); }));
}

void UIGoldCardExpansion::OnOpen(uint32_t titleID) {
    baseTitleNodeThin->Object()->SetActive(false);
    scrollRect->SetVerticalNormalizedPosition(1);
    snapIndex = -1;
    // Cleared before the nodes are filled again; an old entry could otherwise point at a node that
    // now shows another title.
    dicGoldCardTitleNode.clear();
    // Titles without a player's record are left out, so snapIndex counts the listed nodes, not
    // places in the group. If the third node listed is the first with a reward, snapIndex is 2.
    std::vector<std::pair<uint32_t, Shared<Struct::_TITLE_DATA>>> shown;
    if (const auto group = dicTitleCondition.find(titleID); group != dicTitleCondition.end())
        for (const TitleCondition& title : group->second)
            if (const Shared<Struct::_TITLE_DATA> record = FindTitle(title.nTitleID))
                shown.emplace_back(title.nTitleID, record);
    int32_t index = 0;
    nodes.Fill(baseTitleNodeThin, shown, [&](GoldCardTitleNode& node, const auto& title) {
        node.SetTable(title.first);
        node.UpdateData(title.second);
        dicGoldCardTitleNode[title.first] = Ref(&node);
        if (snapIndex == -1 && IsReward(title.second))
            snapIndex = index;
        ++index;
    });
}

void UIGoldCardExpansion::OnLateUpdate() {
    if (snapIndex == -1)
        return;
    // The template's height stands for that of each row, which holds because the nodes are its
    // clones.
    const Ref<LinearLayout> linear = scrollRect->Content()->GetComponent<LinearLayout>();
    GameUtils::SnapVertical(scrollRect, baseTitleNodeThin->Object()->GetComponent<UIRect>()->Height(),
                            linear ? linear->Gap() : 0, snapIndex);
    // Scrolls once per listing; left set, it would pull the list back each frame and the player
    // couldn't scroll.
    snapIndex = -1;
}

// Toggles report being switched off too; ignoring that keeps a change of tab from listing the
// group being left.
void UIGoldCardExpansion::OnTab0(bool bToggle) {
    if (bToggle)
        OnOpen(kGroups[0]);
}

void UIGoldCardExpansion::OnTab1(bool bToggle) {
    if (bToggle)
        OnOpen(kGroups[1]);
}

void UIGoldCardExpansion::OnTab2(bool bToggle) {
    if (bToggle)
        OnOpen(kGroups[2]);
}

void UIGoldCardExpansion::OnClose() {
    GoldCardTitleNode::sendRequest = false;
    Object()->SetActive(false);
}
