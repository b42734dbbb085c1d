/*
 * Runs a ring board where a locally chosen die face moves a marker and the landing cell's row ID
 * goes to the server. A throw passes from OnClickPlay through two timers, MoveDice and
 * sendDiceReward, to the reply in OnThrown, which in auto mode starts the next throw. The
 * _EventGacha records from InterEvent hold the saved cell, laps and claims; replies are written
 * there first and the widgets redraw from them. Open has to fill the cells from the tables before
 * it can place the marker.
 */
#include "quests/events/UIDiceBoard.h"

#include "battle/hud/InterInGame.h"
#include "core/GameUtils.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/world/particles/ParticleSystem.h"
#include "flow/state/GameData.h"
#include "inventory/slots/ItemSlot.h"
#include "net/PacketManager.h"
#include "protocol/Extensions_Packet.h"
#include "protocol/enums/StatEnums.h"
#include "protocol/packets/RewardItem.h"
#include "protocol/packets/contents/EventPackets.h"
#include "protocol/state/contents/EventData.h"
#include "protocol/state/player/UserData.h"
#include "quests/events/EventRewards.h"
#include "quests/events/InterEvent.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "ui/Controls.h"
#include "ui/badges/BadgeManager.h"
#include "ui/panels/UGUIManager.h"

DEFINE_TYPE(UIDiceItem);
DEFINE_TYPE(UIDiceReward);
DEFINE_TYPE(UIDiceBoard);

using namespace Zelqor::Enum;
using namespace Zelqor::Packet;
using Zelqor::Struct::_EventGacha;

namespace {

// Values of dwGroup in the event item table: group 3 rows fill the ring's cells, group 4 rows
// become the lap rewards.
constexpr int32_t kCellGroup = 3;
constexpr int32_t kLapGroup = 4;
constexpr float kMoveSeconds = 1.5F;
constexpr float kSendSeconds = 0.5F;

// The dice held are a point balance in the user data, so they change when a reply's llPoint is
// applied.
int64_t Dice() {
    return GameData::Inst()->UserData()->llPoint.At(EVENT_COIN_3_DICE);
}

std::vector<Shared<_EventGacha>> DiceEvents() {
    return InterEvent::EventsOfType(InterEvent::kDice);
}

// Gives null when no dice event has this ID, so callers test the result before they write to it.
Shared<_EventGacha> EventOf(int32_t eventID) {
    for (const auto& event : DiceEvents())
        if (event->nEventID == eventID)
            return event;
    return nullptr;
}

bool Claimed(const _EventGacha& event, int32_t rewardID) {
    return std::ranges::any_of(event.EventReward, [rewardID](const auto& reward) {
        return reward && reward->nEventRewardID == rewardID && reward->nComplete == 1;
    });
}

// Adding kCells before the second remainder keeps the result within 0 to 15 even for a negative
// total: 18 gives 2, and -1 gives -1 + 16 = 15.
int32_t Position(int32_t total) {
    return ((total % UIDiceBoard::kCells) + UIDiceBoard::kCells) % UIDiceBoard::kCells;
}

} // namespace

// A cell

void UIDiceItem::SetTable(const Shared<_TABLE_EVENT_ITEM>& row) {
    // Stored before the item lookup, so a cell whose item is not found still has a row that
    // sendDiceReward can name to the server.
    tblEventItem = row;
    itemtbl = TableManager::instance().mTableItem.Find(static_cast<uint32_t>(row->dwRewardItem));
    if (!itemtbl)
        return;
    GameData::SetIcon(_imgitem, itemtbl->dwIconIndex);
    _count->SetText(FormatValue(row->dwItemCount));
}

void UIDiceItem::SelectOn(bool active) {
    _SlotOn->SetActive(active);
    _Frame->SetActive(active);
    if (active && fxOn)
        fxOn->Play();
}

// A lap reward

void UIDiceReward::SetTable(const Shared<_TABLE_EVENT_ITEM>& row) {
    // _tblIndex and _nCondition both have to be set before UpdateData, which uses them to look up
    // the claim and compare the laps.
    _tblIndex = static_cast<int32_t>(row->dwID);
    itemtbl = TableManager::instance().mTableItem.Find(static_cast<uint32_t>(row->dwRewardItem));
    _itemslot->Object()->SetActive(true);
    if (itemtbl)
        _itemslot->Object()->SetName(TableHelper::GetItemName(row->dwRewardItem));
    _itemslot->SetTableCount(row->dwRewardItem, row->dwItemCount);
    _name->SetText(Localize("UI_Event_String27", row->dwCondition));
    _nCondition = row->dwCondition;
    UpdateData();
}

