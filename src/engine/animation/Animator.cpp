#include "engine/animation/Animator.h"

#include "engine/animation/AnimationGraph.h"
#include "engine/animation/Poser.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/scene/EnabledList.h"
#include "engine/time/Loop.h"

DEFINE_TYPE(Animator);

namespace {

using Entry = std::pair<uint64_t, Animator*>;
using WokenEntry = std::pair<uint64_t, Ref<Animator>>;

/// The enabled animators that are awake, by their order of enabling, and what the frame's walk over them has reached.
/// Most animators in a battle have played a clip out and wait, such as the floating numbers in their pools; a step
/// would leave them where they are, so they rest outside this list.
struct Walks {
    std::vector<Entry> awake;
    /// Those that woke up during the walk after it had started without them, and whose turn is still to come.
    std::vector<WokenEntry> woken;
    uint64_t enablings = 0;
    uint64_t walk = 0;
    uint64_t reached = 0;
    bool walking = false;
};

Walks& TheWalks() {
    // Never freed, since scenes may outlive any static.
    static auto& walks = *new Walks;
    return walks;
}

std::vector<Entry>::iterator Find(std::vector<Entry>& awake, uint64_t enabledAs) {
    return std::ranges::lower_bound(awake, enabledAs, {}, &Entry::first);
}

[[maybe_unused]] const bool kJoinedLoop = (Loop::AddSystem(Loop::Phase::Animation, &Animator::AdvanceAll), true);

} // namespace

Animator::Animator() = default;

Animator::~Animator() {
    if (stepping == Stepping::Awake)
        TheWalks().awake.erase(Find(TheWalks().awake, enabledAs));
}

void Animator::AdvanceAll() {
    Walks& walks = TheWalks();
    // As for every walk over enabled components: who comes or goes meanwhile is seen at the next frame.
    static std::vector<WokenEntry> snapshot;
    snapshot.assign(walks.awake.begin(), walks.awake.end());
    ++walks.walk;
    walks.walking = true;
    walks.reached = 0;
    walks.woken.clear();
    const auto visit = [&](uint64_t enabledAs, const Ref<Animator>& animator) {
        walks.reached = enabledAs;
        if (animator && animator->IsActiveAndEnabled())
            Guarded([&] { animator->Advance(Time::Delta()); });
    };
    // One that rested when the walk began takes its turn in it if it wakes before the walk gets there.
    const auto visitWokenBefore = [&](uint64_t enabledAs) {
        while (!walks.woken.empty() && walks.woken.front().first < enabledAs) {
            const auto [wokenAs, animator] = walks.woken.front();
            walks.woken.erase(walks.woken.begin());
            visit(wokenAs, animator);
        }
    };
    for (const auto& [enabledAs, animator] : snapshot) {
        visitWokenBefore(enabledAs);
        visit(enabledAs, animator);
    }
    visitWokenBefore(UINT64_MAX);
    walks.walking = false;
}

void Animator::SetGraph(std::string name) {
    Rebind();
    poser.reset();
    graph = nullptr;
    graphName = std::move(name);
    clipName.clear();
}

void Animator::Play(std::string_view stateName) {
    if (!Load())
        return;
    const int state = stateName.empty() ? 0 : graph->StateIndex(stateName);
    if (state == AnimationGraph::kNone)
        Log::WarningOnce(Format("The animator of {0} has no state \"{1}\"", Object()->Name(), stateName));
    else
        Enter(state, 0);
}

void Animator::Rebind() {
    if (!graph)
        return;
    for (size_t i = 0; i < parameters.size(); ++i)
        parameters[i] = graph->parameters[i].initial;
    current = previous = {};
    blendLeft = 0;
    entered = false;
    poseIsStale = true;
    ++jumps;
    Wake();
    if (poser)
        poser->ReturnToRest();
}

