#pragma once

#include "app/script/Roamer.h"
#include "app/script/Script.h"
#include "engine/input/InputEvent.h"

#include <chrono>
#include <fstream>
#include <set>

struct Bitmap;

/// Plays a script as a person would: it sees what is on the screen, and acts through Input. A step that is not
/// possible yet is tried again each frame until its patience runs out. The first failure ends the run.
class ScriptPlayer {
public:
    /// Throws ScriptError for a script that can't be read or has an unknown step.
    /// The seed is that of the game; random play draws from it.
    explicit ScriptPlayer(const std::filesystem::path& file, uint64_t seed = 1);
    ScriptPlayer(const ScriptPlayer&) = delete;
    ScriptPlayer& operator=(const ScriptPlayer&) = delete;
    ~ScriptPlayer();

    /// Carries out the steps that must come before the game starts, and joins the loop. Gives the scene that the
    /// script wants in place of the first one, if any.
    std::optional<std::string> Begin();
    /// After the loop has ended. Throws ScriptError unless the script passed, or passed so far and goes on in the
    /// next process. `signal` is the one that stopped the game from outside, if one did.
    void Finish(int signal = 0);

private:
    /// Why the step can't be done yet; nothing once it is done.
    using Obstacle = std::optional<std::string>;
    using Action = Obstacle (ScriptPlayer::*)(const ScriptStep&);

    struct TimedEvent {
        double due;
        InputEvent event;
    };

    struct Announcement {
        const ScriptStep* step;
        bool seen;
    };

    /// A "roam" step under way. It may go on in a relaunched or restarted process.
    struct Roaming {
        Roamer roamer;
        /// Game seconds and moves of earlier processes.
        double spentBefore = 0;
        int64_t moves = 0;
        double start = 0;
        /// Whether it must end where it began, in the battle.
        bool fromBattle = false;
    };

    /// What a roam did, for whoever looks into a failure. Outlives the roam.
    struct Moves {
        std::filesystem::path file;
        std::ofstream out;
        int64_t count = 0;
        std::deque<std::string> last;
    };

    static Action ActionOf(const ScriptStep& step);
    /// Where a "first" step goes on for each of its targets: the next "wait" for that one alone.
    size_t BranchOf(size_t first, const std::string& target) const;
    /// Where a step whose patience ran out goes on: the next "label" of the name that it gives after "else".
    size_t LabelAfter(size_t from, const std::string& label) const;
    /// Where a "repeat" goes back to: the last "label" of its name before it.
    size_t LabelBefore(size_t from, const std::string& label) const;
    /// How often a "repeat" plays the steps since its label, in all.
    static int RoundsOf(const ScriptStep& step);
    /// Tells whoever started the game what a step missed, and goes on at its label.
    void Miss(const ScriptStep& step, const std::string& obstacle);
    /// Closes the offers that the game put up by itself over the step's target, or in front of what a back key is
    /// meant for, as a person would, and a notice over the target once a "notices" step has asked for it. Gives why
    /// the step waits, if it did so.
    Obstacle SetAside(const ScriptStep& step);

    void OnInput();
    void OnFrame();
    void Advance();
    bool TryStep();
    bool IsOutOfPatience(const ScriptStep& step) const;
    /// `underway`: the key was pressed while no lifted overlay was about.
    void RetryLiftingBack(bool underway);
    void OnLog(LogLevel level, std::string_view message);
    void CheckLog();
    void SaveShot(std::string_view name) const;
    void SavePicture(const Bitmap& picture, std::string_view label) const;
    Obstacle Reach(const ScriptStep& step, Vec2& point) const;
    void Queue(InputEvent::Type type, Vec2 point, double delay);
    Roamer::Queue Queuer();
    void StartRoaming(const ScriptStep& step);
    void NoteMove(const std::string& move);
    /// Hands the roam on to the next process. Gives false if there is none under way.
    bool RoamInNextProcess();
    bool RoamAgainInNextProcess();
    static double RoamLength(const ScriptStep& step);
    std::string DescribeRoam() const;
    Obstacle Tell(size_t resume, const ScriptStep& step);