void UIDiceReward::UpdateData() {
    // Without a dice event the state stays 0 and the count text keeps its old value. With several,
    // the last one decides the state, the text and the _eventID that a claim sends.
    int32_t state = 0;
    for (const auto& event : DiceEvents()) {
        _eventID = event->nEventID;
        // For a reward that needs 5 laps, 3 laps give state 0 and "(3/5)"; 7 laps give "(5/5)" and
        // state 1, or 2 once the claim is recorded.
        state = event->nDiceLap < _nCondition ? 0 : Claimed(*event, _tblIndex) ? 2 : 1;
        _count->SetText(Format("({0}/{1})", std::min(event->nDiceLap, _nCondition), _nCondition));
    }
    setButton(state);
}

void UIDiceReward::setButton(int32_t n) {
    _btnGoIng->SetActive(n == 0);
    _btnGoReward->SetActive(n == 1);
    _btnGoComplete->SetActive(n == 2);
}

void UIDiceReward::OnReceive() {
    Log::Info("OnReceive");
    // A second claim sent meanwhile would be settled by the first one's reply.
    if (Network::Packets().IsAwaiting<_PACKET_REQUEST_EVENT_DICE_CONDITION_REWARD>())
        return;
    // The connection number is kept with the request, so a reply that arrives after a reconnect
    // can't overwrite newer points or claims. The row is tested before use because Open rebuilds
    // the list and may have removed it meanwhile.
    Network::Packets().Send_ReqDiceConditionReward(
        [self = Ref(this), connection = Network::Packets().ConnectionNumber()](
            const _PACKET_RESPONSE_EVENT_DICE_CONDITION_REWARD& reply) {
            // A refused claim changes nothing.
            if (connection != Network::Packets().ConnectionNumber() || reply.nReturnCode <= 0)
                return reply.nReturnCode;
            Zelqor::Extensions_Packet::UpdatePoint(GameData::Inst()->UserData(), reply.llPoint);
            InterInGame::RefreshPoints();
            EventRewards::ShowPrize(reply.nRewardItemID, reply.nRewardItemCount, reply.nRewardPointID,
                                    reply.nRewardPointCount);
            // The claim list has to be replaced before UpdateData below, which reads it through
            // Claimed; otherwise the row would still show as claimable.
            if (const auto event = EventOf(reply.nEventID))
                event->EventReward = reply.EventReward;
            if (self)
                self->UpdateData();
            BadgeManager::InstanceCheck("InterEvent.BadgeCheckEventBoard3");
            // Puts the row where SortRewardItem would place it on the next Open, without sorting
            // the whole list again.
            if (self)
                self->Object()->SetAsLastSibling();
            return reply.nReturnCode;
        },
        _eventID, _tblIndex);
}

// The board

void UIDiceBoard::Open() {
    _onPlay = false;
    _imgDiceInit->SetColor(Color{1, 1, 1, 1});
    for (const Ref<SceneObject>& face : objDice)
        face->SetActive(false);
    Object()->SetActive(true);
    // Comes before the search below, which compares the rows that SetTable puts into the cells.
    SetTable();
    _coin = Dice();
    _textCoin->SetText(GameUtils::GetDigitNumber(_coin));
    if (const auto events = DiceEvents(); !events.empty()) {
        const auto& event = events.front();
        GameData::SetIcon(_imgCoin, TableHelper::ItemIconID(InterEvent::tblEventIcon(event->nEventID)));
        _lap = event->nDiceLap;
        _sendIndex = event->nEventID;
        // nDiceIndex is a table row ID, not a place on the ring, so the cell holding that row is
        // looked up and its list index becomes the running total. If no cell matches, the marker
        // starts on the first one.
        _tDiceNum = 0;
        for (size_t i = 0; i < _diceItems.size(); ++i) {
            const auto& row = _diceItems[i]->tblEventItem;
            if (row && static_cast<int32_t>(row->dwID) == event->nDiceIndex) {
                _tDiceNum = static_cast<int32_t>(i);
                break;
            }
        }
    }
    // SetTitle needs the _sendIndex and InitDice the _tDiceNum chosen above, so both follow the
    // event lookup.
    SetTitle();
    InitDice();
    UpdateText();
    UpdateData();
    _sendDice = false;
}

