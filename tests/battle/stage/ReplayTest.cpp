#include "battle/actors/entities/EntityManager.h"
#include "battle/actors/entities/EntityMonster.h"
#include "battle/actors/entities/EntityMyself.h"
#include "battle/camera/CameraManager.h"
#include "battle/camera/ClearView.h"
#include "engine/base/Random.h"
#include "engine/os/files/Checksums.h"
#include "engine/os/files/Files.h"
#include "engine/render/Display.h"
#include "protocol/state/contents/PvpData.h"
#include "support/OfflineBattle.h"
#include "support/SamplePlayer.h"
#include "support/TempFolder.h"

#include <unistd.h>

namespace {

/// Every kind of monster, and a boss.
constexpr int32_t kZone = 203001;
constexpr int kFrames = 600;
constexpr int kDrawnEvery = 12;
constexpr int32_t kArena = 9001;

std::string Describe(const Entity& actor) {
    return Format("{0} at {1}; ", actor.hp().ToString(), ToText(actor.Position()));
}

struct Fought {
    /// A line for each frame, with everybody's hit points and place.
    std::vector<std::string> lines;
    /// In how many of them somebody stood faded before the hero.
    int fadedFrames = 0;
};

void Fight(uint64_t seed, bool drawn, bool fading, const TempFolder& folder) {
    UseVirtualTime();
    LoadSampleTables();
    GameData::Inst()->UpdateUserData(ReadSamplePlayer("mid-game"));
    Random::Seed(seed);
    BeginOfflineBattle(kZone);
    const Ref<ClearView> view = CameraManager::Inst->GetComponent<ClearView>();
    view->SetEnabled(fading);

    std::string record;
    int fadedFrames = 0;
    for (int frame = 0; frame < kFrames && StageManager::Inst->IsBattle(); ++frame) {
        StepFrames();
        if (drawn && frame % kDrawnEvery == 0)
            Display::Capture();
        record += Format("\n{0} wave {1}: ", frame, StageManager::Inst->Wave) + Describe(*EntityManager::FindMyself());
        bool faded = false;
        for (const Ref<EntityMonster>& monster : EntityManager::instance()->GetMonsterList()) {
            record += Describe(*monster);
            faded |= view->ShareOf(monster) < 1;
        }
        fadedFrames += faded ? 1 : 0;
    }
    folder.Write("record", record);
    folder.Write("faded", FormatValue(fadedFrames));
}

/// A duel in the arena against the player's own double, after so many draws of the logic's stream; the players' hit
/// points in each frame.
void Duel(int32_t drawsBefore, uint64_t duelSeed, const TempFolder& folder) {
    UseVirtualTime();
    LoadSampleTables();
    const Ref<GameData> game = GameData::Inst();
    game->UpdateUserData(ReadSamplePlayer("mid-game"));
    const auto& own = *game->UserData();
    const auto match = MakeShared<Zelqor::Struct::_PVP_INFO>();
    match->targetInfo = MakeShared<Zelqor::Struct::_PLAYER_DATA>(Zelqor::Struct::_PLAYER_DATA{
        .szNickName = "Wren", .llAbility = own.llAbility, .LastAbility = own.LastAbility, .EquipItem = own.nEquipItem});
    match->skillDownValue = 0.5f;
    match->duelRandom = MakeShared<RandomStream>(duelSeed);
    game->SetPvpInfo(match);
    Random::Seed(1);
    for (int32_t i = 0; i < drawsBefore; ++i)
        Random::Range(0, 100);
    BeginOfflineBattle(kArena);

    std::string record;
    for (int frame = 0; frame < kFrames && StageManager::Inst->IsBattle(); ++frame) {
        StepFrames();
        record += Format("\n{0}: ", frame);
        for (const Ref<EntityPlayer>& player : EntityManager::instance()->GetPlayerList())
            record += player->hp().ToString() + "; ";
    }
    folder.Write("record", record);
    folder.Write("faded", "0");
}

/// What a battle in a process of its own wrote.
Fought Read(const TempFolder& folder) {
    const std::string record = Files::Read(folder.Path() + "/record").value();
    const std::vector<std::string_view> lines = Strings::Split(record, '\n');
    return {{lines.begin(), lines.end()}, Strings::Parse<int>(Files::Read(folder.Path() + "/faded").value()).value()};
}

/// A battle leaves its traces in pools and cooldowns, so each gets a process of its own.
Fought FightApart(uint64_t seed, bool drawn, bool fading = true) {
    const TempFolder folder;
    EXPECT_EXIT((Fight(seed, drawn, fading, folder), _exit(0)), testing::ExitedWithCode(0), "");
    return Read(folder);
}

std::vector<std::string> DuelApart(int32_t drawsBefore, uint64_t duelSeed) {
    const TempFolder folder;
    EXPECT_EXIT((Duel(drawsBefore, duelSeed, folder), _exit(0)), testing::ExitedWithCode(0), "");
    return Read(folder).lines;
}

} // namespace

