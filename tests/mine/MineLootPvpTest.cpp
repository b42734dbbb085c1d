/*
 * Checks the raid battle, whose result is decided when it starts and then played out through timed
 * states up to a single report. A case fills the barrack and the target with Attackers and
 * Defenders first, then calls Raid, which loads the scene and hands back the controller. What the
 * battle reports lands in outcomes as a result, 1 for the attackers and 0 for the defenders, with
 * the target's player id. Time moves only as the cases step it, so their waits are set just past
 * or just short of each change of state.
 */
#include "mine/looting/MineLootPvp.h"

#include "battle/actors/entities/EntitySoldier.h"
#include "engine/render/gl/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneLoader.h"
#include "engine/widgets/controls/Slider.h"
#include "mine/RaidBattle.h"
#include "mine/looting/InterMineLootPvp.h"
#include "protocol/enums/StatEnums.h"
#include "support/BareStage.h"
#include "support/ExpectLog.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/world/MineRows.h"
#include "ui/UITest.h"

using namespace Zelqor::Struct;
using State = MineLootPvp::State;
using Team = MineLootPvp::Team;

namespace {

// The order matters: the cases fill it by position, and Kind writes the three values in this same
// order into the army ability row.
struct Stats {
    int64_t damage;
    int64_t defence;
    int64_t hp;
};

class MineLootPvpTest : public UITest {
protected:
    MineLootPvpTest() {
        // The check captures this fixture, so flipping playing in a case acts as a lost
        // connection, and the destructor must put the saved check back.
        MineLootPvp::isPlaying = [this] { return playing; };
        game->SetArcanaData(MakeShared<_ARCANAMINE_DATA>());
        game->ArcanaData()->Barrack = barrack;
        barrack->nSoldierGage = 50;
        // With these at 10000 and the gauge at 50 the stats come through unscaled, so the cases
        // can expect 50 damage to become exactly 75 for the winners.
        for (const auto ability : {Zelqor::Enum::SOLDIER_ATTACK_TEAM_ATTACK, Zelqor::Enum::SOLDIER_ATTACK_TEAM_DEFENCE,
                                   Zelqor::Enum::SOLDIER_ATTACK_TEAM_HP})
            player->llAbility.TrySet(ability, 10000);
        target->PlayerID = 77;
        target->szNickName = "Rival";
        target->SoldierData = SharedList<Shared<_MINE_LOOTING_DATA::_SOLDIER_DATA>>::Make();
    }
    ~MineLootPvpTest() override {
        // A controller of a case's own would fight on into the next case and report to this one.
        if (arena)
            arena->Object()->DestroyNow();
        UGUIManager::RemoveUI<InterMineLootPvp>();
        EndLeftBattle();
        // Comes last, so that whatever the lines above tear down can still ask the fixture's
        // check, and before the fixture that the check captures is gone.
        MineLootPvp::isPlaying = wasPlaying;
    }

    /// A soldier table id of its own with these stats; its looks are the spearman's.
    static uint32_t Kind(Stats stats) {
        static uint32_t next = 9000;
        // The tables are shared by all cases, so each call takes a fresh id. The first is 9010
        // with looks 90100 to 90103, the next 9020 with 90200 to 90203, and the step of 10 keeps
        // both ranges from meeting.
        next += 10;
        auto& tables = TableManager::instance();
        tables.mTableArmyAbility.Add(
            next, MakeShared<_TABLE_ARMY_ABILITY>(_TABLE_ARMY_ABILITY{
                      .dwID = next, .dwArmyAbility = {{0, stats.damage}, {0, stats.defence}, {0, stats.hp}}}));
        // A look for each type of first special ability.
        for (uint32_t type = 0; type < 4; ++type)
            tables.mTableArmyAppearance.Add(
                next * 10 + type,
                MakeShared<_TABLE_ARMY_APPEARANCE>(_TABLE_ARMY_APPEARANCE{
                    .dwID = next * 10 + type, .Army_mesh = "Soldier_Spearman", .fUnitsize = 1, .fRadius = 0.5f}));
        return next;
    }

    // Gives every soldier the same kind, so the team's average equals the stats passed. Serials
    // start again at 1 on each call, so the lists must be emptied before a second call or serials
    // would repeat. AttackEquip names the fighters by serial.
    void Attackers(int count, Stats stats) {
        const uint32_t kind = Kind(stats);
        for (int i = 0; i < count; ++i) {
            const auto soldier = MakeShared<_SOLDIER_DATA>(_SOLDIER_DATA{.nSerial = uint32_t(i + 1), .nID = kind});
            barrack->SoldierData.Add(soldier);
            barrack->AttackEquip.Add(soldier->nSerial);
        }
    }