void UIDiceBoard::SetTitle() {
    if (const auto row = TableManager::instance().mTableEventSchedule.Find(static_cast<uint32_t>(_sendIndex)))
        _textTitle->SetText(TableHelper::GetLocalization(row->szTitle));
}

// Rebuilds the lap rewards on each call, while the cells are fixed objects that only get new rows.
// The map is emptied along with the list so that UpdateData doesn't work on the old rows.
void UIDiceBoard::SetTable() {
    _baseReward->Object()->SetActive(false);
    _dicReward.clear();
    const Ref<SceneObject> list =
        scrollRectReward->Content() ? scrollRectReward->Content()->Object() : scrollRectReward->Object();
    GameUtils::DestroyActiveChild(list);
    const auto rows = TableManager::instance().mTableEventItem.Values();
    for (const Shared<_TABLE_EVENT_ITEM>& row : rows) {
        if (row->dwGroup != kLapGroup)
            continue;
        const Ref<UIDiceReward> reward = Instantiate(_baseReward, list);
        reward->Object()->SetActive(true);
        reward->SetTable(row);
        reward->Object()->SetName(FormatValue(row->dwID));
        _dicReward[static_cast<int32_t>(row->dwID)] = reward;
    }
    for (const Shared<_TABLE_EVENT_ITEM>& row : rows) {
        // The last two digits of the ID are the cell number, counted from 1: an ID ending in 05
        // goes to _diceItems[4]. Numbers outside 1 to 16, or beyond the cells present, are
        // skipped.
        const int32_t number = static_cast<int32_t>(row->dwID % 100);
        if (row->dwGroup == kCellGroup && number >= 1 && number <= kCells &&
            static_cast<size_t>(number) <= _diceItems.size())
            _diceItems[number - 1]->SetTable(row);
    }
    SortRewardItem();
}

void UIDiceBoard::SortRewardItem() {
    const Ref<SceneObject> list =
        scrollRectReward->Content() ? scrollRectReward->Content()->Object() : scrollRectReward->Object();
    for (const auto& event : DiceEvents()) {
        // Claimed rows are collected first and moved afterwards, since moving one while walking
        // the children would change the order being walked. They keep their order among
        // themselves.
        std::vector<Ref<SceneObject>> claimed;
        for (const Ref<SceneObject>& child : list->Children())
            if (const auto row = child->GetComponent<UIDiceReward>();
                row && child->ActiveSelf() && Claimed(*event, row->_tblIndex))
                claimed.push_back(child);
        for (const Ref<SceneObject>& child : claimed)
            child->SetAsLastSibling();
    }
}

void UIDiceBoard::InitDice() {
    if (!_diceItems.empty()) {
        // The old cell is switched off before the new one is switched on, so when both are the
        // same, as on a reopened board, it ends up lit. Going from total 14 to 19 turns off cell
        // 14 and lights cell 3.
        const size_t before = static_cast<size_t>(Position(_preDiceNum));
        const size_t after = static_cast<size_t>(Position(_tDiceNum));
        if (before < _diceItems.size())
            _diceItems[before]->SelectOn(false);
        if (after < _diceItems.size())
            _diceItems[after]->SelectOn(true);
    }
    _onPlay = false;
    _moveDice = false;
    // From here the old and new totals agree until the next throw adds to _tDiceNum.
    _preDiceNum = _tDiceNum;
}

void UIDiceBoard::UpdateText() {
    // With no such event both objects are hidden.
    const InterEvent::InGameEvent* event = InterEvent::Find(InterEvent::kDice);
    textEndObj->SetActive(event && event->remainTime() <= TimeSpan());
    textObj->SetActive(event && event->isExitEvent());
}

void UIDiceBoard::UpdateData() {
    for (const auto& [id, row] : _dicReward)
        if (row)
            row->UpdateData();
}

