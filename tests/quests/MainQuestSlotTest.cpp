/*
 * Exercises the main quest slot of the in-game hub: what it shows for each quest state, where a
 * tap leads, which windows its jumps open, and a hidden key sequence. A test writes a quest row
 * into the global table and, where the slot has to show something, a record with the same id into
 * the player's data. The slot is told of a change by UpdateData, so the tests call it after they
 * alter a record or a row. Requests are noted by the id of the reply they wait for, which tells a
 * claim from a jump without a server. The jump and gating checks are static functions and need
 * only a row.
 */
#include "battle/hud/InterInGame.h"
#include "economy/summon/InterSummon.h"
#include "flow/state/GameData.h"
#include "growth/InterGrowth.h"
#include "net/PacketManager.h"
#include "protocol/PacketIds.h"
#include "protocol/state/contents/QuestData.h"
#include "protocol/state/player/UserData.h"
#include "quests/slot/UIMainQuestSlot.h"
#include "support/ExpectLog.h"
#include "tables/TableManager.h"
#include "tables/rows/world/QuestRows.h"
#include "ui/UITest.h"
#include "ui/pointer/FindClickedObject.h"

using namespace Zelqor::Enum;
using Zelqor::Struct::_QUEST_DATA;

namespace {

constexpr uint32_t kMainQuest = 1001;
// Serves only as a non-zero dwNextQuest. No test here gives this id a row or a record, so the slot
// must not depend on finding one.
constexpr uint32_t kNextQuest = 1002;
constexpr uint32_t kDailyQuest = 1;

// Starts from an empty quest list and notes the requests that go out. The destructor does not take
// back the table rows, so a test writes the rows it relies on itself.
class MainQuestSlotTest : public UITest {
protected:
    MainQuestSlotTest() {
        player->QuestData = {};
        // The callback holds this fixture, so the destructor replaces it with an empty one. Left
        // in place, the next request of a later test would write into a vector that is gone.
        Network::Packets().WatchRequests([this](int32_t replyId) { asked.push_back(replyId); });
    }
    ~MainQuestSlotTest() override {
        Network::Packets().WatchRequests({});
        MessageBox::Clear();
    }

    // Puts a row under the id, in place of the one that stood there, which lets a test change a
    // quest's definition halfway through. With the defaults the goal is 10 and the quest is the
    // last of its chain, as next is 0. The reward count of 50 is what the slot prints as its
    // reward.
    static Shared<_TABLE_QUEST> Row(uint32_t id, eQUESTTYPE type, eQUESTTRIGGER trigger, int32_t condition = 0,
                                    int32_t count = 10, uint32_t next = 0) {
        auto row = MakeShared<_TABLE_QUEST>(_TABLE_QUEST{.dwID = id,
                                                         .dwQuestType = type,
                                                         .dwQuestClearType_1 = trigger,
                                                         .dwQuestCondition_1 = condition,
                                                         .dwQuestClearCount_1 = count,
                                                         .dwQuestReward_1 = 2,
                                                         .dwQuestRewardCount_1 = 50,
                                                         .dwNextQuest = next});
        TableManager::instance().mTableQuest.Set(id, row);
        return row;
    }
    // Adds a record with progress for the first clear condition only. The returned handle shares
    // the record with the player's list, so a test that sets nQuestState through it changes what
    // the slot reads at its next UpdateData.
    Shared<_QUEST_DATA> Give(uint32_t id, eQUESTSTATE state, int32_t count) {
        auto quest = MakeShared<_QUEST_DATA>(_QUEST_DATA{.nQuestID = id, .nQuestState = state, .nCount = {count}});
        player->QuestData.Add(quest);
        return quest;
    }
    /// The hub of an earlier test may still be open, with its slot showing that test's player.
    void OpenHub() {
        UGUIManager::Open<InterInGame>();
        StepFrames();
        // A failed ASSERT leaves only this helper and not the test that called it, but it does so
        // before Inst is dereferenced.
        ASSERT_TRUE(UIMainQuestSlot::Inst);
        UIMainQuestSlot::Inst->UpdateData();
        StepFrames();
    }

    // Holds the reply id of each request since the last clear, repeats included, so counting an id
    // tells how often something was asked.
    std::vector<int32_t> asked;
};

} // namespace

