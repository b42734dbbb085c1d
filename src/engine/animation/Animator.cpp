#include "engine/animation/Animator.h"

#include "engine/animation/AnimationGraph.h"
#include "engine/animation/Poser.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/scene/EnabledList.h"
#include "engine/time/Loop.h"

DEFINE_TYPE(Animator);

namespace {

void AdvanceAll() {
    EnabledList<Animator>::ForEach([](Animator& animator) { animator.Advance(Time::Delta()); });
}

[[maybe_unused]] const bool kJoinedLoop = (Loop::AddSystem(Loop::Phase::Animation, AdvanceAll), true);

} // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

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
}

void Animator::OnDisable() {
    EnabledList<Animator>::Remove(this);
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
    if (index != AnimationGraph::kNone && std::exchange(parameters[index], value) != value)
        ++changes;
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
