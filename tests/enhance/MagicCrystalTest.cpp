/*
 * Drives the crystal window and its mission panel with replies made by the tests, on a player
 * whose crystal starts at level 1. Figures go into the player's data first, Open then shows the
 * window that offers them as cards, and the tests register and release cards through the window's
 * own click handlers. Cards are known by slot ID and looked up anew through Card, so that a test
 * sees the state after each change.
 */
#include "engine/widgets/UIInspector.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Image.h"
#include "enhance/combine/UIGradeSelect.h"
#include "enhance/crystal/InterMagicCrystal.h"
#include "enhance/crystal/UIMagicCrystalSlot.h"
#include "enhance/crystal/UIRelics02Mission.h"
#include "net/PacketManager.h"
#include "protocol/Enums.h"
#include "protocol/packets/player/RelicPackets.h"
#include "protocol/state/player/EquipmentSets.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/RelicData.h"
#include "protocol/state/player/UserData.h"
#include "support/Items.h"
#include "support/Replies.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "tables/rows/items/EnhanceRows.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/UITest.h"

#include <gmock/gmock.h>

using namespace SampleItems;
using namespace Zelqor::Packet;
using Zelqor::Struct::_USER_DATA;

namespace {

constexpr int32_t kMonster = 160000;
constexpr int32_t kMaster = 170000;

/// The objects of that name below `root` that are shown.
std::vector<Ref<SceneObject>> ShownNamed(const Ref<SceneObject>& root, std::string_view name) {
    // Walks the whole tree below root, a match before its own descendants; root itself is not
    // tested. ActiveInHierarchy leaves out an object whose parent is hidden.
    std::vector<Ref<SceneObject>> found;
    for (const Ref<SceneObject>& child : root->Children()) {
        if (child->Name() == name && child->ActiveInHierarchy())
            found.push_back(child);
        std::ranges::move(ShownNamed(child, name), std::back_inserter(found));
    }
    return found;
}

// FigureOf(160000, 3) is 160031: the grade in the tens and a fixed 1 at the end.
int32_t FigureOf(int32_t family, int32_t grade) {
    return family + grade * 10 + 1;
}

/// The crystal window without a server, on figures of the tests' own.
class MagicCrystalTest : public UITest {
protected:
    MagicCrystalTest() {
        auto& player = Player();
        player.Relics2Data = MakeShared<Zelqor::Struct::_RELICS2_DATA>();
        player.Relics2Data->nItemID = InterMagicCrystal::kCrystalID;
        player.Relics2Data->nLevel = 1;
        // Experience is a running total, so a crystal new at level 1 holds exactly what that level
        // begins with.
        player.Relics2Data->llExp = Exp(1);
    }

    static _USER_DATA& Player() { return *GameData::Inst()->UserData(); }
    static int64_t Exp(int32_t level) { return TableManager::instance().mTableRelics02Intension.Find(level)->dwExp; }
    static int64_t BaseExp(int32_t itemID) { return TableManager::instance().mTableItem.Find(itemID)->dwegoexp; }

    static void Figure(int32_t slotID, int32_t itemID, int32_t enchant = 0) {
        Give({.nItemID = itemID, .nEnchant = enchant, .nSlotID = slotID}, &_USER_DATA::FigureData);
    }

    void Open() {
        window = UGUIManager::Open<InterMagicCrystal>();
        StepFrames(2);
    }

    // Slot IDs in the order in which the window offers them, so that the tests can check the
    // sorting.
    std::vector<int32_t> Candidates() const {
        std::vector<int32_t> ids;
        for (const auto& card : window->Candidates())
            ids.push_back(card->id);
        return ids;
    }
    // Null if the window does not offer the slot. The cards are searched at each call, so nothing
    // is kept from before a reopening.
    InterMagicCrystal::Info Card(int32_t slotID) const {
        for (const auto& card : window->Candidates())
            if (card->id == slotID)
                return card;
        return nullptr;
    }

