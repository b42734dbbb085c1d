/*
 * Lets the player spend coins on numbered slots, each hiding a prize that the server reveals, in
 * two steps of equal size. A click on a slot sends its index; OnDrawn stores the returned draw
 * list in the shared event record, then calls back to the board to update the prize count and,
 * when a step is used up, to open the next. The board derives the slot and page counts from the
 * table before it builds anything, and pages by switching slots on and off.
 */
#include "quests/events/UIRaffleBoard.h"

#include "battle/hud/InterInGame.h"
#include "core/GameUtils.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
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
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "ui/UIPlayerInfo.h"
#include "ui/badges/BadgeManager.h"
#include "ui/panels/UGUIManager.h"
#include "ui/popups/MessageBox.h"

DEFINE_TYPE(UIRaffleItem);
DEFINE_TYPE(UIRaffleReward);
DEFINE_TYPE(UIRaffleBoard);

using namespace Zelqor::Enum;
using namespace Zelqor::Packet;
using Zelqor::Struct::_EventGacha;

namespace {

// The step number is also the dwGroup of the prize rows that belong to it, so the two must stay in
// line with the table.
constexpr int32_t kFirstStep = 1;
constexpr int32_t kSecondStep = 2;
/// One draw.
constexpr int64_t kPrice = 100;

int64_t Coins() {
    return GameData::Inst()->UserData()->llPoint.At(EVENT_COIN_2_GACHA);
}

std::vector<Shared<_EventGacha>> RaffleEvents() {
    return InterEvent::EventsOfType(InterEvent::kRaffle);
}

Ref<SceneObject> ContentOf(const Ref<ScrollView>& scroll) {
    return scroll->Content() ? scroll->Content()->Object() : scroll->Object();
}

} // namespace

bool UIRaffleBoard::Complete() {
    const auto events = RaffleEvents();
    if (events.empty())
        return false;
    const auto& drawn = events.front()->EventGacha;
    return !drawn.empty() && drawn.Count() == TableManager::instance().mTableEventItem.Values().Count();
}

// A slot

void UIRaffleItem::SetTable(int32_t nindex, Callback<> callback, Callback<int32_t> rewardCallback) {
    _callback = std::move(callback);
    _rewardCallback = std::move(rewardCallback);
    _nIndex = nindex;
    _itemslot->onClickSlot = [self = Ref(this)](Ref<ItemSlot> slot) {
        if (self)
            self->OnClickItem(slot);
    };
    _complete->SetActive(false);
    for (const auto& event : RaffleEvents()) {
        _sendIndex = event->nEventID;
        // An entry counts as drawn only when it names a prize; one with nEventItemID 0 leaves the
        // slot open.
        const bool drawn = std::ranges::any_of(event->EventGacha, [nindex](const auto& entry) {
            return entry && entry->nID == nindex && entry->nEventItemID > 0;
        });
        if (drawn) {
            _nComplete = 1;
            UpdateData();
        }
    }
}

// Goes one way only: a drawn slot is covered for good and nothing here reopens it.
void UIRaffleItem::UpdateData() {
    _complete->SetActive(true);
    _itemslot->Object()->SetActive(false);
}

void UIRaffleItem::OnClickItem(Ref<ItemSlot> /*itemSlot*/) {
    // One draw in flight: each reply settles every draw still waiting.
    if (_nComplete == 1 || Network::Packets().IsAwaiting<_PACKET_REQUEST_EVENT_GACHA>())
        return;
    // A local check before anything is sent: 99 coins bring up the message, 100 are enough for one
    // draw.
    if (Coins() < kPrice) {
        MessageBox::Set(TableHelper::GetLocalization("UI_Event_String03"));
        return;
    }
    Network::Packets().Send_ReqEventGacha(
        [self = Ref(this),
         connection = Network::Packets().ConnectionNumber()](const _PACKET_RESPONSE_EVENT_GACHA& reply) {
            // Tested apart from the return code, so a reply from an earlier connection doesn't
            // raise the error sign either.
            if (connection != Network::Packets().ConnectionNumber())
                return reply.nReturnCode;
            if (reply.nReturnCode <= 0) {
                UIPlayerInfo::ErrorSign(1);
                return reply.nReturnCode;
            }
            Zelqor::Extensions_Packet::UpdatePoint(GameData::Inst()->UserData(), reply.llPoint);
            InterInGame::RefreshPoints();
            // If the slot is gone, the draw list still has to reach the event, or the next board
            // would show the slot as undrawn.
            if (self) {
                self->OnDrawn(reply);
            } else {
                for (const auto& event : RaffleEvents())
                    if (event->nEventID == reply.nEventID)
                        event->EventGacha = reply.EventGachaRewardData;
                BadgeManager::InstanceCheck("InterEvent.BadgeCheckEventBoard2");
            }
            return reply.nReturnCode;
        },
        _sendIndex, _nIndex);
}

