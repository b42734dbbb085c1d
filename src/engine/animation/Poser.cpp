/*
 * Poses scene objects by combining values sampled from clips with a rest pose. The constructor
 * resolves the tracks of all states into one list of targets, so Apply() looks nothing up by name:
 * for each target it samples one or two moments, blends them and writes the result. The graph is
 * held by reference and must outlive the poser.
 */
#include "engine/animation/Poser.h"

#include "engine/animation/AnimationGraph.h"
#include "engine/widgets/graphics/FadeGroup.h"

namespace {

// The search is widened to descendants only when Find() gives nothing.
Ref<SceneObject> FindTarget(SceneObject& root, std::string_view nameOrPath) {
    const Ref<SceneObject> byPath = root.Find(nameOrPath);
    return byPath ? byPath : root.FindDescendant(nameOrPath);
}

} // namespace

Poser::Poser(SceneObject& root, const AnimationGraph& graph) : graph(graph) {
    for (size_t state = 0; state < graph.states.size(); ++state) {
        const std::vector<AnimationClip::Track>& tracks = graph.states[state].clip->tracks;
        for (size_t index = 0; index < tracks.size(); ++index) {
            const AnimationClip::Track& track = tracks[index];
            // Clips are shared by figures with and without tails or wings, so a missing target is no mistake.
            const Ref<SceneObject> object = FindTarget(root, track.target);
            if (!object)
                continue;
            Target& target = TargetFor(object);
            // If two tracks of one clip lead to the same object, the later index replaces the
            // earlier.
            target.tracks[state] = static_cast<int>(index);
            // The flags gather over all states: an object that moves in one state alone is still
            // written in the others, with no departure there, and so goes back to its rest
            // position.
            target.moves |= !track.position.keys.empty();
            target.turns |= !track.rotation.keys.empty();
            target.scales |= !track.scale.keys.empty();
            target.fades |= !track.opacity.keys.empty();
        }
    }
}

void Poser::Apply(Moment from, Moment to, float weight) {
    for (Target& target : targets) {
        Departure pose = Sample(target, to);
        // At weight 0.25, an old offset of 4 and a new one of 8 give 5. At full weight the old
        // moment is not sampled.
        if (weight < 1) {
            const Departure old = Sample(target, from);
            pose = {Lerp(old.position, pose.position, weight), Lerp(old.rotation, pose.rotation, weight),
                    Lerp(old.scale, pose.scale, weight), Lerp(old.opacity, pose.opacity, weight)};
        }
        Write(target, pose);
    }
}

void Poser::ReturnToRest() {
    for (Target& target : targets)
        Write(target, {});
}

// Objects are compared, not names, so two names for one object share a target. Use the reference
// before the next call, as adding a target may move the vector's storage.
Poser::Target& Poser::TargetFor(const Ref<SceneObject>& object) {
    for (Target& target : targets)
        if (target.object == object)
            return target;
    const Ref<UIRect> rect = object->GetComponent<UIRect>();
    const Vec3 position = rect ? Vec3(rect->AnchoredPosition()) : object->LocalPosition();
    return targets.emplace_back(Target{object,
                                       rect,
                                       {position, object->LocalRotation(), object->LocalScale()},
                                       std::vector<int>(graph.states.size(), AnimationGraph::kNone)});
}

Poser::Departure Poser::Sample(const Target& target, Moment moment) const {
    const int index = target.tracks[moment.state];
    if (index == AnimationGraph::kNone)
        return {};
    const AnimationClip::Track& track = graph.states[moment.state].clip->tracks[index];
    // What Write() leaves alone is not worked out: a floating number only rises, grows and fades.
    Departure departure;
    if (target.moves)
        departure.position = track.position.Sample(moment.progress, {});
    if (target.turns)
        departure.rotation = Quat::Euler(track.rotation.Sample(moment.progress, {}));
    if (target.scales)
        departure.scale = track.scale.Sample(moment.progress, Vec3::One());
    if (target.fades)
        departure.opacity = track.opacity.Sample(moment.progress, Vec3::One()).x;
    return departure;
}

void Poser::Write(Target& target, const Departure& departure) {
    SceneObject* object = target.object.Get();
    if (!object)
        return;
    const Vec3 position = target.rest.position + departure.position;
    if (target.moves && target.rect)
        target.rect->SetAnchoredPosition(position.Xy());
    else if (target.moves)
        object->SetLocalPosition(position);
    if (target.turns)
        object->SetLocalRotation(target.rest.rotation * departure.rotation);
    if (target.scales)
        object->SetLocalScale(target.rest.scale * departure.scale);
    // Opacity is not combined with a rest value: the departure is the alpha itself, so
    // ReturnToRest() sets it to 1.
    if (target.fades) {
        if (!target.fade)
            target.fade = object->GetOrAddComponent<FadeGroup>();
        target.fade->SetAlpha(departure.opacity);
    }
}
