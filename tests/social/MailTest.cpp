/*
 * Tests the mailbox window, the rules for sorting, timing and locking mails, and the portrait
 * picker. Mails are written straight into the static list that InterMail::Mails() gives, and the
 * server's replies are made here and handed over by Replies::Deliver or by the packet manager's
 * Parse. That list, LimitedStage(), the message boxes and the highest zone in GameData outlive a
 * test, so the fixture sets the zone before each test and clears the others after it. Changes to
 * the window are read from named scene objects, mostly after some frames have been stepped. A load
 * empties the list at once, so an empty list is also the sign that a reload was asked.
 */
#include "core/CoroutineAgent.h"
#include "engine/text/RichText.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ListView.h"
#include "flow/state/GameData.h"
#include "protocol/ErrorCode.h"
#include "protocol/ErrorCodeTool.h"
#include "protocol/packets/player/PlayerPackets.h"
#include "protocol/state/player/UserData.h"
#include "social/mail/InterMail.h"
#include "social/profile/InterProfileImage.h"
#include "support/Replies.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/InterfaceRows.h"
#include "ui/UIPlayerInfo.h"
#include "ui/UITest.h"

using namespace Zelqor::Packet;

namespace {

// The sample world's post rows: 1 asks for any zone, 2 for the first chief (100501) and 3 for stage 2-26.
constexpr uint32_t kAnyZone = 1, kFirstChief = 2, kFarZone = 3, kNoPost = 77;
// Highest zones just short of and exactly at the one that kFirstChief's row asks for. Going from
// the first to the second opens that mail and leaves one with kFarZone locked.
constexpr int32_t kBelowFirstChief = 100401, kAtFirstChief = 100501;
/// The counter of refused requests.
constexpr int32_t kRefusals = ToInt(LogLevel::Exception) + 1;

// With the defaults the mail is unreceived and tied to no post row, so it can be claimed at once.
// `post` goes into stageid, which the rules look up as a post row. The title is a localization
// key.
MailData Mail(uint32_t id, int32_t state = 0, uint32_t post = 0) {
    return {.mailid = id, .state = state, .title = "UI_mail_supply_title", .stageid = post};
}

// Reduces mails to their ids in list order, so that one comparison checks a whole sort.
std::vector<uint32_t> Ids(const std::vector<MailData>& mails) {
    std::vector<uint32_t> ids;
    for (const MailData& mail : mails)
        ids.push_back(mail.mailid);
    return ids;
}

class MailTest : public UITest {
protected:
    // Each test starts with the first chief not yet won, so a mail with kFirstChief stays locked
    // until the test raises the zone.
    MailTest() { GameData::Inst()->SetMaxZone(kBelowFirstChief); }
    // Runs before UITest's own destructor, and also when an ASSERT has ended the test early, so
    // the next one meets no mails, windows or popups of this one. The zone is left as it is, since
    // the constructor sets it again.
    ~MailTest() override {
        InterMail::Mails().clear();
        InterMail::LimitedStage().clear();
        UGUIManager::RemoveUI<InterMail>();
        UGUIManager::RemoveUI<InterProfileImage>();
        MessageBox::Clear();
    }

    // The list is written after the window has opened, so that nothing the opening does to it at
    // once replaces the given mails. Rows follow the sorted order and not the order given: an
    // unreceived mail comes to row 0 even if it is passed after a received one.
    Ref<InterMail> Open(std::vector<MailData> mails) {
        const Ref<InterMail> mailbox = UGUIManager::Open<InterMail>();
        InterMail::Mails() = std::move(mails);
        MailRules::Sort(InterMail::Mails());
        mailbox->uiMail->ShowList();
        StepFrames(3);
        return mailbox;
    }
    static int32_t RowCount(const Ref<InterMail>& mailbox) {
        return mailbox->uiMail->Object()->FindDescendant("mails")->GetComponent<ListView>()->RowCount();
    }
    // Rows are named by their place in the sorted list, from mail0 up, and not by mail id.
    static Ref<UIMailItem> Row(int32_t index) { return Get<UIMailItem>(Format("mail{0}", index)); }
    /// `path` is "parent/child".
    static Ref<SceneObject> At(std::string_view path) {
        // The path must hold a slash. Without one, npos + 1 wraps to 0 and the object would be
        // looked for beneath itself. Only the first slash splits, so the rest is taken as one name
        // at whatever depth.
        const size_t slash = path.find('/');
        const Ref<SceneObject> parent = Find(path.substr(0, slash));
        return parent ? parent->FindDescendant(path.substr(slash + 1)) : Ref<SceneObject>();
    }
    // A missing object counts as not shown, just like one that is inactive or has an inactive
    // parent.
    static bool Shown(std::string_view path) { return At(path) && At(path)->ActiveInHierarchy(); }
    // The object and its Text must exist, as neither is checked here.
    static std::string Label(std::string_view path) { return At(path)->GetComponent<Text>()->GetText(); }
    // Keeps the order of the message list, by which the receiving test tells the expiry's popup
    // from the packet manager's text.
    static std::vector<std::string> Popups() {
        std::vector<std::string> texts;
        for (const auto& popup : MessageBox::Inst()->MessageList())
            texts.push_back(popup->message);
        return texts;
    }
};

} // namespace

