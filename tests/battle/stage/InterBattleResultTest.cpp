#include "battle/stage/screens/InterBattleResult.h"

#include "battle/hud/HudTest.h"
#include "engine/input/Input.h"
#include "engine/widgets/EventSystem.h"
#include "flow/state/GameData.h"

namespace {

void Tap(Vec2 at) {
    Input::Inject({.type = InputEvent::Type::PointerDown, .position = at});
    StepFrames();
    Input::Inject({.type = InputEvent::Type::PointerUp, .position = at});
    StepFrames();
}

Vec2 Centre(const Ref<SceneObject>& object) {
    return object->GetComponent<UIRect>()->WorldRect().Center();
}

} // namespace

// A defeat comes up over the hub's open menu and goes again by itself, as its zone is left. A tap on what it covers
// is the defeat's once it can be seen, and nobody's while it is still fading in or has only just gone: the player saw
// the menu there, or aimed at the defeat.
TEST_F(HudTest, ADefeatTakesNoTapWhileItCantBeSeenAndLetsNoneThroughToTheMenu) {
    OpenHub();
    EventSystem::Click(Part("buttonMenu"));
    ASSERT_TRUE(Shown("menu"));
    GameData::Inst()->zoneType = Zelqor::Enum::ZONETYPE_FIELD;
    const auto defeat = [] {
        const Ref<InterBattleResult> result = UGUIManager::Open<InterBattleResult>();
        result->SetResult(StageManager::BattleResultType::FailureDie);
        return result;
    };

    Ref<InterBattleResult> result = defeat();
    const Ref<SceneObject> stages = result->Object()->FindDescendant("buttonStages");
    const Ref<SceneObject> close = result->Object()->FindDescendant("CloseButton");
    StepFrames();
    Tap(Centre(stages));
    EXPECT_FALSE(UGUIManager::IsWindowOpen()) << "the stage map opened from a defeat that could not be seen";
    EXPECT_TRUE(Shown("menu")) << "the menu under the defeat took the tap";
    EXPECT_TRUE(result->IsOpened());

    StepSeconds(0.5);
    Tap(Centre(close));
    EXPECT_FALSE(result->IsOpened());
    EXPECT_TRUE(Shown("menu"));

    // One of the menu's entries lies under the defeat's box.
    result = defeat();
    StepSeconds(0.5);
    const Rect box = result->Object()->FindDescendant("goFailure")->GetComponent<UIRect>()->WorldRect();
    Ref<SceneObject> covered;
    for (const Ref<UIRect>& entry : Part("menu")->GetComponentsInChildren<UIRect>())
        if (!covered && entry->Object()->Name().starts_with("button") && box.Contains(entry->WorldRect().Center()))
            covered = entry->Object();
    ASSERT_TRUE(covered);
    result->OnClose();
    Tap(Centre(covered));
    EXPECT_TRUE(Shown("menu")) << covered->Name() << " took a tap aimed at the defeat that had just gone";
    StepSeconds(0.5);
    Tap(Centre(covered));
    EXPECT_FALSE(Shown("menu")) << covered->Name() << " takes taps again";
}