TEST(Replay, TheSameSeedGivesTheSameBattleDrawnOrNot) {
    const std::vector<std::string> unseen = FightApart(7, false).lines;
    const std::vector<std::string> drawn = FightApart(7, true).lines;
    ASSERT_THAT(unseen, testing::Contains(testing::HasSubstr("wave 2")));
    ASSERT_EQ(drawn.size(), unseen.size());
    for (size_t frame = 0; frame < unseen.size(); ++frame)
        ASSERT_EQ(drawn[frame], unseen[frame]);
    EXPECT_TRUE(FightApart(8, false).lines != unseen);
}

TEST(Replay, FadingWhoStandsBeforeTheHeroChangesNothing) {
    const Fought faded = FightApart(7, true);
    const Fought plain = FightApart(7, true, false);
    EXPECT_GT(faded.fadedFrames, 0);
    EXPECT_EQ(plain.fadedFrames, 0);
    ASSERT_EQ(plain.lines.size(), faded.lines.size());
    for (size_t frame = 0; frame < plain.lines.size(); ++frame)
        ASSERT_EQ(plain.lines[frame], faded.lines[frame]);
}

TEST(Replay, ADuelGoesAsItsMatchSaysWhateverTheDrawsBeforeIt) {
    const std::vector<std::string> duel = DuelApart(0, 5);
    // Blows are struck and a fighter falls.
    ASSERT_GT(duel.size(), 10u);
    ASSERT_THAT(duel.back(), testing::HasSubstr(" 0; "));
    for (const int32_t drawsBefore : {1, 33}) {
        const std::vector<std::string> later = DuelApart(drawsBefore, 5);
        ASSERT_EQ(later.size(), duel.size()) << drawsBefore;
        for (size_t frame = 0; frame < duel.size(); ++frame)
            ASSERT_EQ(later[frame], duel[frame]) << drawsBefore;
    }
    EXPECT_NE(DuelApart(0, 6), duel);
}

/// Any change to what a field battle does, to anybody's hit points or place in any frame, changes these sums. Drawing
/// a frame changes nothing, so a battle has the same sum drawn or not.
TEST(Replay, FieldBattlesFromFixedSeedsGoAsTheyAlwaysHave) {
    struct Battle {
        uint64_t seed;
        bool drawn;
        uint32_t sum;
    };
    const Battle battles[] = {
        {7, false, 2631608534},
        {7, true, 2631608534},
        {8, false, 1917388980},
        {31, true, 241576071},
    };
    for (const Battle& battle : battles) {
        SCOPED_TRACE(Format("seed {0}, {1}", battle.seed, battle.drawn ? "drawn" : "not drawn"));
        const std::vector<std::string> lines = FightApart(battle.seed, battle.drawn).lines;
        ASSERT_THAT(lines, testing::Contains(testing::HasSubstr("wave 2")));
        uint32_t sum = 0;
        for (const std::string& line : lines)
            sum = Crc32(line + '\n', sum);
        EXPECT_EQ(sum, battle.sum) << lines.size() << " frames";
    }
}
