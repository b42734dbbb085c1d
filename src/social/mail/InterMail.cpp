#include "social/mail/InterMail.h"

#include "core/CoroutineAgent.h"
#include "core/GameUtils.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "growth/pets/InterPet.h"
#include "inventory/InterInventory.h"
#include "inventory/slots/ItemSlot.h"
#include "net/PacketManager.h"
#include "net/web/Leaderboard.h"
#include "protocol/ErrorCode.h"
#include "protocol/packets/player/PlayerPackets.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/InterfaceRows.h"
#include "ui/UIPlayerInfo.h"
#include "ui/popups/MessageBox.h"

DEFINE_TYPE(InterMail);
DEFINE_TYPE(UIMail);
DEFINE_TYPE(MailScroller);
DEFINE_TYPE(UIMailItem);
DEFINE_TYPE(UIMailConfirm);

using Zelqor::Packet::_PACKET_RESPONSE_RECV_MAIL;
using Zelqor::Packet::_PACKET_RESPONSE_RECV_MAILS;

namespace {

constexpr std::string_view kBadgeKey = "InterMail.BadgeCheckMail";
/// The one mail that OpenMail() receives.
constexpr int32_t kFixedMailID = 144;
/// What the list is made to scroll through, and the red dot to scan; a longer mailbox is refused.
constexpr size_t kMostMails = 1000;
/// The rewards that one mail's row and its detail dialog lay out, a slot each.
constexpr size_t kMostItemsAMail = 100;

uint32_t MaxZone() {
    return static_cast<uint32_t>(GameData::Inst()->UserData()->nMaxZone);
}

Network::WebBody PlayerBody() {
    return {{"playerid", GameData::Inst()->playerID}};
}

std::vector<MailData> listMailData;
std::vector<uint32_t> limitedStage;

Ref<UIMail> OpenView() {
    const Ref<InterMail> panel = UGUIManager::GetOpened<InterMail>();
    return panel ? panel->uiMail : Ref<UIMail>();
}

/// Shows the item in a slot as a mail does: its count and record, and whether it has been received.
void ShowItem(const Ref<ItemSlot>& slot, const Shared<Zelqor::Struct::_ITEM_DATA>& item, bool received) {
    slot->SetTableCount(item->nItemID, item->nCount);
    slot->SetItemData(item);
    slot->Object()->SetActive(true);
    GameUtils::SetActive(slot->confirmed, received);
}

/// The answer to a receive: a success runs `reload`, an expired mail shows its popup and then reloads, and anything
/// else is counted.
int32_t OnReceived(int32_t code, const Callback<>& reload) {
    if (code > 0) {
        reload();
        return code;
    }
    if (code == Zelqor::ErrorCode::ERROR_MAIL_OVERTIME) {
        InterMail::ShowOvertime(reload);
        return code;
    }
    UIPlayerInfo::ErrorSign(1);
    return code;
}

void ReloadOpenList() {
    if (const Ref<UIMail> view = OpenView())
        view->SetMail();
}

/// The red dot's part of a "loadmail" answer, in the order the server sent the mails.
void AnswerBadge(const std::optional<std::vector<MailData>>& mails, const BadgeManager::DelegateAsync& action) {
    limitedStage.clear();
    if (!mails)
        return;
    UIMail::bBadge = MailRules::ScanBadge(*mails, MaxZone(), limitedStage);
    action(UIMail::bBadge, true);
}

/// Asks for the mails, for the list of `view` when it is given, and for the red dot when `action` is. One answer serves
/// both, read once.
void LoadMail(const Ref<UIMail>& view, const BadgeManager::DelegateAsync& action) {
    const bool listed = static_cast<bool>(view);
    if (listed)
        view->ClearList();
    Network::Leaderboard::instance()->Request(
        "loadmail", PlayerBody(),
        [view, listed, action](Network::WebOutcome outcome, const Network::WebReply& reply) {
            std::optional<std::vector<MailData>> mails;
            if (outcome == Network::WebOutcome::OK)
                mails = reply.Read<std::vector<MailData>>("mails");
            if (listed && outcome == Network::WebOutcome::OK)
                UIMail::TakeList(view, mails);
            if (action)
                AnswerBadge(mails, action);
        },
        {{"mails", kMostMails}, {"mails.itemData", kMostItemsAMail}});
}

} // namespace

// The class-level state

std::vector<MailData>& InterMail::Mails() {
    return listMailData;
}

std::vector<uint32_t>& InterMail::LimitedStage() {
    return limitedStage;
}

bool InterMail::IsExistReward() {
    return MailRules::AnyReceivable(listMailData, MaxZone());
}

