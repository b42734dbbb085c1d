/*
 * Shows developer panels from markup, draws them for some frames, drives them by injected keys and
 * presses, and reads back what changed. A control is found by its drawn label, so frames have to
 * be stepped after a change before the label can be looked up or its absence checked. Panels that
 * only offer a drawing method are drawn by a system added to the loop, which falls silent once the
 * component is gone. The last two tests run against the test server, whose list answer is set
 * before the panel asks for it.
 */
#include "battle/sound/AnimationSpeedController.h"
#include "devtools/panels/CameraProfileChanger.h"
#include "devtools/panels/ChangeMaterial.h"
#include "devtools/panels/NFCPopupUI.h"
#include "devtools/panels/VideoTest.h"
#include "economy/wallet/WalletDeepLinkMng.h"
#include "engine/animation/Animator.h"
#include "engine/animation/MoviePlayer.h"
#include "engine/input/Input.h"
#include "engine/render/devgui/DevGui.h"
#include "engine/world/Camera.h"
#include "engine/world/Material.h"
#include "engine/world/MeshRenderer.h"
#include "support/OnlineTest.h"
#include "support/SamplePlayer.h"
#include "ui/UITest.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

/// Draws a panel's body in a developer window at each frame, while its component lives: the tests that follow see
/// no window left over.
template <typename T>
void DrawEachFrame(const Ref<T>& panel, std::function<void()> body) {
    // Nothing here removes the system again, so the check of the reference is what ends the
    // drawing. The body holds its own reference to the same component and may use it without a
    // check only because of this one.
    Loop::AddSystem(Loop::Phase::Animation, [panel, body = std::move(body)] {
        // Static, so the window is handed the same rectangle object at each frame; each panel type
        // has its own.
        static Rect rect{0, 0, 400, 300};
        if (panel)
            DevGui::Window("Test", rect, body);
    });
}

// Presses and releases at the centre of the labelled control, then steps three frames so that the
// panel can take the press and draw its new state.
void TapControl(std::string_view label) {
    const std::optional<Rect> at = DevGui::Locate(label);
    // A failed assertion leaves only this helper, not the test that called it: the test goes on
    // without the tap and may report later checks as well.
    ASSERT_TRUE(at) << label;
    Input::Inject({.type = InputEvent::Type::PointerDown, .position = at->Center()});
    Input::Inject({.type = InputEvent::Type::PointerUp, .position = at->Center()});
    StepFrames(3);
}

// Keeps the order and number of the mesh's materials, so a check with ElementsAre also notices a
// material that was added or dropped.
std::vector<std::string> NamesOf(MeshRenderer& mesh) {
    std::vector<std::string> names;
    for (const Shared<Material>& material : mesh.Materials())
        names.push_back(material->name);
    return names;
}

class PanelsTest : public UITest {
protected:
    /// What a test showed would go on drawing its panels in the tests that follow.
    ~PanelsTest() override {
        // `auto` without a reference makes a list of its own, so the loop doesn't depend on what
        // DestroyNow does to the layer's children.
        const auto shown = Layer(UGUIManager::UIGroup::InGame)->Children();
        for (const Ref<SceneObject>& object : shown)
            object->DestroyNow();
    }
};

