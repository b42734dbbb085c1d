#pragma once

#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/graphics/Text.h"
#include "support/Frames.h"
#include "support/SamplePlayer.h"
#include "support/TempFolder.h"
#include "ui/panels/InterBase.h"
#include "ui/popups/MessageBox.h"

/// The real UI root, with the sample tables and a new player.
class UITest : public SamplePlayerTest {
protected:
    UITest() {
        Resources::AddRoot(folder.Path());
        UGUIManager::LoadManager();
        MessageBox::Inst()->LoadResource();
        // The popups live through the whole run, and a test before this one may have switched them off.
        MessageBox::Inst()->SetEnabled(true);
        StepFrames();
    }

    /// What a test opens, closes and taps is the player's doing: windows take its taps at once.
    const EventSystem::AnsweringThePlayer asThePlayer;

    /// Puts a template on the screen, in the layer of the hub.
    Ref<SceneObject> Show(const std::string& xml) {
        const std::string name = Format("shown{0}", ++shownCount);
        folder.Write(name + ".xml", xml);
        return Resources::RequireTemplate(name)->Instantiate(Layer(UGUIManager::UIGroup::InGame));
    }

    static Ref<SceneObject> Layer(UGUIManager::UIGroup group) { return UGUIManager::GetUIGroupTransform(group); }
    /// Shown or not.
    static Ref<SceneObject> Find(std::string_view name) {
        const Ref<SceneObject> root = UGUIManager::Inst()->Object();
        const Ref<SceneObject> found = root->FindDescendant(name);
        return found ? found : root->FindDescendant(Format("{0}(Clone)", name));
    }
    template <class T>
    static Ref<T> Get(std::string_view name) {
        return Find(name)->GetComponent<T>();
    }
    static bool IsShown(std::string_view name) { return Find(name) && Find(name)->ActiveInHierarchy(); }
    static std::string TextOf(std::string_view name) { return Get<Text>(name)->GetText(); }
    static Rect Bounds(std::string_view name) { return Get<UIRect>(name)->WorldRect(); }

    static void Send(InputEvent::Type type, Vec2 at) {
        Input::Inject({.type = type, .position = at});
        StepFrames();
    }
    static void Down(Vec2 at) { Send(InputEvent::Type::PointerDown, at); }
    static void Move(Vec2 to) { Send(InputEvent::Type::PointerMove, to); }
    static void Up(Vec2 at) { Send(InputEvent::Type::PointerUp, at); }
    static void Tap(Vec2 at) {
        Down(at);
        Up(at);
    }
    static void Tap(std::string_view name) { Tap(Bounds(name).Center()); }

    static void Note(std::string entry) { journal.push_back(std::move(entry)); }
    /// What was noted since the last call.
    static std::string TakeNotes() { return Strings::Join(std::exchange(journal, {}), " "); }

    TempFolder folder;

private:
    friend class NotingPanel;

    static inline std::vector<std::string> journal;
    /// Templates are built once per name, for the whole run: each shown one gets a name of its own.
    static inline int shownCount = 0;
};
