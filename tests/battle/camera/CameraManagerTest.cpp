/*
 * Drives a camera rig beside a hero and reads back where the camera stands, what it sees and how
 * wide its view is. The fixture tags a camera, loads the rig and points it at the hero; a test
 * then calls the rig, lets time pass and compares the camera with its earlier state. A view of 55
 * is the resting value that skills and walking leave and return to. Stored options and preferences
 * also feed the rig, so some tests build it anew to see what it picks up. The last two tests turn
 * to ClearView, which sits on the rig's object and fades monsters.
 */
#include "battle/camera/CameraManager.h"

#include "battle/actors/ActorTest.h"
#include "battle/camera/ClearView.h"
#include "battle/effects/FxObject.h"
#include "battle/stage/spawning/PoolManager.h"
#include "engine/os/files/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/world/Camera.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/navigation/Collider.h"
#include "flow/state/UserSetting.h"
#include "support/ExpectLog.h"

namespace {

class CameraManagerTest : public ActorTest {
protected:
    // The member initialiser has already made the camera, under another name. The tag goes on
    // before MakeRig, which has the rig look for its scene camera.
    CameraManagerTest() {
        camera->Object()->SetTag("SceneCamera");
        camera->SetFieldOfView(55);
        MakeRig();
    }

    // Can be called again within a test: the old rig is destroyed at once, so two rigs don't drive
    // the one camera, and the new one starts from what is stored.
    void MakeRig() {
        if (rig)
            rig->Object()->DestroyNow();
        rig = Instantiate(Resources::Load<CameraManager>("Datas/CameraRig"));
        rig->SetSceneCamera();
        rig->EnableCameraMove(true);
        rig->SetEntity(hero);
        // Lets the camera take its place, since tests read its position right after this.
        StepFrames();
    }

    // Takes the position at the time of the call as rest, so a camera still gliding after the hero
    // would count as shaking too. A true result returns at the first movement, while a false one
    // uses up the whole span.
    bool Shakes(double seconds = 0.2) const {
        const Vec3 rest = camera->Object()->Position();
        return StepUntil([&] { return Distance(camera->Object()->Position(), rest) > 0.001f; }, seconds);
    }

    const Ref<Camera> camera = SceneObject::Create("ZoneCamera")->AddComponent<Camera>();
    Ref<CameraManager> rig;
};

TEST_F(CameraManagerTest, OnlyAChosenZoomSetIsKeptAndABadOneCountsAsTheMiddle) {
    const float middleHeight = camera->Object()->Position().y;
    rig->SetZoomIndex(0, false);
    // With true the camera goes to set 2 but the choice stays 0, and the rig made below starts
    // from that 0.
    rig->SetZoomIndex(2, true);
    StepSeconds(2);
    EXPECT_GT(camera->Object()->Position().y, middleHeight + 1);
    MakeRig();
    EXPECT_EQ(rig->ZoomIndex(), 0);
    EXPECT_LT(camera->Object()->Position().y, middleHeight - 1);

    // No zoom set has the index 7, so the new rig falls back to 1. The value must be stored before
    // the rig is made.
    Prefs::SetInt("CameraSet", 7);
    MakeRig();
    EXPECT_EQ(rig->ZoomIndex(), 1);
}

TEST_F(CameraManagerTest, FollowsAsFarAsTheBorder) {
    const auto border = SceneObject::Create("Border");
    border->SetTag("CameraBorder");
    // Centred on the origin, the border spans x from -4 to 4 and z from -10 to 10. A hero at x 9
    // and z 6 therefore takes the rig only to x 4, while z still follows to 6.
    border->AddComponent<Collider>()->size = {8, 1, 20};
    ExpectLog expected("SceneCamera not deleted");
    // The rig was made before the border, so it has to set itself up again to find it. This second
    // call logs the expected message.
    rig->SetSceneCamera();

    hero->navMeshAgent->Warp({9, 0, 6});
    StepSeconds(2);
    EXPECT_LT(Distance(rig->Object()->Position(), {4, 0, 6}), 0.01f);
    EXPECT_TRUE(rig->IsTargetVisible({4, 0, 6}));
    EXPECT_FALSE(rig->IsTargetVisible({4, 0, -20}));
}

TEST_F(CameraManagerTest, TheEffectOptionHidesOnlyItsLayer) {
    UserSetting::data.SetEffect(0);
    // Comparing the whole mask shows that one bit is cleared and the others stay. No frame is
    // stepped, so the option must reach the camera at once.
    EXPECT_EQ(camera->CullingMask(), ~(1u << FxObject::kLayer));
    UserSetting::data.SetEffect(1);
    EXPECT_EQ(camera->CullingMask(), ~0u);
}

TEST_F(CameraManagerTest, ShakingEndsObeysItsOptionAndLeavesTheBattlesDiceAlone) {
    Random::Seed(5);
    rig->ShakeCamera(4, 0.25f);
    // A fresh stream with the same seed gives the number the shared generator should give next.
    // Had the shake drawn from the shared generator, the two would differ.
    EXPECT_EQ(Random::Range(0, 1000000), RandomStream(5).Range(0, 1000000));
    EXPECT_TRUE(Shakes());
    StepSeconds(0.3);
    EXPECT_FALSE(Shakes());

    UserSetting::data.SetShake(0);
    rig->ShakeCamera(4, 0.25f);
    rig->MoveFOV(true);
    EXPECT_FALSE(Shakes());
    EXPECT_EQ(camera->FieldOfView(), 55);
}

TEST_F(CameraManagerTest, OnlyAMeteorNearTheRigShakesIt) {
    // The far meteor comes first, because a shake still running from the near one could be
    // mistaken for its own.
    for (const auto& [distance, shakes] : {std::pair(12.0f, false), {4.0f, true}}) {
        const Ref<FxObject> meteor = PoolManager::instance()->PopFX("Skills/Meteor");
        meteor->Object()->SetPosition({distance, 0, 0});
        EXPECT_EQ(Shakes(0.5), shakes);
    }
}

TEST_F(CameraManagerTest, ASkillChangesTheViewForASecondUnlessTheZoomSetIsAtThatEnd) {
    struct Case {
        int32_t zoom, target;
        float reached;
    };
    // At zoom set 0 the view may widen to 65 but doesn't narrow to 45, and at set 2 it is the
    // other way round. A refused target leaves it at 55.
    for (const Case& each : {Case{0, 45, 55}, Case{0, 65, 65}, Case{2, 45, 45}, Case{2, 65, 55}}) {
        rig->SetZoomIndex(each.zoom, true);
        rig->SkillFOV(each.target);
        StepSeconds(0.42);
        EXPECT_NEAR(camera->FieldOfView(), each.reached, 0.5);
        // By now 1.12 seconds have passed since the skill, so the view is back at 55, where the
        // next case has to start.
        StepSeconds(0.7);
        EXPECT_NEAR(camera->FieldOfView(), 55, 0.5);
    }
}

TEST_F(CameraManagerTest, WalkingTakesTheViewFromASkillUntilTheZoneChanges) {
    rig->SkillFOV(45);
    StepSeconds(0.1);
    rig->MoveFOV(true);
    // Longer than a skill holds the view, so a return to 55 left over from the skill would show
    // here.
    StepSeconds(1.5);
    EXPECT_NEAR(camera->FieldOfView(), 80, 1.5);
    rig->EnableCameraMove(false);
    // With camera movement off, walking no longer widens the view, which is already back at
    // exactly 55.
    rig->MoveFOV(true);
    StepSeconds(0.2);
    EXPECT_EQ(camera->FieldOfView(), 55);
}

} // namespace

