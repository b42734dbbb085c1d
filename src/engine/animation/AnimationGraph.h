#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/resources/Xml.h"

class StateBehaviour;

/// The states that an animator moves between, from `resources/animations/` (see docs/art.md).
struct AnimationGraph {
    static constexpr int kNone = -1;

    /// Booleans and triggers are 0 or 1. A double holds every int and float exactly.
    struct Parameter {
        std::string name;
        double initial = 0;
        bool isTrigger = false;
    };

    struct State {
        std::string name;
        Shared<const AnimationClip> clip;
        int speedParameter = kNone;
        /// Transitions from any state don't leave this one.
        bool isFinal = false;
        std::vector<XmlElement> behaviours;
    };

    struct Condition {
        int parameter = 0;
        double value = 0;
        bool equal = true;
    };

    struct Transition {
        /// Empty for any state.
        std::vector<int> from;
        int to = 0;
        std::vector<Condition> conditions;
        bool waitsForEnd = false;
        /// Whether a transition from any state may also be taken from its own target.
        bool restarts = false;
        float blendSeconds = 0;
    };

    explicit AnimationGraph(const XmlElement& definition);
    /// One state that plays the clip.
    explicit AnimationGraph(const Shared<const AnimationClip>& clip);

    static Shared<const AnimationGraph> Find(std::string_view name);
    static std::vector<std::string> Names();
    static std::unique_ptr<StateBehaviour> MakeBehaviour(const XmlElement& element);

    int ParameterIndex(std::string_view name) const;
    int StateIndex(std::string_view name) const;
    bool Leaves(const Transition& transition, int state) const;

    std::vector<Parameter> parameters;
    /// Never empty. The animator starts in the first.
    std::vector<State> states;
    /// In order of precedence.
    std::vector<Transition> transitions;
    /// For each state, the indices of the transitions that leave it, in the same order.
    std::vector<std::vector<int>> waysOut;

private:
    void FindWaysOut();
    void ReadParameter(const XmlElement& element);
    void ReadState(const XmlElement& element);
    Transition ReadTransition(const XmlElement& element) const;
    Condition ReadCondition(const XmlElement& element, std::string_view text) const;
};