void UIRaffleItem::OnDrawn(const _PACKET_RESPONSE_EVENT_GACHA& reply) {
    for (const auto& event : RaffleEvents()) {
        if (event->nEventID != reply.nEventID)
            continue;
        // Replaced before the callbacks run, because the prize rows recount their draws from this
        // list.
        event->EventGacha = reply.EventGachaRewardData;
        const int32_t drawn = event->EventGacha.Count();
        // True each time a whole step has been drawn. With 60 slots a step, 59 draws do nothing,
        // 60 open the second step and 120 call back once more, when the board only shows a
        // message.
        if (drawn > 0 && UIRaffleBoard::_MaxItem > 0 && drawn % UIRaffleBoard::_MaxItem == 0 && _callback)
            _callback();
        for (const auto& entry : event->EventGacha)
            if (entry && entry->nID == _nIndex) {
                // After a step change the prize list has already been rebuilt for the new step, so
                // the board doesn't find the old prize and only renews the coin text.
                if (_rewardCallback)
                    _rewardCallback(entry->nEventItemID);
                break;
            }
        break;
    }
    EventRewards::ShowPrize(reply.nRewardItemID, reply.nRewardItemCount, reply.nRewardPointID, reply.nRewardPointCount);
    // Set last, once the callbacks are done; from here OnClickItem ignores this slot.
    _nComplete = 1;
    UpdateData();
    BadgeManager::InstanceCheck("InterEvent.BadgeCheckEventBoard2");
}

// A prize

void UIRaffleReward::SetTable(const Shared<_TABLE_EVENT_ITEM>& row) {
    _tblIndex = static_cast<int32_t>(row->dwID);
    itemtbl = TableManager::instance().mTableItem.Find(static_cast<uint32_t>(row->dwRewardItem));
    _itemslot->Object()->SetActive(true);
    const std::string name = TableHelper::GetItemName(row->dwRewardItem);
    _itemslot->Object()->SetName(name);
    _itemslot->SetTableCount(row->dwRewardItem, row->dwItemCount);
    _name->SetText(Format("{0} x {1}", name, row->dwItemCount));
    // The limit has to be set before UpdateData works out what is left.
    _nLimitCount = row->dwLimitCount;
    UpdateData();
}

void UIRaffleReward::UpdateData() {
    // Recounted from zero on each call, so repeated calls don't add up. With a limit of 5 and two
    // draws of this prize the text ends in 3/5.
    _nCount = 0;
    for (const auto& event : RaffleEvents())
        for (const auto& entry : event->EventGacha)
            if (entry && entry->nEventItemID == _tblIndex)
                ++_nCount;
    _count->SetText(
        Format("{0}{1}/{2}", TableHelper::GetLocalization("UI_Event_String23"), _nLimitCount - _nCount, _nLimitCount));
    // The mark is only ever switched on; the second step gets fresh rows instead of reusing these.
    if (_nCount >= _nLimitCount)
        _goClear->SetActive(true);
}

// The board