    Ref<InterMagicCrystal> window;
};

TEST_F(MagicCrystalTest, AnEnchantedFigureGivesItsBonusAndCandidatesGoUnlockedByGradeAndEnchant) {
    const auto& row = *TableManager::instance().mTableItem.Find(FigureOf(kMonster, 3));
    const int64_t bonus = TableManager::instance().mTableRelics02Correct.Find(3)->dwValue;
    EXPECT_EQ(InterMagicCrystal::CardExp(row, 0), row.dwegoexp);
    // The correction row of enchant 3 gives the bonus, which multiplies the base: a base of 100
    // with a bonus of 2 would make 300.
    EXPECT_EQ(InterMagicCrystal::CardExp(row, 3), row.dwegoexp * (1 + bonus));

    Figure(1, FigureOf(kMonster, 4));
    Figure(2, FigureOf(kMaster, 3), 2);
    Figure(3, FigureOf(kMonster, 3));
    Figure(4, FigureOf(kMonster, 2));
    Figure(5, FigureOf(kMaster, 3));
    Figure(6, FigureOf(kMonster, 2));
    Player().nFigureLockList = {4};
    Player().FigureTab.At(0)->nEquipFigure.TrySet(0, 6);
    Open();
    // Slots 3, 5 and 2 are of grade 3, the enchanted one last; slot 1 of grade 4 follows; slot 4
    // is locked and comes last in spite of its grade 2.
    EXPECT_EQ(Candidates(), (std::vector<int32_t>{3, 5, 2, 1, 4})) << "the worn figure is no candidate";
    window->OnClickTab(2);
    EXPECT_EQ(Candidates(), (std::vector<int32_t>{5, 2}));
}

TEST_F(MagicCrystalTest, RegisteringPreviewsTheLevelAndRefusesLockedFiguresAndAnythingPastTheTop) {
    Figure(1, FigureOf(kMonster, 2));
    Figure(2, FigureOf(kMonster, 2));
    Player().nFigureLockList = {2};
    Open();
    // The lock is held by slot ID; the card is offered, yet a click on it registers nothing.
    window->OnClickRelic(Card(2));
    EXPECT_TRUE(window->Registered().empty()) << "locked";

    window->OnClickRelic(Card(1));
    EXPECT_EQ(window->RegisteredExp(), BaseExp(FigureOf(kMonster, 2)));
    window->OnClickRegistedRelic(Card(1));
    EXPECT_EQ(window->RegisteredExp(), 0);
    EXPECT_EQ(window->PreviewLevel(), 1);

    // A crystal at its top takes nothing more.
    Player().Relics2Data->nLevel =
        TableManager::instance().mTableItem.Find(InterMagicCrystal::kCrystalID)->dwItemIntensionMax;
    Player().Relics2Data->llExp = Exp(Player().Relics2Data->nLevel);
    window->OnClose();
    Open();
    EXPECT_TRUE(window->IsMaxLevel());
    window->OnClickRelic(Card(1));
    EXPECT_TRUE(window->Registered().empty());
}

TEST_F(MagicCrystalTest, AFigureLeftRegisteredAtClosingIsShownFreeOnReopening) {
    Figure(1, FigureOf(kMonster, 2));
    Open();
    window->OnClickRelic(Card(1));
    StepFrames();
    ASSERT_TRUE(Card(1)->registed);
    // Closed with the card still registered and not fed, so the next opening has a leftover to
    // clear.
    window->OnClose();
    Open();
    EXPECT_TRUE(window->Registered().empty());
    EXPECT_FALSE(Card(1)->registed);
    // The card's own flag is not enough: the drawn cell could still show its mark, so the cell is
    // found by the card's ID and looked at too. A cell may have no card.
    const auto cells = window->Object()->GetComponentsInChildren<UIMagicCrystalSlot>();
    const auto cell =
        std::ranges::find_if(cells, [](const auto& slot) { return slot->itemInfo && slot->itemInfo->id == 1; });
    ASSERT_NE(cell, cells.end());
    EXPECT_FALSE((*cell)->Object()->FindDescendant("markRegistered")->ActiveSelf());
}

TEST_F(MagicCrystalTest, FiguresThatCrossTwoLevelsPreviewBothAndTheLevelWalksBackDownAsTheyGo) {
    // Level 1; enough figures of one kind to pass level 3 but not 4.
    const int32_t figure = FigureOf(kMonster, 3);
    const int64_t each = BaseExp(figure);
    // Rounded up: for a gap of 250 and 100 each, (250 + 99) / 100 is 3 figures.
    const int32_t count = static_cast<int32_t>((Exp(3) - Exp(1) + each - 1) / each);
    // These two checks fix what the test needs from the sample tables: all the figures together
    // stop short of level 4, and one fewer falls short of level 3.
    ASSERT_LT(Exp(1) + count * each, Exp(4));
    ASSERT_LT(Exp(1) + (count - 1) * each, Exp(3));
    for (int32_t slotID = 1; slotID <= count; ++slotID)
        Figure(slotID, figure);
    Open();
    for (int32_t slotID = 1; slotID <= count; ++slotID)
        window->OnClickRelic(Card(slotID));
    EXPECT_EQ(window->PreviewLevel(), 3);
    EXPECT_EQ(TextOf("textLevel"), Localize("UI_crystal_level_up", 1, 3));
    EXPECT_FALSE(Find("barNow")->ActiveSelf()) << "the bar of the stored level goes while another is previewed";
    // The table's value is scaled by a hundredth; the line shows the value of the stored level and
    // that of the previewed one.
    EXPECT_EQ(window->AbilityLine(0),
              Localize("UI_crystal_ability_up",
                       0.01f * TableManager::instance().mTableRelics02Intension.Find(1)->fRelicsWeightAbilityValue[0],
                       0.01f * TableManager::instance().mTableRelics02Intension.Find(3)->fRelicsWeightAbilityValue[0]));

    // One card less is below Exp(3), so the preview drops by one level and not straight to the
    // stored one.
    window->OnClickRegistedRelic(Card(count));
    EXPECT_EQ(window->PreviewLevel(), 2);
    for (int32_t slotID = 1; slotID < count; ++slotID)
        window->OnClickRegistedRelic(Card(slotID));
    EXPECT_EQ(window->PreviewLevel(), 1);
    EXPECT_EQ(TextOf("textLevel"), Localize("IG_string_szText_17", 1));
    EXPECT_TRUE(Find("barNow")->ActiveSelf());
}

TEST_F(MagicCrystalTest, TheAutomaticPickTakesTheTickedGradesButNoEnchantedFigureAndStopsAtTheTop) {
    // Slots 1 to 4 are of grade 2 and slots 5 and 6 of grade 3; slot 2 alone is enchanted.
    for (int32_t slotID = 1; slotID <= 6; ++slotID)
        Figure(slotID, FigureOf(kMonster, slotID <= 4 ? 2 : 3), slotID == 2 ? 1 : 0);
    Open();
    window->OnClickAuto();
    // Grades 2 and 3 ticked.
    const Ref<Toggle> grade2 = Find("uiGradeSelect")->GetComponentsInChildren<Toggle>()[1];
    const Ref<Toggle> grade3 = Find("uiGradeSelect")->GetComponentsInChildren<Toggle>()[2];
    grade2->SetIsOn(true);
    // Toggle g - 1 belongs to grade g; with grade 3 off, slots 5 and 6 stay out of the pick.
    grade3->SetIsOn(false);
    Get<UIGradeSelect>("uiGradeSelect")->OnButton();
    StepFrames();
    std::vector<int32_t> registered;
    for (const auto& card : window->Registered())
        registered.push_back(card->id);
    EXPECT_EQ(registered, (std::vector<int32_t>{1, 3, 4}));
}

TEST_F(MagicCrystalTest, TheFeedingReplyStoresTheCrystalAndTakesEachConsumedFigureOnce) {
    Figure(1, FigureOf(kMonster, 2));
    Figure(2, FigureOf(kMonster, 2));
    Figure(3, FigureOf(kMonster, 2));
    Open();
    window->OnClickRelic(Card(1));
    window->OnClickRelic(Card(2));
    window->OnClickEnchant();
    const auto reply = Replies::Answered<_PACKET_RESPONSE_RELIC2_ENCHANT>();
    reply->MainItem = MakeShared<_PACKET_RESPONSE_RELIC2_ENCHANT::_MAIN_ITEM>();
    reply->MainItem->nItemID = InterMagicCrystal::kCrystalID;
    reply->MainItem->nLevel = 2;
    reply->MainItem->nItemExp = Exp(2);
    // Slots 1 and 2 were fed. No figure has slot 0, so that entry must take nothing, and one of
    // the three figures is left.
    for (const int32_t slotID : {1, 2, 0})
        reply->MaterialItems.Add(MakeShared<_PACKET_RESPONSE_RELIC2_ENCHANT::_MATERIAL_ITEM>(
            _PACKET_RESPONSE_RELIC2_ENCHANT::_MATERIAL_ITEM{.nSlotID = slotID}));
    Replies::Deliver(reply);
    StepFrames();
    EXPECT_EQ(Player().Relics2Data->nLevel, 2);
    EXPECT_EQ(Player().FigureData.Count(), 1);
    EXPECT_TRUE(window->Registered().empty());
    EXPECT_EQ(Candidates(), (std::vector<int32_t>{3}));
}

TEST_F(MagicCrystalTest, ALevelThatTheTableLacksShowsTheLevelWithoutProgress) {
    // The item allows more levels than the table has rows for.
    const auto crystal = TableManager::instance().mTableItem.Find(InterMagicCrystal::kCrystalID);
    // With a limit of 100 the level would be 105 and the new limit 110, so it is the missing row,
    // not the limit, that makes the bar full.
    const int32_t beyond = crystal->dwItemIntensionMax + 5;
    crystal->dwItemIntensionMax = beyond + 5;
    Player().Relics2Data->nLevel = beyond;
    Player().Relics2Data->llExp = 5;
    Open();
    EXPECT_EQ(TextOf("textLevel"), Localize("IG_string_szText_17", beyond));
    EXPECT_EQ(Find("barNow")->GetComponent<Image>()->FillAmount(), 1.0f) << "as at the top";
    EXPECT_EQ(window->AbilityLine(0), Localize("IG_string_szText_122", 0.0f));
}

TEST_F(MagicCrystalTest, ALevelOfNoSpanShowsNoProgress) {
    // The first level begins at no experience, as the one before it does.
    auto& levels = TableManager::instance().mTableRelics02Intension;
    auto first = MakeShared<_TABLE_RELICS02_INTENSION>(*levels.Find(1));
    first->dwExp = 0;
    levels.Set(1, first);
    Player().Relics2Data->nLevel = 0;
    Player().Relics2Data->llExp = 0;
    Open();
    const float fill = Find("barNow")->GetComponent<Image>()->FillAmount();
    // A share of a span of 0 would be 0 / 0, and NaN equals nothing, so this check catches that
    // too.
    EXPECT_EQ(fill, 0.0f);
}

TEST_F(MagicCrystalTest, TheStepColumnMarksTheStepOfTheLevelAndBringsItIntoView) {
    // More steps than the column shows at once, one a level from 0.
    auto& steps = TableManager::instance().mTableRelics02Icon;
    // Read whole first, so that the archive's rows do not come after these.
    const auto first = *steps.Values().begin();
    // Step n belongs to level n - 1: steps 1 to 12 stand for levels 0 to 11.
    for (uint32_t step = 1; step <= 12; ++step) {
        auto row = MakeShared<_TABLE_RELICS02_ICON>(*first);
        row->dwID = step;
        row->dwIGRelics02intensionID = static_cast<int32_t>(step) - 1;
        steps.Set(step, row);
    }
    Player().Relics2Data->nLevel = 11;
    Player().Relics2Data->llExp = Exp(11);
    Open();
    const auto markers = ShownNamed(window->Object(), "currentStep");
    ASSERT_EQ(markers.size(), 1U) << "one step is marked";
    const Ref<SceneObject> step = markers[0]->Parent();
    // Level 11 belongs to step 12, which is at index 11 counted from 0.
    EXPECT_EQ(step->SiblingIndex(), 11);
    EXPECT_TRUE(UIInspector::IsVisible(step));
}

TEST_F(MagicCrystalTest, MissionsMarkTheirLadderOnlyWithinTheirIdsAndShowTheirState) {
    // Ladder 0 takes IDs from 1000 on and ladder 1 reaches up to 2999; -1 means that the ID is on
    // neither.
    EXPECT_EQ(UIRelics02Mission::LadderOf(1000), 0);
    EXPECT_EQ(UIRelics02Mission::LadderOf(2999), 1);
    EXPECT_EQ(UIRelics02Mission::LadderOf(3000), -1);
    EXPECT_EQ(UIRelics02Mission::LadderOf(101), -1);

    const auto mission = MakeShared<Zelqor::Struct::_RELICS2_MISSION>();
    mission->nMissionID = 101;
    mission->nMissionState = Zelqor::Enum::RELICS2MISSION_REGIST;
    Player().Relic2MissionData = {mission};
    Open();
    // Starts as true, so that the false expected at the end can only come from the callback.
    bool closedWithReward = true;
    window->OnClickReclis02Mission();
    StepFrames();
    const auto panel = Get<UIRelics02Mission>("uiRelics02Mission");
    for (const char* mark : {"markLadder1", "markLadder2"})
        EXPECT_FALSE(Find(mark)->ActiveSelf()) << "an id outside both ladders marks neither: " << mark;
    mission->nMissionID = 2001;
    // The mission is shared with the player's data, so its new ID is seen once the list is
    // redrawn.
    panel->UpdateList(mission->nMissionID);
    EXPECT_TRUE(Find("markLadder2")->ActiveSelf());
    // Opened again with a callback of the test's own, which hears on closing whether a reward was
    // claimed.
    panel->Open([&](bool got) { closedWithReward = got; });
    panel->OnClose();
    EXPECT_FALSE(closedWithReward);
}

TEST_F(MagicCrystalTest, MissionRowsShowTheirStateAndOnlyAClaimMadeMeanwhileRedrawsTheAbilityOnClosing) {
    using namespace Zelqor::Enum;
    const auto record = [](uint32_t id, int32_t state) {
        auto mission = MakeShared<Zelqor::Struct::_RELICS2_MISSION>();
        mission->nMissionID = id;
        mission->nMissionState = state;
        return mission;
    };
    // 1003 has no record.
    const auto claimable = record(1002, RELICS2MISSION_REGIST);
    Player().Relic2MissionData = {record(1001, RELICS2MISSION_COMPLETE), claimable};
    // Builds the expected line from the table; a weight of 2500 is shown as 0.25.
    const auto missionLine = [](uint32_t id) {
        const auto row = TableManager::instance().mTableRelics02Mission.Find(id);
        return Localize("UI_Relics02_szText_010", row->dwTabValue,
                        static_cast<float>(row->dwRelicsWeightWeight) * 0.0001f);
    };
    Open();
    EXPECT_EQ(window->AbilityLine(1), missionLine(1001)) << "the highest mission claimed";
    window->OnClickReclis02Mission();
    StepFrames();
    const auto panel = Get<UIRelics02Mission>("uiRelics02Mission");
    const auto node = [&](uint32_t id) {
        for (const auto& row : panel->Object()->GetComponentsInChildren<UIRelics02MissionNode>())
            if (row->id == id)
                return row;
        return Ref<UIRelics02MissionNode>();
    };
    // What a mission's row should look like: the toggle of a mission met, whether the claim button
    // is there, whether it can be pressed, and the mark of a reward taken.
    struct Shown {
        uint32_t id;
        bool met, button, claimable, done;
    };
    // One mission in each state: reward claimed, reward waiting, and no record. The last still
    // shows its button, but it cannot be pressed.
    for (const Shown& want : {Shown{1001, true, false, false, true}, Shown{1002, true, true, true, false},
                              Shown{1003, false, true, false, false}}) {
        const Ref<SceneObject> row = node(want.id)->Object();
        EXPECT_EQ(row->FindDescendant("met")->GetComponent<Toggle>()->IsOn(), want.met) << want.id;
        const Ref<SceneObject> claim = row->FindDescendant("buttonClaim");
        EXPECT_EQ(claim->ActiveSelf(), want.button) << want.id;
        EXPECT_EQ(claim->GetComponent<Button>()->Interactable(), want.claimable) << want.id;
        EXPECT_EQ(row->FindDescendant("done")->ActiveSelf(), want.done) << want.id;
    }

    // A mission completed elsewhere while the panel is open is not looked at on closing without a claim.
    claimable->nMissionState = RELICS2MISSION_COMPLETE;
    panel->OnClose();
    EXPECT_EQ(window->AbilityLine(1), missionLine(1001));
    // Set back, so that the claim below has something to claim.
    claimable->nMissionState = RELICS2MISSION_REGIST;

    window->OnClickReclis02Mission();
    StepFrames();
    node(1002)->OnClickComplete();
    Replies::Deliver(Replies::Answered<_PACKET_RESPONSE_RELIC2_MISSION_REWARD>());
    // The test sets the new state itself, in place of the server's push, and does it before the
    // closing that redraws the line.
    claimable->nMissionState = RELICS2MISSION_COMPLETE;
    panel->OnClose();
    EXPECT_EQ(window->AbilityLine(1), missionLine(1002));
}

} // namespace
