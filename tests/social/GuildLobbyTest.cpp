/*
 * Opens the guild lobby and member screens as real widgets and checks what they list, which
 * message they show and which packets they ask for. Most tests first fill the shared state the
 * screens read, that is the player, the static guild list and the guild limits, then open a
 * screen, call its handlers directly and step frames so the result reaches the widgets. Requests
 * are observed by the id of the reply they expect, gathered in one vector that is emptied just
 * before the action under test.
 */
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/controls/Toggle.h"
#include "net/PacketManager.h"
#include "protocol/packets/contents/GuildPackets.h"
#include "protocol/state/DateTimePair.h"
#include "protocol/state/contents/GuildData.h"
#include "protocol/state/player/UserData.h"
#include "social/guild/GuildWidgets.h"
#include "social/guild/InterGuildMember.h"
#include "social/guild/info/UIGuildMemberGuildDetail.h"
#include "social/guild/info/UIGuildMemberPanels.h"
#include "social/guild/lobby/GuildModify.h"
#include "social/guild/lobby/InterGuildJoin.h"
#include "social/guild/lobby/UIGuildJoinGuildDetail.h"
#include "social/guild/lobby/UIGuildJoinJoin.h"
#include "support/Replies.h"
#include "tables/TableHelper.h"
#include "ui/UITest.h"

using namespace Zelqor::Enum;
using namespace Zelqor::Packet;
using namespace Zelqor::Struct;

namespace {

class GuildLobbyTest : public UITest {
protected:
    // The limits and the player's guild are state shared beyond this object, so they are set again
    // for each test rather than taken as the last one left them.
    GuildLobbyTest() {
        GuildModify::MaxPeople = 30;
        GuildModify::MaxLevel = 30000;
        player->SetnGuildID(0);
        Network::Packets().WatchRequests([this](int32_t replyId) { asked.push_back(replyId); });
    }
    ~GuildLobbyTest() override {
        // The watcher captures this fixture. It has to be replaced before the fixture's members
        // are destroyed, or a later request would write into a dead vector.
        Network::Packets().WatchRequests({});
        UGUIManager::RemoveUI<InterGuildJoin>();
        MessageBox::Clear();
    }

    // Join type 0 is a guild anyone may join at once; the tests use 1 for the other kind. A join
    // level of 0 sets no limit.
    static Shared<_GUILD_BASE> Guild(int32_t id, int32_t joinType, int32_t joinLevel = 0) {
        auto guild = MakeShared<_GUILD_BASE>();
        guild->nGuildID = id;
        guild->szGuildName = Format("Guild{0}", id);
        guild->nJoinType = joinType;
        guild->nJoinLevel = joinLevel;
        return guild;
    }

    // The detail popup takes the full record, while the lobby's list holds the shorter base
    // record, hence two builders.
    static Shared<_GUILD_DATA> FullGuild(int32_t id, int32_t joinType, int32_t joinLevel) {
        auto guild = MakeShared<_GUILD_DATA>();
        guild->nGuildID = id;
        guild->nJoinType = joinType;
        guild->nJoinLevel = joinLevel;
        return guild;
    }

    Ref<InterGuildJoin> OpenLobby() {
        const auto lobby = UGUIManager::Open<InterGuildJoin>();
        StepFrames();
        // Opening the lobby may ask for data by itself. Those requests are dropped so that tests
        // see only what their own actions cause.
        asked.clear();
        return lobby;
    }

    /// The lobby with its waiting list open, among two listed guilds, after applications to those given.
    std::pair<Ref<InterGuildJoin>, Ref<UIGuildJoinWaitList>> OpenWaitingList(std::initializer_list<int32_t> applied,
                                                                             int32_t pending) {
        UIGuildJoinJoin::GuildList = {Guild(1, 1), Guild(2, 1)};
        player->ApplyGuildList = SharedList<Shared<_GUILD_ID>>::Make();
        for (const int32_t id : applied)
            player->ApplyGuildList.Add(MakeShared<_GUILD_ID>(_GUILD_ID{.nGuildID = id}));
        // The count is set apart from the list on purpose. A count above the number of
        // applications left means that some were refused: two left with a count of 3 is one
        // refusal, while two with a count of 2 is none.
        player->applyGuildListCount = pending;
        const auto lobby = OpenLobby();
        const auto list = lobby->JoinTab()->WaitList();
        list->OnOpen();
        StepFrames(2);
        return {lobby, list};
    }