void UIDiceBoard::OnClickPlay() {
    // One throw in flight: a second one's reply would be taken for the first.
    if (_onPlay || _sendDice || Network::Packets().IsAwaiting<_PACKET_REQUEST_EVENT_DICE_REWARD>())
        return;
    _onPlay = true;
    _popupAutoCancel = false;
    // OpenPopup resets the counters only when the popup is closed, so the first throw of a run
    // starts it and later ones pass through. With 3 dice, throws go out at counts 0, 1 and 2; the
    // call after the third reply finds 3 >= 3, closes the popup and shows the rewards.
    if (bContinue) {
        OpenPopup();
        if (_useDiceCount >= _curDiceCount) {
            OnClickAutoCancel();
            OpenReward();
            return;
        }
    }
    if (fxIconHit)
        fxIconHit->playOnEnable = true;
    if (aniDice)
        aniDice->Play();
    for (const Ref<SceneObject>& face : objDice)
        face->SetActive(false);
    const int32_t face = Random::Range(0, kFaces);
    if (static_cast<size_t>(face) < objDice.size())
        objDice[face]->SetActive(true);
    // Tells OnClose that the MoveDice timer is still pending and has to be settled by hand.
    _moveDice = true;
    _sendDice = true;
    // The total moves on at once while _preDiceNum keeps the old place, which InitDice needs to
    // clear the old highlight. Face 4 adds 5 steps.
    _tDiceNum += face + 1;
    // The timer finds its method by this string, so a rename has to change it here, in
    // CancelInvoke and in the REFLECT operations.
    Invoke("MoveDice", kMoveSeconds);
}

void UIDiceBoard::MoveDice() {
    // Also clears _onPlay; until the request is sent, _sendDice is what still blocks another
    // throw.
    InitDice();
    Invoke("sendDiceReward", kSendSeconds);
}

void UIDiceBoard::sendDiceReward() {
    // Cleared before the early return below, or a cell without a row would block every later
    // throw.
    _sendDice = false;
    const size_t position = static_cast<size_t>(Position(_tDiceNum));
    const Shared<_TABLE_EVENT_ITEM> cell = position < _diceItems.size() ? _diceItems[position]->tblEventItem : nullptr;
    if (!cell) {
        // A cell without a row has nothing to claim.
        StopAuto();
        return;
    }
    Network::Packets().Send_ReqDiceReward(
        [self = Ref(this),
         connection = Network::Packets().ConnectionNumber()](const _PACKET_RESPONSE_EVENT_DICE_REWARD& reply) {
            // A refused throw only hands its code on, to be shown.
            if (connection != Network::Packets().ConnectionNumber() || reply.nReturnCode <= 0)
                return reply.nReturnCode;
            Zelqor::Extensions_Packet::UpdatePoint(GameData::Inst()->UserData(), reply.llPoint);
            InterInGame::RefreshPoints();
            if (self)
                self->OnThrown(reply);
            else if (const auto event = EventOf(reply.nEventID)) {
                event->nDiceIndex = reply.nDiceIndex;
                event->nDiceLap = reply.nDiceLap;
            }
            return reply.nReturnCode;
        },
        _sendIndex, static_cast<int32_t>(cell->dwID));
}

void UIDiceBoard::OnThrown(const _PACKET_RESPONSE_EVENT_DICE_REWARD& reply) {
    bool changed = false;
    // Compares before overwriting, as the old index is lost afterwards. The new lap count must be
    // in place before UpdateData redraws the lap rewards from it.
    if (const auto event = EventOf(reply.nEventID)) {
        changed = event->nDiceIndex != reply.nDiceIndex;
        event->nDiceIndex = reply.nDiceIndex;
        event->nDiceLap = reply.nDiceLap;
    }
    // An auto run counts the throw and gathers its prize for one display at the end; a single
    // throw shows its prize at once.
    if (bContinue) {
        ++_useDiceCount;
        if (const auto prize = EventRewards::Prize(reply.nRewardItemID, reply.nRewardItemCount, reply.nRewardPointID,
                                                   reply.nRewardPointCount))
            _rewardList.Add(prize);
    } else {
        EventRewards::ShowPrize(reply.nRewardItemID, reply.nRewardItemCount, reply.nRewardPointID,
                                reply.nRewardPointCount);
    }
    if (changed)
        UpdateData();
    // A cancel during a throw leaves bContinue set so that this last prize still joins the list
    // above. The run is then shown and ended here, before the test below could start another
    // throw.
    if (_popupAutoCancel) {
        OpenReward();
        _popupAutoCancel = false;
        bContinue = false;
        SetAutoBtn();
    }
    // The next throw starts from within the reply, which needs IsAwaiting to be false by now,
    // since OnClickPlay returns otherwise.
    if (bContinue)
        OnClickPlay();
}