void UIRaffleBoard::FirstShowing() {
    shown = true;
    _baseItem->Object()->SetActive(false);
    _baseReward->Object()->SetActive(false);
    nRaffleStep = kFirstStep;
    // Must come before the step is chosen, which compares the number of draws with _MaxItem.
    CalcMaxPage();
    for (const auto& event : RaffleEvents())
        if (!event->EventGacha.empty())
            nRaffleStep = event->EventGacha.Count() < _MaxItem ? kFirstStep : kSecondStep;
    WritePage();
    ChangePage();
}

void UIRaffleBoard::CalcMaxPage() {
    int32_t sum = 0;
    // Each prize takes as many slots as its limit, so the first group's limits add up to the
    // step's slot count: limits 1, 9 and 50 make 60. The second step uses the same count.
    for (const Shared<_TABLE_EVENT_ITEM>& row : TableManager::instance().mTableEventItem.Values())
        if (row->dwGroup == kFirstStep)
            sum += row->dwLimitCount;
    _MaxItem = sum;
    // Whole pages only: the total has to be a multiple of kPerPage for every slot to have a page.
    _MaxPage = std::max(_MaxItem, 0) / kPerPage;
}

void UIRaffleBoard::Open() {
    if (!shown)
        FirstShowing();
    Object()->SetActive(true);
    // Fills _dicReward, which UpdateData below walks; the event lookup likewise has to precede
    // SetTitle, which uses _sendIndex.
    SetTable();
    if (const auto events = RaffleEvents(); !events.empty()) {
        _sendIndex = events.front()->nEventID;
        const int32_t icon = TableHelper::ItemIconID(InterEvent::tblEventIcon(_sendIndex));
        GameData::SetIcon(_imgCoin, icon);
        if (_imgCoin2)
            GameData::SetIcon(_imgCoin2, icon);
    }
    _coin = Coins();
    _textCoin->SetText(GameUtils::GetDigitNumber(_coin));
    UpdateData();
    SetTitle();
}

void UIRaffleBoard::OnClose() {
    Object()->SetActive(false);
}

void UIRaffleBoard::SetTable() {
    // The steps take adjoining ranges: with 60 slots, step one covers 0 to 59 and step two 60 to
    // 119.
    const int32_t first = _MaxItem * (nRaffleStep - 1);
    const Ref<SceneObject> grid = ContentOf(scrollRectItem);
    for (int32_t index = first; index < first + _MaxItem; ++index) {
        // Slots built by an earlier call are kept, so reopening the board adds none twice.
        if (_dicItem.contains(index))
            continue;
        const Ref<UIRaffleItem> slot = Instantiate(_baseItem, grid);
        slot->Object()->SetActive(OnPage(index));
        slot->SetTable(index, Bind(this, &UIRaffleBoard::ChangeRaffleStep),
                       Bind(this, &UIRaffleBoard::RewardItemCallback));
        slot->Object()->SetName(FormatValue(index));
        _dicItem[index] = slot;
    }
    // The prize list is built once for each step; ChangeRaffleStep clears the flag to have it
    // built again.
    if (bSetTable)
        return;
    bSetTable = true;
    _dicReward.clear();
    const Ref<SceneObject> list = ContentOf(scrollRectReward);
    GameUtils::DestroyActiveChild(list);
    for (const Shared<_TABLE_EVENT_ITEM>& row : TableManager::instance().mTableEventItem.Values()) {
        if (row->dwGroup != nRaffleStep)
            continue;
        const Ref<UIRaffleReward> prize = Instantiate(_baseReward, list);
        prize->Object()->SetActive(true);
        prize->SetTable(row);
        prize->Object()->SetName(FormatValue(row->dwID));
        _dicReward[static_cast<int32_t>(row->dwID)] = prize;
    }
}

bool UIRaffleBoard::OnPage(int32_t index) const {
    // Pages count from 1, and the second step's follow those of the first. If kPerPage were 20 and
    // _MaxPage 3, page 2 of step two would give (2 + 3) * 20 = 100 and so show slots 80 to 99.
    const int32_t bound = (curPage + _MaxPage * (nRaffleStep - 1)) * kPerPage;
    return bound - kPerPage <= index && index < bound;
}

