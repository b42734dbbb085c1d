/*
 * Checks the ranking window by handing made-up answers straight to its view. Members, Entry and
 * Answer build the JSON: the own entry's members lie at the top level, next to the rankingdata
 * list. The fixture opens InterRank before each test, reads its labels row by row and counts how
 * often the view calls back for a reload. The later tests cover the reward rows and the badge,
 * which depend on the ranking table and the player's furthest zones.
 */
#include "engine/text/RichText.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "net/web/WebReply.h"
#include "protocol/enums/StatEnums.h"
#include "protocol/state/contents/GuildData.h"
#include "protocol/state/player/UserData.h"
#include "social/guild/InterGuildMember.h"
#include "social/ranking/InterRank.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "tables/rows/world/GuildRows.h"
#include "ui/UITest.h"

using namespace Zelqor::Enum;
using Network::WebOutcome;
using Network::WebReply;

namespace {

/// A ranked player's members, without the braces.
std::string Members(int32_t ranking, std::string_view name, std::string_view more = {}) {
    // Left without braces because the own entry shares its object with rankingdata. The player id
    // follows from the rank, so rank 7 gives 800007, and the comma appears just when more members
    // come.
    return Format(R"("playerid": {0}, "nickname": "{1}", "ranking": {2}, "level": 50, "maxzoneid": 202501{3}{4})",
                  800000 + ranking, name, ranking, more.empty() ? "" : ", ", more);
}

std::string Entry(int32_t ranking, std::string_view name) {
    return "{" + Members(ranking, name) + "}";
}

/// The ranking's answer: the own entry's members, then the list.
WebReply Answer(std::string_view own, const std::vector<std::string>& entries) {
    return WebReply::Parse(Format(R"({{{0}, "rankingdata": [{1}]}})", own, Strings::Join(entries, ", ")));
}

class RankingTest : public UITest {
protected:
    RankingTest() {
        MessageBox::Inst()->SetEnabled(false);
        window = UGUIManager::Open<InterRank>();
        StepFrames(2);
    }

    const Ref<UIRank>& View() const { return window->View(); }
    std::string Label(std::string_view row, std::string_view name) const {
        return window->Object()->FindDescendant(row)->FindDescendant(name)->GetComponent<Text>()->GetText();
    }
    bool Shown(std::string_view row, std::string_view name) const {
        return window->Object()->FindDescendant(row)->FindDescendant(name)->ActiveInHierarchy();
    }

    // Raised by the callback from Reload, which holds this and so must not outlive the fixture.
    int32_t reloads = 0;
    Callback<> Reload() {
        return [this] { ++reloads; };
    }

    Ref<InterRank> window;
};

} // namespace

TEST_F(RankingTest, AnUnrankedPlayersOwnLineIsFilledFromThePlayersOwnState) {
    player->szNickName = "Ada";
    player->llPoint.TrySet(LEVEL, 42);
    game->SetMaxZone(202501);
    // A playerid of 0 marks the player as unranked, so the nickname and the rank of 9 in the
    // answer must be passed over.
    View()->OnRanking(WebOutcome::OK, Answer(R"("playerid": 0, "nickname": "ignored", "ranking": 9)", {}), Reload());
    EXPECT_TRUE(Shown("myRank", "nickname"));
    EXPECT_EQ(Label("myRank", "nickname"), "Ada");
    EXPECT_EQ(Label("myRank", "ranking"), "-");
    // Zone 202501 reads as chapter 2, stage 025 and a closing 01, so the label is 2 - 25.
    EXPECT_EQ(Label("myRank", "stage"), "2 - 25");
    EXPECT_EQ(Label("myRank", "titles"), "");
    EXPECT_EQ(Label("myRank", "guildname"), "");
    EXPECT_FALSE(Shown("myRank", "flag"));
    EXPECT_FALSE(Shown("myRank", "rankUp"));
    EXPECT_EQ(reloads, 1);
}

