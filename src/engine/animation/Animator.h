#pragma once

#include "engine/Prelude.h"

struct AnimationClip;
struct AnimationGraph;
class Poser;
class StateBehaviour;

/// Runs an animation graph, or a single clip, on scaled time. It is game logic: states change and clip events are
/// sent whether or not anything is drawn. Deactivating the object resets state and parameters.
class Animator : public Component {
public:
    struct StateInfo {
        std::string_view name;
        /// The clip's length in seconds.
        float length = 0;
        /// How many times the clip has been played through since the state was entered.
        float progress = 0;
    };

    Animator();
    ~Animator() override;

    const std::string& Graph() const { return graphName; }
    void SetGraph(std::string name);

    // A parameter that the graph does not declare ignores writes and reads as zero.

    bool GetBool(std::string_view name) { return Read(name) != 0; }
    int32_t GetInt(std::string_view name) { return TruncateToInt(Read(name)); }
    float GetFloat(std::string_view name) { return static_cast<float>(Read(name)); }
    void SetBool(std::string_view name, bool value) { Write(name, value); }
    void SetInt(std::string_view name, int32_t value) { Write(name, value); }
    void SetFloat(std::string_view name, float value) { Write(name, value); }
    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view name) { Write(name, 1); }
    void ResetTrigger(std::string_view name) { Write(name, 0); }

    float Speed() const { return speed; }
    /// 0 holds the pose and the clip's events.
    void SetSpeed(float value) { speed = value; }

    /// Jumps to the beginning of a state, with no blend. The empty name stands for the first state.
    void Play(std::string_view stateName = {});
    /// Goes back to the first state and the initial parameters.
    void Rebind();
    /// Moves on by `seconds`. The engine does so once a frame, but for an animator that has played out a clip with no
    /// way out of its state: that one waits outside the walk until something it reads changes, since stepping it would
    /// leave it where it is.
    void Advance(float seconds);

    StateInfo CurrentState();
    /// The clip of each state.
    std::vector<Shared<const AnimationClip>> Clips();

    /// Leaves the objects unposed until ApplyPose(), which saves most of the work while nothing is drawn. A mesh with
    /// bones on the same object asks for it.
    void PoseOnDemand() { posesOnDemand = true; }
    /// The same for an animator that moves only what a world-space canvas shows, such as a floating number: canvases
    /// bring it up to date before they are drawn, so that steps that draw nothing leave it unposed.
    void PoseWhenCanvasesDraw() { posesOnDemand = posesForCanvases = true; }
    /// Brings the animated objects up to date. Call it before reading where a bone is.
    void ApplyPose();
    /// ApplyPose() on every enabled animator that poses when canvases draw.
    static void ApplyCanvasPoses();
    /// Advance() on every enabled animator that is not waiting so, in the order of their enabling, by the frame's
    /// scaled time; one that wakes before the walk gets to its place is stepped there. The engine calls it once a
    /// frame.
    static void AdvanceAll();

private:
    struct Playhead {
        int state = 0;
        /// Seconds into the current round of the clip.
        float time = 0;
        int rounds = 0;
        size_t nextEvent = 0;
    };

    void OnEnable() override;
    void OnDisable() override;

    bool Load();
    double Read(std::string_view name);
    void Write(std::string_view name, double value);
    const AnimationClip& ClipOf(const Playhead& playhead) const;
    float Progress(const Playhead& playhead) const;
    void TakeTransition();
    void Enter(int state, float blendSeconds);
    void PlayClip(float seconds);
    /// Whether stepping on would change nothing until a parameter, the state or the graph does.
    bool AtRest() const;
    /// Leaves the stepping until Wake().
    void Rest();
    /// Something that a step reads has changed: steps again, from this frame on if its turn has not yet come.
    void Wake();

    std::string graphName;
    std::string clipName;
    float speed = 1;

    Shared<const AnimationGraph> graph;
    std::vector<double> parameters;
    std::vector<std::vector<std::unique_ptr<StateBehaviour>>> behaviours;
    std::unique_ptr<Poser> poser;
    Playhead current;
    /// Where the state that is being blended out was left.
    Playhead previous;
    float blendLength = 0;
    float blendLeft = 0;
    /// Counts jumps, so that a step notices when a callback has made one.
    uint32_t jumps = 0;
    /// Counts the writes that changed a parameter.
    uint32_t changes = 0;
    /// What the last look for a transition that found none saw, which the next look may take over: the jumps and
    /// changes so far, and whether the clip had ended.
    struct {
        bool valid = false;
        bool ended = false;
        uint32_t jumps = 0;
        uint32_t changes = 0;
    } noWayOut;
    /// Where the stepping stands: an enabled animator is awake or resting.
    enum class Stepping : uint8_t { Off, Awake, Resting };
    Stepping stepping = Stepping::Off;
    /// The place in the order of enabling, which is the order of stepping.
    uint64_t enabledAs = 0;
    /// The frame's walk during which it went to rest, or 0 when no walk was under way.
    uint64_t restedInWalk = 0;
    bool entered = false;
    bool poseIsStale = true;
    bool posesOnDemand = false;
    bool posesForCanvases = false;

    REFLECT(Animator, Component, FIELD_AS(graphName, "graph"), FIELD_AS(clipName, "clip"), FIELDS(speed),
            OPERATIONS(SetTrigger));
};