    // Works as Attackers does, but on the target and with serials from 100 up, so the two sides'
    // serials stay apart for small teams.
    void Defenders(int count, Stats stats) {
        const uint32_t kind = Kind(stats);
        for (int i = 0; i < count; ++i) {
            auto soldier = MakeShared<_MINE_LOOTING_DATA::_SOLDIER_DATA>();
            soldier->nSerial = uint32_t(100 + i);
            soldier->nID = kind;
            target->SoldierData.Add(soldier);
            target->DefenceEquip.Add(soldier->nSerial);
        }
    }

    /// Starts the raid through the scene, as the looting window does.
    Ref<MineLootPvp> Raid(bool stealth = false) {
        // Stealth puts a Message state of two seconds in front. Ready and Fight then last a second
        // each, so Battle begins after about 2 seconds without stealth and after about 4 with it.
        MineLootPvp::LoadScene(
            target, [this](int32_t result, uint32_t id) { outcomes.emplace_back(result, id); }, stealth);
        StepFrames(3);
        // Empty if no controller has come up after the three frames, so the cases assert it before
        // use.
        return MineLootPvp::Inst;
    }

    static Ref<InterMineLootPvp> Window() { return UGUIManager::GetUI<InterMineLootPvp>(); }
    static float SliderOf(int side) {
        return Find(side == 0 ? "profileOwn" : "profileRival")->GetComponentInChildren<Slider>()->GetValue();
    }