TEST_F(RankingTest, ARowShowsTheChangeOfRankTheGuildAndTheStage) {
    struct Case {
        std::string members;
        std::string shownChange;
        std::string change;
        bool guild;
    };
    // A positive oldranking means a rise by that many, a negative one a fall shown without its
    // sign, and 0 a dash. The guild hides for the name None even with a flag and emblem, and for
    // an empty or missing name.
    const Case cases[] = {
        {R"("oldranking": 3, "guildname": "Ember", "guildflag": 101, "guildemblem": 201)", "rankUp", "3", true},
        {R"("oldranking": -2, "guildname": "None", "guildflag": 101, "guildemblem": 201)", "rankDown", "2", false},
        {R"("oldranking": 0, "guildname": "")", "rankSame", "-", false},
        {R"("oldranking": 0)", "rankSame", "-", false},
    };
    // The change on the player's own line, the guild on the first card: the own line names the guild as it is now.
    for (const Case& each : cases) {
        const std::string first = "{" + Members(1, "<b>Sable", each.members) + "}";
        View()->OnRanking(WebOutcome::OK, Answer(Members(7, "<b>Sable", each.members), {first}), Reload());
        for (const std::string_view change : {"rankUp", "rankDown", "rankSame"})
            EXPECT_EQ(Shown("myRank", change), change == each.shownChange) << each.members << " " << change;
        EXPECT_EQ(Label("myRank", each.shownChange), each.change) << each.members;
        EXPECT_EQ(Shown("first", "guild"), each.guild) << each.members;
    }
    EXPECT_EQ(Label("myRank", "nickname"), RichText::Literal("<b>Sable"));
    // The first case set this text. The later ones hide the guild of the card, and its label is
    // expected to keep the old name.
    EXPECT_EQ(Label("first", "guildname"), RichText::Literal("Ember"));
    EXPECT_EQ(Label("myRank", "ranking"), Localize("UI_Rangking7", 7));
}

TEST_F(RankingTest, TheOwnLineShowsTheGuildAsItIsNowAlsoWhenTheRankingIsUnchanged) {
    constexpr int32_t kGuild = 7001;
    auto guild = MakeShared<Zelqor::Struct::_GUILD_DATA>();
    guild->nGuildID = kGuild;
    guild->szGuildName = "Lanterns";
    guild->nFlag = 102;
    guild->nEmblem = 203;
    InterGuildMember::SetGuildData(guild);
    player->SetnGuildID(kGuild);
    // The server ranked the player under the guild's old name.
    const WebReply ranked =
        Answer(Members(7, "Ada", R"("seq_id": 4, "guildname": "Lanterns", "guildflag": 102, "guildemblem": 203)"),
               {Entry(1, "Iron")});
    View()->OnRanking(WebOutcome::OK, ranked, Reload());
    EXPECT_EQ(Label("myRank", "guildname"), "Lanterns");

    guild->szGuildName = "Embers";
    InterGuildMember::SetGuildData(guild);
    // The same answer again, with seq_id 4 as before: the cards and the list stay, but the own
    // line must follow the renamed guild.
    View()->OnRanking(WebOutcome::OK, ranked, Reload());
    EXPECT_EQ(Label("myRank", "guildname"), "Embers");
    EXPECT_EQ(reloads, 2);

    // A server that knows the new name already, under the same version.
    guild->szGuildName = "Ashes";
    InterGuildMember::SetGuildData(guild);
    View()->OnRanking(
        WebOutcome::OK,
        Answer(Members(7, "Ada", R"("seq_id": 4, "guildname": "Ashes", "guildflag": 102, "guildemblem": 203)"),
               {Entry(1, "Iron")}),
        Reload());
    EXPECT_EQ(Label("myRank", "guildname"), "Ashes");

    // Expelled: the guild kept is no longer the player's.
    player->SetnGuildID(0);
    // The answer still names a guild, but the player's own state decides for this line. The card
    // keeps the Iron of the first answer.
    View()->OnRanking(WebOutcome::OK, ranked, Reload());
    EXPECT_FALSE(Shown("myRank", "guild"));
    EXPECT_EQ(Label("first", "nickname"), "Iron");
}

TEST_F(RankingTest, TheTopThreeFillTheCardsAndAnUnchangedVersionOnlyReloadsTheList) {
    const std::vector<std::string> entries{Entry(1, "Iron"),   Entry(2, "Sable"), Entry(3, "Quill"),
                                           Entry(4, "Marrow"), Entry(5, "Tansy"), Entry(2, "Late")};
    // Six entries come in. The first three fill the cards, and Marrow, Tansy and Late go to the
    // list, although Late has rank 2.
    View()->OnRanking(WebOutcome::OK, Answer(R"("seq_id": 4, "playerid": 0)", entries), Reload());
    EXPECT_EQ(Label("first", "nickname"), "Iron");
    EXPECT_EQ(Label("third", "nickname"), "Quill");
    EXPECT_TRUE(window->Object()->FindDescendant("second")->ActiveSelf());
    // A top-three entry past the cards is listed rather than lost.
    ASSERT_EQ(View()->ListRankData().size(), 3u);
    EXPECT_EQ(View()->ListRankData()[0].nickname, "Marrow");
    EXPECT_EQ(View()->ListRankData()[2].nickname, "Late");
    EXPECT_EQ(View()->LastSeqID(), 4);

    // The version is still 4, so the new entry is passed over and Iron stays; the list is reloaded
    // all the same.
    View()->OnRanking(WebOutcome::OK, Answer(R"("seq_id": 4, "playerid": 0)", {Entry(1, "Other")}), Reload());
    EXPECT_EQ(Label("first", "nickname"), "Iron");
    EXPECT_EQ(View()->ListRankData().size(), 3u);
    EXPECT_EQ(reloads, 2);

    // A failure or an answer without a list changes nothing and reloads nothing.
    View()->OnRanking(WebOutcome::Failed, WebReply(), Reload());
    // Here rankingdata is a text and no list, so even the new version 5 must not empty the list.
    View()->OnRanking(WebOutcome::OK, WebReply::Parse(R"({"seq_id": 5, "playerid": 0, "rankingdata": ""})"), Reload());
    EXPECT_EQ(View()->ListRankData().size(), 3u);
    EXPECT_EQ(reloads, 2);
}