TEST_F(MainQuestSlotTest, ShowsTheFirstQuestOfTheMainChainAndHidesWhenTheChainHasEnded) {
    Row(kDailyQuest, QUESTTYPE_DAILY, QUESTTRIGGER_STAGE);
    Row(kMainQuest, QUESTTYPE_NEXT, QUESTTRIGGER_LEVELUP, 0, 10, kNextQuest);
    // The daily quest comes first in the player's list and has a count of its own. A slot that
    // took the first record would show 4/10 below instead of 12/10, so the expectation proves that
    // the choice goes by quest type.
    Give(kDailyQuest, QUESTSTATE_REGIST, 4);
    const auto quest = Give(kMainQuest, QUESTSTATE_REGIST, 12);
    OpenHub();
    EXPECT_TRUE(IsShown("mainQuest"));
    // A count beyond the goal shows as it is.
    EXPECT_EQ(TextOf("txtProgress"), "12/10");
    EXPECT_EQ(TextOf("txtReward"), "50");
    EXPECT_FALSE(IsShown("goReward"));

    quest->nQuestState = QUESTSTATE_REWARD;
    UIMainQuestSlot::Inst->UpdateData();
    EXPECT_TRUE(IsShown("goReward"));

    // Claimed with a next quest, the slot stays until that quest's push; without one the chain has ended.
    quest->nQuestState = QUESTSTATE_COMPLETE;
    UIMainQuestSlot::Inst->UpdateData();
    EXPECT_TRUE(IsShown("mainQuest"));
    // The same id is written again with next left at 0. The record stays COMPLETE throughout, so
    // only the row decides between waiting for the next quest and hiding.
    Row(kMainQuest, QUESTTYPE_NEXT, QUESTTRIGGER_LEVELUP);
    UIMainQuestSlot::Inst->UpdateData();
    EXPECT_FALSE(IsShown("mainQuest"));

    // With no record at all there is nothing to look up, and the slot must stay hidden without
    // failing.
    player->QuestData = {};
    UIMainQuestSlot::Inst->UpdateData();
    EXPECT_FALSE(IsShown("mainQuest"));
}

TEST_F(MainQuestSlotTest, AZoneGoalCountsOnlyOnceItIsReached) {
    // The goal of 102010 names a zone and is not an amount. Shown like other goals, the record
    // below would read 5/102010, so the slot has to reduce it to 0/1 or 1/1.
    Row(kMainQuest, QUESTTYPE_NEXT, QUESTTRIGGER_STAGE_ZONEID, 0, 102010);
    const auto quest = Give(kMainQuest, QUESTSTATE_NONE, 5);
    OpenHub();
    // The count stays at 5 while the state changes, so the text can come from the state alone. Of
    // the four states tried, only REWARD reads as reached, and CANCEL falls back to 0/1.
    for (const auto [state, shown] : {std::pair{QUESTSTATE_NONE, "0/1"}, std::pair{QUESTSTATE_REGIST, "0/1"},
                                      std::pair{QUESTSTATE_REWARD, "1/1"}, std::pair{QUESTSTATE_CANCEL, "0/1"}}) {
        quest->nQuestState = state;
        UIMainQuestSlot::Inst->UpdateData();
        EXPECT_EQ(TextOf("txtProgress"), shown) << state;
    }
}

TEST_F(MainQuestSlotTest, ATapClaimsAFinishedQuestOnceAndOtherwiseGoesWhereItIsDone) {
    Row(kMainQuest, QUESTTYPE_NEXT, QUESTTRIGGER_LEVELUP, 0, 10, kNextQuest);
    const auto quest = Give(kMainQuest, QUESTSTATE_REWARD, 10);
    OpenHub();
    // Opening the hub may ask for things of its own. Clearing here leaves only what the tap
    // causes.
    asked.clear();
    Tap("mainQuest");
    EXPECT_EQ(std::ranges::count(asked, Zelqor::Protocol::_PACKET_RESPONSE_QUEST_REWARD_ID), 1);
    // A level-up quest would otherwise jump to this window, as the second half shows, so a claim
    // must end the tap's work.
    EXPECT_FALSE(UGUIManager::IsOpened<InterGrowth>());

    asked.clear();
    // No reply is delivered for the claim, so the state is set by hand. The same row and the same
    // tap now lead to the jump.
    quest->nQuestState = QUESTSTATE_REGIST;
    UIMainQuestSlot::Inst->UpdateData();
    Tap("mainQuest");
    EXPECT_EQ(std::ranges::count(asked, Zelqor::Protocol::_PACKET_RESPONSE_QUEST_REWARD_ID), 0);
    EXPECT_TRUE(UGUIManager::IsOpened<InterGrowth>());
}