    // Initialized before the constructor's body replaces the check, so it holds the one that was
    // there before the case.
    const Delegate<bool()> wasPlaying = MineLootPvp::isPlaying;
    /// Keeps the time by which the soldiers move.
    const Ref<BareStage> stage = BareStage::Make();
    /// A controller outside the scene, made by the case.
    Ref<MineLootPvp> arena;
    bool playing = true;
    const Shared<_BARRACK_DATA> barrack = MakeShared<_BARRACK_DATA>();
    const Shared<_MINE_LOOTING_DATA> target = MakeShared<_MINE_LOOTING_DATA>();
    std::vector<std::pair<int32_t, uint32_t>> outcomes;
};

TEST_F(MineLootPvpTest, TheOutcomeFollowsTheAveragesAndTheTeamSizes) {
    struct Case {
        const char* name;
        int attackers;
        Stats attack;
        int defenders;
        Stats defence;
        int32_t result;
    };
    // A blow lands only where damage exceeds the foe's defence: 30 against 30 does nothing in the
    // second row, nor does 20 against 25 in the last. Equal teams go to the defenders when blows
    // land, but to the attackers when none do, as the first and third rows show.
    const Case cases[] = {
        {"equal teams of five: the defenders win", 5, {50, 10, 1000}, 5, {50, 10, 1000}, 0},
        {"no blow lands on the attackers", 1, {1, 30, 1}, 5, {30, 10, 100000}, 1},
        {"no blow lands on either side", 5, {10, 30, 1000}, 5, {10, 30, 1000}, 1},
        {"one against five alike", 1, {50, 10, 1000}, 5, {50, 10, 1000}, 0},
        {"the sturdier attackers", 3, {50, 10, 3000}, 5, {50, 10, 1000}, 1},
        {"no blow lands on the defenders", 5, {20, 10, 1000}, 5, {30, 25, 1}, 0},
    };
    for (const Case& raid : cases) {
        // Both sides start empty in every round, since the helpers only append and would otherwise
        // mix the stats of two rows.
        barrack->SoldierData = {};
        barrack->AttackEquip = {};
        target->SoldierData = SharedList<Shared<_MINE_LOOTING_DATA::_SOLDIER_DATA>>::Make();
        target->DefenceEquip = {};
        Attackers(raid.attackers, raid.attack);
        Defenders(raid.defenders, raid.defence);
        const Ref<MineLootPvp> battle = Raid();
        ASSERT_TRUE(battle) << raid.name;
        EXPECT_EQ(battle->Result(), raid.result) << raid.name;
        // The winners hit and last half as much again; their defence stays.
        const auto& winners = raid.result != 0 ? battle->GroupAttack() : battle->GroupDefence();
        const Stats& base = raid.result != 0 ? raid.attack : raid.defence;
        // For the first row the defenders win, so their 50 becomes 75; in the last row their 30
        // becomes 45.
        EXPECT_EQ(static_cast<double>(winners.listSoldier[0]->damage), base.damage * 1.5) << raid.name;
        EXPECT_EQ(static_cast<double>(winners.listSoldier[0]->defence), base.defence) << raid.name;
        // Jumps over the fight, since the window can't be left before the result. The old battle
        // must be gone before the next raid, or Inst could still be the old controller.
        battle->SetcurrentState(State::Result);
        StepFrames(2);
        Window()->OnClickExit();
        StepFrames(3);
        EXPECT_FALSE(MineLootPvp::Inst) << raid.name;
    }
}

TEST_F(MineLootPvpTest, TheBattleOpensStepByStepAndEndsWithTheDecidedResultOnce) {
    Attackers(3, {50, 10, 1000});
    Defenders(5, {50, 10, 1000});
    const Ref<MineLootPvp> battle = Raid(/*stealth=*/true);
    ASSERT_TRUE(battle);
    // The scene brings no texture of its own, so the controller's is the one drawn into.
    const BoundMember texture = battle->Reflection().Find("renderTexture", Member::Kind::Field);
    ASSERT_TRUE(texture && texture->optional);
    ASSERT_TRUE(battle->Texture());
    EXPECT_EQ(*texture.Get().As<Shared<RenderTexture>>(), battle->Texture());
    EXPECT_EQ(battle->currentState(), State::Message);
    EXPECT_TRUE(IsShown("goMessage"));
    EXPECT_FALSE(IsShown("rawImage"));
    EXPECT_EQ(TextOf("txtTime"), "60");
    // The bars show the share of five places: three attackers give 3 / 5 = 0.6, five defenders a
    // full bar.
    EXPECT_FLOAT_EQ(SliderOf(0), 0.6f);
    EXPECT_FLOAT_EQ(SliderOf(1), 1.0f);

    // The skip button does nothing before the fight, and the window can't be closed before the result.
    Window()->OnClickSkip();
    Window()->OnClose();
    // Just past the two seconds of Message; the two steps of a second that follow land just inside
    // Fight and then Battle.
    StepSeconds(2.1f);
    EXPECT_EQ(battle->currentState(), State::Ready);
    EXPECT_TRUE(UGUIManager::IsOpened<InterMineLootPvp>());
    EXPECT_TRUE(IsShown("goReady") && IsShown("rawImage"));
    StepSeconds(1);
    EXPECT_EQ(battle->currentState(), State::Fight);
    // The clock still stands at 60 here, as the minute belongs to Battle and not to the opening.
    EXPECT_EQ(TextOf("txtTime"), "60");
    StepSeconds(1);
    EXPECT_EQ(battle->currentState(), State::Battle);
    EXPECT_TRUE(IsShown("btnSkip"));
    EXPECT_EQ(battle->GroupAttack().listSoldier[0]->hp(), battle->GroupAttack().listSoldier[0]->maxHp());

    Window()->OnClickSkip();
    StepFrames(2);
    EXPECT_EQ(battle->currentState(), State::Result);
    // Three against five alike was decided for the defenders, and skipping reports that 0 without
    // playing the fight.
    EXPECT_THAT(outcomes, testing::ElementsAre(std::pair<int32_t, uint32_t>(0, 77)));
    EXPECT_TRUE(IsShown("goResultLose"));
    EXPECT_EQ(TextOf("txtMessage"), TableHelper::GetLocalization("UI_Plunder_0012"));
    Window()->OnClickExit();
    StepFrames(3);
    EXPECT_FALSE(UGUIManager::IsOpened<InterMineLootPvp>());
    EXPECT_FALSE(Scene::Find(MineLootPvp::sceneName));
    // Leaving the window and unloading the scene must not report a second time.
    EXPECT_EQ(outcomes.size(), 1u);
}

TEST_F(MineLootPvpTest, TheFightPlaysOutWithinAMinuteAndAnEmptyDefenceLosesAtOnce) {
    // As decided winners the attackers hit for 300 * 1.5 = 450, more than the 400 hit points of
    // defenders without defence, so the fight ends well before the time limit.
    Attackers(2, {300, 10, 1000});
    Defenders(2, {40, 0, 400});
    const Ref<MineLootPvp> battle = Raid();
    ASSERT_TRUE(battle);
    EXPECT_EQ(battle->Result(), 1);
    StepSeconds(2.1f);
    ASSERT_EQ(battle->currentState(), State::Battle);
    // One second more than the minute a battle may last.
    ASSERT_TRUE(StepUntil([&] { return !outcomes.empty(); }, 61));
    EXPECT_THAT(outcomes, testing::ElementsAre(std::pair<int32_t, uint32_t>(1, 77)));
    EXPECT_EQ(battle->GroupDefence().Count(), 0);
    EXPECT_FLOAT_EQ(SliderOf(1), 0);
    Window()->OnClickExit();
    StepFrames(3);

    // Without defenders the decided 0 is turned round as soon as the fight begins.
    target->DefenceEquip = {};
    const Ref<MineLootPvp> next = Raid();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->Result(), 0);
    StepSeconds(2.1f);
    EXPECT_EQ(next->currentState(), State::Result);
    // The first raid's report is still in the list, so only the last entry belongs to this one.
    EXPECT_EQ(outcomes.back(), (std::pair<int32_t, uint32_t>(1, 77)));
}

