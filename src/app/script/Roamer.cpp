/*
 * Picks random input for a roam and finds the way back to the battle afterwards. Act draws from
 * the roamer's random stream, queues pointer events or injects keys and text, and returns the move
 * as a script line. Because each choice depends on the draws before it, adding or reordering draws
 * changes what a seed plays. The functions in Leaving keep no state: they look at the screen
 * afresh, and TryOut goes by the number that the caller counts.
 */
#include "app/script/Roamer.h"

#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/UIInspector.h"
#include "ui/panels/InterBase.h"
#include "ui/panels/UGUIManager.h"

namespace {

using Objects = std::vector<Ref<SceneObject>>;

/// The panel that is the battle's heads-up display; where a person comes back to.
constexpr std::string_view kBattlePanel = "InterInGame";
/// What the game and the system show while something is under way.
constexpr std::string_view kWaitPanel = "InterWait";
constexpr std::string_view kBusyIndicator = "systemBusy";

/// Texts that a person might type, and some that a field must survive.
constexpr std::array<std::string_view, 12> kTypedPieces{
    "Ada",         "x",        "12345",    " ",
    "hello world", "가나다라", "ひらがな", "🙂🎉",
    "<b>{0}</b>",  "%s%n\\",   "'",        "0000000000000000000000000000000000000000000000000000000000000000",
};

// Walks the tree from parent to child and leaves out everything below an inactive object. A
// control doesn't end the walk, so controls nested in it are found too.
void CollectReachable(SceneObject& object, Objects& found) {
    if (!object.ActiveInHierarchy())
        return;
    if (const Ref<Control> control = object.GetComponent<Control>();
        control && control->IsUsable() && !UIInspector::TapObstacle(&object))
        found.emplace_back(&object);
    for (SceneObject* child : object.ChildrenView())
        CollectReachable(*child, found);
}

/// The controls that a tap at their middle would reach, below `root` or anywhere.
Objects Reachable(const Ref<SceneObject>& root = {}) {
    Objects found;
    if (root)
        CollectReachable(*root, found);
    else
        for (const Ref<SceneObject>& each : Scene::AllRoots())
            CollectReachable(*each, found);
    return found;
}

/// To hundredths, so that the moves read well and replay as written.
double Hundredths(float seconds) {
    // 1.2345 becomes 123.45, then 123, then 1.23. The cast comes first so that the result is the
    // double nearest to the written number.
    return std::round(static_cast<double>(seconds) * 100) / 100;
}

Vec2 ScreenSize() {
    return {static_cast<float>(Display::PixelWidth()), static_cast<float>(Display::PixelHeight())};
}

Vec2 Middle(const Ref<SceneObject>& object) {
    // The optional is unwrapped unchecked, so callers pass only objects that Reachable has just
    // found.
    return UIInspector::VisibleRect(object)->Center();
}

// The press may already take the object away, as a tap that closes its window does.
std::string Tap(const Ref<SceneObject>& object, const Roamer::Queue& queue) {
    const Vec2 point = Middle(object);
    std::string move = "tap " + object->Path();
    queue(InputEvent::Type::PointerDown, point, 0);
    queue(InputEvent::Type::PointerUp, point, 0);
    return move;
}

/// A tap at a point that no control was chosen for is described by what lies there.
std::string AtPoint(std::string move, Vec2 point) {
    // The leading '#' makes the script reader skip the line, as in "# tap nothing at 120 340": it
    // records the move without replaying it.
    return Format("# {0} at {1} {2}", move, RoundToInt(point.x), RoundToInt(point.y));
}

} // namespace