TEST_F(CameraManagerTest, WhoeverStandsBeforeTheHeroFadesUntilTheyStepAside) {
    const Ref<ClearView> view = rig->GetComponent<ClearView>();
    const Ref<EntityMonster> before = Spawn({0, 0, -2});
    const Ref<EntityMonster> behind = Spawn({0, 0, 3});
    // Reads the material the mesh is drawn with, so a share that ClearView keeps but doesn't apply
    // is noticed.
    const auto drawnShare = [](const Ref<EntityMonster>& monster) {
        return monster->GetComponentInChildren<MeshRenderer>()->GetMaterial()->fade;
    };
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(view->ShareOf(before), view->FadedShare());
    EXPECT_FLOAT_EQ(drawnShare(before), view->FadedShare());
    EXPECT_EQ(view->ShareOf(behind), 1);
    EXPECT_EQ(drawnShare(behind), 1);

    before->Object()->SetPosition({6, 0, -2});
    // Short enough to catch the monster halfway back, between the faded share and 1. The next half
    // second must end at exactly 1.
    StepSeconds(0.1);
    EXPECT_GT(drawnShare(before), view->FadedShare());
    EXPECT_LT(drawnShare(before), 1);
    StepSeconds(0.5);
    EXPECT_EQ(drawnShare(before), 1);
}

TEST_F(CameraManagerTest, ABossBetweenTheCameraAndTheHeroStaysWhole) {
    const Ref<ClearView> view = rig->GetComponent<ClearView>();
    // A row of its own for each kind of boss: the guild's, which takes no damage, the raid's, which never falls, and a
    // stage's, which has a boss effect; and a plain monster, which fades.
    struct Kind {
        std::string_view what;
        int32_t type;
        std::string bossFx;
        bool whole;
    };
    const Kind kinds[] = {{"a guild boss", 3, "", true},
                          {"a raid boss", 4, "", true},
                          {"a stage boss", 0, "FX_boss_aura", true},
                          {"a plain monster", 0, "", false}};
    // Each in turn where a monster fades.
    for (const Kind& kind : kinds) {
        // A copy under an id of its own keeps the sample row unchanged, and the kinds differ only
        // in type and boss effect.
        const auto row = MakeShared<_TABLE_CREATURE>(*creature);
        row->dwType = kind.type;
        row->dwBossFx = kind.bossFx;
        tables.mTableCreature.Set(kDummy + 1, row);
        const Ref<EntityMonster> monster = BareStage::Spawn(kDummy + 1, {0, 0, -2});
        StepSeconds(0.5);
        EXPECT_EQ(view->ShareOf(monster) == 1, kind.whole) << kind.what;
        EXPECT_EQ(monster->GetComponentInChildren<MeshRenderer>()->GetMaterial()->fade == 1, kind.whole) << kind.what;
        // Clears the spot for the next kind, which is spawned at the same place.
        monster->Object()->SetActive(false);
    }
    tables.mTableCreature.Set(kDummy + 1, nullptr);
}
