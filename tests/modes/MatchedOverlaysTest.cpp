/*
 * Checks the overlays of raid and arena fights against data that the tests build themselves. The
 * raid tests set a party, push damage or reward lists into the toast and read back order, ranks,
 * bars and visible texts. The arena tests fill the ranking list, or set a standing and report a
 * result to compare the gain and the league on show. Party, permission and standing are shared
 * state that the widgets read while they update, so they are set before the call under test.
 */
#include "battle/stage/StageManager.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/controls/Slider.h"
#include "flow/state/GameData.h"
#include "inventory/slots/ItemSlot.h"
#include "modes/pvp/InterPVP.h"
#include "modes/pvp/InterPVPToast.h"
#include "modes/pvp/UIPvpPlayerInfo.h"
#include "modes/raid/InterRaidToast.h"
#include "protocol/enums/StatEnums.h"
#include "protocol/state/contents/PvpData.h"
#include "protocol/state/contents/RaidInfo.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/UserData.h"
#include "support/Frames.h"
#include "support/KeptRows.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"
#include "tables/rows/world/ContestRows.h"
#include "ui/UITest.h"
#include "ui/lists/UIReuseScrollContainer.h"

using namespace Zelqor::Enum;
using namespace Zelqor::Struct;

namespace {

class MatchedOverlaysTest : public UITest {
protected:
    // The party lives in the global game data, so it is taken away after a test.
    ~MatchedOverlaysTest() override { GameData::Inst()->SetRaidInfo(nullptr); }

    /// A party of `count` members with ids 1, 2, 3 ...
    static void GiveParty(int32_t count) {
        // Builds a whole new party, so a second call replaces the first instead of adding members
        // to it.
        const auto raid = MakeShared<_RAID_INFO>();
        raid->nPartyID = 5;
        raid->MemberData = SharedList<Shared<_RAID_PLAYER_INFO>>::Make();
        for (int32_t i = 1; i <= count; ++i) {
            const auto member = MakeShared<_RAID_PLAYER_INFO>();
            member->nMemberID = static_cast<uint32_t>(i);
            member->szNickName = Format("Member {0}", i);
            raid->MemberData.Add(member);
        }
        GameData::Inst()->SetRaidInfo(raid);
    }

    // Builds entries in the order given, which is also the push order that decides between equal
    // damage. The ranks are left unset for the toast to fill in.
    static SharedList<Shared<_RAID_BATTLE_INFO>> Damage(std::initializer_list<std::pair<uint32_t, int64_t>> entries) {
        auto list = SharedList<Shared<_RAID_BATTLE_INFO>>::Make();
        for (const auto& [member, damage] : entries) {
            const auto entry = MakeShared<_RAID_BATTLE_INFO>();
            entry->nMemberID = member;
            entry->llDamage = damage;
            list.Add(entry);
        }
        return list;
    }

    /// The member ids of the cards that show, in their order on the screen.
    static std::vector<uint32_t> CardOrder(const Ref<InterRaidToast>& toast) {
        // Reads the order from the children of the cards' common parent, since the cards are
        // ranked by moving them there. Children without a card component and hidden cards are left
        // out.
        std::vector<uint32_t> order;
        const Ref<SceneObject> column = toast->Cards().front()->Object()->Parent();
        for (const Ref<SceneObject>& child : column->Children())
            if (const auto card = child->GetComponent<UIPvpPlayerInfo>(); card && child->ActiveSelf())
                order.push_back(card->playerID);
        return order;
    }

    /// The shown texts under `root` that say just `exact`, outside `outside` when it is given.
    static int32_t ShownTexts(const Ref<Component>& root, std::string_view exact, const Ref<Component>& outside = {}) {
        // The whole text has to match, so a search for "435" does not count "-435". Texts below
        // `outside` are skipped, which lets a test tell the podium from the list.
        int32_t found = 0;
        for (const auto& text : root->GetComponentsInChildren<Text>())
            if (text->Object()->ActiveInHierarchy() && text->GetText() == exact &&
                !(outside && text->Object()->IsChildOf(outside->Object())))
                ++found;
        return found;
    }

