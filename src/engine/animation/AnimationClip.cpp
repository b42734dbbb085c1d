/*
 * Builds clips from XML and samples their keys. The constructor takes over what a base clip gives,
 * settles the length and only then reads the children, since events turn their place in the clip
 * into seconds, while keys stay in progress and stretch with the length. Lookups by name go
 * through one catalog, which also supplies the base.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/resources/Catalog.h"

namespace {

Catalog<AnimationClip>& Clips() {
    static Catalog<AnimationClip> clips("animations", "Clip");
    return clips;
}

/// "0: 0 0 0; 0.5: 30 0 0", or a single value that holds throughout.
AnimationClip::Keys ReadKeys(const XmlElement& track, std::string_view attribute) {
    AnimationClip::Keys result{.linear = track.Get("linear", false)};
    const std::string* text = track.Find(attribute);
    // No keys at all, so Sample() falls back to the caller's ifEmpty.
    if (!text)
        return result;
    for (const std::string_view key : Strings::Split(*text, ';')) {
        const std::vector<std::string_view> halves = Strings::Split(key, ':');
        // A bare value is a key at 0, so it can't follow a later key. Two keys may share a
        // progress, which makes the value jump there.
        const std::optional<float> progress = halves.size() == 1 ? 0 : Strings::Parse<float>(halves.front());
        Vec3 value;
        if (!progress || halves.size() > 2 || !FromText(halves.back(), value) ||
            (!result.keys.empty() && *progress < result.keys.back().progress))
            track.Fail(Format("bad key \"{0}\" in {1}", key, attribute));
        result.keys.push_back({*progress, value});
    }
    return result;
}

AnimationClip::Track ReadTrack(const XmlElement& element) {
    CheckAttributes(element, "target position rotation scale opacity linear");
    return {element.Get("target", std::string()), ReadKeys(element, "position"), ReadKeys(element, "rotation"),
            ReadKeys(element, "scale"), ReadKeys(element, "opacity")};
}

AnimationClip::Event ReadEvent(const XmlElement& element, float clipLength) {
    CheckAttributes(element, "at call argument");
    // In a clip of 2 seconds, 0.25 becomes 0.5 seconds, and anything above 1 lands on the clip's
    // end.
    AnimationClip::Event event{Clamp01(element.Get<float>("at")) * clipLength, element.Get("call")};
    if (const std::string* argument = element.Find("argument"))
        event.arguments.push_back(Value::Of(*argument));
    return event;
}

} // namespace

Vec3 AnimationClip::Keys::Sample(float progress, Vec3 ifEmpty) const {
    if (keys.empty())
        return ifEmpty;
    const Key* to = keys.data();
    // Stops at the first key beyond the progress, or else at the last key, whose value then holds.
    while (to != &keys.back() && to->progress <= progress)
        ++to;
    const Key* from = to == keys.data() ? to : to - 1;
    // With 0 at progress 0 and 30 at 0.5, progress 0.125 gives t = 0.25: 7.5 if linear, about 4.7
    // if eased.
    const float t = progress >= to->progress ? 1 : InverseLerp(from->progress, to->progress, progress);
    return LerpUnclamped(from->value, to->value, linear ? t : SmoothStep(0, 1, t));
}

AnimationClip::AnimationClip(const XmlElement& definition) : name(definition.Get("name")) {
    CheckAttributes(definition, "name base length loop");
    if (definition.Find("base")) {
        // Events are not taken over from the base.
        const Shared<const AnimationClip> base = Clips().Require(definition, "base");
        length = base->length;
        loop = base->loop;
        tracks = base->tracks;
    }
    length = definition.Get("length", length);
    loop = definition.Get("loop", loop);
    // Written as a negation so that NaN fails too.
    if (!(length > 0))
        definition.Fail("a clip needs a length above 0");

    for (const XmlElement& child : definition.children) {
        if (child.name == "Track") {
            Track track = ReadTrack(child);
            // The new track replaces the old one whole: if it gives only a rotation, the inherited
            // position is gone.
            std::erase_if(tracks, [&](const Track& inherited) { return inherited.target == track.target; });
            tracks.push_back(std::move(track));
        } else if (child.name == "Event") {
            Event event = ReadEvent(child, length);
            // The upper bound keeps events of equal time in file order.
            const auto place = std::ranges::upper_bound(events, event.time, {}, &Event::time);
            events.insert(place, std::move(event));
        } else {
            child.Fail("a clip holds only <Track> and <Event>");
        }
    }
}

Shared<const AnimationClip> AnimationClip::Find(std::string_view name) {
    return Clips().Get(name);
}

Shared<const AnimationClip> AnimationClip::FindOrStill(const std::string& name) {
    if (Shared<const AnimationClip> clip = Find(name))
        return clip;
    // Keeps the name asked for, and is not added to the catalog here.
    return MakeShared<AnimationClip>(XmlElement{.attributes = {{"name", name}, {"length", "1"}}});
}

std::vector<std::string> AnimationClip::Names() {
    return Clips().Names();
}
