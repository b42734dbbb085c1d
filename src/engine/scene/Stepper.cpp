/*
 * Keeps the enabled components in one list per pass and calls their steps from it. Each component
 * remembers its slot in each list, so leaving nulls one entry without a search. `Run` first works
 * off the waiting starts, then closes the gaps of all lists, then walks the list of its pass. Gaps
 * may be closed only between walks, since closing moves the entries.
 */
#include "engine/scene/Stepper.h"

#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace {

using Pass = Stepper::Pass;

/// Leaving makes a null gap, so that a pass under way keeps its place.
struct List {
    std::vector<Component*> members;
    bool hasGaps = false;
};

List& ListOf(Pass pass) {
    // Never freed, so a component that leaves while statics are being destroyed still finds its
    // list.
    static auto* lists = new std::array<List, ToInt(Pass::Start) + 1>;
    return (*lists)[ToInt(pass)];
}

uint8_t Bit(Pass pass) {
    return 1 << ToInt(pass);
}

constexpr size_t kFetchAhead = 2;

constexpr Pass kPasses[] = {Pass::Fixed, Pass::Update, Pass::Late, Pass::Start};

} // namespace

void Stepper::Add(Component& component) {
    Component::Life& life = component.lifeState;
    for (const Pass pass : kPasses) {
        // With `idleSteps` 5, the bits 1 for Fixed and 4 for Late, a component joins only Update,
        // and Start if it has not started yet.
        if (pass == Pass::Start ? life.started : life.idleSteps & Bit(pass))
            continue;
        life.slots[ToInt(pass)] = static_cast<int32_t>(ListOf(pass).members.size());
        ListOf(pass).members.push_back(&component);
    }
}

void Stepper::Remove(Component& component) {
    for (const Pass pass : kPasses)
        Leave(component, pass);
}

void Stepper::MarkIdle(Component& component, Pass pass) {
    component.lifeState.idleSteps |= Bit(pass);
    Leave(component, pass);
}

void Stepper::Leave(Component& component, Pass pass) {
    if (const int32_t slot = std::exchange(component.lifeState.slots[ToInt(pass)], -1); slot >= 0) {
        ListOf(pass).members[slot] = nullptr;
        ListOf(pass).hasGaps = true;
    }
}

void Stepper::CloseGaps(Pass pass) {
    List& list = ListOf(pass);
    if (!std::exchange(list.hasGaps, false))
        return;
    // The order of enabling stays but slots move: in A, null, C the slot of C goes from 2 to 1.
    std::erase(list.members, nullptr);
    for (size_t slot = 0; slot < list.members.size(); ++slot)
        list.members[slot]->lifeState.slots[ToInt(pass)] = static_cast<int32_t>(slot);
}

void Stepper::RunStarts() {
    const std::vector<Component*>& waiting = ListOf(Pass::Start).members;
    // NOLINTNEXTLINE(modernize-loop-convert): starting one may enable more.
    for (size_t i = 0; i < waiting.size(); ++i) {
        if (Component* component = waiting[i]) {
            // Both come before the callback: if `OnStart` disables and enables the component,
            // `Add` must not queue it again.
            Leave(*component, Pass::Start);
            component->lifeState.started = true;
            Guarded([&] { component->OnStart(); });
        }
    }
    CloseGaps(Pass::Start);
}

void Stepper::Run(Pass pass) {
    RunStarts();
    // All lists, since a stopped clock runs no fixed steps while components still come and go.
    for (const Pass each : kPasses)
        CloseGaps(each);
    const auto step = pass == Pass::Fixed    ? &Component::OnFixedUpdate
                      : pass == Pass::Update ? &Component::OnUpdate
                                             : &Component::OnLateUpdate;
    const std::vector<Component*>& members = ListOf(pass).members;
    // The count is fixed here: whoever is enabled during the pass waits for a later `Run`, which
    // starts it first.
    for (size_t i = 0, count = members.size(); i < count; ++i) {
        // Most steps find little to do, and the time goes in fetching the component: the next ones are fetched
        // meanwhile.
        if (i + kFetchAhead < count)
            __builtin_prefetch(members[i + kFetchAhead]);
        if (Component* component = members[i])
            Guarded([&] { (component->*step)(); });
    }
}

void Stepper::NotifyQuit() {
    // Searches the scene, since a started component whose steps are all idle is in no list.
    for (const Ref<Component>& component : Scene::FindComponents<Component>())
        if (component)
            Guarded([&] { component->OnQuit(); });
}

void Stepper::NotifyFocus(bool focused) {
    for (const Ref<Component>& component : Scene::FindComponents<Component>())
        if (component)
            Guarded([&] { component->OnFocus(focused); });
}
