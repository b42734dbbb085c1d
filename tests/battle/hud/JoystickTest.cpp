/*
 * Steers the hero of an offline battle with injected touches and checks that the stick obeys only
 * the finger that took it.
 */
#include "battle/actors/entities/EntityManager.h"
#include "battle/actors/entities/EntityMyself.h"
#include "battle/hud/HudTest.h"
#include "engine/input/Input.h"
#include "engine/widgets/layout/UIRect.h"
#include "support/OfflineBattle.h"

TEST_F(HudTest, TheStickSteersTheHeroWhileItsFirstFingerIsDown) {
    BeginOfflineBattle(100101);
    StepSeconds(1);
    const Vec2 centre = UIRect::Of(Part("joystick"))->WorldRect().Center();
    const Ref<UIRect> knob = UIRect::Of(Part("joystick/knob"));
    const Ref<SceneObject> hero = EntityManager::FindMyself()->Object();
    // Steps frames after each event, so one touch is handled before the next arrives. Offsets
    // count from the stick's centre.
    const auto touch = [&](InputEvent::Type type, int32_t finger, Vec2 offset) {
        Input::Inject({type, finger, centre + offset});
        StepFrames();
    };

    touch(InputEvent::Type::PointerDown, 0, {});
    // Far outside the stick, yet the knob stays within 50 of its centre.
    touch(InputEvent::Type::PointerMove, 0, {300, 0});
    // A second finger comes and goes on the other side. It must neither turn the hero nor let go
    // of the stick.
    touch(InputEvent::Type::PointerDown, 1, {-50, 0});
    touch(InputEvent::Type::PointerUp, 1, {-50, 0});
    const Vec3 start = hero->Position();
    StepSeconds(0.5);
    EXPECT_GT(hero->Position().x, start.x + 1);
    EXPECT_NEAR(hero->Position().z, start.z, 0.2f);
    EXPECT_GT(knob->AnchoredPosition().x, 0);
    EXPECT_LT(knob->AnchoredPosition().x, 50);

    touch(InputEvent::Type::PointerUp, 0, {300, 0});
    EXPECT_EQ(knob->AnchoredPosition(), Vec2());
}
