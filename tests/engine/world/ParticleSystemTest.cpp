/*
 * Lets time pass in steps and checks how long effects play, how many particles they hold and where
 * those are. An effect counts as playing until its last particle and its last child are done, and
 * only then does its stop action run.
 */
#include "engine/world/particles/ParticleSystem.h"

#include "support/WorldFixture.h"

using ParticleSystemTest = WorldFixture;

TEST_F(ParticleSystemTest, AOneShotEndsUnseenWithItsLastChildAndCanBeUsedAgain) {
    const Ref<SceneObject> object = Spawn(R"(
        <ParticleSystem burst="3" lifetime="0.2" stopAction="Notify">
          <ParticleSystem delay="0.5" burst="1" lifetime="0.5"/>
        </ParticleSystem>)");
    const Ref<ParticleSystem> effect = object->GetComponent<ParticleSystem>();
    int stops = 0;
    effect->stopped.AddListener([&] { ++stops; });
    // The parent is empty after 0.2 seconds, but the child starts at 0.5 and its particle lives
    // until 1.0. So the effect still plays at 0.9 and has stopped once by 1.4.
    StepSeconds(0.9);
    EXPECT_TRUE(effect->IsPlaying());
    StepSeconds(0.5);
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_EQ(stops, 1);

    effect->Play();
    StepSeconds(0.1);
    EXPECT_EQ(effect->ParticleCount(), 3);
    effect->StopAndClear();
    StepSeconds(2);
    EXPECT_EQ(stops, 1) << "a pool that stops an effect must not be handed it a second time";

    effect->stopAction = ParticleSystem::StopAction::Deactivate;
    effect->Play();
    StepSeconds(1.2);
    EXPECT_FALSE(object->ActiveSelf());
}

TEST_F(ParticleSystemTest, ALoopEmitsAtItsRateAndSpeedUntilStopped) {
    const Ref<ParticleSystem> effect =
        Spawn(
            R"(<ParticleSystem loop="true" playOnEnable="false" rate="10" lifetime="4" simulationSpeed="2" maxParticles="30"/>)")
            ->GetComponent<ParticleSystem>();
    StepSeconds(1);
    EXPECT_FALSE(effect->IsPlaying());
    effect->Play();
    // At double speed one second counts as two: 2 * 10 gives 20 particles. At 1.9 seconds it would
    // be 38, which the maximum cuts to 30. After the stop, 2.1 seconds count as 4.2 and outlast
    // the lifetime of 4.
    StepSeconds(1);
    EXPECT_NEAR(effect->ParticleCount(), 20, 1);
    StepSeconds(0.9);
    EXPECT_EQ(effect->ParticleCount(), 30);
    effect->Stop();
    EXPECT_TRUE(effect->IsPlaying());
    StepSeconds(2.1);
    EXPECT_FALSE(effect->IsPlaying());
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesStayBehindAndFall) {
    const Ref<SceneObject> object = Spawn(
        R"(<ParticleSystem position="5 0 0" rotation="0 90 0" worldSpace="true" burst="1" lifetime="3" velocity="0 0 1" gravity="2"/>)");
    // The particle has to leave at x = 5 before the object moves away. The rotation turns its
    // velocity towards x, and gravity 2 makes it fall by half of 2 times the age squared.
    Loop::Step();
    object->SetPosition({});
    StepSeconds(1);
    const ParticleSystem::Particle particle = object->GetComponent<ParticleSystem>()->GetParticle(0);
    const float age = 3 - particle.remainingLifetime;
    EXPECT_NEAR(age, 1, 0.05);
    EXPECT_THAT(particle.position, IsNear(Vec3(5 + age, -age * age, 0)));
}