void QueueDrag(const Roamer::Queue& queue, Vec2 from, Vec2 way, double rest) {
    constexpr int kMoves = 10;
    constexpr double kMoveSeconds = 0.03;
    queue(InputEvent::Type::PointerDown, from, 0);
    // With a way of 100 to the right, the pointer is at 10 after 0.03 seconds and at 100 after
    // 0.3; a rest of 0.5 puts the release at 0.8. Without a rest the release is due together with
    // the last move, and only the order of queueing keeps it behind.
    for (int move = 1; move <= kMoves; ++move)
        queue(InputEvent::Type::PointerMove, from + way * static_cast<float>(move) / kMoves, move * kMoveSeconds);
    queue(InputEvent::Type::PointerUp, from + way, kMoves * kMoveSeconds + rest);
}

std::string Roamer::Act(const Queue& queue, double& pause) {
    pause = Hundredths(random.Range(0.2f, 1.5f));
    // While a field takes text, about every second move types. The draw is made only in that case,
    // so a field that opens sooner or later shifts all later draws.
    if (Input::TextEntryArea() && random.Range(0, 2) == 0)
        return Type();
    // The roll runs from 0 to 99: 0 to 5 press the back key, 6 to 8 idle, 9 to 18 go to a random
    // point, 19 to 84 tap or hold a control and 85 to 99 drag from one.
    const int roll = random.Range(0, 100);
    if (roll < 6) {
        Input::InjectKey(Key::Back);
        return "back";
    }
    if (roll < 9) {
        pause = Hundredths(random.Range(2.f, 15.f));
        return "# idle";
    }
    const Objects reachable = Reachable();
    // With nothing reachable, every roll from 9 up ends here, so the roam goes on even on a screen
    // without controls.
    if (reachable.empty() || roll < 19) {
        const Vec2 size = ScreenSize();
        const Vec2 point(random.Range(0.f, size.x), random.Range(0.f, size.y));
        const Ref<SceneObject> top = EventSystem::TopAt(point);
        // Even rolls tap and odd ones drag, which splits 9 to 18 into five each. The object on top
        // only names the move; it may be empty, which reads "nothing".
        const std::string move = roll % 2 == 0 ? TapOrHold(top, point, queue) : Drag(top, point, queue);
        return AtPoint(move, point);
    }
    const Ref<SceneObject>& chosen = reachable[random.Range(0, static_cast<int32_t>(reachable.size()))];
    return roll < 85 ? TapOrHold(chosen, Middle(chosen), queue) : Drag(chosen, Middle(chosen), queue);
}

std::string Roamer::TapOrHold(const Ref<SceneObject>& object, Vec2 point, const Queue& queue) {
    const std::string target = object ? object->Path() : "nothing";
    // One press in five is a hold. Its length is at least 0.4, so zero can stand for a tap below.
    const double length = random.Range(0, 5) == 0 ? Hundredths(random.Range(0.4f, 3.f)) : 0;
    queue(InputEvent::Type::PointerDown, point, 0);
    queue(InputEvent::Type::PointerUp, point, length);
    return length > 0 ? Format("hold {0} {1}", target, length) : "tap " + target;
}

std::string Roamer::Drag(const Ref<SceneObject>& object, Vec2 point, const Queue& queue) {
    constexpr float kLongest = 500;
    // A random point in the unit disc, scaled, gives any direction and a length of up to 500
    // pixels.
    const Vec2 way = random.InUnitDisc() * kLongest;
    const double rest = random.Range(0, 3) == 0 ? Hundredths(random.Range(0.f, 1.f)) : 0;
    QueueDrag(queue, point, way, rest);
    return Format("drag {0} {1} {2} {3}", object ? object->Path() : "nothing", RoundToInt(way.x), RoundToInt(way.y),
                  rest);
}

std::string Roamer::Type() {
    const int roll = random.Range(0, 10);
    if (roll < 2) {
        Input::InjectKey(Key::Enter);
        return "enter";
    }
    // Rolls 0 and 1 press Enter, 2 and 3 erase, and the other six of ten type. Erasing selects
    // everything first, so that one Backspace empties the field.
    if (roll < 4) {
        Input::InjectKey(Key::SelectAll);
        Input::InjectKey(Key::Backspace);
        return "erase";
    }
    std::string text;
    // One to three pieces are joined, and the same piece may come more than once.
    for (int piece = random.Range(1, 4); piece > 0; --piece)
        text += kTypedPieces[random.Range(0, static_cast<int32_t>(kTypedPieces.size()))];
    Input::Inject({.type = InputEvent::Type::Text, .text = text});
    // No piece holds a double quote, so the line has exactly two and SplitOutsideQuotes reads the
    // text back as one argument, spaces included.
    return Format("type \"{0}\"", text);
}

