/*
 * Plays effects from the pool and checks that they emit, end and return, then checks what flashes,
 * dissolves and swaps do to a mesh's material. Effects are borrowed from the shared PoolManager
 * and come back either through PushFX or by themselves once they have ended. The material tests
 * build a bare figure and read its material after a known time.
 */
#include "battle/actors/ActorTest.h"
#include "battle/effects/FxObject.h"
#include "battle/effects/MaterialInfo.h"
#include "battle/effects/ShaderPropertyInfo.h"
#include "battle/stage/spawning/PoolManager.h"
#include "engine/resources/Resources.h"
#include "engine/world/particles/ParticleSystem.h"
#include "support/TempFolder.h"

namespace {

using EffectsTest = ActorTest;

TEST_F(EffectsTest, EveryEffectEmitsOnItsLayerAndEndsUnlessItLoops) {
    const Ref<PoolManager> pool = PoolManager::instance();
    const std::filesystem::path folder = "Datas/FX";
    int seen = 0;
    // Goes through the folder itself, so a new effect is covered without being named here. The
    // count at the end keeps an empty folder from passing.
    for (const std::filesystem::path file : Resources::List(folder.string(), ".xml")) {
        // Turns "Datas/FX/Skills/Meteor.xml" into "Skills/Meteor", the form PopFX takes.
        const std::string name = file.lexically_relative(folder).replace_extension();
        if (name.starts_with("Parts/"))
            continue;
        SCOPED_TRACE(name);
        const Ref<FxObject> effect = pool->PopFX(name);
        ASSERT_TRUE(effect);
        const auto systems = effect->GetComponentsInChildren<ParticleSystem>();
        effect->Play();
        EXPECT_TRUE(StepUntil([&] { return systems.back()->ParticleCount() > 0; }, 1));
        EXPECT_EQ(systems.back()->Object()->Layer(), FxObject::kLayer);
        // The two must be opposites: a one-shot stops within five seconds and is no loop, while a
        // loop is still playing when the wait runs out.
        EXPECT_NE(StepUntil([&] { return !effect->IsPlaying(); }, 5), effect->IsLoop());
        pool->PushFX(effect);
        ++seen;
    }
    EXPECT_GT(seen, 0);
}

TEST_F(EffectsTest, AOneShotGoesBackToThePoolByItself) {
    const Ref<PoolManager> pool = PoolManager::instance();
    const Ref<FxObject> effect = pool->InstancePopFX("FX_Hit");
    effect->Play();
    // Nothing pushes the effect back here. It switches itself off, and the next pop returns the
    // same object.
    ASSERT_TRUE(StepUntil([&] { return !effect->Object()->ActiveSelf(); }, 1));
    EXPECT_EQ(pool->InstancePopFX("FX_Hit"), effect);
}

TEST_F(EffectsTest, AFlashRestartsWhileADissolveGoesOnAndNeitherStartsInPowerSaving) {
    const auto figure = SceneObject::Create("Figure");
    const Material& material = *figure->AddComponent<MeshRenderer>()->GetMaterial();
    const auto looks = figure->AddComponent<ShaderPropertyInfo>();
    looks->StartBurnCutOff();
    looks->StartHitChangeColor();
    StepSeconds(0.4);
    looks->StartHitChangeColor();
    StepSeconds(0.1);
    // The dissolve is 0.5 seconds old and half done, whereas a restart would have left it near
    // 0.1. The red of 0.8 belongs to a flash only 0.1 seconds old.
    EXPECT_NEAR(material.burn, 0.5, 0.03);
    EXPECT_NEAR(material.emissive.r, 0.8, 0.05);

    game->isPowerSaving = true;
    // Takes off what the first two effects left, so burn and glow could only come from the calls
    // below.
    looks->Init();
    looks->StartBurnCutOff();
    looks->StartHideWithShine(true);
    StepSeconds(0.2);
    EXPECT_EQ(material.burn, 0);
    EXPECT_EQ(material.emissive, Color::Black());
}

TEST_F(EffectsTest, AMeshSwapsForTheAlternativeOfItsMaterialIfThereIsOne) {
    const TempFolder root;
    root.Write("materials/cloth.xml", R"(<Materials><Material name="Cloak_t09" rim="1"/></Materials>)");
    Resources::AddRoot(root.Path());

    // "Cloak_t01 (Instance)" finds "Cloak_t09", so neither the number nor the instance suffix has
    // to match. "Boots" has no alternative and stays as it is. Passing true brings back the full
    // first name.
    for (const auto& [name, swapped] : {std::pair("Cloak_t01 (Instance)", "Cloak_t09"), {"Boots", "Boots"}}) {
        const auto mesh = SceneObject::Create("Figure")->AddComponent<MeshRenderer>();
        mesh->GetMaterial()->name = name;
        const auto materials = mesh->Object()->AddComponent<MaterialInfo>();
        materials->SetChangeMaterial("Datas/Materials");
        materials->ChangeMaterial(false);
        EXPECT_EQ(mesh->GetMaterial()->name, swapped);
        materials->ChangeMaterial(true);
        EXPECT_EQ(mesh->GetMaterial()->name, name);
    }
}

} // namespace
