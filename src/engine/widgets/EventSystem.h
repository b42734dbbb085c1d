#pragma once

#include "engine/widgets/PointerHandlers.h"

struct InputEvent;
class UIRect;

/// A component that can hold the keyboard focus.
class KeyboardHandler {
public:
    virtual ~KeyboardHandler() = default;
    /// Keys, typed text and compositions.
    virtual void OnKeyboard(const InputEvent& event) = 0;
    virtual void OnFocusLost() = 0;
};

/// Hands the frame's input to the screen canvases. There is one, and it starts with the first canvas.
namespace EventSystem {

/// Every object that takes the pointer at a point of the screen, front to back.
std::vector<Ref<SceneObject>> Cast(Vec2 screenPoint);
Ref<SceneObject> TopAt(Vec2 screenPoint);

/// Whether a press at the point goes to nobody, since what the player sees there is not what would take it: the top
/// lies in a group still too faint to be seen (a window fading in) or in a window that has only just come up by itself
/// (`HoldArrival`), or what showed there a moment ago went away by itself (`WithholdWhere`). Nor does what lies behind
/// take it.
bool Withholds(Vec2 screenPoint);
/// The same for the reasons that pass by themselves within a moment: a window just come up or gone by itself, but not
/// a group that is faint and may stay so.
bool HoldsForAMoment(Vec2 screenPoint);

/// Whether what runs now answers a press, release or key of the player's: the dispatch of the pointer's events, or the
/// scope of an `AnsweringThePlayer`. What goes away then goes at the player's word, and withholds nothing. A scope
/// opened outside any frame does not reach into the frames stepped within it.
bool IsAnsweringThePlayer();

/// While it lives, what runs answers the player: for a key that is handled outside the dispatch, as the back key is.
class AnsweringThePlayer {
public:
    AnsweringThePlayer();
    ~AnsweringThePlayer();
    AnsweringThePlayer(const AnsweringThePlayer&) = delete;
    AnsweringThePlayer& operator=(const AnsweringThePlayer&) = delete;

private:
    bool inFrame;
};

/// About the time that a person takes to see that a window has come or gone: until then a tap aimed at what was there
/// would land on what is there now. For `HoldArrival` and `WithholdWhere`.
inline constexpr double kUnseenSeconds = 0.35;

/// For a window that has just come up by itself: for `seconds`, a press on it goes to nobody, as one still too faint to
/// be seen does, so that a tap aimed at what it came up over lands on neither.
void HoldArrival(UIRect& root, double seconds);

/// For a window that goes away by itself, just before it does: what of it takes the pointer and can be seen takes
/// presses for `seconds` more, for nobody, so that a tap aimed at it does not land on what comes out from under it.
/// What is drawn in front of where it was, such as a window that came up since, takes its presses as ever.
void WithholdWhere(UIRect& root, double seconds);

/// Whether a pointer is down that came down on `root` or below it, pressing or dragging.
bool IsHeld(const Ref<SceneObject>& root);

/// A click at the centre of `target`, straight to its own click handlers. Gives whether it has any.
bool Click(const Ref<SceneObject>& target);

Ref<Component> Focus();
/// `component` is a KeyboardHandler, or empty. A press outside its object takes the focus away again.
void SetFocus(const Ref<Component>& component);

/// Whether a pointer is down, with its tap still to come.
bool IsPressing();

/// For the loop.
void Dispatch();

/// The nearest object from `start` upwards with an enabled handler of that kind.
template <class Handler>
Ref<SceneObject> FindHandler(Ref<SceneObject> start) {
    for (; start; start = start->Parent())
        for (Component* component : start->ComponentsView())
            if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component))
                return start;
    return {};
}

} // namespace EventSystem
