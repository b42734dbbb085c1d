/*
 * Registers gallery pages for the mailbox and the profile picture window. Letter builds one mail,
 * FullBox gathers five that differ in state, expiry and attachments, and OpenMailbox puts a list
 * into the shared InterMail::Mails() and has the window draw it. The window must be open before
 * ShowList can be called on it.
 */
#include "flow/state/GameData.h"
#include "gallery/Gallery.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/UserData.h"
#include "social/mail/InterMail.h"
#include "social/profile/InterProfileImage.h"
#include "support/Frames.h"

namespace {

constexpr int32_t kGem = 1, kGold = 2, kChest = 500001;
/// Below the first chief, which the frontier letter waits for.
constexpr int32_t kBelowFirstChief = 100401;

Shared<Zelqor::Struct::_ITEM_DATA> Item(int32_t id, int64_t count) {
    const auto item = MakeShared<Zelqor::Struct::_ITEM_DATA>();
    item->nItemID = id;
    item->nCount = count;
    return item;
}

MailData Letter(uint32_t id, std::string title, std::vector<std::pair<int32_t, int64_t>> items, double days,
                int32_t state = 0, int32_t infinite = 0, uint32_t post = 0) {
    MailData mail{.mailid = id, .state = state, .title = std::move(title), .infinite = infinite, .stageid = post};
    mail.itemData = SharedList<Shared<Zelqor::Struct::_ITEM_DATA>>::Make();
    for (const auto& [item, count] : items)
        mail.itemData.Add(Item(item, count));
    // Expiry counts from the server clock at the time of the call, in fractions of a day: 2.25
    // gives two days and six hours, and 0.03 about 43 minutes.
    mail.expiretime = GameData::Inst()->GetServerDateTimeNow().AddDays(days);
    return mail;
}

/// The mailbox over these letters, as a load that has just answered draws it.
Ref<InterMail> OpenMailbox(std::vector<MailData> mails) {
    GameData::Inst()->UserData()->nMaxZone = kBelowFirstChief;
    const Ref<InterMail> mailbox = UGUIManager::Open<InterMail>();
    InterMail::Mails() = std::move(mails);
    // Sorting comes before ShowList, so the rows are drawn in the sorted order.
    MailRules::Sort(InterMail::Mails());
    mailbox->uiMail->ShowList();
    StepFrames(2);
    return mailbox;
}

std::vector<MailData> FullBox() {
    return {
        Letter(1, "UI_mail_welcome_title", {{kGem, 300}, {kGold, 50'000}, {kChest, 5}}, 30, 0, 1),
        Letter(2, "UI_mail_supply_title", {{kGold, 20'000}}, 2.25),
        Letter(3, "UI_mail_event_title", {{kGem, 100}}, 0.03),
        Letter(4, "UI_mail_frontier_title", {{kGem, 500}, {kGold, 100'000}}, 14, 0, 0, 2),
        Letter(5, "UI_coupon_mail_title", {{kGem, 500}}, 20, 1),
    };
}

} // namespace

GALLERY_OPENS(InterMail) {
    OpenMailbox(FullBox());
}

GALLERY_VIEW(InterMail_Empty) {
    OpenMailbox({});
}

GALLERY_VIEW(InterMail_Locked) {
    OpenMailbox({Letter(4, "UI_mail_frontier_title", {{kGem, 500}, {kGold, 100'000}}, 14, 0, 0, 2)});
}

GALLERY_VIEW(InterMail_Detail) {
    const Ref<InterMail> mailbox = OpenMailbox(FullBox());
    // The letter is looked up by ID because sorting may have moved it, and ID 1 must be in the
    // box, as the result is not checked. It is a copy, so the description added next stays out of
    // the mailbox list.
    MailData welcome = *std::ranges::find(InterMail::Mails(), 1u, &MailData::mailid);
    welcome.description = "UI_mail_welcome_text";
    mailbox->uiMailConfirm->OpenConfirm(welcome);
    StepFrames(2);
}

GALLERY_OPENS(InterProfileImage) {
    GameData::Inst()->UserData()->nProfileID = 3;
    UGUIManager::Open<InterProfileImage>();
    StepFrames(2);
}