namespace Leaving {
namespace {

Ref<SceneObject> BattlePanel() {
    const Ref<InterBase> panel = UGUIManager::GetLoaded(kBattlePanel);
    // A panel can be loaded but closed, or open but hidden by an inactive parent; both give an
    // empty reference, as if there were no battle.
    return panel && UGUIManager::IsOpened(kBattlePanel) && panel->Object()->ActiveInHierarchy() ? panel->Object()
                                                                                                : Ref<SceneObject>();
}

/// What lies over the middle of the screen, if it is not the battle.
Ref<SceneObject> Cover(const Ref<SceneObject>& battle) {
    const Ref<SceneObject> top = EventSystem::TopAt(ScreenSize() / 2.f);
    // What lies outside a Canvas is no cover. With an empty `battle`, whatever a canvas shows
    // there counts as one.
    if (!top || !top->GetComponentInParent<Canvas>() || (battle && (top == battle || top->IsChildOf(battle))))
        return {};
    return top;
}

bool HasCloseName(const Ref<SceneObject>& object) {
    return Strings::Contains(Strings::ToLower(object->Name()), "close");
}

} // namespace

bool InBattle() {
    return static_cast<bool>(BattlePanel());
}

bool AtBattle() {
    const Ref<SceneObject> battle = BattlePanel();
    return battle && !Cover(battle);
}

std::optional<std::string> Waiting() {
    if (const Ref<InterBase> overlay = UGUIManager::GetLoaded(kWaitPanel);
        overlay && overlay->Object()->ActiveInHierarchy())
        return "the wait overlay shows";
    if (Scene::FindObject(kBusyIndicator))
        return "the busy indicator shows";
    if (Reachable().empty())
        return "nothing can be tapped";
    return std::nullopt;
}

std::string WhatCovers() {
    const Ref<SceneObject> battle = BattlePanel();
    if (!battle)
        return "the battle is not open";
    const Ref<SceneObject> cover = Cover(battle);
    return cover ? "the middle of the screen is covered by " + cover->Path() : "nothing";
}

std::string TryOut(int attempt, const Roamer::Queue& queue) {
    // Tries count from 0: 0, 3 and 6 press the back key, 1, 4 and 7 look for a close button, and
    // 2, 5 and 8 for a lone button. A search that finds nothing falls through to the back key, so
    // each try does something.
    if (attempt % 3 == 1) {
        const Objects reachable = Reachable();
        if (const auto close = std::ranges::find_if(reachable, HasCloseName); close != reachable.end())
            return Tap(*close, queue);
    } else if (attempt % 3 == 2) {
        // A message with a single button, such as "OK" or "Retry", is left through it.
        Ref<SceneObject> owner = Cover(BattlePanel());
        if (owner && owner->GetComponentInParent<InterBase>())
            owner = owner->GetComponentInParent<InterBase>()->Object();
        // A cover that belongs to no panel is followed up to its outermost parent, so that all its
        // buttons are counted.
        while (owner && owner->Parent() && !owner->GetComponentInParent<InterBase>())
            owner = owner->Parent();
        // An empty owner must not be passed on, since Reachable would then search all the scenes.
        // With two or more buttons the choice is unclear, and none is tapped.
        if (const Objects buttons = owner ? Reachable(owner) : Objects(); buttons.size() == 1)
            return Tap(buttons.front(), queue);
    }
    Input::InjectKey(Key::Back);
    return "back";
}

} // namespace Leaving