// The two lists pair up by position: Cloth goes with GoldCloth and Metal with GoldMetal. Stone is
// in neither.
TEST_F(PanelsTest, F1PutsOnTheChangedMaterialsByNameAndF2TheOriginals) {
    folder.Write("materials/test.xml", R"(<Test>
        <Material name="Cloth" tint="#808080"/><Material name="Metal"/><Material name="Stone"/>
        <Material name="GoldCloth" tint="#ffd700"/><Material name="GoldMetal" tint="#ffe680"/></Test>)");
    const Ref<SceneObject> figure = Show(R"(
        <Object ChangeMaterial.originalMaterials="Cloth, Metal" ChangeMaterial.changeMaterials="GoldCloth, GoldMetal">
          <MeshRenderer name="cloak" model="Slime" material="Cloth"/>
          <MeshRenderer name="cape" model="Slime" material="Cloth"/>
          <MeshRenderer name="rock" model="Slime" material="Stone"/>
          <MeshRenderer name="armour" model="Slime" material="Metal"/>
          <MeshRenderer name="sword" model="Sword" material="Metal"/>
        </Object>)");
    const auto mesh = [&](std::string_view name) { return figure->FindDescendant(name)->GetComponent<MeshRenderer>(); };
    // Copies of a material may carry a suffix; and a material without a match leaves the list.
    mesh("armour")->SetMaterials({Material::Load("Metal"), Material::Load("Stone")});
    // The suffix must not stop the match: this material still has to be taken for Metal and become
    // GoldMetal.
    mesh("armour")->GetMaterial()->name = "Metal (Instance)";

    Input::InjectKey(Key::F1);
    StepFrames();
    EXPECT_THAT(NamesOf(*mesh("cloak")), ElementsAre("GoldCloth"));
    // The tint shows that the material itself was exchanged and not just its name.
    EXPECT_EQ(mesh("cloak")->GetMaterial()->tint, Color::FromRgb(0xffd700));
    EXPECT_THAT(NamesOf(*mesh("armour")), ElementsAre("GoldMetal"));
    EXPECT_THAT(NamesOf(*mesh("rock")), ElementsAre("Stone")) << "none of its materials is in the list";
    EXPECT_THAT(NamesOf(*mesh("sword")), ElementsAre("Metal")) << "a model without bones is no figure";

    Input::InjectKey(Key::F2);
    StepFrames();
    EXPECT_THAT(NamesOf(*mesh("cloak")), ElementsAre("Cloth"));
    // Stone, which F1 dropped from this mesh, doesn't come back: F2 puts on the originals of what
    // the mesh wears now, not the list it had at first.
    EXPECT_THAT(NamesOf(*mesh("armour")), ElementsAre("Metal"));
    EXPECT_THAT(NamesOf(*mesh("rock")), ElementsAre("Stone"));
    Input::InjectKey(Key::F1);
    StepFrames();
    // Changes the cloak's material after the second F1. The cape wears the same GoldCloth, so a
    // shared material would turn red there too.
    mesh("cloak")->GetMaterial()->tint = Color::Red();
    EXPECT_EQ(mesh("cape")->GetMaterial()->tint, Color::FromRgb(0xffd700)) << "each mesh has its own copy";
}

TEST_F(PanelsTest, TheProfileButtonStepsThroughTheProfilesAndGivesAFreshCopyEachTime) {
    const Ref<SceneObject> view = Show(R"(
        <Camera CameraProfileChanger.camera=".">
          <Set field="PostEffects.profile" name="Warm"/>
          <Set field="CameraProfileChanger.profiles"><Item name="Plain"/><Item name="Warm" bloom="true"/></Set>
        </Camera>)");
    const Ref<CameraProfileChanger> changer = view->GetComponent<CameraProfileChanger>();
    const Ref<PostEffects> volume = view->GetComponent<PostEffects>();
    DrawEachFrame(changer, [changer] { changer->OnGUIChangeProfile(); });
    StepFrames(3);
    // Nothing was chosen yet: Warm, the name set on the volume, is the second entry of the list,
    // hence index 1.
    EXPECT_EQ(changer->SelectedProfile(), 1) << "the volume's own profile, by name";
    EXPECT_TRUE(DevGui::Locate("Camera Profile"));

    // The button carries the name of the selected profile, so tapping "Warm" leaves Warm. From
    // index 1 of two profiles the step wraps round to 0, Plain.
    TapControl("Warm");
    EXPECT_EQ(volume->profile.name, "Plain");
    volume->profile.vignette = true;
    TapControl("Plain");
    EXPECT_EQ(volume->profile.name, "Warm");
    // The volume's first Warm was set by name alone; the bloom comes from the list's entry, so the
    // entry was copied in.
    EXPECT_TRUE(volume->profile.bloom);

    // With one profile left, a step from index 0 comes back to 0. The profile must be put on again
    // even so, which the vignette set on the volume's copy makes visible.
    changer->profiles.resize(1);
    changer->ChangeProfile(0);
    volume->profile.vignette = true;
    StepFrames(2);
    TapControl("Plain");
    EXPECT_EQ(changer->SelectedProfile(), 0);
    EXPECT_FALSE(volume->profile.vignette) << "a fresh copy of the only profile";
    // Index 1 is past the end of the shortened list and leaves the selection alone.
    changer->ChangeProfile(1);
    EXPECT_EQ(changer->SelectedProfile(), 0);
}

// Drawing alone writes the values back; no slider is touched. 1.25 is 12.5 tenths and goes to 12,
// 1.75 is 17.5 and goes to 18, while 2.31 is no half and goes to 2.3. Both halves are exact in
// binary, so they really test the tie.
TEST_F(PanelsTest, TheSpeedSlidersWriteTenthsRoundingHalvesToEven) {
    const Ref<SceneObject> figure = Show(R"(<MeshRenderer model="Slime" script="Animator AnimationSpeedController"/>)");
    const Ref<AnimationSpeedController> speeds = figure->GetComponent<AnimationSpeedController>();
    speeds->SetSpeed(AnimationSpeedController::kMove, 1.25f);
    speeds->SetSpeed(AnimationSpeedController::kAttack, 1.75f);
    speeds->SetSpeed(AnimationSpeedController::kSkill, 2.31f);
    DrawEachFrame(speeds, [speeds] { speeds->OnGUISpeedController(); });
    StepFrames(2);
    EXPECT_TRUE(DevGui::Locate("Animation Speed"));
    EXPECT_FLOAT_EQ(speeds->GetSpeed(AnimationSpeedController::kMove), 1.2f);
    EXPECT_FLOAT_EQ(speeds->GetSpeed(AnimationSpeedController::kAttack), 1.8f);
    EXPECT_FLOAT_EQ(speeds->GetSpeed(AnimationSpeedController::kSkill), 2.3f);
    EXPECT_TRUE(DevGui::Locate("attackspeed:1.8"));
}