TEST_F(MineLootPvpTest, TheDecidedWinnersHealAtEachLossAndTheirWipeOutTurnsTheResult) {
    Attackers(2, {50, 10, 1000});
    Defenders(3, {50, 10, 1000});
    const Ref<MineLootPvp> battle = Raid();
    ASSERT_TRUE(battle);
    ASSERT_EQ(battle->Result(), 0);
    StepSeconds(2.1f);
    ASSERT_EQ(battle->currentState(), State::Battle);
    // Copies of the lists, so the indexes below keep naming the same soldiers whatever a death
    // does to the group's own list.
    const auto attack = battle->GroupAttack().listSoldier;
    const auto defence = battle->GroupDefence().listSoldier;
    const auto hp = [](const Ref<EntitySoldier>& soldier) { return static_cast<double>(soldier->hp()); };

    // The defenders are to win: each of their losses heals the others by half, past their full hit points.
    defence[1]->Sethp(100);
    // The winners' 1000 hit points became 1500, so 1400 healed by half to 2100 would show any cap
    // at the maximum.
    defence[2]->Sethp(1400);
    // The losses are announced by hand and no frame is stepped until the last one, so no blow of
    // the real fight disturbs the numbers.
    battle->SoldierDead(defence[0]);
    EXPECT_DOUBLE_EQ(hp(defence[1]), 150);
    EXPECT_DOUBLE_EQ(hp(defence[2]), 2100);
    EXPECT_GT(hp(defence[2]), static_cast<double>(defence[2]->maxHp()));
    // The attackers' losses heal no one.
    attack[1]->Sethp(100);
    battle->SoldierDead(attack[0]);
    EXPECT_EQ(hp(attack[1]), 100);
    EXPECT_EQ(battle->currentState(), State::Battle);

    battle->SoldierDead(defence[1]);
    // Healing builds on the current hit points: 2100 * 1.5 = 3150.
    EXPECT_DOUBLE_EQ(hp(defence[2]), 3150);
    // No defender is left while one attacker still stands, so the decided 0 turns to 1 and the
    // state changes within the call; the report is looked for after the next frames.
    battle->SoldierDead(defence[2]);
    EXPECT_EQ(battle->Result(), 1);
    EXPECT_EQ(battle->currentState(), State::Result);
    StepFrames(2);
    EXPECT_THAT(outcomes, testing::ElementsAre(std::pair<int32_t, uint32_t>(1, 77)));
}

TEST_F(MineLootPvpTest, AFightInWhichNoOneFallsEndsAfterAMinuteWithTheDecidedResult) {
    Attackers(1, {50, 10, 1000});
    Defenders(1, {50, 10, 1000});
    const Ref<MineLootPvp> battle = Raid();
    ASSERT_TRUE(battle);
    const int32_t decided = battle->Result();
    StepSeconds(2.1f);
    ASSERT_EQ(battle->currentState(), State::Battle);
    // Soldiers that stand still never meet.
    battle->GroupAttack().listSoldier[0]->Stop();
    battle->GroupDefence().listSoldier[0]->Stop();
    // Battle began about 0.1 seconds ago, so this stops just short of its minute and the two
    // seconds after it go past the end.
    StepSeconds(59);
    EXPECT_EQ(battle->currentState(), State::Battle);
    EXPECT_TRUE(outcomes.empty());
    StepSeconds(2);
    EXPECT_EQ(battle->currentState(), State::Result);
    // Time for a second report to show up, should the end be handled twice.
    StepSeconds(2);
    EXPECT_THAT(outcomes, testing::ElementsAre(std::pair<int32_t, uint32_t>(decided, 77)));
}

