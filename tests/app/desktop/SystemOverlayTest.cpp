/*
 * Exercises the dialog, busy sign and toast that lie over the game: that they survive the loss of
 * the scene, and who gets the back key while they are up. The fixture runs on virtual time and
 * collects the dialog's answers through its callback, 0 for the first button and 1 for the second.
 */
#include "app/desktop/SystemOverlay.h"

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/EventSystem.h"
#include "support/Frames.h"

#include <gmock/gmock.h>

namespace {

class SystemOverlayTest : public testing::Test {
protected:
    SystemOverlayTest() { UseVirtualTime(); }

    void Ask(std::optional<std::string> secondButton, bool cancelable) {
        SystemOverlay::ShowDialog(
            {"Error", "Internet Failed (startup)", "ReConnect", secondButton, cancelable, [this](int32_t button) {
                 answers.push_back(button);
                 byThePlayer.push_back(EventSystem::IsAnsweringThePlayer());
             }});
    }
    static bool Shows(std::string_view name) { return static_cast<bool>(Scene::FindObject(name)); }
    /// Gives whether the game got the key.
    static bool PressBack() {
        Input::InjectKey(Key::Back);
        // The key is injected first and takes a frame to be handled; only then does WasBackPressed
        // tell whether the overlay kept it.
        StepFrames();
        return Input::WasBackPressed();
    }

    std::vector<int32_t> answers;
    /// Whether each answer was the player's: what it opens then takes taps at once.
    std::vector<bool> byThePlayer;
};

TEST_F(SystemOverlayTest, OutlivesTheDestructionOfEveryObject) {
    Ask("Exit", true);
    SystemOverlay::SetBusy(true);
    // Goes through the roots of all scenes, so an overlay that was an ordinary object among them
    // would be gone after the next frames.
    for (const Ref<SceneObject>& root : Scene::AllRoots())
        root->Destroy();
    StepFrames(2);

    EXPECT_TRUE(Shows("systemBusy"));
    EventSystem::Click(Scene::FindObject("firstButton"));
    EXPECT_THAT(answers, testing::ElementsAre(0));
    EXPECT_FALSE(Shows("systemDialog"));
}

TEST_F(SystemOverlayTest, KeepsTheBackKeyFromTheGameWhileItIsInTheWay) {
    Ask(std::nullopt, false);
    EXPECT_FALSE(Shows("secondButton"));
    // A dialog that cannot be cancelled still swallows the key, but gives no answer.
    EXPECT_FALSE(PressBack());
    EXPECT_TRUE(answers.empty());

    Ask("Exit", true);
    EXPECT_FALSE(PressBack());
    // On a cancelable dialog the back key counts as the second button, hence 1.
    EXPECT_THAT(answers, testing::ElementsAre(1));
    EXPECT_THAT(byThePlayer, testing::ElementsAre(true)) << "the back key's answer came as if by itself";

    SystemOverlay::ShowToast("Saved");
    EXPECT_TRUE(PressBack());
    EXPECT_TRUE(Shows("systemToast"));
    // A toast takes neither the key nor a tap: nothing at this point of the screen is there to be
    // hit.
    EXPECT_FALSE(EventSystem::TopAt({640, 90}));
    StepSeconds(4);
    EXPECT_FALSE(Shows("systemToast"));
}

} // namespace