TEST_F(MailTest, MailsSortByStateThenPriorityInfiniteZoneExpiryPostAndId) {
    // Read once, so that equal day offsets give equal expiry times and the comparison goes on to
    // the post and the id.
    const DateTime now = GameData::Inst()->GetServerDateTimeNow();
    auto mail = [&](uint32_t id, int32_t state, int32_t priority, int32_t infinite, int32_t zone, double days,
                    uint32_t post) {
        MailData entry = Mail(id, state, post);
        entry.priority = priority;
        entry.infinite = infinite;
        entry.zoneid = zone;
        entry.expiretime = now.AddDays(days);
        return entry;
    };
    // From 7 onward in the expected order, each mail that loses by a new key is better or equal in
    // the later ones. Mail 4 expires a day before 5 but follows it, because zone 5 is compared
    // before the expiry; mail 3 has zone 0 but follows 4, because infinite is compared before the
    // zone. 9 is given before 8, so a sort that left ties as they came would fail.
    std::vector<MailData> mails{
        // Received: after the unreceived ones whatever else they have, and among themselves by the state's value.
        mail(10, 2, 0, 0, 0, 1, 0),
        mail(1, 1, 3, 0, 0, 1, 0),
        mail(2, 0, 2, 0, 0, 1, 0),
        mail(3, 0, 1, 1, 0, 1, 0),
        mail(4, 0, 1, 0, 5, 1, 0),
        mail(5, 0, 1, 0, 0, 2, 0),
        mail(6, 0, 1, 0, 0, 1, 2),
        mail(7, 0, 1, 0, 0, 1, 1),
        mail(9, 0, 1, 0, 0, 1, 1),
        mail(8, 0, 1, 0, 0, 1, 1),
        // The order is the state's, so a state below 0 comes first.
        mail(11, -1, 5, 0, 0, 1, 0),
    };
    MailRules::Sort(mails);
    EXPECT_EQ(Ids(mails), (std::vector<uint32_t>{11, 7, 8, 9, 6, 5, 4, 3, 2, 1, 10}));
}

TEST_F(MailTest, TheRemainingTimeIsInDaysAndHoursHoursOrMinutes) {
    // The length picks the unit, and smaller parts are dropped: 53 hours read as 2 days and 5
    // hours, 330 minutes as 5 hours without the 30 minutes.
    const struct {
        TimeSpan span;
        std::string expected;
    } cases[] = {
        {TimeSpan::FromHours(2 * 24 + 5), Localize("UI_mail_String4", 2, 5)},
        {TimeSpan::FromMinutes(5 * 60 + 30), Localize("UI_mail_String5", 5)},
        {TimeSpan::FromMinutes(40), Localize("UI_mail_String10", 40)},
        // An expired mail shows no time rather than a negative one.
        {-TimeSpan::FromHours(3), Localize("UI_mail_String10", 0)},
    };
    for (const auto& [span, expected] : cases)
        EXPECT_EQ(MailRules::RemainingTime(span), expected) << span.TotalMinutes();

    const DateTime now = GameData::Inst()->GetServerDateTimeNow();
    std::vector<MailData> mails;
    // Only 1 and 2 show the text for no expiry, while 0 and 3 show the time, so the field is no
    // plain flag. The values rise with the ids, so sorting leaves value n in row n.
    for (int32_t infinite : {0, 1, 2, 3}) {
        MailData entry = Mail(static_cast<uint32_t>(infinite + 1));
        entry.infinite = infinite;
        // The half hour is slack: the clock may move on before the labels are written and they
        // still read 5 hours.
        entry.expiretime = now + TimeSpan::FromMinutes(5 * 60 + 30);
        mails.push_back(entry);
    }
    Open(mails);
    const std::string never = TableHelper::GetLocalization("UI_mail_String3");
    std::vector<std::string> shown;
    for (int32_t row = 0; row < 4; ++row)
        shown.push_back(Label(Format("mail{0}/labelTime", row)));
    EXPECT_EQ(shown,
              (std::vector<std::string>{Localize("UI_mail_String5", 5), never, never, Localize("UI_mail_String5", 5)}));
}