TEST_F(MineLootPvpTest, ALostConnectionEndsTheBattleSilentlyAndNoLateStepRevivesIt) {
    // A controller outside its scene stays when the battle ends, as a slow unload leaves it.
    folder.Write("Arena.xml", R"(<Object script="MineLootPvp" battleCamera="#camera" trAttackPosition="#attack"
        trDefencePosition="#defence"><Camera id="camera" ownScene="true"/><Object id="attack"/>
        <Object id="defence" rotation="0 180 0"/></Object>)");
    arena = Resources::RequireTemplate("Arena")->Instantiate()->GetComponent<MineLootPvp>();
    const Ref<MineLootPvp> battle = arena;
    const auto report = [this](int32_t result, uint32_t id) { outcomes.emplace_back(result, id); };
    // Init is called directly on this controller, so no scene load stands between the case and the
    // opening steps.
    battle->Init(target, report, false);
    StepSeconds(0.5f);
    ASSERT_EQ(battle->currentState(), State::Ready);
    playing = false;
    StepFrames(2);
    EXPECT_EQ(battle->currentState(), State::None);
    EXPECT_FALSE(UGUIManager::IsOpened<InterMineLootPvp>());
    playing = true;
    // Long enough for the waits of the interrupted opening, which would have reached Battle two
    // seconds after Init, to run out with the connection back.
    StepSeconds(3);
    EXPECT_EQ(battle->currentState(), State::None);
    EXPECT_TRUE(outcomes.empty());

    // A newer raid on the same controller is not hurried on by the older one's wait.
    battle->Init(target, report, true);
    StepSeconds(1.5f);
    battle->Init(target, report, true);
    // The older wait would end 2 seconds after its own Init, which is half a second after the
    // newer one. A second in, the state must still be Message; the newer wait ends only within the
    // next step.
    StepSeconds(1);
    EXPECT_EQ(battle->currentState(), State::Message);
    StepSeconds(1.1f);
    EXPECT_EQ(battle->currentState(), State::Ready);
}

TEST_F(MineLootPvpTest, TargetsAreTheNearestFoesInReachAndPartyAbilitiesStrengthenTheTeam) {
    Attackers(2, {50, 10, 1000});
    barrack->SoldierData[0]->SpeAbility = {MakeShared<_SOLDIER_DATA::_SOLDIER_ABILITY>(
        _SOLDIER_DATA::_SOLDIER_ABILITY{.nID = 230, .nCount = 10000, .nType = 3})};
    barrack->SoldierData[1]->SpeAbility = {MakeShared<_SOLDIER_DATA::_SOLDIER_ABILITY>(
        _SOLDIER_DATA::_SOLDIER_ABILITY{.nID = 299, .nCount = 10000, .nType = 3})};
    Defenders(3, {50, 10, 1000});
    // Empties the middle place of three, so two defenders are expected and the gap must not end
    // the list.
    target->DefenceEquip[1] = 0; // An empty place.
    // Stands before the raid, because the teams and their abilities are put together while the
    // battle starts.
    const ExpectLog unknown("id:299, type:3");
    const Ref<MineLootPvp> battle = Raid();
    ASSERT_TRUE(battle);
    const auto& attack = battle->GroupAttack().listSoldier;
    const auto& defence = battle->GroupDefence().listSoldier;
    ASSERT_EQ(defence.size(), 2u);
    // A party bonus of 10000 doubles the damage of both; the gauge of 50 leaves it.
    EXPECT_EQ(static_cast<double>(attack[1]->damage) / (battle->Result() != 0 ? 1.5 : 1), 100);

    StepSeconds(2.1f);
    ASSERT_EQ(battle->currentState(), State::Battle);
    // From here on no frame is stepped, so no one walks and the distances are exactly the ones
    // set: 1 against 3 first, then 200 against 3, then 200 against 100, where neither foe is in
    // reach.
    const Vec3 at = attack[0]->Object()->Position();
    defence[0]->Object()->SetPosition(at + Vec3(1, 0, 0));
    defence[1]->Object()->SetPosition(at + Vec3(0, 0, 3));
    EXPECT_EQ(battle->FindTarget(attack[0]), Ref<Entity>(defence[0]));
    defence[0]->Object()->SetPosition(at + Vec3(200, 0, 0));
    EXPECT_EQ(battle->FindTarget(attack[0]), Ref<Entity>(defence[1]));
    defence[1]->Object()->SetPosition(at + Vec3(0, 0, 100));
    EXPECT_FALSE(battle->FindTarget(attack[0]));
    // Defenders look for attackers only.
    defence[0]->Object()->SetPosition(at + Vec3(-0.5f, 0, 0));
    EXPECT_EQ(battle->FindTarget(defence[0]), Ref<Entity>(attack[0]));
}

} // namespace
