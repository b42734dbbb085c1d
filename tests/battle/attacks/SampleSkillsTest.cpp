/*
 * Runs each sample skill in a real scene, with the hero choosing its own actions, and saves two
 * screenshots along the way. The test puts one skill into the decks, surrounds the hero with
 * monsters and lets it fight. It then waits in turn for the cooldown to start, for the first
 * wound, for the basic attack and for the last projectile to vanish.
 */
#include "battle/attacks/AttackTest.h"
#include "battle/camera/CameraManager.h"
#include "engine/BuildPaths.h"
#include "engine/animation/Animator.h"
#include "engine/render/Display.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneLoader.h"
#include "flow/state/UserSetting.h"

namespace {

/// Lets the hero use one skill by itself amid a pack, and leaves two pictures of it in `shots/skills/`.
class SampleSkillsTest : public AttackTest, public testing::WithParamInterface<uint32_t> {
protected:
    static constexpr int kPack = 7;

    SampleSkillsTest() {
        // Additive loading keeps the objects that the base fixtures have already set up.
        SceneLoader::Load("Zone_Meadow", SceneLoader::Mode::Additive);
        StepFrames(2);
        UserSetting::data.SetShadow(1);
        const Ref<CameraManager> rig = Instantiate(Resources::Load<CameraManager>("Datas/CameraRig"));
        rig->SetSceneCamera();
        rig->SetEntity(hero);
        // There is no server to register an aura with.
        Row(GetParam()).aura1dwID = 0;
    }

    // The skill id is part of the file name, so the skills do not overwrite each other's pictures.
    void Shoot(int number) const {
        EXPECT_TRUE(Display::SaveScreenshot(Format(ZELQOR_BINARY_DIR "/shots/skills/{0}-{1}.png", GetParam(), number)));
    }
};

TEST_P(SampleSkillsTest, HurtsEndsAndGivesWayToTheBasicAttacks) {
    stats->info[0] = 100000;
    // Skills with a long reach still get their pack at 7 or little more, to keep it near the hero.
    const float distance = std::min(Row(GetParam()).fCastRange, 7.0f);
    std::vector<Ref<EntityMonster>> pack;
    // Seven monsters 45 degrees apart, from 70 to 340, each 0.2 farther out than the one before.
    for (int i = 0; i < kPack; ++i)
        pack.push_back(Spawn(Quat::Euler(0, 70 + 45.0f * i, 0) * Vec3::Forward() * (distance + 0.2f * i)));
    const auto isHurt = [](const Ref<EntityMonster>& monster) { return monster->hp() < monster->maxHp(); };

    for (const auto& deck : player->SkillDeck)
        deck->nEquipSKill = {GetParam()};
    hero->ResetSkillPreset(0);
    hero->Ready();
    const Ref<SkillInfo> skill = hero->FindSkillInfo(GetParam());
    // A running cooldown shows that the hero has used the skill by itself.
    ASSERT_TRUE(StepUntil([&] { return skill->RemainTime() > 0; }, 1));
    ASSERT_TRUE(StepUntil([&] { return std::ranges::any_of(pack, isHurt); }, 1.2));
    StepSeconds(0.08);
    Shoot(1);
    StepSeconds(0.24);
    Shoot(2);

    const Ref<Animator> animator = hero->GetComponent<Animator>();
    EXPECT_TRUE(StepUntil([&] { return animator->CurrentState().name == "Strike1"; }, 2));
    // Holds back further casts, which would otherwise keep putting new projectiles into the air
    // during the wait.
    hero->SetGlobalCool(100);
    EXPECT_TRUE(StepUntil([this] { return Flying().empty(); }, 10));
}

INSTANTIATE_TEST_SUITE_P(Skills, SampleSkillsTest,
                         testing::Values(1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000, 11000, 12000,
                                         13000, 14000, 15000, 20000),
                         testing::PrintToStringParamName());

} // namespace