TEST_F(MailTest, ALockedMailShowsItsConditionAndLightsNoRedDotUntilItsZoneIsWon) {
    std::vector<uint32_t> limited;
    // One locked, one received and one whose post row does not exist. None lights the dot, and
    // only the first is noted in `limited`, as winning a zone can open that one alone.
    const std::vector<MailData> locked{Mail(1, 0, kFirstChief), Mail(2, 1), Mail(3, 0, kNoPost)};
    EXPECT_FALSE(MailRules::ScanBadge(locked, kBelowFirstChief, limited));
    EXPECT_EQ(limited, (std::vector<uint32_t>{kFirstChief}));
    EXPECT_FALSE(MailRules::AnyReceivable(locked, kBelowFirstChief)) << "a mail without its post row counts for none";
    limited.clear();
    EXPECT_TRUE(MailRules::ScanBadge(locked, kAtFirstChief, limited));
    EXPECT_TRUE(MailRules::AnyReceivable(locked, kAtFirstChief));
    // The scan stops at the first mail that lights it.
    limited.clear();
    // Mail 4 has no condition and lights the dot, so the locked mail 5 behind it is never reached
    // and its post is not noted.
    EXPECT_TRUE(MailRules::ScanBadge({Mail(4), Mail(5, 0, kFarZone)}, kBelowFirstChief, limited));
    EXPECT_TRUE(limited.empty());
    EXPECT_TRUE(MailRules::AnyReceivable({Mail(6, 0, kAnyZone)}, kBelowFirstChief));
    // A post row without a condition lets the mail be claimed, but lights no red dot.
    const auto post = TableManager::instance().mTablePost.Find(kAnyZone);
    // This changes the row in the shared table itself, so the old value is kept to be put back
    // below.
    const uint32_t condition = std::exchange(post->dwConditionDetail, 0);
    limited.clear();
    EXPECT_FALSE(MailRules::ScanBadge({Mail(6, 0, kAnyZone)}, kBelowFirstChief, limited));
    EXPECT_TRUE(limited.empty());
    EXPECT_TRUE(MailRules::AnyReceivable({Mail(6, 0, kAnyZone)}, kBelowFirstChief));
    // Reached even if an expectation above fails, because EXPECT does not leave the test. An
    // ASSERT in between could leave the row changed for later tests.
    post->dwConditionDetail = condition;

    const Ref<InterMail> mailbox = Open({Mail(1, 0, kFirstChief), Mail(2, 1)});
    EXPECT_TRUE(Shown("mail0/lockRow"));
    EXPECT_FALSE(Shown("mail0/buttonOpen"));
    EXPECT_EQ(
        Label("mail0/lableCondition"),
        TableHelper::GetLocalization(TableManager::instance().mTablePost.Find(kFirstChief)->szConditionDescription));
    EXPECT_FALSE(Get<Button>("buttonClaimAll")->Interactable()) << "nothing can be received yet";
    // The row's own badge marks a mail as unreceived even while it is locked, unlike the red dot
    // that ScanBadge decides.
    EXPECT_TRUE(Shown("mail0/badge"));
    EXPECT_TRUE(Shown("mail1/readed"));
    EXPECT_FALSE(Shown("mail1/badge"));

    // After the zone is won, a mail that the last check found locked has its red dot asked again.
    InterMail::LimitedStage() = {kFirstChief};
    GameData::Inst()->SetMaxZone(kAtFirstChief);
    InterMail::CheckBadgeChangeStage();
    // The rows were drawn against the old zone, so they are drawn again from the same list.
    mailbox->uiMail->ShowList();
    StepFrames(2);
    EXPECT_TRUE(Shown("mail0/buttonOpen"));
    EXPECT_FALSE(Shown("mail0/lockRow"));
    EXPECT_TRUE(Get<Button>("buttonClaimAll")->Interactable());
}