void InterMail::ShowOvertime(Callback<> then) {
    MessageBox::Set({.title = TableHelper::GetLocalization("UI_message_1"),
                     .message = TableHelper::GetLocalization("SYS_error_message_0013"),
                     .callback = [then](bool) { then(); },
                     .state = MessageBox::BS_OK});
}

// The panel

void InterMail::OnEnable() {
    GameUtils::SetActive(uiMailConfirm, false);
}

void InterMail::OnOpen() {
    InterBase::OnOpen();
}

void InterMail::OnClose() {
    InterBase::OnClose();
    // Received items may light the bag's and the pets' red dots.
    InterInventory::BadgeAllCheck(0);
    InterPet::BadgeAllCheck(0);
}

void InterMail::SetMail() {
    uiMail->SetMail();
}

void InterMail::OpenMail() {
    Network::Packets().Send_RecvMail(
        [](const _PACKET_RESPONSE_RECV_MAIL& reply) { return OnReceived(reply.nReturnCode, &ReloadOpenList); },
        kFixedMailID);
}

void InterMail::BadgeCheckMail(const BadgeManager::Arguments&, BadgeManager::DelegateAsync action) {
    UIMail::bBadge = false;
    // An open window's list is refreshed by the same answer.
    LoadMail(OpenView(), action);
}

void InterMail::CheckBadgeChangeStage() {
    const uint32_t maxZone = MaxZone();
    for (const uint32_t stageid : limitedStage) {
        const auto post = TableManager::instance().mTablePost.Find(stageid);
        if (post && post->dwConditionDetail <= maxZone)
            BadgeManager::InstanceCheck(kBadgeKey);
    }
}

// The view

void UIMail::OnCreate() {
    mailItem = mailScroller->baseItemMail;
}

void UIMail::OnEnable() {
    btnRewardAll->SetInteractable(false);
    if (mailItem)
        GameUtils::SetActive(mailItem->SlotTemplate(), false);
}

void UIMail::SetMail() {
    LoadMail(Ref(this), {});
}

void UIMail::ClearList() {
    listMailData.clear();
    // The rows shown are of the list just emptied: they go with it, and stay gone if the answer fails.
    mailScroller->ReloadData(false, 0);
}

void UIMail::TakeList(const Ref<UIMail>& view, const std::optional<std::vector<MailData>>& mails) {
    bBadge = false;
    if (mails) {
        listMailData = *mails;
        MailRules::Sort(listMailData);
    }
    if (view)
        view->ShowList();
}

void UIMail::ShowList() {
    if (InterMail::IsExistReward())
        btnRewardAll->SetInteractable(true);
    mailScroller->ReloadData(false, 0);
    const bool empty = listMailData.empty();
    if (empty)
        mailNull->SetText(TableHelper::GetLocalization("UI_mail_String9"));
    mailNull->Object()->SetActive(empty);
}

void UIMail::OnRewardAll() {
    btnRewardAll->SetInteractable(false);
    Network::Packets().Send_RecvMails([view = Ref(this)](const _PACKET_RESPONSE_RECV_MAILS& reply) {
        const auto reload = [view] {
            if (view)
                view->SetMail();
        };
        if (reply.nReturnCode == Zelqor::ErrorCode::ERROR_MAIL_OVERTIME) {
            // The packet manager shows the code's own text beside the popup.
            InterMail::ShowOvertime(reload);
            return reply.nReturnCode;
        }
        return OnReceived(reply.nReturnCode, reload);
    });
}

// The list

void MailScroller::OnCreate() {
    GameUtils::SetActive(baseItemMail, false);
    heightCell = baseItemMail->Box().Height();
    Scroller();
}

Ref<ListView> MailScroller::Scroller() {
    if (!scroller) {
        scroller = GetComponent<ListView>();
        scroller->SetSource(this);
    }
    return scroller;
}

void MailScroller::ReloadData(bool curPosition, float scrollPositionFactor) {
    const Ref<ListView> list = Scroller();
    list->ReloadData(curPosition ? list->ScrollFactor() : scrollPositionFactor);
}

int32_t MailScroller::GetNumberOfCells(ListView&) {
    return static_cast<int32_t>(listMailData.size());
}

float MailScroller::GetCellViewSize(ListView&, int32_t) {
    if (heightCell <= 0)
        heightCell = baseItemMail->Box().Height();
    return heightCell;
}

Ref<ListCell> MailScroller::GetCellView(ListView& list, int32_t dataIndex, int32_t) {
    const Ref<UIMailItem> row = list.TakeCell(baseItemMail);
    row->Object()->SetName(Format("mail{0}", dataIndex));
    row->Object()->SetActive(true);
    if (InRange(dataIndex, listMailData.size()))
        Guarded([&] { row->SetData(listMailData[static_cast<size_t>(dataIndex)]); });
    return row;
}

