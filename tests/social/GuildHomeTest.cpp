/*
 * Drives the guild window, the cached guild behind it and the rows that draw members and guilds,
 * with server replies built and delivered by hand. A typical test opens the window or sends a
 * request, delivers the reply and then checks the cache, the popups and the requests counted so
 * far. The cached guild is static and the player's guild id is kept apart from it, so the two can
 * disagree, and several tests rely on that. The fixture clears the cache before and after each
 * test, since it would otherwise pass from one to the next.
 */
#include "engine/text/RichText.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "net/PacketManager.h"
#include "protocol/ErrorCode.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/contents/GuildPackets.h"
#include "protocol/state/contents/GuildData.h"
#include "protocol/state/player/UserData.h"
#include "social/chat/InterChatting.h"
#include "social/guild/GuildWidgets.h"
#include "social/guild/InterGuildMember.h"
#include "social/guild/boss/UIGuildMemberBoss.h"
#include "social/guild/info/UIGuildMemberGuildDetail.h"
#include "social/guild/info/UIGuildMemberManagement.h"
#include "social/guild/info/UIGuildMemberPanels.h"
#include "social/guild/lobby/InterGuildJoin.h"
#include "support/Replies.h"
#include "support/WireDates.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "ui/Controls.h"
#include "ui/UIPlayerInfo.h"
#include "ui/UITest.h"
#include "ui/badges/BadgeItem.h"
#include "ui/hints/Tooltip.h"
#include "ui/popups/InterAttention.h"
#include "ui/popups/MessageBox.h"

#include <gmock/gmock.h>

using namespace Zelqor::Enum;
using namespace Zelqor::Packet;
using namespace Zelqor::Struct;
using testing::ElementsAre;

namespace {

constexpr int32_t kOwnId = 5150, kGuildId = 7;
// The ErrorCount slot in which these tests look for refusals, one past the Exception log level.
constexpr int32_t kRefusals = ToInt(LogLevel::Exception) + 1;

// The player starts as a member of guild 7 with no guild cached; a guild is there only once a test
// sets or delivers one.
class GuildHomeTest : public UITest {
protected:
    GuildHomeTest() {
        player->dwPlayerID = kOwnId;
        player->SetnGuildID(kGuildId);
        InterGuildMember::SetGuildData(nullptr);
        // The watcher notes the reply id that belongs to each request, so a test can tell what was
        // asked without a server.
        Network::Packets().WatchRequests([this](int32_t replyId) { asked.push_back(replyId); });
    }
    ~GuildHomeTest() override {
        // The watcher holds this fixture and writes into its list, so it must be replaced before
        // the fixture is gone.
        Network::Packets().WatchRequests({});
        UGUIManager::RemoveUI<InterGuildMember>();
        MessageBox::Clear();
        InterGuildMember::SetGuildData(nullptr);
    }

    // Dates are packed as year, month, day and times as hour, minute, second, so the defaults mean
    // 1 January 2026 at 12:00:00. Members built with them tie on when they were last seen.
    static Shared<_GUILD_MEMBER_DATA> Member(int32_t id, eGUILD_MEMBER_GRADE grade, int32_t online = 0,
                                             int32_t offlineDate = 20260101, int32_t offlineTime = 120000) {
        auto member = MakeShared<_GUILD_MEMBER_DATA>();
        member->nPlayerID = id;
        member->szNickName = Format("m{0}", id);
        member->eMemberGrade = grade;
        member->nOnline = online;
        member->fOfflineDate = offlineDate;
        member->fOfflineTime = offlineTime;
        return member;
    }
    // The entries are shared rather than cloned, so a pointer kept from the guild's list is the
    // very record that is sent.
    static Shared<_GUILD_DATA> Guild(std::vector<Shared<_GUILD_MEMBER_DATA>> members, int32_t id = kGuildId) {
        auto guild = MakeShared<_GUILD_DATA>();
        guild->nGuildID = id;
        guild->szGuildName = "Lanterns";
        for (auto& member : members)
            guild->GuildMember.Add(std::move(member));
        return guild;
    }
    /// A guild in which the player has the grade and last logged in to the guild at that date.
    static Shared<_GUILD_DATA> OwnGuild(int32_t loginDate, eGUILD_MEMBER_GRADE grade = eGUILD_MEMBER_GRADE_NORMAL) {
        // Member 1 is a master whatever grade the player is given. A test that needs the player as
        // the only master builds its own guild.
        auto own = Member(kOwnId, grade, 1);
        own->floginDate = loginDate;
        return Guild({Member(1, eGUILD_MEMBER_GRADE_MASTER, 1), own});
    }
    // Code 1 is a success in these tests and the other codes used are refusals. The guild may be
    // null, for a reply that carries none.
    template <class Reply>
    static void Answer(const Shared<_GUILD_DATA>& guild, int32_t code = 1) {
        const auto reply = Replies::Answered<Reply>(code);
        reply->GuildData = guild;
        Replies::Deliver(reply);
    }
    // The list is never emptied during a test, so expected counts add up over all the openings in
    // it.
    int Asked(int32_t replyId) const { return static_cast<int>(std::ranges::count(asked, replyId)); }
    static std::vector<std::string> Popups() {
        std::vector<std::string> texts;
        for (const auto& popup : MessageBox::Inst()->MessageList())
            texts.push_back(popup->message);
        return texts;
    }
    // Taken from the server clock rather than the machine's, in the same packed form as
    // floginDate.
    int32_t Today() const { return DateOf(game->GetServerDateTimeNow()); }