    Obstacle Wait(const ScriptStep& step);
    Obstacle First(const ScriptStep& step);
    Obstacle Press(const ScriptStep& step);
    Obstacle Release(const ScriptStep& step);
    Obstacle Drag(const ScriptStep& step);
    Obstacle Blocked(const ScriptStep& step);
    Obstacle Poke(const ScriptStep& step);
    Obstacle Type(const ScriptStep& step);
    Obstacle Browser(const ScriptStep& step);
    Obstacle Notices(const ScriptStep& step);
    Obstacle Apps(const ScriptStep& step);
    Obstacle Configure(const ScriptStep& step);
    Obstacle PressKey(const ScriptStep& step);
    Obstacle Shot(const ScriptStep& step);
    Obstacle Dump(const ScriptStep& step);
    Obstacle Memory(const ScriptStep& step);
    Obstacle Announce(const ScriptStep& step);
    Obstacle Away(const ScriptStep& step);
    Obstacle Resize(const ScriptStep& step);
    Obstacle Call(const ScriptStep& step);
    Obstacle OpenPanel(const ScriptStep& step);
    Obstacle ShowTemplate(const ScriptStep& step);
    Obstacle LoadScene(const ScriptStep& step);
    Obstacle AskOutside(const ScriptStep& step);
    Obstacle AwaitExit(const ScriptStep& step);
    Obstacle Quit(const ScriptStep& step);
    Obstacle Roam(const ScriptStep& step);
    Obstacle Leave(const ScriptStep& step);
    Obstacle Compare(const ScriptStep& step);
    Obstacle Label(const ScriptStep& step);
    Obstacle Repeat(const ScriptStep& step);

    std::string name;
    uint64_t seed;
    std::vector<ScriptStep> steps;
    size_t current = 0;
    /// The rounds played so far of each "repeat" under way, by its place: in this process.
    std::map<size_t, int> rounds;
    std::optional<double> stepStart;
    /// The same on the real clock, on which the server keeps its time.
    std::optional<std::chrono::steady_clock::time_point> stepStartOutside;
    double nextTry = 0;
    /// Since when the target of a `blocked` step has been too faint to take taps.
    std::optional<double> faintSince;
    /// One a frame; the next step waits for the last.
    std::deque<TimedEvent> gesture;
    /// Where the press of the tap, hold or poke that was just queued is to land, which must still reach the step's
    /// target when it is made: the window may have moved it since the step looked.
    std::optional<Vec2> pressAim;
    bool over = false;
    std::optional<std::string> failure;
    /// The step is under way and keeps no patience of its own.
    bool busy = false;
    std::optional<Roaming> roaming;
    std::optional<Moves> moves;
    /// Of a "leave" step under way.
    std::optional<int> leaveTries;
    /// The wait overlay took the press or the release of the "tap" under way, or the window was drawn again between
    /// them: the tap is then made again.
    bool tapTaken = false;
    /// The tap under way presses a repeating button.
    bool tapRepeats = false;
    /// What the press of the tap under way clicks on its release, if the release meets it, and whether there was such
    /// a control: it may be gone by the release.
    Ref<SceneObject> tapClicks;
    bool tapAimed = false;
    /// The gesture under way closes what the game put up in the way of the step, which is still to be made: it is
    /// no tap of the step before.
    bool settingAside = false;
    /// A "back" step has pressed the key, which the game handles in the next frame.
    bool backUnderway = false;
    /// The wait overlay was up as the game was about to handle that key, and so takes it.
    bool backTaken = false;
    /// A step has named the offers since they opened, and so deals with them itself.
    bool offersNamed = false;
    /// Alike, those of the notices that the battle puts up by itself that a step has named since they showed.
    std::set<std::string_view> namedNotices;
    /// Those of them, not named, that showed as the game was about to handle the back key, which may close one of them.
    std::vector<std::string_view> noticesAtBack;
    /// A notice that lies over the target of a tap is closed first: see "notices".
    bool closingNotices = false;

    std::mutex logMutex;
    std::vector<Announcement> announcements;
    std::optional<std::string> unannounced;
};
