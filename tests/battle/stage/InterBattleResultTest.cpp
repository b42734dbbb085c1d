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

Ref<InterBattleResult> Defeat() {
    const Ref<InterBattleResult> result = UGUIManager::Open<InterBattleResult>();
    result->SetResult(StageManager::BattleResultType::FailureDie);
    return result;
}

/// One of the hub menu's entries that lies under the defeat's box.
Ref<SceneObject> CoveredEntry(const Ref<SceneObject>& menu, const Ref<InterBattleResult>& result) {
    const Rect box = result->Object()->FindDescendant("goFailure")->GetComponent<UIRect>()->WorldRect();
    for (const Ref<UIRect>& entry : menu->GetComponentsInChildren<UIRect>())
        if (entry->Object()->Name().starts_with("button") && box.Contains(entry->WorldRect().Center()))
            return entry->Object();
    return {};
}

} // namespace

// A defeat comes up over the hub's open menu and goes again by itself, as its zone is left. A tap on what it covers
// is the defeat's once it has been there a moment, and nobody's while it is fading in, has only just come or has only
// just gone: the player saw the menu there, or aimed at the defeat.
TEST_F(HudTest, ADefeatTakesNoTapWhileItCantBeSeenAndLetsNoneThroughToTheMenu) {
    OpenHub();
    EventSystem::Click(Part("buttonMenu"));
    ASSERT_TRUE(Shown("menu"));
    GameData::Inst()->zoneType = Zelqor::Enum::ZONETYPE_FIELD;
    Ref<InterBattleResult> result = Defeat();
    const Ref<SceneObject> stages = result->Object()->FindDescendant("buttonStages");
    const Ref<SceneObject> close = result->Object()->FindDescendant("CloseButton");
    StepFrames();
    Tap(Centre(stages));
    EXPECT_FALSE(UGUIManager::IsWindowOpen()) << "the stage map opened from a defeat that could not be seen";
    EXPECT_TRUE(Shown("menu")) << "the menu under the defeat took the tap";
    EXPECT_TRUE(result->IsOpened());
    // To be seen by now, but come up by itself only a moment ago: a tap there may have been aimed at the menu.
    StepSeconds(0.15);
    Tap(Centre(stages));
    EXPECT_FALSE(UGUIManager::IsWindowOpen()) << "the stage map opened from a defeat that had only just come up";
    EXPECT_TRUE(Shown("menu"));

    StepSeconds(0.5);
    Tap(Centre(close));
    EXPECT_FALSE(result->IsOpened());
    EXPECT_TRUE(Shown("menu"));

    result = Defeat();
    StepSeconds(0.5);
    const Ref<SceneObject> covered = CoveredEntry(Part("menu"), result);
    ASSERT_TRUE(covered);
    result->OnClose();
    Tap(Centre(covered));
    EXPECT_TRUE(Shown("menu")) << covered->Name() << " took a tap aimed at the defeat that had just gone";
    StepSeconds(0.5);
    Tap(Centre(covered));
    EXPECT_FALSE(Shown("menu")) << covered->Name() << " takes taps again";
}

// What closed the defeat tells whether it went by itself, not what else its frame held: one that the zone change closed
// as the player typed or lifted a finger elsewhere keeps its place for a moment, and one that the player closed keeps
// nothing, so the menu that the player sees under it takes the next tap at once.
TEST_F(HudTest, ADefeatKeepsItsPlaceOnlyWhenItWentWithoutThePlayersWord) {
    OpenHub();
    EventSystem::Click(Part("buttonMenu"));
    GameData::Inst()->zoneType = Zelqor::Enum::ZONETYPE_FIELD;
    Ref<InterBattleResult> result = Defeat();
    StepSeconds(0.5);
    const Ref<SceneObject> covered = CoveredEntry(Part("menu"), result);
    ASSERT_TRUE(covered);

    Input::Inject({.type = InputEvent::Type::KeyDown, .key = Key::F2});
    StepFrames();
    result->OnClose();
    Tap(Centre(covered));
    EXPECT_TRUE(Shown("menu")) << covered->Name() << " took a tap aimed at the defeat that had just gone";

    // Opened again while it shows, to be drawn anew, it has not just come up; closed by the player, what the player
    // sees under it takes the next tap at once.
    StepSeconds(0.5);
    result = Defeat();
    StepSeconds(0.5);
    result->OnOpen();
    StepFrames();
    Tap(Centre(result->Object()->FindDescendant("CloseButton")));
    ASSERT_FALSE(result->IsOpened());
    Tap(Centre(covered));
    EXPECT_FALSE(Shown("menu")) << covered->Name() << " waited although the player had closed the defeat";
}