    // Takes the first slider, hidden ones included, so a bar can be read while its owner is not on
    // show.
    static float Bar(const Ref<Component>& owner) {
        return owner->GetComponentInChildren<Slider>(Inactive::Include)->GetValue();
    }
};

TEST_F(MatchedOverlaysTest, RaidCardsRankByDamageAndEqualDamageKeepsThePushOrder) {
    GiveParty(3);
    const auto toast = UGUIManager::GetUI<InterRaidToast>();
    toast->Fight();
    // Members 2 and 3 tie at 300, and 2 was pushed first, so it takes rank 1 and 3 takes rank 2.
    // Member 1 comes last.
    const auto entries = Damage({{1, 100}, {2, 300}, {3, 300}});
    toast->UpdateBattleInfo(entries);
    EXPECT_EQ(CardOrder(toast), (std::vector<uint32_t>{2, 3, 1}));
    // The toast writes the ranks into the pushed entries themselves, which keep their places in
    // the list.
    EXPECT_EQ((std::vector<int32_t>{entries[0]->nRank, entries[1]->nRank, entries[2]->nRank}),
              (std::vector<int32_t>{3, 1, 2}));
    // Cards() keeps the order of the members though the screen order changed: its first card is
    // still member 1, with 100 of 700.
    EXPECT_FLOAT_EQ(Bar(toast->Cards()[0]), 100.f / 700.f);

    // A sliver of the damage still draws a bar; a party without damage draws none.
    toast->UpdateBattleInfo(Damage({{1, 1}, {2, 999}, {3, 0}}));
    // One of 1000 would be 0.001, so the bar is raised to its least width of 0.05.
    EXPECT_FLOAT_EQ(Bar(toast->Cards()[0]), 0.05f);
    toast->UpdateBattleInfo(Damage({{1, 0}, {2, 0}, {3, 0}}));
    // With a total of zero the share is plainly 0, and the least width does not apply.
    EXPECT_FLOAT_EQ(Bar(toast->Cards()[0]), 0.f);
}

TEST_F(MatchedOverlaysTest, MembersWithoutACardTakeARankButTheCardsStillStandByDamage) {
    const auto toast = UGUIManager::GetUI<InterRaidToast>();
    const auto cards = static_cast<uint32_t>(toast->Cards().size());
    // Two more members than there are cards, whatever number of cards the window has.
    GiveParty(static_cast<int32_t>(cards) + 2);
    toast->Fight();
    // Two members past the cards and one the party does not list out-damage every card.
    auto many = SharedList<Shared<_RAID_BATTLE_INFO>>::Make();
    // Starts with the 5000 of the unlisted member, and the loop adds the rest. With four cards,
    // for example, it would be 5000 + 2100 = 7100, and the last card's share 400 of 7100.
    int64_t total = 5000;
    for (uint32_t i = 1; i <= cards + 2; ++i) {
        // Member i deals 100 times i, so the two without a card out-damage all that have one.
        many.Add(Damage({{i, 100 * i}})[0]);
        total += 100 * i;
    }
    many.Add(Damage({{999, 5000}})[0]);
    toast->UpdateBattleInfo(many);
    std::vector<uint32_t> byDamage;
    // Damage grows with the id, so the cards should stand from the highest id down to 1.
    for (uint32_t i = cards; i >= 1; --i)
        byDamage.push_back(i);
    EXPECT_EQ(CardOrder(toast), byDamage);
    // The unlisted member was pushed last and still takes the first rank.
    EXPECT_EQ(many[many.size() - 1]->nRank, 1);
    // The share counts the damage of every member, with a card or not.
    EXPECT_FLOAT_EQ(Bar(toast->Cards()[cards - 1]), static_cast<float>(100 * cards) / static_cast<float>(total));
}

TEST_F(MatchedOverlaysTest, ResultRowsShowTheShareWithTwoDecimalsAndTheOwnRowToo) {
    GiveParty(2);
    // Chooses member 2 as the player, whose figures then go into the separate own row.
    GameData::Inst()->playerID = 2;
    const auto toast = UGUIManager::GetUI<InterRaidToast>();
    auto entries = SharedList<Shared<_RAID_REWARD_INFO>>::Make();
    for (const auto& [member, damage, rank] : {std::tuple{1u, 995, 1}, std::tuple{2u, 5, 2}}) {
        const auto entry = MakeShared<_RAID_REWARD_INFO>();
        entry->nMemberID = member;
        entry->llDamage = damage;
        entry->nRank = rank;
        entry->RewardData = {MakeShared<_ITEM_REWARD>(_ITEM_REWARD{.nItemID = 1, .nCount = 3})};
        entries.Add(entry);
    }
    toast->UpdateRewardInfo(entries);
    const auto own = toast->GetComponentsInChildren<UIRaidRewardNode>(Inactive::Include);
    const auto percent = [](const Ref<UIRaidRewardNode>& node) {
        return node->Object()->FindDescendant("txtPercent")->GetComponent<Text>()->GetText();
    };
    const auto myNode = toast->Object()->FindDescendant("myNode")->GetComponent<UIRaidRewardNode>();
    // 5 of 1000 is 0.5 %, shown with both decimals.
    EXPECT_EQ(percent(myNode), "0.50%");
    // The real share is 0.005. Result rows have a least width of 0.01, smaller than the 0.05 of
    // the cards.
    EXPECT_FLOAT_EQ(Bar(myNode), 0.01f);
    EXPECT_EQ(own.size(), 3u); // Two rows and the player's own.
}

TEST_F(MatchedOverlaysTest, RowsAddedForABiggerPartyShowOnlyTheirOwnRewards) {
    const auto toast = UGUIManager::GetUI<InterRaidToast>();
    // Makes one entry for each item, with member id and rank counting up from 1.
    const auto rewards = [](std::initializer_list<int32_t> items) {
        auto entries = SharedList<Shared<_RAID_REWARD_INFO>>::Make();
        int32_t rank = 0;
        for (const int32_t item : items) {
            const auto entry = MakeShared<_RAID_REWARD_INFO>();
            entry->nMemberID = static_cast<uint32_t>(++rank);
            entry->nRank = rank;
            entry->RewardData = {MakeShared<_ITEM_REWARD>(_ITEM_REWARD{.nItemID = item, .nCount = 1})};
            entries.Add(entry);
        }
        return entries;
    };
    // The item of each shown slot of each shown row, the player's own row left out.
    const auto slots = [&] {
        std::vector<std::vector<int32_t>> shown;
        for (const auto& row : toast->GetComponentsInChildren<UIRaidRewardNode>(Inactive::Include)) {
            // The own row repeats a reward that is already in the list, so counting it would add a
            // line too many.
            if (row->Object()->Name() == "myNode" || !row->Object()->ActiveSelf())
                continue;
            shown.emplace_back();
            for (const auto& slot : row->GetComponentsInChildren<ItemSlot>(Inactive::Include))
                if (slot->Object()->ActiveSelf())
                    shown.back().push_back(slot->tbl ? static_cast<int32_t>(slot->tbl->dwID) : 0);
        }
        return shown;
    };

    // A solo raid fills the first row, which the rows of the next, bigger party are copied from.
    GiveParty(1);
    toast->UpdateRewardInfo(rewards({160041}));
    EXPECT_EQ(slots(), (std::vector<std::vector<int32_t>>{{160041}}));
    GiveParty(3);
    // Had the new rows kept the slots of the row they were copied from, 160041 would turn up
    // beside their own item.
    toast->UpdateRewardInfo(rewards({170051, 180071, 160081}));
    EXPECT_EQ(slots(), (std::vector<std::vector<int32_t>>{{170051}, {180071}, {160081}}));
}

TEST_F(MatchedOverlaysTest, OnlyGameMastersAndDevelopersSeeTheDamageNumbersOfCardsAndRows) {
    GiveParty(1);
    const auto toast = UGUIManager::GetUI<InterRaidToast>();
    auto entries = SharedList<Shared<_RAID_REWARD_INFO>>::Make();
    entries.Add(MakeShared<_RAID_REWARD_INFO>());
    entries[0]->nMemberID = 1;
    entries[0]->llDamage = 12345;
    entries[0]->nRank = 1;
    // The blocked account comes after the developer, so the rows also have to hide the numbers
    // again after showing them.
    for (const auto [permission, sees] : {std::pair{PERMISSION_USER, false}, std::pair{PERMISSION_GAMEMASTER, true},
                                          std::pair{PERMISSION_DEVELOPER, true}, std::pair{PERMISSION_BLOCK, false}}) {
        // Set before the card is made and the rows are updated, since both look at the permission
        // then.
        player->ePermission = permission;
        // A card decides when it is made.
        const auto card = Resources::RequireTemplate("Datas/UI/Pvp/UIPvpPlayerInfo")
                              ->Instantiate(Layer(UGUIManager::UIGroup::InGame))
                              ->GetComponent<UIPvpPlayerInfo>();
        card->SetSlider(12345, 20000);
        const Ref<SceneObject> cardDamage = card->Object()->FindDescendant("txtDamage");
        EXPECT_EQ(cardDamage->ActiveSelf(), sees) << permission;
        if (sees)
            EXPECT_EQ(cardDamage->GetComponent<Text>()->GetText(), "12,345");
        // Removed at once, so that no card of this pass is left over in the next.
        card->Object()->DestroyNow();

        toast->UpdateRewardInfo(entries);
        const Ref<SceneObject> rowDamage = toast->Object()->FindDescendant("myNode")->FindDescendant("txtDamage");
        // A row hides the parent of the text but still fills in the text, so the number below is
        // the same for all four permissions. A card hides the text object itself.
        EXPECT_EQ(rowDamage->Parent()->ActiveSelf(), sees) << permission;
        EXPECT_EQ(rowDamage->GetComponent<Text>()->GetText(), "12,345");
    }
}

TEST_F(MatchedOverlaysTest, ArenaRankingFillsThePodiumAndListsTheRestOnce) {
    const auto lobby = UGUIManager::Open<InterPVP>();
    const auto list = lobby->Object()->FindDescendant("listRanking")->GetComponent<UIReuseScrollContainer>();
    const auto entries = [](int32_t count) {
        auto ranked = SharedList<PvpRankData>::Make();
        for (int32_t i = 1; i <= count; ++i)
            ranked.Add({.playerid = i, .nickname = Format("P{0}", i), .ranking = i});
        return ranked;
    };
    // Counts the rows that are switched on, as the list also keeps hidden ones for later use.
    const auto shownRows = [&] {
        int32_t shown = 0;
        for (const auto& row : list->GetComponentsInChildren<UIPvpProfile>(Inactive::Include))
            shown += row->Object()->ActiveSelf() ? 1 : 0;
        return shown;
    };

    // Three entries all go to the podium and leave nothing for the list.
    lobby->OnRanking(std::nullopt, 0, entries(3));
    StepFrames(3);
    EXPECT_EQ(list->ItemCount(), 0);
    EXPECT_EQ(shownRows(), 0);

    lobby->OnRanking(std::nullopt, 7, entries(5));
    StepFrames(3);
    // Five entries less the three of the podium leave two rows.
    EXPECT_EQ(list->ItemCount(), 2);
    // The first three stand on the podium, outside the list.
    for (const char* name : {"P1", "P2", "P3"})
        EXPECT_EQ(ShownTexts(lobby, name, list), 1) << name;
    // The fourth must not stand on the podium too; its row inside the list is left out of this
    // count.
    EXPECT_EQ(ShownTexts(lobby, "P4", list), 0);
    // The list also asks for the slots past its end, whose rows hide.
    list->UpdateData(-1);
    EXPECT_EQ(shownRows(), 2);

    // The same count of the season leaves the list as it was.
    lobby->OnRanking(std::nullopt, 7, entries(9));
    EXPECT_EQ(list->ItemCount(), 2);
    lobby->OnRanking(std::nullopt, 8, entries(9));
    // The new count lets the nine entries in: less the podium that makes six.
    EXPECT_EQ(list->ItemCount(), 6);
}

TEST_F(MatchedOverlaysTest, ArenaResultSaysWinOrLossWithTheSignedGainAndShowsTheNewLeagueAfterTheStandingsPush) {
    const auto standing = [](uint32_t league, int32_t points) {
        const auto data = MakeShared<_PVP_DATA>();
        data->nLeague = league;
        data->nLeaguePoint = points;
        return data;
    };
    const auto leagueName = [](uint32_t league) {
        return TableManager::instance().mTablePvp.Find(league)->LeagueName();
    };
    const auto toast = UGUIManager::GetUI<InterPVPToast>();
    const auto shown = [&](std::string_view exact) { return ShownTexts(toast, exact); };

    // The order matters: the result is compared with the standing stored at the time of
    // SetResultData, and only then is the new one stored. Here 435 less 450 gives -15. Stored
    // first, the two would be equal and the gain 0.
    player->PvpData = standing(3, 450);
    toast->SetResultData(standing(3, 435));
    player->PvpData = standing(3, 435);
    toast->Result(static_cast<int32_t>(StageManager::BattleResultType::FailureDie));
    // Both words are checked, so the wrong one may not show beside the right one.
    EXPECT_EQ((std::pair{shown("Defeat"), shown("Victory")}), (std::pair{1, 0}));
    EXPECT_EQ(shown("-15"), 1);
    EXPECT_EQ(shown("435"), 1);

    // A promotion shows the old league first, then the stored new one.
    toast->SetResultData(standing(4, 910));
    player->PvpData = standing(4, 910);
    toast->Result(static_cast<int32_t>(StageManager::BattleResultType::Success));
    EXPECT_EQ((std::pair{shown("Defeat"), shown("Victory")}), (std::pair{0, 1}));
    EXPECT_EQ(shown("475"), 1);
    // The league changes only after a while, so right after the result the old name still stands,
    // although the new standing is stored already.
    EXPECT_EQ(shown(leagueName(3)), 1);
    // Gives the change from the old league to the new one time to finish.
    StepSeconds(1.5);
    EXPECT_EQ(shown(leagueName(4)), 1);
}

// Numbers of 1,000 and more, where the grouping shows.
TEST_F(MatchedOverlaysTest, ArenaFightCountsArePlainNumbersAndOnlyTheResultGroupsItsPoints) {
    const auto toast = UGUIManager::GetUI<InterPVPToast>();
    const auto shown = [&](std::string_view exact) { return ShownTexts(toast, exact); };
    constexpr uint32_t kLeague = 3;
    // The sample leagues are a few hundred points wide: this one is wide enough to leave thousands to the next.
    KeptRows rows;
    const auto league = TableManager::instance().mTablePvp.Find(kLeague);
    // Both rows are needed: the points are built on the first, and the second is changed to set
    // the distance.
    ASSERT_TRUE(league && TableManager::instance().mTablePvp.Find(kLeague + 1));
    const auto next = rows.Change(TableManager::instance().mTablePvp, kLeague + 1);
    // At least 1000 above the league's own threshold, so that the standing is long enough to be
    // grouped.
    const int32_t points = league->dwLeague_Point + 1000;
    // Puts the next league exactly 23456 points away, the number that the fight has to show
    // without a comma.
    next->dwLeague_Point = points + 23456;
    const auto data = MakeShared<_PVP_DATA>();
    data->nLeague = kLeague;
    data->nLeaguePoint = points;
    player->PvpData = data;
    player->llPoint[PVP_TICKET] = 12345;

    toast->Fight();
    // The match is exact, so "12,345" would not count here.
    EXPECT_EQ(shown("12345"), 1) << "the tickets";
    EXPECT_EQ(shown(Localize("UI_PVP_string127", std::string("23456"))), 1) << "the points to the next league";

    // A new object, because the player holds `data` itself: raising its points would raise the old
    // standing as well, and no gain would be left.
    const auto after = MakeShared<_PVP_DATA>();
    after->nLeague = kLeague;
    after->nLeaguePoint = points + 1500;
    toast->SetResultData(after);
    toast->Result(static_cast<int32_t>(StageManager::BattleResultType::Success));
    EXPECT_EQ(shown("1,500"), 1) << "the gain";
    // The expected text is grouped by the same pattern, as the sum depends on the threshold in the
    // table.
    EXPECT_EQ(shown(Format("{0:#,0}", points + 1500)), 1) << "the new standing";
}

} // namespace