void UIRaffleBoard::ChangePage() {
    for (const auto& [index, slot] : _dicItem)
        if (slot)
            slot->Object()->SetActive(OnPage(index));
}

void UIRaffleBoard::WritePage() {
    _textPage->SetText(Format("{0}/{1}", curPage, _MaxPage));
}

void UIRaffleBoard::OnClickPre() {
    if (curPage < 2)
        return;
    --curPage;
    WritePage();
    ChangePage();
}

void UIRaffleBoard::OnClickNext() {
    if (curPage >= _MaxPage)
        return;
    ++curPage;
    WritePage();
    ChangePage();
}

void UIRaffleBoard::ChangeRaffleStep() {
    // The slots call this whenever a full step has been drawn, so the end of the second step
    // arrives here too; there is no third one to open.
    if (nRaffleStep != kFirstStep) {
        MessageBox::Set(TableHelper::GetLocalization("UI_Event_String25"));
        return;
    }
    // Hidden, not destroyed: the slot whose draw led here is still running OnDrawn and needs its
    // object afterwards.
    for (const auto& [index, slot] : _dicItem)
        if (slot)
            slot->Object()->SetActive(false);
    // The flag, the step and the page all have to be set before SetTable, which uses them to
    // choose the prize rows, the slot range and which new slots are visible.
    bSetTable = false;
    nRaffleStep = kSecondStep;
    curPage = 1;
    SetTable();
    WritePage();
    ChangePage();
    MessageBox::Set(TableHelper::GetLocalization("UI_Event_String24"));
}

void UIRaffleBoard::RewardItemCallback(int32_t index) {
    // Writes the new balance at once but leaves _coin alone, so OnUpdate still notices the change
    // and refreshes badge and prizes.
    _textCoin->SetText(GameUtils::GetDigitNumber(Coins()));
    if (const auto found = _dicReward.find(index); found != _dicReward.end() && found->second)
        found->second->UpdateData();
}

void UIRaffleBoard::UpdateData() {
    BadgeManager::InstanceCheck("InterEvent.BadgeCheckEventBoard2");
    for (const auto& [id, prize] : _dicReward)
        if (prize)
            prize->UpdateData();
}

void UIRaffleBoard::SetTitle() {
    if (const auto row = TableManager::instance().mTableEventSchedule.Find(static_cast<uint32_t>(_sendIndex)))
        _textTitle->SetText(TableHelper::GetLocalization(row->szTitle));
}

void UIRaffleBoard::OnUpdate() {
    if (const InterEvent::InGameEvent* event = InterEvent::Find(InterEvent::kRaffle)) {
        // The first count-down ends by hiding its own label and showing the second, so this part
        // runs only until remainTime reaches zero.
        if (_textTime->Object()->ActiveSelf()) {
            const TimeSpan remain = event->remainTime();
            _textTime->SetText(TableHelper::GetStringTimeSpan(remain, false, true));
            if (remain <= TimeSpan()) {
                textTimeObj->SetActive(false);
                _textTime->Object()->SetActive(false);
                textObj->SetActive(false);
                textEndObj->SetActive(true);
                _textRemainChangeTime->Object()->SetActive(true);
            }
        }
        if (_textRemainChangeTime->Object()->ActiveSelf()) {
            const TimeSpan remainEnd = event->remainEndTime();
            _textRemainChangeTime->SetText(TableHelper::GetLocalization("UI_Event_String20") + " " +
                                           TableHelper::GetStringTimeSpan(remainEnd, false, true));
            // When the second count-down is over too, the whole event window is closed, not just
            // this board, and the coin check is skipped for this update.
            if (remainEnd <= TimeSpan()) {
                if (const auto window = UGUIManager::GetUI<InterEvent>())
                    window->OnClose();
                return;
            }
        }
    }
    // Picks up balance changes from draws and from elsewhere alike, and redraws the prizes only
    // when there is one.
    if (Coins() != _coin) {
        _coin = Coins();
        _textCoin->SetText(GameUtils::GetDigitNumber(_coin));
        UpdateData();
    }
}