void Animator::Advance(float seconds) {
    if (!Load())
        return;
    if (!entered)
        Enter(0, 0);
    TakeTransition();
    // A behaviour may have hidden the object.
    if (entered)
        PlayClip(seconds * speed);
    if (entered && !posesOnDemand)
        ApplyPose();
    if (stepping == Stepping::Awake && AtRest())
        Rest();
}

Animator::StateInfo Animator::CurrentState() {
    if (!Load())
        return {};
    return {graph->states[current.state].name, ClipOf(current).length, current.rounds + Progress(current)};
}

std::vector<Shared<const AnimationClip>> Animator::Clips() {
    std::vector<Shared<const AnimationClip>> clips;
    if (Load())
        for (const AnimationGraph::State& state : graph->states)
            clips.push_back(state.clip);
    return clips;
}

void Animator::ApplyPose() {
    if (!Load() || !std::exchange(poseIsStale, false))
        return;
    if (!poser)
        poser = std::make_unique<Poser>(*Object(), *graph);
    poser->Apply({previous.state, Progress(previous)}, {current.state, Progress(current)},
                 blendLeft > 0 ? 1 - blendLeft / blendLength : 1);
}

void Animator::ApplyCanvasPoses() {
    for (Animator* animator : EnabledList<Animator>::View())
        if (animator->posesForCanvases)
            animator->ApplyPose();
}

void Animator::OnEnable() {
    EnabledList<Animator>::Add(this);
    enabledAs = ++TheWalks().enablings;
    TheWalks().awake.emplace_back(enabledAs, this);
    stepping = Stepping::Awake;
}

void Animator::OnDisable() {
    EnabledList<Animator>::Remove(this);
    // One that rests keeps its turn in a walk that has yet to reach it, should it be enabled again before then.
    Wake();
    if (stepping == Stepping::Awake)
        TheWalks().awake.erase(Find(TheWalks().awake, enabledAs));
    stepping = Stepping::Off;
    if (const Ref<SceneObject> object = Object(); object && !object->ActiveInHierarchy())
        Rebind();
}

bool Animator::Load() {
    if (graph)
        return true;
    if (const Shared<const AnimationClip> clip = AnimationClip::Find(clipName))
        graph = MakeShared<AnimationGraph>(clip);
    else
        graph = AnimationGraph::Find(graphName);
    if (!graph)
        return false;

    parameters.resize(graph->parameters.size());
    behaviours.clear();
    for (const AnimationGraph::State& state : graph->states) {
        behaviours.emplace_back();
        for (const XmlElement& element : state.behaviours)
            behaviours.back().push_back(AnimationGraph::MakeBehaviour(element));
    }
    Rebind();
    return true;
}

double Animator::Read(std::string_view name) {
    const int index = Load() ? graph->ParameterIndex(name) : AnimationGraph::kNone;
    return index == AnimationGraph::kNone ? 0 : parameters[index];
}

void Animator::Write(std::string_view name, double value) {
    const int index = Load() ? graph->ParameterIndex(name) : AnimationGraph::kNone;
    if (index != AnimationGraph::kNone && std::exchange(parameters[index], value) != value) {
        ++changes;
        Wake();
    }
}

const AnimationClip& Animator::ClipOf(const Playhead& playhead) const {
    return *graph->states[playhead.state].clip;
}

float Animator::Progress(const Playhead& playhead) const {
    return playhead.time / ClipOf(playhead).length;
}