TEST_F(MainQuestSlotTest, TheJumpsOpenTheirWindowsAndTriggersWithoutOneAreRefused) {
    // One jump: the row's trigger and condition, the result expected from QuestOpenUI, and what
    // should open. The last field is a panel's name, "bag" for the inventory, or empty when
    // nothing may open.
    struct Case {
        eQUESTTRIGGER trigger;
        int32_t condition;
        bool handled;
        std::string_view opens;
    };
    for (const Case& jump : {
             Case{QUESTTRIGGER_LEVELUP, 0, true, "InterGrowth"},
             Case{QUESTTRIGGER_ITEM_SUMMON, 0, true, "InterSummon"},
             Case{QUESTTRIGGER_SKILL, 0, true, "InterSkill"},
             // The bag opens once its contents have come.
             Case{QUESTTRIGGER_ITEM_EQUIP, 2, true, "bag"},
             // Conditions outside a trigger's list, and the guild's triggers outside a guild, do nothing, handled.
             Case{QUESTTRIGGER_ITEM_EQUIP, 7, true, ""},
             Case{QUESTTRIGGER_COMMERCIAL, 9, true, ""},
             Case{QUESTTRIGGER_SPECIAL_MISSION_GUILD_DUNGEON, 0, true, ""},
             Case{QUESTTRIGGER_DAILY_QUEST, 0, false, ""},
             Case{QUESTTRIGGER_EQUIP_SKIN, 0, false, ""},
             Case{static_cast<eQUESTTRIGGER>(44), 0, false, ""},
             Case{static_cast<eQUESTTRIGGER>(71), 0, false, ""},
         }) {
        // A window left open by the case before would count as opened by this one.
        UGUIManager::CloseAll();
        StepFrames();
        const auto row = Row(kMainQuest, QUESTTYPE_NEXT, jump.trigger, jump.condition);
        asked.clear();
        // A log is expected only for a refused trigger and must contain its number, 44 for the
        // trigger cast from 44. Being declared in the loop body, the expectation covers the call
        // and the frame after it and ends with the pass.
        std::optional<ExpectLog> log;
        if (!jump.handled)
            log.emplace(std::to_string(jump.trigger));
        EXPECT_EQ(UIMainQuestSlot::QuestOpenUI(row), jump.handled) << jump.trigger;
        StepFrames();
        // All three panels are compared, so a wrong window fails as well as a missing one. The
        // values "bag" and empty match none of the names, which means that all three must then be
        // closed.
        for (const std::string_view panel : {"InterGrowth", "InterSummon", "InterSkill"})
            EXPECT_EQ(UGUIManager::IsOpened(panel), panel == jump.opens) << jump.trigger << " " << panel;
        // The bag is judged by its request, since no inventory reply is delivered here. The
        // comparison works both ways: a case other than the bag must not ask for the inventory.
        EXPECT_EQ(std::ranges::count(asked, Zelqor::Protocol::_PACKET_RESPONSE_INVENTORY_INFO_ID) > 0,
                  jump.opens == "bag")
            << jump.trigger;
    }
}

TEST_F(MainQuestSlotTest, TheGatingConditionsGoByTriggerAndDungeon) {
    // The key is the id of the condition that gates the quest's destination, or 0 where there is
    // none. For some triggers the row's condition matters too: ITEM_EQUIP gives 10001 for
    // condition 3 but 0 for condition 1, and INDUN tells the dungeons apart by zone type.
    struct Case {
        eQUESTTRIGGER trigger;
        int32_t condition;
        uint32_t key;
    };
    for (const Case& gate : {
             Case{QUESTTRIGGER_ITEM_SUMMON, 0, 20002},
             Case{QUESTTRIGGER_ITEM_EQUIP, 3, 10001},
             Case{QUESTTRIGGER_ITEM_EQUIP, 1, 0},
             Case{QUESTTRIGGER_INDUN, ZONETYPE_PROMOTE_DUNGEON, 0},
             Case{QUESTTRIGGER_INDUN, ZONETYPE_PET_DUNGEON, 30003},
             Case{QUESTTRIGGER_PET_OPTION, 0, 30001},
             Case{QUESTTRIGGER_SPECIAL_MISSION_RUSH_DUNGEON_DAILY, 0, 30007},
             Case{QUESTTRIGGER_SPECIAL_MISSION_PVP, 0, 20003},
             Case{QUESTTRIGGER_LEVELUP, 0, 0},
         })
        EXPECT_EQ(UIMainQuestSlot::QuestConditionID(Row(kMainQuest, QUESTTYPE_NEXT, gate.trigger, gate.condition)),
                  gate.key)
            << gate.trigger;
}

TEST_F(MainQuestSlotTest, TheHiddenSequenceServesOnlyDevelopersAndGameMasters) {
    OpenHub();
    // Plays a sequence key by key: '0' presses the first hidden button and any other character the
    // second.
    const auto typeIn = [](std::string_view sequence) {
        for (const char key : sequence)
            key == '0' ? UIMainQuestSlot::Inst->OnClickDebug00() : UIMainQuestSlot::Inst->OnClickDebug01();
    };
    // The inspector is on exactly when the hub's object carries this component, so the test looks
    // for the component and needs no flag from the slot.
    const auto inspecting = [] {
        return static_cast<bool>(UGUIManager::GetUI<InterInGame>()->Object()->GetComponent<FindClickedObject>());
    };
    player->ePermission = PERMISSION_USER;
    typeIn(UIMainQuestSlot::kInspectorOn);
    EXPECT_FALSE(inspecting());

    player->ePermission = PERMISSION_DEVELOPER;
    UIMainQuestSlot::Inst->OnClickReward(); // a tap on the slot starts the sequence over
    typeIn(UIMainQuestSlot::kInspectorOn);
    EXPECT_TRUE(inspecting());
    // Typed again without a tap in between, it is twelve keys long and matches nothing.
    typeIn(UIMainQuestSlot::kInspectorOff);
    EXPECT_TRUE(inspecting());
    UIMainQuestSlot::Inst->OnClickReward();
    typeIn(UIMainQuestSlot::kInspectorOff);
    // Switching on is seen at once, but the component's removal is given a frame before it is
    // checked.
    StepFrames();
    EXPECT_FALSE(inspecting());
}