TEST_F(MailTest, ALoadEmptiesTheRowsAtOnceAndAnEmptyBoxSaysSo) {
    const Ref<InterMail> mailbox = Open({Mail(1), Mail(2)});
    EXPECT_EQ(RowCount(mailbox), 2);
    EXPECT_FALSE(IsShown("mailNull"));
    // Starts a load that gets no answer here, so what is seen is the state between the request and
    // its reply.
    mailbox->SetMail();
    StepFrames();
    EXPECT_EQ(RowCount(mailbox), 0) << "no row is left over the emptied list";
    EXPECT_FALSE(IsShown("mail0"));
    Open({});
    EXPECT_TRUE(IsShown("mailNull"));
    EXPECT_EQ(TextOf("mailNull"), TableHelper::GetLocalization("UI_mail_String9"));
}

// A title or text that the server names by a key shows the key's text; one that it writes out, as a sender may have
// written it, shows as it came, markup and all.
TEST_F(MailTest, ATitleOrTextThatIsNoKeyShowsAsItCame) {
    MailData written = Mail(1);
    written.title = "<color=red><size=400%>Free gems";
    written.description = R"(<size=400%>Tap <link="x">here</link>)";
    MailData keyed = Mail(2);
    keyed.description = "UI_mail_supply_text";
    Open({written, keyed});
    // Strip removes live markup. Tags that the window shows as plain letters come through it
    // unchanged, while tags that took effect would vanish and the comparison would fail.
    const auto seen = [](std::string_view path) { return RichText::Strip(Label(path)); };
    EXPECT_EQ(seen("mail0/labelTitle"), written.title);
    EXPECT_EQ(Label("mail1/labelTitle"), TableHelper::GetLocalization("UI_mail_supply_title"));

    Row(0)->OnViewDetails();
    StepFrames();
    EXPECT_EQ(seen("mailDetail/titleText"), written.title);
    EXPECT_EQ(seen("mailDetail/descriptionText"), written.description);
    Row(1)->OnViewDetails();
    StepFrames();
    EXPECT_EQ(Label("mailDetail/descriptionText"), TableHelper::GetLocalization("UI_mail_supply_text"));
}

TEST_F(MailTest, TheDetailDialogReceivesAndAnExpiredMailTellsOnceThenReloads) {
    MailData mail = Mail(1);
    // A title id goes before the title: the mail still has its key from Mail(), yet the dialog
    // shows text 406.
    mail.titleid = 406;
    mail.description = "UI_mail_supply_text";
    Open({mail});
    const Ref<InterMail> mailbox = UGUIManager::GetOpened<InterMail>();
    Row(0)->OnViewDetails();
    StepFrames();
    EXPECT_EQ(Label("mailDetail/titleText"), TableHelper::GetLocalization("IG_string_szText_406"));

    int reloads = 0;
    // Counts the reload requests in place of the window's own handler, so none is carried out.
    mailbox->uiMailConfirm->onConfirm = [&reloads] { ++reloads; };
    const struct {
        int32_t code;
        int popups;
        int reloads;
    } cases[] = {{1, 0, 1}, {Zelqor::ErrorCode::ERROR_MAIL_OVERTIME, 1, 1}, {-6, 0, 0}};
    // Code 1 reloads at once without a popup, an expiry shows one popup and reloads after its OK,
    // and -6 does neither.
    for (const auto& [code, popups, expectedReloads] : cases) {
        reloads = 0;
        MessageBox::Inst()->ClearMessageList();
        mailbox->uiMailConfirm->OpenConfirm(mail);
        mailbox->uiMailConfirm->OnConfirm();
        // The dialog closes on confirming, before the reply is there.
        EXPECT_FALSE(mailbox->uiMailConfirm->Object()->ActiveSelf());
        // Delivered without the packet manager's Parse, so its own text for the code adds no popup
        // and an expiry gives one, not two.
        Replies::Deliver(Replies::Answered<_PACKET_RESPONSE_RECV_MAIL>(code));
        const std::vector<std::string> texts = Popups();
        // Must be an ASSERT, since front() and back() below need a popup to be there.
        ASSERT_EQ(static_cast<int>(texts.size()), popups) << code;
        if (popups > 0) {
            EXPECT_EQ(texts.front(), TableHelper::GetLocalization("SYS_error_message_0013"));
            EXPECT_EQ(reloads, 0) << "the reload waits for the popup's OK";
            // Taken out before the list is cleared, so that its callback can still be called.
            const auto popup = MessageBox::Inst()->MessageList().back();
            MessageBox::Inst()->ClearMessageList();
            popup->callback(true);
        }
        EXPECT_EQ(reloads, expectedReloads) << code;
    }
}

