/*
 * Reads animation graphs into lists that refer to each other by index. A derived graph starts as a
 * copy of its base, and its children then edit states or append entries in file order, so a name
 * must be declared before it is used. Once they are read, FindWaysOut() lists the transitions that
 * leave each state, which Animator goes through to find its next one. Parameter values live in
 * each Animator, so a graph can be shared.
 */
#include "engine/animation/AnimationGraph.h"

#include "engine/animation/StateBehaviour.h"
#include "engine/resources/Catalog.h"

DEFINE_TYPE(StateBehaviour);

namespace {

constexpr float kDefaultBlendSeconds = 0.1f;

Catalog<AnimationGraph>& Graphs() {
    static Catalog<AnimationGraph> graphs("animations", "Graph");
    return graphs;
}

// The first match wins: a parameter declared again under the same name is appended, but lookups
// still find the earlier one.
int IndexByName(const auto& list, std::string_view name) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name)
            return static_cast<int>(i);
    return AnimationGraph::kNone;
}

int RequireIndex(const auto& list, std::string_view name, const XmlElement& user) {
    const int index = IndexByName(list, name);
    if (index == AnimationGraph::kNone)
        user.Fail(Format("\"{0}\" is not declared above", name));
    return index;
}

} // namespace

AnimationGraph::AnimationGraph(const XmlElement& definition) {
    CheckAttributes(definition, "name base");
    // Replaces every member, so it must come before the children. The base's indices stay valid
    // because children only append or edit a state in place, and its transitions stay ahead of new
    // ones in precedence.
    if (definition.Find("base"))
        *this = *Graphs().Require(definition, "base");
    for (const XmlElement& child : definition.children) {
        if (child.name == "State")
            ReadState(child);
        else if (child.name == "Transition")
            transitions.push_back(ReadTransition(child));
        else
            ReadParameter(child);
    }
    if (states.empty())
        definition.Fail("a graph needs a state");
    // Has to wait for the last child, since a later state may add to the list or change whether
    // one is final.
    FindWaysOut();
}

// Even without transitions the state needs its empty list in waysOut, which Animator indexes by
// state.
AnimationGraph::AnimationGraph(const Shared<const AnimationClip>& clip) : states{{clip->name, clip}} {
    FindWaysOut();
}

void AnimationGraph::FindWaysOut() {
    // Also drops the lists copied from a base. The inner loop runs in transition order, which
    // keeps the precedence.
    waysOut.assign(states.size(), {});
    for (int state = 0; state < std::ssize(states); ++state)
        for (int index = 0; index < std::ssize(transitions); ++index)
            if (Leaves(transitions[index], state))
                waysOut[state].push_back(index);
}

Shared<const AnimationGraph> AnimationGraph::Find(std::string_view name) {
    return Graphs().Get(name);
}

std::vector<std::string> AnimationGraph::Names() {
    return Graphs().Names();
}

std::unique_ptr<StateBehaviour> AnimationGraph::MakeBehaviour(const XmlElement& element) {
    const TypeInfo* type = TypeInfo::Find(element.name);
    std::unique_ptr<StateBehaviour> behaviour;
    // The element's name is the type's name. The check must precede the cast, which does not test
    // the type itself.
    if (type && type->DerivesFrom(StateBehaviour::StaticType()))
        behaviour.reset(static_cast<StateBehaviour*>(type->Create()));
    if (!behaviour)
        element.Fail(Format("{0} is no state behaviour", element.name));
    element.Read(*type, behaviour->Reflection().address);
    return behaviour;
}

int AnimationGraph::ParameterIndex(std::string_view name) const {
    return IndexByName(parameters, name);
}

int AnimationGraph::StateIndex(std::string_view name) const {
    return IndexByName(states, name);
}

bool AnimationGraph::Leaves(const Transition& transition, int state) const {
    // Being final and being the target matter only here: a transition that names its states can
    // leave a final one, or lead from a state back to itself without "restart".
    if (transition.from.empty())
        return !states[state].isFinal && (transition.restarts || transition.to != state);
    return std::ranges::find(transition.from, state) != transition.from.end();
}

void AnimationGraph::ReadParameter(const XmlElement& element) {
    if (element.name != "Bool" && element.name != "Int" && element.name != "Float" && element.name != "Trigger")
        element.Fail(Format("a graph holds no <{0}>", element.name));
    CheckAttributes(element, "name value");
    // Int and Float are read alike, as doubles, and a true Bool becomes 1.
    const double initial = element.name == "Bool" ? element.Get("value", false) : element.Get("value", 0.0);
    // One element may declare several names with the same value. The string is kept in a local
    // because the words are views into it.
    const std::string names = element.Get("name");
    for (const std::string_view name : Strings::Words(names))
        parameters.push_back({std::string(name), initial, element.name == "Trigger"});
}

void AnimationGraph::ReadState(const XmlElement& element) {
    CheckAttributes(element, "name clip speed final");
    const std::string name = element.Get("name");
    const int inherited = StateIndex(name);
    // A known name is edited in place, so its index, and with it the transitions that use it,
    // still hold.
    State& state = inherited == kNone ? states.emplace_back(State{name}) : states[inherited];
    // A new state must name a clip, while a known one keeps its own unless another is given.
    if (!state.clip || element.Find("clip"))
        state.clip = AnimationClip::FindOrStill(element.Get("clip"));
    if (const std::string* speed = element.Find("speed"))
        state.speedParameter = RequireIndex(parameters, *speed, element);
    state.isFinal = element.Get("final", state.isFinal);
    for (const XmlElement& behaviour : element.children) {
        // Made once here so that a mistake shows when the graph is read.
        MakeBehaviour(behaviour);
        // Added after any inherited ones. Only the element is stored, and each Animator makes its
        // own behaviours from it.
        state.behaviours.push_back(behaviour);
    }
}

AnimationGraph::Transition AnimationGraph::ReadTransition(const XmlElement& element) const {
    CheckAttributes(element, "from to when atEnd restart blend");
    // With neither "when" nor "atEnd" a transition waits for the clip's end, as it would otherwise
    // be taken at once. With "when" alone it can interrupt the clip.
    Transition transition{.to = RequireIndex(states, element.Get("to"), element),
                          .waitsForEnd = element.Get("atEnd", !element.Find("when")),
                          .restarts = element.Get("restart", false),
                          .blendSeconds = element.Get("blend", kDefaultBlendSeconds)};
    if (const std::string* from = element.Find("from"))
        for (const std::string_view name : Strings::Words(*from))
            transition.from.push_back(RequireIndex(states, name, element));
    if (const std::string* when = element.Find("when"))
        for (const std::string_view condition : Strings::Words(*when))
            transition.conditions.push_back(ReadCondition(element, condition));
    return transition;
}

/// "name", "!name", "name=3" or "!name=3".
AnimationGraph::Condition AnimationGraph::ReadCondition(const XmlElement& element, std::string_view text) const {
    const bool negated = text.starts_with('!');
    const std::vector<std::string_view> sides = Strings::Split(text.substr(negated ? 1 : 0), '=');
    const int parameter = RequireIndex(parameters, sides.front(), element);
    // A bare name means "not 0" and a negated one "equal to 0", so here equal is the negation
    // itself. With a value it is the reverse: "name=3" gives {3, true} and "!name=3" gives {3,
    // false}.
    if (sides.size() == 1)
        return {parameter, 0, negated};
    const std::optional<double> value = Strings::Parse<double>(sides.back());
    if (!value)
        element.Fail(Format("bad condition \"{0}\"", text));
    return {parameter, *value, !negated};
}
