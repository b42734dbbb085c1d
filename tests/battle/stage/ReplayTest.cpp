#include "battle/actors/entities/EntityManager.h"
#include "battle/actors/entities/EntityMonster.h"
#include "battle/actors/entities/EntityMyself.h"
#include "engine/base/Random.h"
#include "engine/os/files/Files.h"
#include "engine/render/Display.h"
#include "support/OfflineBattle.h"
#include "support/SamplePlayer.h"
#include "support/TempFolder.h"

#include <unistd.h>

namespace {

/// Every kind of monster, and a boss.
constexpr int32_t kZone = 203001;
constexpr int kFrames = 600;
constexpr int kDrawnEvery = 12;

std::string Describe(const Entity& actor) {
    return Format("{0} at {1}; ", actor.hp().ToString(), ToText(actor.Position()));
}

/// A line for each frame, with everybody's hit points and place.
std::string Fight(uint64_t seed, bool drawn) {
    UseVirtualTime();
    LoadSampleTables();
    GameData::Inst()->UpdateUserData(ReadSamplePlayer("mid-game"));
    Random::Seed(seed);
    BeginOfflineBattle(kZone);

    std::string record;
    for (int frame = 0; frame < kFrames && StageManager::Inst->IsBattle(); ++frame) {
        StepFrames();
        if (drawn && frame % kDrawnEvery == 0)
            Display::Capture();
        record += Format("\n{0} wave {1}: ", frame, StageManager::Inst->Wave) + Describe(*EntityManager::FindMyself());
        for (const Ref<EntityMonster>& monster : EntityManager::instance()->GetMonsterList())
            record += Describe(*monster);
    }
    return record;
}

/// A battle leaves its traces in pools and cooldowns, so each gets a process of its own.
std::vector<std::string> FightApart(uint64_t seed, bool drawn) {
    const TempFolder folder;
    EXPECT_EXIT((folder.Write("record", Fight(seed, drawn)), _exit(0)), testing::ExitedWithCode(0), "");
    const std::string record = Files::Read(folder.Path() + "/record").value();
    const std::vector<std::string_view> lines = Strings::Split(record, '\n');
    return {lines.begin(), lines.end()};
}

} // namespace

TEST(Replay, TheSameSeedGivesTheSameBattleDrawnOrNot) {
    const std::vector<std::string> unseen = FightApart(7, false);
    const std::vector<std::string> drawn = FightApart(7, true);
    ASSERT_THAT(unseen, testing::Contains(testing::HasSubstr("wave 2")));
    ASSERT_EQ(drawn.size(), unseen.size());
    for (size_t frame = 0; frame < unseen.size(); ++frame)
        ASSERT_EQ(drawn[frame], unseen[frame]);
    EXPECT_TRUE(FightApart(8, false) != unseen);
}