TEST_F(MailTest, AZoneWinAsksTheRedDotAgainOnlyForALockedMailThatHasComeOpen) {
    Show(R"(<RedDot BadgeItem.keys="InterMail.BadgeCheckMail"/>)");
    Open({});
    StepSeconds(1.5); // Past the checks of the start and of the opening.
    const struct {
        std::vector<uint32_t> limited;
        int32_t maxZone;
        bool asked;
    } cases[] = {
        {{kFirstChief}, kBelowFirstChief, false},
        {{kFarZone, kNoPost}, kAtFirstChief, false},
        {{kFarZone, kFirstChief}, kAtFirstChief, true},
    };
    // The second case raises the zone, but neither the far post nor the one without a row comes
    // open. In the third, one opened post is enough although the far one stays locked.
    for (const auto& [limited, maxZone, asked] : cases) {
        // The check reloads the open window's list, which empties it first.
        InterMail::Mails() = {Mail(1)};
        InterMail::LimitedStage() = limited;
        GameData::Inst()->SetMaxZone(maxZone);
        InterMail::CheckBadgeChangeStage();
        // Gives a check that was asked for the time to run. In the cases that ask for none, the
        // mail must still be there afterwards.
        StepSeconds(1.2);
        EXPECT_EQ(InterMail::Mails().empty(), asked) << limited.size() << " at " << maxZone;
    }
}

TEST_F(MailTest, ReceivingAllOrTheFixedMailReloadsOnSuccessWarnsOfAnExpiryAndCountsOtherRefusals) {
    using namespace Zelqor::ErrorCode;
    const Ref<InterMail> mailbox = Open({Mail(1)});
    const std::string expired = TableHelper::GetLocalization("SYS_error_message_0013");
    const auto own = [](int32_t code) { return Zelqor::ErrorCodeTool::GetMessage(code); };
    const struct {
        int32_t code;
        /// The popup of the expiry, then the packet manager's own text.
        std::vector<std::string> popups;
        // How far the refusal counter rises. An expiry has its own popup and is not counted, while
        // a mail already received is.
        int counted;
        bool reloaded;
    } cases[] = {
        {1, {}, 0, true},
        {ERROR_MAIL_OVERTIME, {expired, own(ERROR_MAIL_OVERTIME)}, 0, true},
        {ERROR_MAIL_ALREADY_RECEIVED, {own(ERROR_MAIL_ALREADY_RECEIVED)}, 1, false},
    };
    const struct {
        const char* name;
        Callback<> send;
        int32_t reply;
    } senders[] = {
        {"all", [&mailbox] { mailbox->uiMail->OnRewardAll(); }, _PACKET_RESPONSE_RECV_MAILS().nID},
        {"fixed", [&mailbox] { mailbox->OpenMail(); }, _PACKET_RESPONSE_RECV_MAIL().nID},
    };
    // Both ways of receiving, each with its own reply packet, must treat the three codes alike.
    for (const auto& [name, send, reply] : senders) {
        for (const auto& [code, popups, counted, reloaded] : cases) {
            // Filled anew for each case, as a reload in the case before has emptied it and the
            // check at the end looks for just that.
            InterMail::Mails() = {Mail(1)};
            MessageBox::Inst()->ClearMessageList();
            // The counter runs on from case to case, so only its growth is compared.
            const int32_t refusals = UIPlayerInfo::ErrorCount(kRefusals);
            send();
            // Both sides are wrapped in AnyRecord because the two reply types differ and a
            // conditional expression needs one common type.
            const AnyRecord answer = reply == _PACKET_RESPONSE_RECV_MAILS().nID
                                         ? AnyRecord(Replies::Answered<_PACKET_RESPONSE_RECV_MAILS>(code))
                                         : AnyRecord(Replies::Answered<_PACKET_RESPONSE_RECV_MAIL>(code));
            // As the connection hands it over: the packet manager shows the text of the code returned.
            Network::Packets().Parse(reply, answer);
            EXPECT_EQ(Popups(), popups) << name << " " << code;
            EXPECT_EQ(UIPlayerInfo::ErrorCount(kRefusals) - refusals, counted) << name << " " << code;
            if (!popups.empty() && popups.front() == expired) {
                EXPECT_FALSE(InterMail::Mails().empty()) << name << ": the reload waits for the popup's OK";
                // Only the expiry's popup is answered. The packet manager's text stands in the
                // same list and must not be what starts the reload.
                for (const auto& shown : MessageBox::Inst()->MessageList())
                    if (shown->message == expired)
                        shown->callback(true);
            }
            EXPECT_EQ(InterMail::Mails().empty(), reloaded) << name << " " << code;
        }
    }
    EXPECT_FALSE(Get<Button>("buttonClaimAll")->Interactable()) << "only a load that finds a mail enables it again";
}