    bool Asked(int32_t replyId) const { return std::ranges::count(asked, replyId) > 0; }
    static std::string Text(std::string_view key) { return TableHelper::GetLocalization(key); }

    std::vector<int32_t> asked;
};

// Despite its name, IsPenaltyTime answers true when the penalty is over, and false while it lasts,
// with the time left written to its argument.
TEST_F(GuildLobbyTest, ThePenaltyIsOverOnlyOnceItsEndHasPassed) {
    const DateTime now = game->GetServerDateTimeNow();
    const auto at = [](DateTime time) {
        // Date and time are packed as decimal digits: 15 January 2026, 12:30:05 becomes 20260115
        // and 123005. Fractions of a second are lost.
        return MakeShared<_DATETIME>(time.Year() * 10000 + time.Month() * 100 + time.Day(),
                                     time.Hour() * 10000 + time.Minute() * 100 + time.Second());
    };
    TimeSpan remain;
    player->LastGuildTime = at(now.AddMinutes(30));
    EXPECT_FALSE(InterGuildJoin::IsPenaltyTime(remain));
    // The dropped fraction and the clock running on can make the remainder slightly less than 30
    // minutes, so a range is checked instead of an exact value.
    EXPECT_GT(remain, TimeSpan::FromMinutes(29));
    EXPECT_LE(remain, TimeSpan::FromMinutes(30));

    player->LastGuildTime = at(now.AddSeconds(-1));
    EXPECT_TRUE(InterGuildJoin::IsPenaltyTime(remain));

    // A player who never left a guild has no date at all.
    player->LastGuildTime = MakeShared<_DATETIME>(0, 0);
    EXPECT_TRUE(InterGuildJoin::IsPenaltyTime(remain));
    // A missing record must count the same as a zero date, without being dereferenced.
    player->LastGuildTime = nullptr;
    EXPECT_TRUE(InterGuildJoin::IsPenaltyTime(remain));

    // While it lasts the popup tells how long, and nothing is sent.
    player->LastGuildTime = at(now.AddMinutes(30));
    const auto lobby = OpenLobby();
    const auto popup = lobby->LoadUI<UIGuildJoinGuildDetail>("Datas/UI/ScriptPrefab/Window/UIGuildJoinGuildDetail");
    // The guild is free and has no level limit, which leaves the penalty as the reason for holding
    // the request back.
    popup->ShowGuild(FullGuild(5, 0, 0));
    asked.clear();
    popup->OnRequest();
    StepFrames(2);
    EXPECT_FALSE(Asked(_PACKET_RESPONSE_APPLY_GUILD::kId));
    // Only the start of the text is compared, because the message also carries the time left.
    EXPECT_THAT(MessageBox::Inst()->LastMessage(), testing::StartsWith(Text("UI_Guild_LeavePenalty3").substr(0, 10)));
}

TEST_F(GuildLobbyTest, TheJoinLevelAdmitsItsOwnLevelAndRefusesBelowIt) {
    player->llPoint[0] = 100;
    const auto lobby = OpenLobby();
    const auto popup = lobby->LoadUI<UIGuildJoinGuildDetail>("Datas/UI/ScriptPrefab/Window/UIGuildJoinGuildDetail");

    // One above the player's 100 is refused; further down, a limit of exactly 100 is admitted, so
    // the comparison must not be strict.
    popup->ShowGuild(FullGuild(5, 0, 101));
    asked.clear();
    popup->OnRequest();
    StepFrames(2);
    EXPECT_FALSE(Asked(_PACKET_RESPONSE_APPLY_GUILD::kId));
    EXPECT_EQ(MessageBox::Inst()->LastMessage(), Text("UI_Guild_Cannotjoinlevel"));

    popup->ShowGuild(FullGuild(6, 0, 100));
    asked.clear();
    popup->OnRequest();
    // No frame is stepped before this check: the request has to go out within OnRequest itself.
    EXPECT_TRUE(Asked(_PACKET_RESPONSE_APPLY_GUILD::kId)) << "a free guild is asked at once";
}

TEST_F(GuildLobbyTest, TheFreeOnlyListKeepsOnlyFreeGuilds) {
    const auto lobby = OpenLobby();
    const auto tab = lobby->JoinTab();
    UIGuildJoinJoin::GuildList = {Guild(1, 0), Guild(2, 1), Guild(3, 0)};
    tab->UpdateList();
    EXPECT_EQ(tab->Scroller()->guildDatas.Count(), 3);

    // Switching the toggle asks for a new list. UpdateList is then called by hand to filter the
    // list already held.
    Find("toggleFreeOnly")->GetComponent<Toggle>()->SetIsOn(true);
    EXPECT_TRUE(Asked(_PACKET_RESPONSE_GUILD_LIST::kId));
    tab->UpdateList();
    ASSERT_EQ(tab->Scroller()->guildDatas.Count(), 2);
    // Guilds 1 and 3 remain in their former order, so guild 3 moves up to index 1.
    EXPECT_EQ(tab->Scroller()->guildDatas[1]->nGuildID, 3);
}

TEST_F(GuildLobbyTest, TheWaitingListShowsKnownGuildsAndTellsOfARefusalOnce) {
    const auto list = OpenWaitingList({2, 9}, 3).second;
    ASSERT_EQ(list->Scroller()->guildDatas.Count(), 1) << "guild 9 is not in the last list";
    EXPECT_EQ(list->Scroller()->guildDatas[0]->nGuildID, 2);
    EXPECT_EQ(MessageBox::Inst()->LastMessage(), Text("UI_Guild_refused"));
    // Lowering the count to the applications left is what records the refusal as told; with both
    // at 2, the next update finds no difference.
    EXPECT_EQ(player->applyGuildListCount, 2);

    // A marker replaces the message, since a second notice would have the same text as the first
    // and could not be told from it.
    MessageBox::Set("seen");
    StepFrames(2);
    list->UpdateList();
    StepFrames(2);
    EXPECT_EQ(MessageBox::Inst()->LastMessage(), "seen") << "told once only";
}

TEST_F(GuildLobbyTest, AnOpenWaitingListFollowsTheApplicationsBehindTheFoundTab) {
    const auto [lobby, list] = OpenWaitingList({1, 2}, 2);
    ASSERT_EQ(list->Scroller()->guildDatas.Count(), 2);

    Get<Toggle>("tabFound")->SetIsOn(true);
    StepFrames(2);
    // Makes sure the join tab is really hidden, otherwise the notification below would only test a
    // visible list.
    ASSERT_FALSE(lobby->JoinTab()->Object()->ActiveInHierarchy());
    // Guild 1 refused the player meanwhile.
    player->ApplyGuildList = {MakeShared<_GUILD_ID>(_GUILD_ID{.nGuildID = 2})};
    // The change must reach the waiting list while its tab is inactive: the refusal is told now,
    // and the rows must be right once the tab is shown again.
    InterGuildJoin::OnApplicationsChanged();
    StepFrames(2);
    EXPECT_EQ(MessageBox::Inst()->LastMessage(), Text("UI_Guild_refused"));
    Get<Toggle>("tabJoin")->SetIsOn(true);
    StepFrames(2);
    ASSERT_EQ(list->Scroller()->guildDatas.Count(), 1) << "the list came back as it was";
    EXPECT_EQ(list->Scroller()->guildDatas[0]->nGuildID, 2);
}

TEST_F(GuildLobbyTest, TheFormFiltersWhatIsTypedAndClampsTheLevel) {
    for (const char32_t c : {U'A', U'z', U'0', U'9'})
        EXPECT_TRUE(GuildModify::IsNameCharacter(c)) << static_cast<uint32_t>(c);
    for (const char32_t c : {U' ', U'_', U'é', U'한', U'ギ'})
        EXPECT_FALSE(GuildModify::IsNameCharacter(c)) << static_cast<uint32_t>(c);
    // The introduction is wider than the name: it takes spaces, punctuation, accented letters and
    // kana, but not Hangul.
    for (const char32_t c : {U'A', U' ', U'!', U'ギ', U'é'})
        EXPECT_TRUE(GuildModify::IsIntroCharacter(c)) << static_cast<uint32_t>(c);
    // These pairs lie at the ends of the three Hangul ranges: Jamo, compatibility Jamo and
    // syllables. An off-by-one at either end of a range would show here.
    for (const char32_t c : {U'\u1100', U'\u11FF', U'\u3131', U'\u318F', U'\uAC00', U'\uD7AF'})
        EXPECT_FALSE(GuildModify::IsIntroCharacter(c)) << static_cast<uint32_t>(c);

    // Numbers above the limit come down to 30000, even one of twenty digits that no 64-bit integer
    // holds. Negative, empty or mixed input gives 0, and so does the text the field itself shows
    // for no limit.
    const std::pair<std::string, int32_t> levels[] = {
        {"250", 250}, {"123456", 30000}, {"99999999999999999999", 30000}, {"-5", 0},
        {"", 0},      {"12a", 0},        {Text("UI_Guild_NoLimits"), 0}};
    for (const auto& [typed, level] : levels)
        EXPECT_EQ(GuildModify::ParseLevel(typed), level) << typed;

    OpenLobby();
    Find("tabFound")->GetComponent<Toggle>()->SetIsOn(true);
    StepFrames();
    const auto form = Find("found")->GetComponentInChildren<GuildModify>();
    // Both starting values lie 50 from a limit, 50 and 29950, and one press must stop at 0 or
    // 30000 instead of passing it. Zero is shown as the no-limit text, not as a digit.
    form->guildBase->nJoinLevel = 50;
    form->OnPressLevelMinus();
    EXPECT_EQ(form->guildBase->nJoinLevel, 0);
    EXPECT_EQ(form->InputLevel()->GetText(), Text("UI_Guild_NoLimits"));
    form->guildBase->nJoinLevel = GuildModify::MaxLevel - 50;
    form->OnPressLevelPlus();
    EXPECT_EQ(form->guildBase->nJoinLevel, GuildModify::MaxLevel);
    form->inputLevel_OnValueChanged("-5");
    EXPECT_EQ(form->InputLevel()->GetText(), Text("UI_Guild_NoLimits"));
}

TEST_F(GuildLobbyTest, AFullGuildTakesNoOneButRefusingStillWorks) {
    auto guild = MakeShared<_GUILD_DATA>();
    guild->nGuildID = 3;
    for (int32_t id = 1; id <= GuildModify::MaxPeople; ++id) {
        auto member = MakeShared<_GUILD_MEMBER_DATA>();
        // The player is the master and the other ids run from 102 to 130, apart from the
        // applicant's 999.
        member->nPlayerID = id == 1 ? player->dwPlayerID : 100 + id;
        member->eMemberGrade = id == 1 ? eGUILD_MEMBER_GRADE_MASTER : eGUILD_MEMBER_GRADE_NORMAL;
        guild->GuildMember.Add(member);
    }
    auto applicant = MakeShared<_GUILD_MEMBER_DATA>();
    applicant->nPlayerID = 999;
    // Applicants sit in the same list as members and differ only by grade. The list has 31 entries
    // here, yet the guild counts as full at 30 and the waiting list shows one.
    applicant->eMemberGrade = eGUILD_MEMBER_GRADE_AWAITER;
    guild->GuildMember.Add(applicant);
    player->SetnGuildID(3);
    InterGuildMember::SetGuildData(guild);

    const auto tab = Show(R"(<Include src="Datas/UI/Guild/UIGuildMemberGuildDetail"/>)")
                         ->GetComponentInChildren<UIGuildMemberGuildDetail>();
    StepFrames();
    tab->OnWaiting();
    StepFrames();
    const auto list = tab->WaitList();
    ASSERT_EQ(list->Scroller()->list.Count(), 1);
    asked.clear();
    list->Accept(999);
    StepFrames(2);
    EXPECT_EQ(MessageBox::Inst()->LastMessage(), Text("ERROR_MAX_GUILD_MEMBER"));
    EXPECT_FALSE(Asked(_PACKET_RESPONSE_ALLOW_GUILD_MEMBER::kId));
    // The flag stays down because the full guild stops Accept before anything is sent.
    EXPECT_FALSE(list->bDirty);

    list->Refuse(999);
    EXPECT_TRUE(list->bDirty) << "refusing asks no question and is not held back";
}

} // namespace

namespace {

TEST_F(GuildLobbyTest, ThePopupOffersToWithdrawAPendingApplication) {
    player->ApplyGuildList = {MakeShared<_GUILD_ID>(_GUILD_ID{.nGuildID = 5})};
    const auto lobby = OpenLobby();
    const auto popup = lobby->LoadUI<UIGuildJoinGuildDetail>("Datas/UI/ScriptPrefab/Window/UIGuildJoinGuildDetail");
    // Guild 5 is among the player's applications, so the popup swaps its apply button for the
    // cancel button.
    popup->ShowGuild(FullGuild(5, 1, 0));
    StepFrames();
    EXPECT_TRUE(IsShown("buttonCancel"));
    EXPECT_FALSE(IsShown("buttonApply"));
    popup->OnCancle();
    StepFrames(2);
    EXPECT_EQ(MessageBox::Inst()->LastMessage(), Text("UI_Guild_cancelApplication"));
}

} // namespace