void Animator::TakeTransition() {
    const bool ended = current.rounds > 0 || current.time >= ClipOf(current).length;
    // Which way out is taken depends only on the state, the clip's end and the parameters, so while none of them has
    // changed since a look that found none, none is found again. Most monsters walk or stand for many steps.
    if (noWayOut.valid && noWayOut.ended == ended && noWayOut.jumps == jumps && noWayOut.changes == changes)
        return;
    const auto holds = [this](const AnimationGraph::Condition& condition) {
        return (parameters[condition.parameter] == condition.value) == condition.equal;
    };
    for (const int way : graph->waysOut[current.state]) {
        const AnimationGraph::Transition& transition = graph->transitions[way];
        if ((transition.waitsForEnd && !ended) || !std::ranges::all_of(transition.conditions, holds))
            continue;
        for (const AnimationGraph::Condition& condition : transition.conditions)
            if (graph->parameters[condition.parameter].isTrigger)
                parameters[condition.parameter] = 0;
        Enter(transition.to, transition.blendSeconds);
        return;
    }
    noWayOut = {.valid = true, .ended = ended, .jumps = jumps, .changes = changes};
}

void Animator::Enter(int state, float blendSeconds) {
    previous = std::exchange(current, {.state = state});
    blendLength = blendLeft = blendSeconds;
    entered = true;
    poseIsStale = true;
    const uint32_t thisJump = ++jumps;
    Wake();
    for (size_t i = 0; jumps == thisJump && i < behaviours[state].size(); ++i)
        behaviours[state][i]->OnStateEnter(*this);
}

void Animator::PlayClip(float seconds) {
    // Bounds the work of one step, whatever a speed from the tables may be.
    constexpr float kMostRoundsInAStep = 16;
    const AnimationClip& clip = ClipOf(current);
    // A clip that has played out, with nothing left to blend or send, stays where it is: a floating number that has
    // faded waits so in its pool.
    if (!clip.loop && current.time >= clip.length && blendLeft == 0 && current.nextEvent >= clip.events.size())
        return;
    if (const int rate = graph->states[current.state].speedParameter; rate != AnimationGraph::kNone)
        seconds *= static_cast<float>(parameters[rate]);
    if (!(seconds > 0))
        return;
    poseIsStale |= current.time < clip.length || blendLeft > 0;
    blendLeft -= std::min(seconds, blendLeft);
    current.time += std::min(seconds, clip.length * kMostRoundsInAStep);

    for (const uint32_t lastJump = jumps; jumps == lastJump;) {
        if (current.nextEvent < clip.events.size() && clip.events[current.nextEvent].time <= current.time) {
            const AnimationClip::Event& event = clip.events[current.nextEvent++];
            Object()->SendMessage(event.operation, event.arguments);
        } else if (clip.loop && current.time >= clip.length) {
            current = {current.state, current.time - clip.length, current.rounds + 1};
        } else {
            current.time = std::min(current.time, clip.length);
            return;
        }
    }
}

bool Animator::AtRest() const {
    // The look for a way out must have seen the clip's end, and have been made since the last change.
    if (!graph || !entered || !noWayOut.valid || !noWayOut.ended || noWayOut.jumps != jumps ||
        noWayOut.changes != changes || (poseIsStale && !posesOnDemand))
        return false;
    const AnimationClip& clip = ClipOf(current);
    return !clip.loop && current.time >= clip.length && blendLeft == 0 && current.nextEvent >= clip.events.size();
}

void Animator::Rest() {
    Walks& walks = TheWalks();
    walks.awake.erase(Find(walks.awake, enabledAs));
    stepping = Stepping::Resting;
    restedInWalk = walks.walking ? walks.walk : 0;
}

void Animator::Wake() {
    if (stepping != Stepping::Resting)
        return;
    Walks& walks = TheWalks();
    walks.awake.insert(Find(walks.awake, enabledAs), {enabledAs, this});
    stepping = Stepping::Awake;
    // Left out of a walk that has not yet got to its place: it is stepped there, as if it had been awake all along.
    const bool leftOut = walks.walking && restedInWalk != walks.walk && enabledAs > walks.reached;
    if (!leftOut)
        return;
    const auto turn = std::ranges::lower_bound(walks.woken, enabledAs, {}, &WokenEntry::first);
    if (turn == walks.woken.end() || turn->first != enabledAs)
        walks.woken.insert(turn, {enabledAs, Ref<Animator>(this)});
}