TEST_F(MailTest, ThePickerOffersPortraitsOnlyLocksTheUnprovidedAndKeepsARefusedChangeClosed) {
    player->nProfileID = 1;
    const Ref<InterProfileImage> picker = UGUIManager::Open<InterProfileImage>();
    StepFrames(2);
    // Left unsorted, while the table's ids are sorted below, so the comparison also requires the
    // picker to hold its items in id order.
    std::vector<int32_t> offered;
    for (const auto& [id, item] : picker->Items())
        offered.push_back(id);
    std::vector<int32_t> portraits;
    for (const auto& row : TableManager::instance().mTableProfile.Values())
        if (row->dwImageType == 1)
            portraits.push_back(static_cast<int32_t>(row->dwID));
    std::ranges::sort(portraits);
    EXPECT_EQ(offered, portraits);
    for (const auto& [id, item] : picker->Items()) {
        // A row whose dwProvide is 1 is offered but cannot be pressed.
        const bool locked = TableManager::instance().mTableProfile.Find(static_cast<uint32_t>(id))->dwProvide == 1;
        EXPECT_EQ(item->Object()->GetComponent<Button>()->Interactable(), !locked) << id;
        EXPECT_EQ(Shown(Format("portrait{0}/selected", id)), id == 1) << id;
    }

    // A choice that is not confirmed changes nothing, and the next opening marks the current portrait.
    picker->Items().at(3)->OnChgangeProfile();
    // Choosing moves the mark and the selection only; the player's own portrait waits for the
    // server's reply.
    EXPECT_EQ(picker->SelectedProfile(), 3);
    EXPECT_TRUE(Shown("portrait3/selected"));
    EXPECT_FALSE(Shown("portrait1/selected"));
    picker->OnClose();
    UGUIManager::Open<InterProfileImage>();
    StepFrames();
    // `picker` still refers to the window after it is opened again, and its selection is back at
    // the player's portrait, 1, instead of the abandoned 3.
    EXPECT_EQ(picker->SelectedProfile(), 1);
    EXPECT_EQ(player->nProfileID, 1);

    // The reply's portrait is written whatever its code, and the picker closes.
    for (const auto& [code, profile] : {std::pair{1, 3}, std::pair{-6, 1}}) {
        UGUIManager::Open<InterProfileImage>();
        picker->ChangeSelectedNum(3);
        picker->OnConfirm();
        const auto reply = Replies::Answered<_PACKET_RESPONSE_CHANGE_PROFILE>(code);
        reply->nProfileID = profile;
        Replies::Deliver(reply);
        StepFrames();
        EXPECT_EQ(player->nProfileID, profile) << code;
        EXPECT_FALSE(picker->IsOpened()) << code;
    }
}