TEST_F(RankingTest, TheRewardsOnOfferStopAtTheFirstRowPastTheServiceStep) {
    auto& rows = TableManager::instance().mTableRanking;
    // Loaded whole first, so that the rows below replace the sample ones.
    rows.Values();
    rows.Clear();
    // With a service step of 3, rows 1 to 3 are taken and row 4 ends the walk, so row 5 is left
    // out although its own step would do.
    const int32_t steps[] = {1, 1, 2, 4, 3};
    for (uint32_t key = 1; key <= std::size(steps); ++key)
        rows.Set(key, MakeShared<_TABLE_RANKING>(_TABLE_RANKING{.dwID = key, .dwServiceStep = steps[key - 1]}));
    View()->SetRewardRows(3);
    EXPECT_EQ(View()->ListRewardData(), (std::vector<uint32_t>{1, 2, 3}));
}

TEST_F(RankingTest, ARewardRowIsCurrentForTodaysFurthestZoneAndTheTabJumpsToItsChapter) {
    auto& rows = TableManager::instance().mTableRanking;
    rows.Set(99, MakeShared<_TABLE_RANKING>(_TABLE_RANKING{.dwID = 99,
                                                           .dwServiceStep = 1,
                                                           .dwRangkCondition1 = 100101,
                                                           .dwRangkCondition2 = 150001,
                                                           .dwCompensationReward = 4,
                                                           .dwCompensationCount = 100}));
    const Ref<SceneObject> row = window->Object()->FindDescendant("listReward")->FindDescendant("stageRewardItem");
    const auto item = row->GetComponent<UIStageRewardItem>();
    // Both ends of the row's range count as inside: 100101 and 150001 are current, and 150101 is
    // one stage too far.
    for (const auto& [today, current] : {std::pair{100101, true}, {150001, true}, {150101, false}}) {
        player->nDailyMaxZone = today;
        item->SetData(99);
        EXPECT_EQ(row->FindDescendant("today")->ActiveSelf(), current) << today;
    }
    EXPECT_EQ(row->FindDescendant("from")->GetComponent<Text>()->GetText(), Localize("UI_Rangking3", 1, 1));

    const auto list = window->Object()->FindDescendant("listReward")->GetComponent<RankRewardScroller>();
    window->Object()->FindDescendant("tabReward")->GetComponent<Toggle>()->SetIsOn(true);
    StepFrames(2);
    // The expected index is the chapter less two: 301001 gives 3 - 2 = 1, 201001 gives 0 and
    // 102001 gives -1.
    for (const auto& [today, jump] : {std::pair{301001, 1}, {201001, 0}, {102001, -1}}) {
        player->nDailyMaxZone = today;
        View()->OnTab2(true);
        // Before the next frame the jump is still pending; a frame later 1 has been used up and
        // turned into -1, while 0 and -1 stay as they were.
        EXPECT_EQ(list->jumpIndex, jump) << today;
        StepFrames();
        EXPECT_EQ(list->jumpIndex, jump > 0 ? -1 : jump) << "a jump is made once, and one of 0 or less never";
    }
}

TEST_F(RankingTest, TheStageRewardIsOfferedFromTheFiftiethStageUntilItIsClaimed) {
    // 104901 is stage 49 of chapter 1 and 105001 is stage 50. 200101 is stage 1 of chapter 2 and
    // still qualifies, because later chapters lie past that point. A claimed reward hides the
    // badge, and zone 999999 must not show it either.
    for (const auto& [zone, claimed, shown] :
         {std::tuple{104901, 0, false}, {105001, 0, true}, {200101, 0, true}, {105001, 1, false}, {999999, 0, false}}) {
        player->nMaxZone = zone;
        player->nDailyStageReward = claimed;
        EXPECT_EQ(InterRank::BadgeCheckStageReward({}), shown) << zone << " " << claimed;
    }
}