void UIDiceBoard::StopAuto() {
    _onPlay = false;
    // A single throw has no run to end, so releasing _onPlay is enough.
    if (!bContinue)
        return;
    if (objAutoPopup->ActiveSelf()) {
        objAutoPopup->SetActive(false);
        if (!_rewardList.empty())
            OpenReward();
    }
    bContinue = false;
    _popupAutoCancel = false;
    SetAutoBtn();
}

void UIDiceBoard::OnClickAuto() {
    if (objAutoPopup->ActiveSelf())
        return;
    // Only switches the mode; a run starts with the next OnClickPlay. While the popup shows a run
    // in progress the mode can't be changed here.
    bContinue = !bContinue;
    SetAutoBtn();
}

void UIDiceBoard::SetAutoBtn() {
    if (objAuto.size() > 0 && objAuto[0])
        objAuto[0]->SetActive(!bContinue);
    if (objAuto.size() > 1 && objAuto[1])
        objAuto[1]->SetActive(bContinue);
}

// Doesn't clear bContinue: _popupAutoCancel asks OnThrown to finish the run once the throw under
// way has its reply.
void UIDiceBoard::OnClickAutoCancel() {
    _onPlay = false;
    _popupAutoCancel = true;
    objAutoPopup->SetActive(false);
}

void UIDiceBoard::OpenPopup() {
    if (objAutoPopup->ActiveSelf())
        return;
    _rewardList = Rewards::List(std::vector<Shared<_REWARD_ITEM>>{});
    _useDiceCount = 0;
    // The number of throws is fixed at the start, so dice gained during the run don't lengthen it.
    // The 64-bit balance is capped before it is narrowed, to keep a huge one from turning into a
    // wrong count.
    _curDiceCount = static_cast<int32_t>(std::min<int64_t>(Dice(), std::numeric_limits<int32_t>::max()));
    objAutoPopup->SetActive(true);
}

void UIDiceBoard::OpenReward() {
    EventRewards::Show(_rewardList);
    InterInGame::RefreshPoints();
}

void UIDiceBoard::OnClose() {
    if (fxIconHit)
        fxIconHit->playOnEnable = false;
    // Cancelling first makes the reply to the throw settled below end the run instead of starting
    // another.
    if (objAutoPopup->ActiveSelf())
        OnClickAutoCancel();
    // Does the work of both timers at once. The pending MoveDice has to be cancelled, or it would
    // schedule a second request for the same throw.
    if (_moveDice) {
        CancelInvoke("MoveDice");
        InitDice();
        sendDiceReward();
    }
    Object()->SetActive(false);
}

void UIDiceBoard::OnUpdate() {
    btnPlay->SetInteractable(Dice() > 0 && !objAutoPopup->ActiveSelf());
    if (const InterEvent::InGameEvent* event = InterEvent::Find(InterEvent::kDice)) {
        // Whether the label is active records the phase: the first count-down runs until
        // remainTime reaches zero, then hides itself and shows the second, so the switch happens
        // once.
        if (_textTime->Object()->ActiveSelf()) {
            const TimeSpan remain = event->remainTime();
            _textTime->SetText(TableHelper::GetStringTimeSpan(remain, false, true));
            if (remain <= TimeSpan()) {
                textTimeObj->SetActive(false);
                _textTime->Object()->SetActive(false);
                textEndObj->SetActive(true);
                _textRemainChangeTime->Object()->SetActive(true);
            }
        }
        if (_textRemainChangeTime->Object()->ActiveSelf()) {
            const TimeSpan remainEnd = event->remainEndTime();
            if (remainEnd <= TimeSpan()) {
                _textRemainChangeTime->Object()->SetActive(false);
                if (const auto window = UGUIManager::GetUI<InterEvent>())
                    window->OnClose();
                return;
            }
            _textRemainChangeTime->SetText(TableHelper::GetLocalization("UI_Event_String20") + " " +
                                           TableHelper::GetStringTimeSpan(remainEnd, false, true));
        }
    }
    // Compared on each update, so a change in the balance from any source reaches the label and
    // the badge.
    if (Dice() != _coin) {
        _coin = Dice();
        _textCoin->SetText(GameUtils::GetDigitNumber(_coin));
        BadgeManager::InstanceCheck("InterEvent.BadgeCheckEventBoard3");
    }
    // Counts the throw under way: with 10 dice the first throw reads (1/10).
    if (objAutoPopup->ActiveSelf())
        _textAutoPopup->SetText(Format("({0}/{1})", _useDiceCount + 1, _curDiceCount));
}