TEST_F(PanelsTest, TheClipListPlaysTheFourSampleClipsInTurn) {
    const Ref<VideoTest> test = Show(R"(
        <Stack script="VideoTest" width="400" height="600">
          <ListView script="StepScroller" bind="stepScroller">
            <ListRow script="VideoCellView" bind="baseStep" height="140" active="false">
              <Text bind="text" name="number" width="60"/>
              <RawImage script="ImageVideo MoviePlayer" bind="imageVideo" name="clip" size="120"
                        ImageVideo.rawImage="." ImageVideo.videoPlayer="." MoviePlayer.loop="true"/>
            </ListRow>
          </ListView>
        </Stack>)")
                                    ->GetComponent<VideoTest>();
    // The row in the markup is an inactive template; the cells looked up below are made from it
    // once the list has entries.
    StepFrames(2);
    ASSERT_TRUE(DevGui::Locate("1") && DevGui::Locate("100"));
    TapControl("100");
    EXPECT_EQ(test->List().size(), 100u);
    StepFrames(5);
    EXPECT_TRUE(DevGui::Locate("ReloadData"));
    EXPECT_FALSE(DevGui::Locate("100"));
    EXPECT_EQ(Find("Cell 3")->FindDescendant("number")->GetComponent<Text>()->GetText(), "3");
    // Rows are 140 high in a stack of 600, which leaves room for four whole ones. The clips loop,
    // so they are still playing however short they are.
    for (const char* cell : {"Cell 0", "Cell 1", "Cell 2", "Cell 3"})
        EXPECT_TRUE(Find(cell)->GetComponentInChildren<MoviePlayer>()->IsPlaying()) << cell;
    TapControl("ReloadData");
    EXPECT_EQ(test->List().size(), 100u);
}

/// The NFT list against the partner's sample.
class NftPanelTest : public OnlineTest {
protected:
    NftPanelTest() {
        LoadSampleTables();
        EnterGame("wallet");
        StepFrames(2);
    }
};

TEST_F(NftPanelTest, TheListShowsTheWalletsNftsAndAPickAsksWhoOwnsIt) {
    // EMAIL is static and outlives a test, so both tests set it themselves before they touch the
    // panel.
    WalletDeepLinkMng::EMAIL = "known@wallet";
    // externalData is JSON inside a JSON string, hence the doubled escaping.
    server.Answer(
        "getnftitems",
        R"({"message":"성공","data":{"items":[{"tokenId":2,"name":"Old Sword","externalData":"{\"nItemID\":600051}"}]}})");
    const Ref<NFCPopupUI> panel = NFCPopupUI::instance();
    StepFrames(2);
    TapControl("Show Popup");
    // Opening waits for the server's list, so the flag is awaited and not checked right after the
    // tap.
    ASSERT_TRUE(StepUntil([&] { return panel->showPopup; }, 5));
    StepFrames(2);
    EXPECT_FALSE(DevGui::Locate("Show Popup"));
    ASSERT_EQ(WalletDeepLinkMng::Get()->NftItems().Count(), 1);
    ASSERT_TRUE(DevGui::Locate("X"));
    // Other popups may be open already, so only growth over this count tells that the pick brought
    // one up.
    const size_t popups = PopupTexts().size();
    TapControl("Old Sword");
    EXPECT_GT(PopupTexts().size(), popups) << "asking who owns it needs this run's wallet log-in, which is offered";
    EXPECT_FALSE(panel->showPopup);
    EXPECT_TRUE(panel->ShowButton);
}

TEST_F(NftPanelTest, WithoutAWalletTheListStaysShutAndTheCheckSpeaksInstead) {
    WalletDeepLinkMng::EMAIL.clear();
    const Ref<NFCPopupUI> panel = NFCPopupUI::instance();
    StepFrames(2);
    const size_t popups = PopupTexts().size();
    TapControl("Show Popup");
    // Several frames pass before the check, so that a list opening late would be noticed.
    StepFrames(10);
    EXPECT_FALSE(panel->showPopup);
    EXPECT_GT(PopupTexts().size(), popups);
    TapControl("Create");
    EXPECT_FALSE(panel->showPopup);
}

} // namespace