// A row

void UIMailItem::SetData(const MailData& _mailData) {
    mailData = _mailData;
    labelTitle->SetText(TableHelper::GetLocalizationOrLiteral(mailData.title));
    labelTime->SetText(mailData.IsInfinite() ? TableHelper::GetLocalization("UI_mail_String3") : GetTimeString());
    CheckStage(mailData.stageid);
    // The markers are drawn on the next frame, as the template's own animations set them at first.
    CoroutineAgent::OnNextFrameRoutine([row = Ref(this), state = mailData.state] {
        if (row)
            row->ReadedMail(state);
    });
    DrawRewards();
}

void UIMailItem::DrawRewards() {
    const Ref<SceneObject> parent = baseItem->Object()->Parent();
    std::vector<Ref<ItemSlot>> slots;
    for (const Ref<SceneObject>& child : parent->Children())
        if (const Ref<ItemSlot> slot = child->GetComponent<ItemSlot>())
            slots.push_back(slot);
    size_t shown = 0;
    for (const auto& item : mailData.itemData) {
        if (!item)
            continue;
        if (shown == slots.size())
            slots.push_back(Instantiate(baseItem, parent));
        ShowItem(slots[shown], item, mailData.IsReceived());
        slots[shown]->Object()->SetName(Format("reward{0}", shown));
        ++shown;
    }
    for (size_t i = shown; i < slots.size(); ++i)
        slots[i]->Object()->SetActive(false);
}

std::string UIMailItem::GetTimeString() const {
    return MailRules::RemainingTime(mailData.expiretime - GameData::Inst()->GetServerDateTimeNow());
}

void UIMailItem::CheckStage(uint32_t nStage) {
    if (nStage == 0) {
        GameUtils::SetActive(confirmBtn, true);
        GameUtils::SetActive(lockBtn, false);
        return;
    }
    // Without its post row the mail is left as the row showed it.
    const auto post = TableManager::instance().mTablePost.Find(nStage);
    if (!post)
        return;
    const bool locked = MailRules::IsLocked(nStage, MaxZone());
    GameUtils::SetActive(confirmBtn, !locked);
    GameUtils::SetActive(lockBtn, locked);
    if (locked)
        lableCondition->SetText(TableHelper::GetLocalization(post->szConditionDescription));
}

void UIMailItem::ReadedMail(int32_t state) {
    GameUtils::SetActive(unread, state == 0);
    GameUtils::SetActive(badge, state == 0);
    GameUtils::SetActive(readed, state != 0);
}

void UIMailItem::OnViewDetails() {
    const Ref<InterMail> panel = UGUIManager::GetOpened<InterMail>();
    if (!panel)
        return;
    panel->uiMailConfirm->onConfirm = [] { ReloadOpenList(); };
    panel->uiMailConfirm->OpenConfirm(mailData);
}

// The detail dialog

void UIMailConfirm::OpenConfirm(const MailData& mailData) {
    baseItem->Object()->SetActive(false);
    mailid = static_cast<int32_t>(mailData.mailid);
    const std::string title = mailData.titleid != 0 ? Format("IG_string_szText_{0}", mailData.titleid) : mailData.title;
    titleText->SetText(TableHelper::GetLocalizationOrLiteral(title));
    descriptionText->SetText(TableHelper::GetLocalizationOrLiteral(mailData.description));
    const Ref<SceneObject> parent = baseItem->Object()->Parent();
    GameUtils::DestroyActiveChild(parent, 0);
    int32_t index = 0;
    for (const auto& item : mailData.itemData) {
        if (!item)
            continue;
        const Ref<ItemSlot> slot = Instantiate(baseItem, parent);
        slot->Object()->SetName(Format("reward{0}", index++));
        ShowItem(slot, item, mailData.IsReceived());
    }
    Object()->SetActive(true);
}

void UIMailConfirm::OnConfirm() {
    Network::Packets().Send_RecvMail(
        [dialog = Ref(this), reload = onConfirm](const _PACKET_RESPONSE_RECV_MAIL& reply) {
            if (reply.nReturnCode == Zelqor::ErrorCode::ERROR_MAIL_OVERTIME) {
                // The popup says it all: no second text from the packet manager.
                InterMail::ShowOvertime(reload);
                return 0;
            }
            return OnReceived(reply.nReturnCode, reload);
        },
        mailid);
    Object()->SetActive(false);
}

void UIMailConfirm::OnClose() {
    Object()->SetActive(false);
}