    std::vector<int32_t> asked;
};

TEST_F(GuildHomeTest, AnUpdateSortsTheMembersRanksLastWeekAndFindsThePlayerAgain) {
    // The members are sent out of order on purpose: two differ only by the date they were last
    // seen, and the player's entry sits near the end, so that sorting has to move it.
    auto guild =
        Guild({Member(1, eGUILD_MEMBER_GRADE_NORMAL, 0, 20260101), Member(2, eGUILD_MEMBER_GRADE_AWAITER),
               Member(3, eGUILD_MEMBER_GRADE_MASTER), Member(4, eGUILD_MEMBER_GRADE_SUB_MASTER),
               Member(kOwnId, eGUILD_MEMBER_GRADE_NORMAL, 1), Member(6, eGUILD_MEMBER_GRADE_NORMAL, 0, 20260105)});
    for (const auto& [id, points] :
         std::vector<std::pair<int32_t, int64_t>>{{1, 0}, {3, 300}, {4, 500}, {6, 0}, {kOwnId, 500}}) {
        auto rank = MakeShared<_GUILD_POINT_RANK>();
        rank->nPlayerID = id;
        rank->llPoint = points;
        guild->GuildPointRank.Add(rank);
    }
    // Index 4 is the player's own entry as sent. It is kept so that the cached entry can be
    // compared with it by pointer.
    const auto sent = guild->GuildMember[4];
    const int64_t before = InterGuildMember::updateTicks();
    // The clock has to move on first, or the new stamp could equal the old one and the check for a
    // later one would fail.
    StepSeconds(1);
    InterGuildMember::SetGuildData(guild);

    // The master 3 and the sub-master 4 lead. Of the normal members the player is online, 6 was
    // seen on 5 January and 1 on 1 January. The awaiter 2 comes last.
    std::vector<int32_t> order;
    for (const auto& member : InterGuildMember::GuildData()->GuildMember)
        order.push_back(member->nPlayerID);
    // Grades first; within a grade those online, then the most recently seen.
    EXPECT_THAT(order, ElementsAre(3, 4, kOwnId, 6, 1, 2));
    // Equal points share a rank and use up the places behind it: both 500s are first, so 300 is
    // third, not second. Those without points get 999 instead of a place.
    std::vector<std::pair<int64_t, int32_t>> ranks;
    for (const auto& rank : InterGuildMember::GuildData()->GuildPointRank)
        ranks.emplace_back(rank->llPoint, rank->Rank);
    EXPECT_THAT(ranks, ElementsAre(std::pair<int64_t, int32_t>{500, 1}, std::pair<int64_t, int32_t>{500, 1},
                                   std::pair<int64_t, int32_t>{300, 3}, std::pair<int64_t, int32_t>{0, 999},
                                   std::pair<int64_t, int32_t>{0, 999}));
    const auto own = InterGuildMember::MyGuildMemberData();
    ASSERT_TRUE(own);
    EXPECT_EQ(own->nPlayerID, kOwnId);
    EXPECT_NE(own, sent) << "the cache holds copies";
    EXPECT_GT(InterGuildMember::updateTicks(), before) << "stamped at the update";

    // An empty guild leaves no entry of the player's.
    InterGuildMember::SetGuildData(Guild({}));
    EXPECT_FALSE(InterGuildMember::MyGuildMemberData());
    EXPECT_TRUE(InterGuildMember::GuildData()->GuildMember.empty());
}

TEST_F(GuildHomeTest, TheLotteryRedDotWaitsForADayOfMembershipAPotAndNoPick) {
    // The cases vary one condition at a time around the lit one of 25 hours, pot 500 and no pick.
    // A pot of 100 is just enough and 99 is not; 23 hours in the guild are too few.
    const struct {
        double hoursIn;
        int64_t pot;
        int32_t pick;
        bool lit;
    } cases[] = {{23, 500, 0, false}, {25, 500, 0, true}, {25, 99, 0, false}, {25, 100, 0, true}, {25, 500, 3, false}};
    for (const auto& [hoursIn, pot, pick, lit] : cases) {
        // The join time is counted back from the server clock and then split into a date and a
        // time, so it is right even when it falls on the day before.
        const DateTime joined = game->GetServerDateTimeNow().AddHours(-hoursIn);
        auto own = Member(kOwnId, eGUILD_MEMBER_GRADE_NORMAL, 1);
        own->fJoinTimeDate = DateOf(joined);
        own->fJoinTimeTime = TimeOf(joined);
        own->nPickIndex = pick;
        auto guild = Guild({own});
        guild->nSumUseDia = pot;
        InterGuildMember::SetGuildData(guild);
        EXPECT_EQ(InterGuildMember::BadgeLottery({}), lit) << hoursIn << "h, pot " << pot << ", pick " << pick;
    }
    // Outside a guild no red dot is lit, whatever the copy still holds.
    player->SetnGuildID(0);
    EXPECT_FALSE(InterGuildMember::BadgeLottery({}));
}

TEST_F(GuildHomeTest, TheWindowSendsTheAttendanceOnceADayAndShowsTheNotice) {
    const DateTime yesterday = game->GetServerDateTimeNow().AddDays(-1);
    UGUIManager::Open<InterGuildMember>();
    ASSERT_TRUE(InterGuildMember::Opened());
    EXPECT_EQ(Asked(_PACKET_REQUEST_GUILD_INFO::kReplyId), 1);
    // The attendance hangs on the date in this reply: the player's last login was yesterday, so
    // the window asks to attend as soon as the guild arrives.
    Answer<_PACKET_RESPONSE_GUILD_INFO>(OwnGuild(DateOf(yesterday)));
    EXPECT_EQ(InterGuildMember::GuildData()->GuildMember.size(), 2u);
    ASSERT_EQ(Asked(_PACKET_REQUEST_GUILD_ATTEND::kReplyId), 1);
    // The guild in this reply replaces the cached one and brings today's login date with it, which
    // is what stops a second attendance.
    Answer<_PACKET_RESPONSE_GUILD_ATTEND>(OwnGuild(Today()));
    EXPECT_EQ(InterGuildMember::MyGuildMemberData()->floginDate, Today());
    // The notice need not be up in the same frame as the reply, so the test steps on until it
    // shows.
    EXPECT_TRUE(StepUntil([] { return IsShown("InterAttention"); }, 5));
    EXPECT_EQ(TextOf("labelMessage"), TableHelper::GetLocalization("UI_Guild_Attendance"));

    // Opened again the same day: the guild is fetched, but nobody attends twice.
    InterGuildMember::Opened()->OnClose();
    EXPECT_FALSE(UGUIManager::IsLoad<InterGuildMember>()) << "made anew at each opening";
    UGUIManager::Open<InterGuildMember>();
    Answer<_PACKET_RESPONSE_GUILD_INFO>(OwnGuild(Today()));
    // Both counts include the first opening: a second fetch was sent, while the attendance stays
    // at one.
    EXPECT_EQ(Asked(_PACKET_REQUEST_GUILD_INFO::kReplyId), 2);
    EXPECT_EQ(Asked(_PACKET_REQUEST_GUILD_ATTEND::kReplyId), 1);

    // A reply about another guild is not ours to draw.
    InterGuildMember::Opened()->OnClose();
    UGUIManager::Open<InterGuildMember>();
    // This guild has id 8 while the player is in 7. Had it been taken over, the cached id would
    // change and its unset login date could call for another attendance.
    Answer<_PACKET_RESPONSE_GUILD_INFO>(Guild({Member(kOwnId, eGUILD_MEMBER_GRADE_NORMAL)}, kGuildId + 1));
    EXPECT_EQ(InterGuildMember::GuildData()->nGuildID, kGuildId);
    EXPECT_EQ(Asked(_PACKET_REQUEST_GUILD_ATTEND::kReplyId), 1);
}

TEST_F(GuildHomeTest, OpeningOnATabWaitsForTheGuildAndShowsThatTabEvenWhenItWasOn) {
    // GetUI yields the window without opening it, which lets the tab be switched on beforehand.
    // Switching it on again then changes nothing by itself, so the opening has to show the page on
    // its own account.
    const Ref<InterGuildMember> window = UGUIManager::GetUI<InterGuildMember>();
    const auto tab = window->Object()->FindDescendant("tabBoss")->GetComponent<Toggle>();
    tab->SetIsOn(true);
    ASSERT_TRUE(tab->IsOn());
    // Tab 3 is the boss page. OnOpen only asks for the guild, and the window counts as opened once
    // the reply is in.
    window->OnOpen(3);
    EXPECT_FALSE(window->IsOpened()) << "closed until the guild comes";
    // With a login three days old an attendance would be due, so the zero count below comes from
    // the way of opening and not from the date.
    Answer<_PACKET_RESPONSE_GUILD_INFO>(OwnGuild(DateOf(game->GetServerDateTimeNow().AddDays(-3))));
    EXPECT_TRUE(window->IsOpened());
    EXPECT_TRUE(tab->IsOn());
    EXPECT_TRUE(window->Boss()->Object()->ActiveSelf());
    EXPECT_FALSE(window->GuildDetail()->Object()->ActiveSelf());
    EXPECT_EQ(Asked(_PACKET_REQUEST_GUILD_ATTEND::kReplyId), 0) << "only the plain opening attends";

    // Outside a guild nothing opens.
    window->OnClose();
    player->SetnGuildID(0);
    UGUIManager::GetUI<InterGuildMember>()->OnOpen(2);
    UGUIManager::Open<InterGuildMember>();
    EXPECT_FALSE(InterGuildMember::Opened());
    // The one request is from the opening on tab 3, so neither attempt outside a guild sent
    // anything.
    EXPECT_EQ(Asked(_PACKET_REQUEST_GUILD_INFO::kReplyId), 1);
}

TEST_F(GuildHomeTest, LeavingTheGuildByAPushClosesTheWindowAndAnExpulsionSaysSo) {
    // Type 1 is the expulsion, which leaves a popup; type 0 closes the window silently. The push
    // sets the guild id to 0, so each round has to put the player back into the guild and empty
    // the popups first.
    for (const int32_t type : {1, 0}) {
        player->SetnGuildID(kGuildId);
        MessageBox::Inst()->ClearMessageList();
        UGUIManager::Open<InterGuildMember>();
        Answer<_PACKET_RESPONSE_GUILD_INFO>(OwnGuild(Today()));
        ASSERT_TRUE(InterGuildMember::Opened());

        // This arrives unasked, with no request of the player's before it.
        const auto push = MakeShared<_PACKET_SEND_GUILD_PLAYER_INFO>();
        push->nReturnCode = 1;
        push->nType = type;
        Replies::Deliver(push);
        EXPECT_EQ(player->nGuildID(), 0);
        EXPECT_FALSE(InterGuildMember::Opened()) << type;
        if (type == 1)
            EXPECT_THAT(Popups(), ElementsAre(TableHelper::GetLocalization("UI_Guild_expelled2")));
        else
            EXPECT_THAT(Popups(), testing::IsEmpty());
    }
}

TEST_F(GuildHomeTest, RefusalsThatAnotherOfficerOrTheSubMasterLimitCauseAreNotCounted) {
    InterGuildMember::SetGuildData(OwnGuild(Today(), eGUILD_MEMBER_GRADE_MASTER));
    int answered = 0;
    // Counts the answers passed on to the caller, which a refused request must not produce.
    const auto count = [&answered] { ++answered; };

    // One sub-master too many: nothing changes and nothing is counted; another refusal is counted.
    int32_t refusals = UIPlayerInfo::ErrorCount(kRefusals);
    // Member 1 is a master in this guild, so a grade changed in spite of the refusal would show up
    // as sub-master.
    InterGuildMember::Send_ChangeGuildMemberGrade(1, eGUILD_MEMBER_GRADE_SUB_MASTER, count);
    Answer<_PACKET_RESPONSE_CHANGE_GUILD_MEMBER_GRADE>(nullptr, Zelqor::ErrorCode::ERROR_MAX_GUILD_SUB_MASTER);
    EXPECT_EQ(UIPlayerInfo::ErrorCount(kRefusals), refusals);
    EXPECT_EQ(Zelqor::Extensions_Struct::FindMember(InterGuildMember::GuildData(), 1)->eMemberGrade,
              eGUILD_MEMBER_GRADE_MASTER);
    InterGuildMember::Send_ChangeGuildMemberGrade(1, eGUILD_MEMBER_GRADE_SUB_MASTER, count);
    // An ordinary refusal for contrast: it raises the count by one, and the caller's callback
    // still does not run.
    Answer<_PACKET_RESPONSE_CHANGE_GUILD_MEMBER_GRADE>(nullptr, -6);
    EXPECT_EQ(UIPlayerInfo::ErrorCount(kRefusals), refusals + 1);
    EXPECT_EQ(answered, 0);
    // Granted: the entry takes the grade asked for, whatever guild the reply holds.
    InterGuildMember::Send_ChangeGuildMemberGrade(kOwnId, eGUILD_MEMBER_GRADE_SUB_MASTER, count);
    // The guild in this reply has no members. The player's entry is still found afterwards, so the
    // kept guild was changed in place and not replaced.
    Answer<_PACKET_RESPONSE_CHANGE_GUILD_MEMBER_GRADE>(Guild({}));
    EXPECT_EQ(InterGuildMember::MyGuildMemberData()->eMemberGrade, eGUILD_MEMBER_GRADE_SUB_MASTER);
    EXPECT_EQ(answered, 1);

    // An applicant whom another officer took: the guild as the reply has it, if it is ours, uncounted and unanswered.
    refusals = UIPlayerInfo::ErrorCount(kRefusals);
    // The reply is a refusal and still carries the newer guild, with the applicant 9 already a
    // normal member. Finding 9 in the cache shows that this guild was taken over.
    auto taken = OwnGuild(Today(), eGUILD_MEMBER_GRADE_MASTER);
    taken->GuildMember.Add(Member(9, eGUILD_MEMBER_GRADE_NORMAL));
    InterGuildMember::Send_AllowGuildMember(kGuildId, 9, 1, count);
    Answer<_PACKET_RESPONSE_ALLOW_GUILD_MEMBER>(taken, Zelqor::ErrorCode::ERROR_AREADY_APPLY_GUILD);
    EXPECT_TRUE(Zelqor::Extensions_Struct::FindMember(InterGuildMember::GuildData(), 9));
    InterGuildMember::Send_AllowGuildMember(kGuildId, 10, 1, count);
    // The same refusal with guild 8: the cache keeps guild 7, and member 10 does not appear in it.
    Answer<_PACKET_RESPONSE_ALLOW_GUILD_MEMBER>(Guild({Member(10, eGUILD_MEMBER_GRADE_NORMAL)}, kGuildId + 1),
                                                Zelqor::ErrorCode::ERROR_AREADY_APPLY_GUILD);
    EXPECT_EQ(InterGuildMember::GuildData()->nGuildID, kGuildId);
    EXPECT_FALSE(Zelqor::Extensions_Struct::FindMember(InterGuildMember::GuildData(), 10));
    EXPECT_EQ(UIPlayerInfo::ErrorCount(kRefusals), refusals);
    // Still the one answer from the granted change of grade.
    EXPECT_EQ(answered, 1);
}

TEST_F(GuildHomeTest, AHandOverNamesTheMemberSaysSoAndTheTabDrawsTheGuildAsItNowIs) {
    // Builds the same three people before and after the hand-over, with only the two grades
    // exchanged. The awaiter 9 stays in both, so the applicants' dot can go out only because the
    // player's grade changed.
    const auto guildOf = [](eGUILD_MEMBER_GRADE own, eGUILD_MEMBER_GRADE other) {
        auto heir = Member(1, other, 1);
        // The name contains markup, which has to appear as typed in the question and in the
        // closing notice.
        heir->szNickName = "<b>Vex</b>";
        return Guild({Member(kOwnId, own, 1), heir, Member(9, eGUILD_MEMBER_GRADE_AWAITER)});
    };
    UGUIManager::Open<InterGuildMember>();
    Answer<_PACKET_RESPONSE_GUILD_INFO>(guildOf(eGUILD_MEMBER_GRADE_MASTER, eGUILD_MEMBER_GRADE_NORMAL));
    const auto tab = InterGuildMember::Opened()->GuildDetail();
    Ref<SceneObject> applicants;
    // The dot is found by the method it is bound to. Inactive objects are included because it may
    // not be lit yet.
    for (const auto& dot : InterGuildMember::Opened()->Object()->GetComponentsInChildren<BadgeItem>(Inactive::Include))
        if (dot->IsMethodKey("InterGuildMember.BadgeAwaiter"))
            applicants = dot->Object();
    ASSERT_TRUE(applicants);
    // Red dots are not judged at the moment the guild arrives, so time has to pass before the
    // check.
    StepSeconds(1.5);
    ASSERT_TRUE(applicants->ActiveSelf()) << "the master sees that someone applied";
    ASSERT_TRUE(Controls::IsActive(tab->ButtonManagement()));
    tab->OnManagement();
    tab->Management()->OnMandate();
    tab->Management()->Mandate()->Mandate(1);
    const std::string name = RichText::Literal("<b>Vex</b>");
    ASSERT_THAT(Popups(), ElementsAre(Localize("UI_Guild_mandate2", name)));
    // Choosing the member only raises the question; passing true answers yes, and that is what
    // starts the hand-over.
    MessageBox::Inst()->MessageList().front()->callback(true);
    MessageBox::Clear();

    // The server tells the guild as it now is before it answers.
    const auto push = MakeShared<_PACKET_SEND_GUILD_INFO>();
    push->GuildData = guildOf(eGUILD_MEMBER_GRADE_NORMAL, eGUILD_MEMBER_GRADE_MASTER);
    Replies::Deliver(push);
    // The reply has no guild of its own, so what the tab draws from here on comes from the push
    // before it.
    Answer<_PACKET_RESPONSE_CHANGE_GUILD_MEMBER_GRADE>(nullptr);
    EXPECT_FALSE(Controls::IsActive(tab->Management()));
    EXPECT_FALSE(Controls::IsActive(tab->ButtonManagement())) << "the former master's controls go at once";
    // The rows are searched again at every step, so a redrawn list is no problem. A row counts
    // only if it is visible, since unused ones may still hold the id.
    const auto crowned = [&tab] {
        for (const auto& row : tab->Object()->GetComponentsInChildren<GuildMemberItem>())
            if (row->nPlayerID == 1 && row->Object()->ActiveInHierarchy())
                return row->Object()->FindDescendant("master")->ActiveSelf();
        return false;
    };
    EXPECT_TRUE(StepUntil(crowned, 2)) << "the new master wears the crown";
    EXPECT_TRUE(StepUntil([&applicants] { return !applicants->ActiveSelf(); }, 1.5))
        << "the former master no longer sees applicants";
    EXPECT_TRUE(StepUntil([] { return IsShown("InterAttention"); }, 5));
    EXPECT_EQ(TextOf("labelMessage"), Localize("UI_Guild_mandate_done", name));
}

TEST_F(GuildHomeTest, ASuccessWithoutTheGuildKeepsItAndOneRefusedFetchIsCountedOnce) {
    // A reply that leaves the guild out leaves the kept one alone.
    InterGuildMember::SetGuildData(OwnGuild(Today()));
    int answered = 0;
    // Both requests succeed with a null guild. Their callbacks run all the same, and the name, the
    // id and the two members must survive.
    InterGuildMember::Send_GuildAttend([&answered] { ++answered; });
    Answer<_PACKET_RESPONSE_GUILD_ATTEND>(nullptr);
    InterGuildMember::Send_ChangeGuildInfo(1, 10, 0, 0, "Hello", [&answered] { ++answered; });
    Answer<_PACKET_RESPONSE_CHANGE_GUILD_INFO>(nullptr);
    EXPECT_EQ(answered, 2);
    EXPECT_EQ(InterGuildMember::GuildData()->nGuildID, kGuildId);
    EXPECT_EQ(InterGuildMember::GuildData()->szGuildName, "Lanterns");
    EXPECT_EQ(InterGuildMember::GuildData()->GuildMember.size(), 2u);
    ASSERT_TRUE(InterGuildMember::MyGuildMemberData());

    // Two fetches wait, and the one reply refuses both: one refusal.
    const int32_t refusals = UIPlayerInfo::ErrorCount(kRefusals);
    int fetched = 0;
    // Both fetches wait for the same kind of reply, so a single one settles them together.
    for (int i = 0; i < 2; ++i)
        InterGuildJoin::Send_GuildInfo(kGuildId, [&fetched](const auto&) { ++fetched; });
    Answer<_PACKET_RESPONSE_GUILD_INFO>(nullptr, -6);
    EXPECT_EQ(UIPlayerInfo::ErrorCount(kRefusals), refusals + 1);
    // The next fetch refused is counted again, and one granted reaches every fetch waiting.
    InterGuildJoin::Send_GuildInfo(kGuildId, [&fetched](const auto&) { ++fetched; });
    Answer<_PACKET_RESPONSE_GUILD_INFO>(nullptr, -6);
    EXPECT_EQ(UIPlayerInfo::ErrorCount(kRefusals), refusals + 2);
    // The refused fetches are no longer waiting: if they were, the granted reply would reach all
    // five and not just these two.
    for (int i = 0; i < 2; ++i)
        InterGuildJoin::Send_GuildInfo(kGuildId, [&fetched](const auto&) { ++fetched; });
    Answer<_PACKET_RESPONSE_GUILD_INFO>(OwnGuild(Today()));
    EXPECT_EQ(fetched, 2);
    EXPECT_EQ(UIPlayerInfo::ErrorCount(kRefusals), refusals + 2);
}

TEST_F(GuildHomeTest, WithdrawingClearsTheGuildsSummaryAndTheGuildChatsMark) {
    InterGuildMember::SetGuildData(OwnGuild(Today()));
    // Any mark other than 0 will do, so that the reset below can be seen.
    InterChatting::LastTicks(12345);
    bool answered = false;
    InterGuildMember::Send_LeaveGuild(kGuildId, [&answered] { answered = true; });
    // This reply carries no guild. The id, the summary and the chat mark are cleared by the
    // handling of the success itself.
    Replies::Deliver(Replies::Answered<_PACKET_RESPONSE_LEAVE_GUILD>());
    EXPECT_TRUE(answered);
    EXPECT_EQ(player->nGuildID(), 0);
    EXPECT_EQ(InterGuildMember::GuildData()->nGuildID, 0);
    EXPECT_TRUE(InterGuildMember::GuildData()->szGuildName.empty());
    EXPECT_EQ(InterGuildMember::GuildData()->GuildMember.size(), 2u) << "the lists stay until the next guild";
    EXPECT_FALSE(InterGuildMember::BadgeAwaiter({}));
    EXPECT_EQ(InterChatting::LastTicks(), 0) << "the next guild's chat is all new";
}

TEST_F(GuildHomeTest, ABuffsTooltipDescribesTheBuffThatItsImageShows) {
    // The row is built from markup with its buff images switched on, and is then filled by hand.
    const auto row = Show(R"(<Include src="Datas/UI/Guild/GuildMemberItem" buffs="true"/>)")
                         ->GetComponentInChildren<GuildMemberItem>(Inactive::Include);
    ASSERT_TRUE(row);
    InterGuildMember::SetGuildData(OwnGuild(Today()));
    const auto own = InterGuildMember::MyGuildMemberData();
    // The ends below have 30 seconds to spare. Without them, a moment passing before the tooltip
    // is made would turn 2 hours 30 minutes into 2 hours 29.
    const DateTime now = game->GetServerDateTimeNow();
    // The first has run out: the first image shows the second, the second image the third.
    own->buffs = {{13001, {.end = now.AddHours(-1)}},
                  {13002, {.end = now.AddHours(2).AddMinutes(30).AddSeconds(30)}},
                  {13003, {.end = now.AddDays(1).AddHours(4).AddMinutes(30).AddSeconds(30)}}};
    row->SetData(own);
    // The number in the tag counts the images shown, not the buffs held. With the first buff over,
    // buff.0 is 13002 with 0 days, 2 hours, 30 minutes, and buff.1 is 13003 with 1 day, 4 hours,
    // 30 minutes. A number past the last image, or none, gives an empty text.
    const auto tip = [&row](std::string tag) {
        Tooltip::TextArgs args{.tipTag = std::move(tag)};
        row->Tooltip(args);
        return args.text;
    };
    EXPECT_EQ(tip("buff.0"), Localize("UI_Ruby_Text_08", 0, 2, 30));
    EXPECT_EQ(tip("buff.1"), Localize("UI_Ruby_Text_08", 1, 4, 30));
    EXPECT_EQ(tip("buff.2"), "");
    EXPECT_EQ(tip("buff"), "");
}

TEST_F(GuildHomeTest, AReusedMemberRowShowsOnlyWhatItsNewRecordHas) {
    const auto row =
        Show(R"(<Include src="Datas/UI/Guild/GuildMemberItem" rank="true" data="true" value="Icons/diamond"/>)")
            ->GetComponentInChildren<GuildMemberItem>(Inactive::Include);
    ASSERT_TRUE(row);
    // The first record lights a marker and fills the time text, so anything left behind would show
    // once the second record is set.
    const auto subMaster = Member(4, eGUILD_MEMBER_GRADE_SUB_MASTER, 1);
    row->SetData(subMaster);
    EXPECT_TRUE(row->Object()->FindDescendant("subMaster")->ActiveSelf());
    EXPECT_EQ(row->TextTimeInfo()->GetText(), TableHelper::GetLocalization("UI_Connecting"));

    // Offline since a date that is no date: no marker, and no time rather than an error.
    auto normal = Member(5, eGUILD_MEMBER_GRADE_NORMAL, 0, 0, 0);
    normal->szNickName = "<b>Bold</b>";
    row->SetData(normal);
    EXPECT_FALSE(row->Object()->FindDescendant("subMaster")->ActiveSelf());
    EXPECT_FALSE(row->Object()->FindDescendant("master")->ActiveSelf());
    EXPECT_EQ(row->TextTimeInfo()->GetText(), "");
    EXPECT_EQ(row->Object()->FindDescendant("textName")->GetComponent<Text>()->GetText(),
              RichText::Literal("<b>Bold</b>"));

    // A boss ranking row: a medal for the first three, the place after them, and grey for one who has not fought.
    BossRankingData ranked{.ranking = 2, .nickname = "Tamsin", .playerid = 13};
    row->SetData(&ranked);
    EXPECT_TRUE(row->ImageLeft()->Object()->ActiveSelf());
    EXPECT_EQ(row->TextLeftInfo()->GetText(), "");
    // Ranking 0 means no place at all, so neither a medal nor a number is drawn.
    BossRankingData absent{.ranking = 0, .nickname = "Brannoc", .playerid = 15};
    row->SetData(&absent);
    EXPECT_FALSE(row->ImageLeft()->Object()->ActiveSelf());
    EXPECT_EQ(row->TextLeftInfo()->GetText(), "<color=#a0a0a0>" + TableHelper::GetLocalization("UI_NotParticipating"));

    int tapped = 0;
    row->onDetail = [&tapped](int32_t) { ++tapped; };
    // This tap counts, because the row still holds Brannoc's record; the one after Clear does not.
    row->OnDetail();
    row->Clear();
    row->OnDetail();
    EXPECT_EQ(tapped, 1) << "an empty row takes no taps";
}

TEST_F(GuildHomeTest, AGuildRowWithoutAGuildTakesNoTapsAndAnUnknownFlagChangesNothing) {
    const auto row = Show(R"(<Include src="Datas/UI/Guild/GuildItem" button="Go"/>)")
                         ->GetComponentInChildren<GuildItem>(Inactive::Include);
    ASSERT_TRUE(row);
    int tapped = 0;
    row->onClickButton = [&tapped](int32_t) { ++tapped; };
    // No guild has been set yet, so this click must be dropped. The one click counted in the end
    // is the later one.
    row->OnClickButton();
    auto guild = MakeShared<_GUILD_BASE>();
    guild->nGuildID = 3;
    guild->nFlag = 101;
    guild->nEmblem = 99999;
    row->SetData(guild);
    row->OnClickButton();
    EXPECT_EQ(tapped, 1);

    // The two ids are handled apart: the flag 101 is taken over, while 99999 matches no row and
    // leaves the emblem at 0.
    const auto flag = row->Object()->GetComponentInChildren<GuildFlagItem>(Inactive::Include);
    EXPECT_EQ(flag->nFlag, 101);
    EXPECT_EQ(flag->nEmblem, 0) << "a profile id without a row";
}

TEST_F(GuildHomeTest, TheOwnRankingRowNamesTheGuildKeptNoneOutsideOneAndIsLeftAloneInAnotherOne) {
    auto guild = OwnGuild(Today());
    guild->nFlag = 102;
    guild->nEmblem = 203;
    InterGuildMember::SetGuildData(guild);
    std::string name = "Old name";
    int32_t flag = 101, emblem = 201;
    // The three arguments are read and written in place. True means that they now hold the right
    // values, and false that they were left alone for the caller to keep.
    EXPECT_TRUE(InterGuildMember::OwnGuildMark(name, flag, emblem));
    EXPECT_EQ(std::tuple(name, flag, emblem), std::tuple(std::string("Lanterns"), 102, 203));

    // In a guild whose copy is not kept yet, the row knows better.
    player->SetnGuildID(kGuildId + 1);
    name = "From the server";
    EXPECT_FALSE(InterGuildMember::OwnGuildMark(name, flag, emblem));
    EXPECT_EQ(name, "From the server");

    // Outside a guild, as after an expulsion, which leaves the copy kept: no guild.
    player->SetnGuildID(0);
    // True here does not mean that there is a guild: the empty name and the two zeros are
    // themselves the answer.
    EXPECT_TRUE(InterGuildMember::OwnGuildMark(name, flag, emblem));
    EXPECT_EQ(std::tuple(name, flag, emblem), std::tuple(std::string(), 0, 0));
}

} // namespace
