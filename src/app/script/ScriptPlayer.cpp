#include "app/script/ScriptPlayer.h"

#include "app/desktop/InstalledApps.h"
#include "app/script/Sight.h"
#include "app/script/Targets.h"
#include "engine/BuildPaths.h"
#include "engine/base/events/PendingWork.h"
#include "engine/input/Input.h"
#include "engine/json/Json.h"
#include "engine/os/Application.h"
#include "engine/os/Device.h"
#include "engine/os/files/Settings.h"
#include "engine/render/Display.h"
#include "engine/render/devgui/DevGui.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneLoader.h"
#include "engine/time/Loop.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/UIInspector.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "ui/panels/InterBase.h"
#include "ui/pointer/PressEvents.h"
#include "ui/pointer/PressTicEvent.h"
#include "ui/popups/MessagePopup.h"

#include <iostream>
#include <thread>

namespace {

/// The player whose steps run now, and the number of its run: the loop's systems last for the process, and call only
/// the player of the run that added them, so a player that has gone is never called.
ScriptPlayer* playing = nullptr;
uint64_t playingRun = 0;

using Obstacle = std::optional<std::string>;
using Objects = std::vector<Ref<SceneObject>>;

/// Tells a relaunched process where to go on.
constexpr const char* kResumeVariable = "ZELQOR_SCRIPT_STEP";
/// Tells a relaunched or restarted process how far a roam has come: game seconds and moves.
constexpr const char* kRoamVariable = "ZELQOR_SCRIPT_ROAM";
/// Replaces the length of every roam, for longer runs.
constexpr const char* kRoamLengthVariable = "ZELQOR_ROAM_SECONDS";
/// Real seconds that a step waits for the outside at most, beyond its patience in game seconds.
constexpr double kLongestRealPatience = 120;
/// Set for a run that waits for no timer of the server and learns from its failures, such as a probe of the soak: its
/// steps give up once their patience has passed in game seconds.
constexpr const char* kGamePatienceVariable = "ZELQOR_SCRIPT_GAME_PATIENCE";
/// About as often as a person looks.
constexpr double kRetryInterval = 0.1;
/// How long a roam that began in the battle may go on past its length to find its way back.
constexpr double kLongestWayBack = 600;
/// Back keys and close buttons for a "leave" step, a game second apart.
constexpr int kLeaveTries = 15;
/// As many moves as a failure shows.
constexpr size_t kShownMoves = 40;
/// Of a figure that a picture must show.
constexpr double kLeastShownShare = 0.5;
/// The offers of new goods, which the game puts up by itself a second after a battle starts, over whatever the player
/// is doing at the time; so no script can know whether they come before its next tap.
constexpr std::string_view kOffersPanel = "InterPopupShop";
constexpr std::string_view kMessagePopup = "MessagePopup";
/// What the battle puts up by itself over the hub, at a moment that no script can know, and which takes the back key
/// before the hub's menu (the page of a stage that it lost) or before any window (the banner of what a stage unlocked).
constexpr std::string_view kBattleNotices[] = {"InterBattleResult/goFailure", "InterToast"};

/// A control of the developers' panels, which are no objects: a single name or quoted text, as the panel shows it.
std::optional<Rect> PanelControl(std::string_view target) {
    if (Strings::Contains(target, "/"))
        return std::nullopt;
    const std::string_view text = target.starts_with('"') ? Unquoted(target) : target;
    return DevGui::Locate(text);
}

bool IsPanelControlDisabled(std::string_view target) {
    return DevGui::IsDisabled(target.starts_with('"') ? Unquoted(target) : target);
}

Obstacle Unless(bool done, std::string reason) {
    return done ? std::nullopt : Obstacle(std::move(reason));
}

Obstacle ShowsText(const Objects& shown, std::string_view wanted) {
    for (const Ref<SceneObject>& object : shown)
        if (Strings::Contains(Targets::ShownText(object), wanted))
            return std::nullopt;
    return Format("it shows \"{0}\"", Targets::ShownText(shown.front()));
}

/// On the first of the object's components that has it.
BoundMember FindMember(const ScriptStep& step, const Ref<SceneObject>& object, std::string_view name) {
    for (Component* component : object->ComponentsView())
        if (const BoundMember member = component->Reflection().Find(name))
            return member;
    const BoundMember member = object->Reflection().Find(name);
    if (!member)
        step.Fail(Format("{0} has no '{1}'", object->Path(), name));
    return member;
}

Obstacle HasValue(const ScriptStep& step, const Ref<SceneObject>& object) {
    const Value actual = FindMember(step, object, step.Argument(2)).Get();
    const Value wanted = actual ? Value::Parse(*actual.Type(), step.TextArgument(3)) : Value();
    if (!wanted)
        step.Fail("the value does not suit the member");
    const std::string text = Json::Write(*actual.Type(), actual.Address());
    return Unless(text == Json::Write(*wanted.Type(), wanted.Address()), "it is " + text);
}

Ref<InterBase> WaitOverlay() {
    return UGUIManager::GetLoaded("InterWait");
}

Ref<InterBase> OpenOffers() {
    const Ref<InterBase> offers = UGUIManager::GetLoaded(kOffersPanel);
    return offers && UGUIManager::IsOpened(kOffersPanel) && offers->Object()->ActiveInHierarchy() ? offers
                                                                                                  : Ref<InterBase>();
}

/// What the game put up by itself as a battle began, and what closes it.
struct PutUp {
    Ref<SceneObject> object;
    Ref<SceneObject> close;
    /// A message with a single button, rather than the offers.
    bool notice = false;
};

/// The partner wallet's log-in that the offers' opening proposes to a player whose wallet is not linked, which lies
/// over the offers while they are still open, or else the offers.
std::optional<PutUp> PutUpByItself() {
    const std::string logIn = Localize("UI_TokenExchange10");
    for (const Ref<SceneObject>& popup : Targets::Find(kMessagePopup)) {
        const auto texts = popup->GetComponentsInChildren<Text>();
        if (std::ranges::any_of(texts, [&](const Ref<Text>& text) { return text->GetText() == logIn; }))
            return PutUp{popup, popup->FindDescendant("goClose")};
    }
    if (const Ref<InterBase> offers = OpenOffers()) {
        const Objects close = Targets::Find(Format("{0}/closeButton", kOffersPanel));
        return PutUp{offers->Object(), close.empty() ? Ref<SceneObject>() : close.front()};
    }
    return std::nullopt;
}

/// Each of the targets, which lie outside it, has it on top at its middle.
bool CoversAll(const PutUp& putUp, const Objects& targets) {
    const auto covered = [&putUp](const Ref<SceneObject>& target) {
        const std::optional<Rect> place = UIInspector::VisibleRect(target);
        const Ref<SceneObject> top = place ? EventSystem::TopAt(place->Center()) : Ref<SceneObject>();
        return !target->IsChildOf(putUp.object) && top && top->IsChildOf(putUp.object);
    };
    return !targets.empty() && std::ranges::all_of(targets, covered);
}

/// The notice, a message whose only button is its OK, that lies over all the targets.
std::optional<PutUp> NoticeOver(const Objects& targets) {
    const std::optional<Rect> place = targets.empty() ? std::nullopt : UIInspector::VisibleRect(targets.front());
    const Ref<SceneObject> top = place ? EventSystem::TopAt(place->Center()) : Ref<SceneObject>();
    const Ref<MessagePopup> popup = top ? top->GetComponentInParent<MessagePopup>() : Ref<MessagePopup>();
    if (!popup)
        return std::nullopt;
    const PutUp notice{popup->Object(), popup->Object()->FindDescendant("buttonOk"), true};
    const Ref<SceneObject> cancel = popup->Object()->FindDescendant("buttonCancel");
    const Ref<SceneObject> close = popup->Object()->FindDescendant("goClose");
    const auto shown = [](const Ref<SceneObject>& button) { return button && button->ActiveInHierarchy(); };
    if (!shown(notice.close) || shown(cancel) || shown(close) || !CoversAll(notice, targets))
        return std::nullopt;
    return notice;
}

/// A notice that rose over the target of a tap as it was being made, and so took its press or its release.
bool NoticeTook(const Ref<SceneObject>& top, const ScriptStep& step) {
    const Ref<MessagePopup> popup = top ? top->GetComponentInParent<MessagePopup>() : Ref<MessagePopup>();
    const auto inside = [&popup](const Ref<SceneObject>& target) { return target->IsChildOf(popup->Object()); };
    return popup && std::ranges::none_of(Targets::Find(step.Argument(0)), inside);
}

/// The point lies on one of the targets, and a press there would reach it, through its control if it has one, as the
/// tap that looked at it found.
bool Reaches(std::string_view target, Vec2 point) {
    const Ref<SceneObject> top = EventSystem::TopAt(point);
    const auto reached = [&top, point](const Ref<SceneObject>& object) {
        const Ref<Control> control = object->GetComponentInParent<Control>();
        const std::optional<Rect> place = UIInspector::VisibleRect(object);
        return place && place->Contains(point) &&
               (top->IsChildOf(control ? control->Object() : object) || object->IsChildOf(top));
    };
    return top && std::ranges::any_of(Targets::Find(target), reached);
}

/// Up, as the game's back key sees it, whether or not it has faded in yet.
bool IsUp(std::string_view target) {
    return !Targets::Find(target).empty();
}

/// The panel that a step names when it means one of the battle's notices.
std::string_view PanelOf(std::string_view target) {
    return target.substr(0, target.find('/'));
}

/// Hidden before its request was answered, as the back key leaves it: its time-out still runs.
bool IsLifted(const Ref<InterBase>& overlay) {
    return overlay && !overlay->Object()->ActiveInHierarchy() && overlay->IsInvoking("InvokeTimeout");
}

} // namespace

ScriptPlayer::Action ScriptPlayer::ActionOf(const ScriptStep& step) {
    static const std::map<std::string_view, Action> actions{
        {"wait", &ScriptPlayer::Wait},          {"tap", &ScriptPlayer::Press},
        {"hold", &ScriptPlayer::Press},         {"drag", &ScriptPlayer::Drag},
        {"blocked", &ScriptPlayer::Blocked},    {"type", &ScriptPlayer::Type},
        {"back", &ScriptPlayer::PressKey},      {"enter", &ScriptPlayer::PressKey},
        {"erase", &ScriptPlayer::PressKey},     {"shot", &ScriptPlayer::Shot},
        {"dump", &ScriptPlayer::Dump},          {"expect", &ScriptPlayer::Announce},
        {"allow", &ScriptPlayer::Announce},     {"away", &ScriptPlayer::Away},
        {"size", &ScriptPlayer::Resize},        {"call", &ScriptPlayer::Call},
        {"scene", &ScriptPlayer::LoadScene},    {"server", &ScriptPlayer::AskOutside},
        {"restart", &ScriptPlayer::AskOutside}, {"relaunches", &ScriptPlayer::AwaitExit},
        {"exits", &ScriptPlayer::AwaitExit},    {"quit", &ScriptPlayer::Quit},
        {"release", &ScriptPlayer::Release},    {"open", &ScriptPlayer::OpenPanel},
        {"show", &ScriptPlayer::ShowTemplate},  {"memory", &ScriptPlayer::Memory},
        {"roam", &ScriptPlayer::Roam},          {"leave", &ScriptPlayer::Leave},
        {"compare", &ScriptPlayer::Compare},    {"first", &ScriptPlayer::First},
        {"compose", &ScriptPlayer::Type},       {"browser", &ScriptPlayer::Browser},
        {"poke", &ScriptPlayer::Poke},          {"uninstall", &ScriptPlayer::Apps},
        {"install", &ScriptPlayer::Apps},       {"label", &ScriptPlayer::Label},
        {"setting", &ScriptPlayer::Configure},  {"notices", &ScriptPlayer::Notices},
        {"repeat", &ScriptPlayer::Repeat},
    };
    const auto found = actions.find(step.verb);
    if (found == actions.end())
        step.Fail("there is no such step");
    return found->second;
}

ScriptPlayer::ScriptPlayer(const std::filesystem::path& file, uint64_t seed)
    : name(file.stem()), seed(seed), steps(ReadScript(file)) {
    for (size_t i = 0; i < steps.size(); ++i) {
        if (ActionOf(steps[i]) != &ScriptPlayer::First)
            continue;
        steps[i].Argument(0);
        for (const std::string& target : steps[i].arguments)
            BranchOf(i, target);
    }
    for (size_t i = 0; i < steps.size(); ++i)
        if (!steps[i].orElse.empty())
            LabelAfter(i, steps[i].orElse);
    for (size_t i = 0; i < steps.size(); ++i) {
        if (ActionOf(steps[i]) != &ScriptPlayer::Repeat)
            continue;
        RoundsOf(steps[i]);
        for (size_t again = LabelBefore(i, steps[i].Argument(0)); again <= i; ++again)
            steps[again].repeated = true;
    }
    if (const char* resume = std::getenv(kResumeVariable))
        current = std::min(Strings::Parse<size_t>(resume).value_or(0), steps.size());
    // What an earlier process was told to expect may happen in this one too.
    for (const ScriptStep& step : std::span(steps).first(current))
        if (ActionOf(step) == &ScriptPlayer::Announce)
            announcements.push_back({&step, true});
    // So do the settings that it was given, which the run went on with.
    for (const ScriptStep& step : std::span(steps).first(current))
        if (ActionOf(step) == &ScriptPlayer::Configure)
            Configure(step);
    if (const std::filesystem::path own = file.parent_path() / "resources"; std::filesystem::is_directory(own))
        Resources::AddRoot(own);
    Log::AddListener(Bind(this, &ScriptPlayer::OnLog));
}

ScriptPlayer::~ScriptPlayer() {
    Log::RemoveListener(Bind(this, &ScriptPlayer::OnLog));
    if (playing == this)
        playing = nullptr;
}

std::optional<std::string> ScriptPlayer::Begin() {
    const auto nextIs = [this](std::string_view verb) { return current < steps.size() && steps[current].verb == verb; };
    while ((nextIs("server") || nextIs("expect") || nextIs("allow") || nextIs("size")) && TryStep()) {
    }
    playing = this;
    const uint64_t run = ++playingRun;
    const auto ofThisRun = [run](void (ScriptPlayer::*step)()) {
        return [run, step] {
            if (playing && playingRun == run)
                (playing->*step)();
        };
    };
    // Before the first canvas starts to hand out the input.
    Loop::AddSystem(Loop::Phase::Input, ofThisRun(&ScriptPlayer::OnInput));
    // After the layout, so that steps see the frame as it is drawn.
    Loop::AddSystem(Loop::Phase::Draw, ofThisRun(&ScriptPlayer::OnFrame));
    return nextIs("scene") ? std::optional(steps[current++].TextArgument(0)) : std::nullopt;
}

void ScriptPlayer::Finish(int signal) {
    if (failure)
        throw ScriptError(*failure);
    CheckLog();
    // Whoever runs a long script learns from its log whether the game chose to quit or was stopped.
    if (signal != 0 && !over && current < steps.size())
        steps[current].Fail(Format("the game was stopped from outside, by signal {0}", signal));
    if (!over && current < steps.size() && (RoamInNextProcess() || RoamAgainInNextProcess()))
        return;
    if (!over && current < steps.size()) {
        const ScriptStep& step = steps[current];
        const bool relaunching = Application::IsRelaunchRequested();
        if (step.verb != (relaunching ? "relaunches" : "exits"))
            step.Fail(relaunching ? "the game relaunched itself" : "the game quit");
        setenv(kResumeVariable, FormatValue(++current).c_str(), 1);
        if (!relaunching && current < steps.size() && steps[current].verb != "restart")
            steps[current].Fail("only a restart can follow an exit");
        if (!relaunching && current < steps.size())
            AskOutside(steps[current]);
    }
    for (const auto& [step, seen] : announcements)
        if (step->verb == "expect" && !seen)
            step->Fail("nothing of the kind was logged");
}

void ScriptPlayer::OnFrame() {
    if (over || Loop::IsQuitting())
        return;
    try {
        CheckLog();
        Advance();
    } catch (const std::exception& error) {
        failure = error.what() + DescribeRoam();
        over = true;
        std::cerr << Targets::DescribeScreen();
        Guarded([this] { SaveShot("failure"); });
    }
    if (over)
        Loop::Quit();
}

void ScriptPlayer::Advance() {
    if (const bool underway = std::exchange(backUnderway, false); underway || backTaken || !noticesAtBack.empty())
        RetryLiftingBack(underway);
    if (!gesture.empty()) {
        if (const std::optional<Vec2> aim = std::exchange(pressAim, std::nullopt);
            aim && !Reaches(steps[current - 1].Argument(0), *aim)) {
            // A reply drew the window again, or it moved on, since the step looked: the press would land beside the
            // target, or on another control. The step looks again, as a person would.
            gesture.clear();
            --current;
        } else if (Time::Unscaled() >= gesture.front().due) {
            Input::Inject(gesture.front().event);
            gesture.pop_front();
        }
    } else if (std::exchange(tapTaken, false)) {
        // As a person would, once the overlay has gone.
        --current;
    } else if (current == steps.size()) {
        over = true;
    } else if (Time::Unscaled() >= nextTry) {
        TryStep();
    }
}

/// A drop in the battle raises the wait overlay at any moment, and that may take a tap that is under way. Whether it
/// did is seen as the game is about to handle the press and the release, and not from whether the overlay is up: a
/// message box stands above the overlay, and takes a tap with the overlay up too.
void ScriptPlayer::OnInput() {
    if (current == 0 || roaming || leaveTries || settingAside)
        return;
    const Ref<InterBase> overlay = WaitOverlay();
    if (steps[current - 1].verb == "back") {
        const auto isBack = [](const InputEvent& event) {
            return event.type == InputEvent::Type::KeyDown && event.key == Key::Back;
        };
        if (std::ranges::none_of(Input::Events(), isBack))
            return;
        backTaken = overlay && overlay->Object()->ActiveInHierarchy();
        // What the battle put up by itself may take the key, whether it rose just now or showed as the step looked.
        for (const std::string_view notice : kBattleNotices)
            if (!namedNotices.contains(notice) && IsUp(notice))
                noticesAtBack.push_back(notice);
        return;
    }
    if (steps[current - 1].verb != "tap" && steps[current - 1].verb != "poke")
        return;
    for (const InputEvent& event : Input::Events()) {
        const bool press = event.type == InputEvent::Type::PointerDown;
        if (event.pointer != 0 || (!press && event.type != InputEvent::Type::PointerUp))
            continue;
        const Ref<SceneObject> top = EventSystem::TopAt(event.position);
        // So does a notice, once notices are closed: the tap is made again after it, as a person would.
        // And a press that nobody takes, where a window has just gone by itself.
        const bool taken = (overlay && top && top->IsChildOf(overlay->Object())) ||
                           (closingNotices && NoticeTook(top, steps[current - 1])) ||
                           (press && EventSystem::Withholds(event.position));
        const Ref<SceneObject> clicks = EventSystem::FindHandler<ClickHandler>(top);
        if (press) {
            // A repeating button needs no click, and may have raised the overlay itself.
            const Ref<SceneObject> pressed = EventSystem::FindHandler<PressHandler>(top);
            tapRepeats = pressed && pressed->GetComponent<PressTicEvent>();
            tapTaken = taken;
            // One that acts on the press has done its work whatever the release meets.
            const bool acts = tapRepeats || (pressed && pressed->GetComponent<PressEvents>());
            tapClicks = acts ? Ref<SceneObject>() : clicks;
            tapAimed = !acts && clicks;
        } else {
            // A reply between the press and the release may have drawn the window again, as the pass window does
            // when the wallet's balance comes: the release then meets another control than the one pressed, or
            // none, and the game clicks nothing. A person taps again.
            const bool redrawn = tapAimed && (!tapClicks || clicks != tapClicks);
            tapTaken = tapTaken || (taken && !tapRepeats) || redrawn;
            tapClicks = {};
            tapAimed = false;
        }
    }
}

/// A drop may just as well raise the overlay after a back key was pressed and before the game handles it. The key then
/// lifts the overlay, as it lifts any panel, and leaves the window beneath for the next one, as a person would. The
/// overlay may be gone again by the next frame, when the reply came at once: so whether it was up is also seen as the
/// game is about to handle the key. So too a defeat's page or an unlock's banner that the battle put up meanwhile, and
/// which the key closed in place of what the script meant: a person presses the key again.
void ScriptPlayer::RetryLiftingBack(bool underway) {
    const bool taken = std::exchange(backTaken, false);
    const bool closedNotice =
        std::ranges::any_of(std::exchange(noticesAtBack, {}), [](std::string_view notice) { return !IsUp(notice); });
    if (current == 0 || steps[current - 1].verb != "back" ||
        !(taken || closedNotice || (underway && IsLifted(WaitOverlay()))))
        return;
    --current;
    stepStart.reset();
    stepStartOutside.reset();
}

bool ScriptPlayer::TryStep() {
    const ScriptStep& step = steps[current];
    // What the last gesture set aside, the game has handled by now.
    settingAside = false;
    stepStart = stepStart.value_or(Time::Unscaled());
    stepStartOutside = stepStartOutside.value_or(std::chrono::steady_clock::now());
    busy = false;
    offersNamed = OpenOffers() && (offersNamed || Strings::Contains(step.line, kOffersPanel));
    for (const std::string_view notice : kBattleNotices)
        if (!IsUp(notice))
            namedNotices.erase(notice);
        else if (Strings::Contains(step.line, PanelOf(notice)))
            namedNotices.insert(notice);
    if (const Obstacle obstacle = (this->*ActionOf(step))(step)) {
        if (!busy && IsOutOfPatience(step)) {
            if (step.orElse.empty())
                step.Fail(*obstacle);
            Miss(step, *obstacle);
            return false;
        }
        nextTry = std::max(nextTry, Time::Unscaled() + kRetryInterval);
        return false;
    }
    stepStart.reset();
    stepStartOutside.reset();
    faintSince.reset();
    ++current;
    // Of the steps played, only the one before the next is looked at again, and the announcements that hold.
    if (current >= 2 && ActionOf(steps[current - 2]) != &ScriptPlayer::Announce)
        steps[current - 2].Forget();
    return true;
}

// The game's seconds run ahead of the real ones whenever it waits for nothing outside, and the server's own timers (the
// members who join a raid, the sample players who speak in the chat) run on the real clock: so a step gives up only
// once its patience has passed on both, but for two minutes at most on the real one. While the game awaits something
// from outside (a reply, a worker), which a busy machine may make late, the patience does not run out: a reply that
// never comes ends in the game's own time-out.
bool ScriptPlayer::IsOutOfPatience(const ScriptStep& step) const {
    static const bool gameSecondsOnly = std::getenv(kGamePatienceVariable) != nullptr;
    const std::chrono::duration<double> outside = std::chrono::steady_clock::now() - *stepStartOutside;
    if (PendingWork::Any() && outside.count() < kLongestRealPatience)
        return false;
    return Time::Unscaled() - *stepStart >= step.patience &&
           (gameSecondsOnly || outside.count() >= std::min<double>(step.patience, kLongestRealPatience));
}

void ScriptPlayer::OnLog(LogLevel level, std::string_view message) {
    const std::scoped_lock lock(logMutex);
    bool announced = false;
    for (auto& [step, seen] : announcements)
        if (Strings::Contains(message, step->TextArgument(0)))
            announced = seen = true;
    if (!announced && level != LogLevel::Info && level != LogLevel::Warning && !unannounced)
        unannounced = message;
}

void ScriptPlayer::CheckLog() {
    const std::scoped_lock lock(logMutex);
    if (unannounced && !steps.empty())
        steps[std::min(current, steps.size() - 1)].Fail("an error was logged: " + *unannounced);
}

void ScriptPlayer::SaveShot(std::string_view label) const {
    SavePicture(Display::Capture(), label);
}

void ScriptPlayer::SavePicture(const Bitmap& picture, std::string_view label) const {
    const std::filesystem::path folder = ZELQOR_SOURCE_DIR "/build/shots";
    std::filesystem::create_directories(folder);
    // Runs of several seeds may share the folder.
    if (const auto file = folder / Format("{0}-{1}-{2}.png", name, label, seed); !picture.SavePng(file))
        throw ScriptError(Format("{0} can't be written", file));
}

/// Of several matches it takes the first that can be tapped, scrolling to one if need be.
Obstacle ScriptPlayer::Reach(const ScriptStep& step, Vec2& point) const {
    const Objects matches = Targets::Find(step.Argument(0));
    if (const std::optional<Rect> control = matches.empty() ? PanelControl(step.Argument(0)) : std::nullopt) {
        if (IsPanelControlDisabled(step.Argument(0)))
            return "it is greyed out";
        point = control->Center();
        return std::nullopt;
    }
    if (matches.empty())
        return "there is no such object, or it is hidden";
    for (const Ref<SceneObject>& object : matches) {
        if (!UIInspector::TapObstacle(object)) {
            point = UIInspector::VisibleRect(object)->Center();
            return std::nullopt;
        }
    }
    const Obstacle obstacle = Format("{0} {1}", matches.back()->Path(), UIInspector::TapObstacle(matches.back()));
    if (step.verb != "blocked")
        UIInspector::ScrollIntoView(matches.back());
    return obstacle;
}

void ScriptPlayer::Queue(InputEvent::Type type, Vec2 point, double delay) {
    gesture.push_back({Time::Unscaled() + delay, {.type = type, .position = point}});
}

Obstacle ScriptPlayer::Wait(const ScriptStep& step) {
    if (const auto seconds = Strings::Parse<double>(step.Argument(0))) {
        nextTry = Time::Unscaled() + *seconds;
        return std::nullopt;
    }
    Objects shown = Targets::Find(step.Argument(0));
    std::erase_if(shown, std::not_fn(Targets::IsShown));
    const std::string_view until = step.arguments.size() > 1 ? std::string_view(step.arguments[1]) : "";
    if (shown.empty() && (until.empty() || until == "gone")) {
        const bool panel = PanelControl(step.Argument(0)).has_value();
        if (panel || until == "gone")
            return until == "gone" ? Unless(!panel, "it is still there") : std::nullopt;
    }
    if (until == "gone")
        return Unless(shown.empty(), "it is still there");
    if (until == "count")
        return Unless(std::ssize(shown) == TruncateToInt64(step.Number(2)), Format("there are {0}", shown.size()));
    if (!until.empty() && until != "shows" && until != "has")
        step.Fail("expected 'gone', 'count', 'shows' or 'has'");
    if (shown.empty() || until.empty())
        return Unless(!shown.empty(), "it is not to be seen");
    return until == "shows" ? ShowsText(shown, step.TextArgument(2)) : HasValue(step, shown.front());
}

size_t ScriptPlayer::BranchOf(size_t first, const std::string& target) const {
    for (size_t i = first + 1; i < steps.size(); ++i)
        if (steps[i].verb == "wait" && steps[i].arguments == std::vector{target})
            return i;
    steps[first].Fail(Format("no 'wait {0}' follows", target));
}

size_t ScriptPlayer::LabelAfter(size_t from, const std::string& label) const {
    for (size_t i = from + 1; i < steps.size(); ++i)
        if (steps[i].verb == "label" && steps[i].arguments == std::vector{label})
            return i;
    steps[from].Fail(Format("no 'label {0}' follows", label));
}

size_t ScriptPlayer::LabelBefore(size_t from, const std::string& label) const {
    for (size_t i = from; i-- > 0;)
        if (steps[i].verb == "label" && steps[i].arguments == std::vector{label})
            return i;
    steps[from].Fail(Format("no 'label {0}' comes before", label));
}

int ScriptPlayer::RoundsOf(const ScriptStep& step) {
    const std::optional<int> rounds = Strings::Parse<int>(step.Argument(1));
    if (!rounds || *rounds < 1)
        step.Fail(Format("'{0}' is no number of rounds", step.Argument(1)));
    return *rounds;
}

// On standard output, like the questions, so that a long run can report every miss at its end; the screen goes to
// standard error and to a picture, as with a failure.
void ScriptPlayer::Miss(const ScriptStep& step, const std::string& obstacle) {
    std::cout << Format("missed {0} {1}: {2}: {3}", step.orElse, step.place, step.line, obstacle) << '\n' << std::flush;
    std::cerr << Targets::DescribeScreen();
    SaveShot("missed-" + step.orElse);
    leaveTries.reset();
    stepStart.reset();
    stepStartOutside.reset();
    current = LabelAfter(current, step.orElse);
}

Obstacle ScriptPlayer::Label(const ScriptStep& step) {
    step.Argument(0);
    return std::nullopt;
}

// TryStep moves on from the label to the first step after it. The rounds start again once they are done, for a repeat
// inside another.
Obstacle ScriptPlayer::Repeat(const ScriptStep& step) {
    if (++rounds[current] < RoundsOf(step)) {
        current = LabelBefore(current, step.Argument(0));
    } else {
        rounds.erase(current);
    }
    return std::nullopt;
}

// The steps between it and the branch are for screens that did not come, and are passed over.
Obstacle ScriptPlayer::First(const ScriptStep& step) {
    for (const std::string& target : step.arguments) {
        if (std::ranges::any_of(Targets::Find(target), Targets::IsShown)) {
            // TryStep moves on from here to the branch's own wait, which sees the target at once.
            current = BranchOf(current, target) - 1;
            return std::nullopt;
        }
    }
    return "none of them is to be seen";
}

// A person who finds the offers over what they meant to tap, or in front of the window that they meant to close with
// the back key, closes the offers and goes on; so too the wallet's log-in that came with them, and a notice over what
// they meant to tap once the script has asked for it. A tap on what the game put up, or on what it doesn't cover, and
// the back key once the script has named the offers, are the script's business.
Obstacle ScriptPlayer::SetAside(const ScriptStep& step) {
    std::optional<PutUp> putUp = PutUpByItself();
    if (step.verb == "back")
        putUp = offersNamed ? std::nullopt : putUp;
    else if (const Objects targets = Targets::Find(step.Argument(0)); !putUp || !CoversAll(*putUp, targets))
        putUp = closingNotices ? NoticeOver(targets) : std::nullopt;
    if (!putUp)
        return std::nullopt;
    const std::string what = step.verb == "back" ? "the back key" : step.Argument(0);
    const std::string_view kind =
        putUp->notice ? "a notice that the game put up by itself" : "the offers that the game put up by itself";
    const std::string_view is = putUp->notice ? "is" : "are";
    if (!putUp->close || UIInspector::TapObstacle(putUp->close))
        return Format("{0} {1} in the way of {2}", kind, is, what);
    const Vec2 point = UIInspector::VisibleRect(putUp->close)->Center();
    Queue(InputEvent::Type::PointerDown, point, 0);
    Queue(InputEvent::Type::PointerUp, point, 0);
    settingAside = true;
    const std::string_view was = putUp->notice ? "was" : "were";
    Log::Info("{0} {1} in the way of {2}, and {3} closed", kind, was, what, is);
    return Format("{0} {1} in the way of {2}", kind, was, what);
}

// For the rest of this process, as the browser is. A long run whose game days run ahead of the server's (each
// hour of play passes in seconds) meets the notices of a day that the server has not reached yet, at any moment.
Obstacle ScriptPlayer::Notices(const ScriptStep& step) {
    const std::string& choice = step.Argument(0);
    if (choice != "close" && choice != "stay")
        step.Fail("expected 'close' or 'stay'");
    closingNotices = choice == "close";
    return std::nullopt;
}

Obstacle ScriptPlayer::Press(const ScriptStep& step) {
    if (Obstacle offers = SetAside(step))
        return offers;
    Vec2 point;
    if (Obstacle obstacle = Reach(step, point))
        return obstacle;
    Queue(InputEvent::Type::PointerDown, point, 0);
    pressAim = Targets::Find(step.Argument(0)).empty() ? std::nullopt : std::optional(point);
    tapTaken = false;
    // A hold of no given length lasts until the next "release".
    if (step.verb == "tap" || step.arguments.size() > 1)
        Queue(InputEvent::Type::PointerUp, point, step.verb == "hold" ? step.Number(1) : 0);
    return std::nullopt;
}

Obstacle ScriptPlayer::Release(const ScriptStep&) {
    Queue(InputEvent::Type::PointerUp, Input::PointerPosition(), 0);
    return std::nullopt;
}

Obstacle ScriptPlayer::Drag(const ScriptStep& step) {
    const Vec2 way(step.Number(1), step.Number(2));
    if (Obstacle offers = SetAside(step))
        return offers;
    Vec2 point;
    if (Obstacle obstacle = Reach(step, point))
        return obstacle;
    QueueDrag(Queuer(), point, way, step.arguments.size() > 3 ? step.Number(3) : 0);
    return std::nullopt;
}

Obstacle ScriptPlayer::Blocked(const ScriptStep& step) {
    Vec2 point;
    const Objects matches = Targets::Find(step.Argument(0));
    if (std::ranges::none_of(matches, Targets::IsShown))
        return "it is not to be seen";
    // A tap that goes to nobody for a moment tells nothing of whether the target takes taps: that is waited out. So is
    // a group too faint to take taps, until it has stayed so for as long: it may be fading in.
    bool faint = false;
    for (const Ref<SceneObject>& match : matches)
        if (const Ref<UIRect> box = Targets::IsShown(match) ? match->GetComponent<UIRect>() : Ref<UIRect>()) {
            const Vec2 centre = box->WorldRect().Center();
            if (EventSystem::HoldsForAMoment(centre))
                return "a tap there would go to nobody for a moment";
            faint = faint || EventSystem::Withholds(centre);
        }
    if (!faint)
        faintSince.reset();
    else if (Time::Unscaled() - faintSince.value_or(Time::Unscaled()) < EventSystem::kUnseenSeconds) {
        faintSince = faintSince.value_or(Time::Unscaled());
        return "it may still be fading in";
    }
    return Unless(Reach(step, point).has_value(), "it can be tapped");
}

// A person taps what is greyed out too, and the game answers.
Obstacle ScriptPlayer::Poke(const ScriptStep& step) {
    if (Obstacle offers = SetAside(step))
        return offers;
    const Objects matches = Targets::Find(step.Argument(0));
    if (const std::optional<Rect> panel = matches.empty() ? PanelControl(step.Argument(0)) : std::nullopt) {
        if (!IsPanelControlDisabled(step.Argument(0)))
            return "it is not greyed out";
        Queue(InputEvent::Type::PointerDown, panel->Center(), 0);
        Queue(InputEvent::Type::PointerUp, panel->Center(), 0);
        return std::nullopt;
    }
    if (matches.empty())
        return "there is no such object, or it is hidden";
    for (const Ref<SceneObject>& object : matches) {
        const Ref<Control> control = object->GetComponentInParent<Control>();
        if (control && !control->IsUsable() && !UIInspector::TapObstacle(object, /*greyedToo=*/true)) {
            const Vec2 point = UIInspector::VisibleRect(object)->Center();
            Queue(InputEvent::Type::PointerDown, point, 0);
            Queue(InputEvent::Type::PointerUp, point, 0);
            pressAim = point;
            return std::nullopt;
        }
    }
    const Ref<Control> control = matches.back()->GetComponentInParent<Control>();
    if (!control || control->IsUsable())
        return Format("{0} is not greyed out", matches.back()->Path());
    return Format("{0} {1}", matches.back()->Path(), UIInspector::TapObstacle(matches.back(), true));
}

// "compose" is what an input method shows before it hands the text over, as "type" then does.
Obstacle ScriptPlayer::Type(const ScriptStep& step) {
    if (!Input::TextEntryArea())
        return "no field takes text";
    const bool composing = step.verb == "compose";
    Input::Inject(
        {.type = composing ? InputEvent::Type::Composition : InputEvent::Type::Text, .text = step.TextArgument(0)});
    return std::nullopt;
}

Obstacle ScriptPlayer::PressKey(const ScriptStep& step) {
    // The overlay takes the back key, and a person waits for it to go.
    const Ref<InterBase> overlay = WaitOverlay();
    if (step.verb == "back" && overlay && overlay->Object()->ActiveInHierarchy())
        return "a request is under way";
    if (Obstacle offers = step.verb == "back" ? SetAside(step) : std::nullopt)
        return offers;
    if (step.verb == "erase")
        Input::InjectKey(Key::SelectAll);
    Input::InjectKey(step.verb == "back" ? Key::Back : step.verb == "enter" ? Key::Enter : Key::Backspace);
    // An overlay that was lifted already could not tell this key from the earlier one.
    backUnderway = step.verb == "back" && !IsLifted(overlay);
    return std::nullopt;
}

// For the rest of this process. Off screen there is no browser, and a page counts as opened unless it fails, which
// the opener may take real seconds to tell, as a browser that is slow to start does.
Obstacle ScriptPlayer::Browser(const ScriptStep& step) {
    const std::string& outcome = step.Argument(0);
    if ((outcome != "fails" && outcome != "opens") || step.arguments.size() > (outcome == "fails" ? 2 : 1))
        step.Fail("expected 'fails' or 'opens', and for 'fails' the seconds it takes at most");
    const double seconds = step.arguments.size() > 1 ? step.Number(1) : 0;
    Application::SetUrlOpener(
        [fails = outcome == "fails", seconds](const std::string&, const std::function<void(bool)>& done) {
            Log::Info(fails ? "A web page was asked for, and no browser opened it" : "A web page was asked for");
            if (!fails)
                return done(true);
            // As the desktop's opener does, from the thread that waited for the browser: so a scenario can watch a
            // warning come from another thread. Virtual time waits for its answer, as for any from outside, or the game
            // could play on for seconds before it hears that no page opened.
            std::thread([done, seconds, waiting = std::make_unique<PendingWork>()] {
                std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
                Log::Warning("No browser could open the address (there is none off screen)");
                done(false);
            }).detach();
        });
    return std::nullopt;
}

// For the rest of this process, as the browser is.
Obstacle ScriptPlayer::Apps(const ScriptStep& step) {
    step.Argument(0);
    for (size_t i = 0; i < step.arguments.size(); ++i) {
        const std::string& package = step.Argument(i);
        if (step.verb == "install" ? !InstalledApps::Install(package) : !InstalledApps::Remove(package))
            step.Fail(Format("{0} is no app that the desktop has installed", package));
    }
    return std::nullopt;
}

// For the rest of this process, as a command-line option would be for the whole of it.
Obstacle ScriptPlayer::Configure(const ScriptStep& step) {
    if (step.arguments.size() != 2)
        step.Fail("expected a setting's name and its value");
    try {
        Settings::Override(step.Argument(0), step.TextArgument(1));
    } catch (const std::runtime_error& error) {
        step.Fail(error.what());
    }
    return std::nullopt;
}

Obstacle ScriptPlayer::Shot(const ScriptStep& step) {
    const std::string label = std::filesystem::path(step.TextArgument(0)).filename().native();
    if (step.arguments.size() == 1) {
        SaveShot(label);
    } else if (step.arguments.size() != 3 || step.Argument(1) != "seeing") {
        step.Fail("expected 'seeing' and a target after the name");
    } else {
        const Objects sought = Targets::Find(step.Argument(2));
        if (sought.empty())
            return "there is no such object, or it is hidden";
        const Bitmap picture = Display::Capture();
        SavePicture(picture, label);
        const std::optional<double> share = ShownShare(sought.front(), picture);
        if (!share || *share < kLeastShownShare)
            step.Fail(Format("only {0:0}% of {1} shows in the picture", share.value_or(0) * 100, step.Argument(2)));
    }
    for (const Ref<Text>& text : UIInspector::OverflowingTexts())
        step.Fail(Format("\"{0}\" overflows {1}", text->GetText(), text->Object()->Path()));
    return std::nullopt;
}

Obstacle ScriptPlayer::Dump(const ScriptStep&) {
    std::cerr << Targets::DescribeScreen();
    return std::nullopt;
}

// For whoever started the game, on standard output like the questions.
Obstacle ScriptPlayer::Memory(const ScriptStep&) {
    std::cout << Format("memory {0} {1}", Device::LiveHeapBytes(), Device::PeakMemoryBytes()) << '\n' << std::flush;
    return std::nullopt;
}

Obstacle ScriptPlayer::Announce(const ScriptStep& step) {
    step.Argument(0);
    const std::scoped_lock lock(logMutex);
    announcements.push_back({&step, false});
    return std::nullopt;
}

Obstacle ScriptPlayer::Away(const ScriptStep& step) {
    Loop::SetFocused(false);
    Time::Sleep(step.Number(0));
    Loop::SetFocused(true);
    return std::nullopt;
}

Obstacle ScriptPlayer::Resize(const ScriptStep& step) {
    Display::Resize(RoundToInt(step.Number(0)), RoundToInt(step.Number(1)));
    return std::nullopt;
}

Obstacle ScriptPlayer::Call(const ScriptStep& step) {
    const Objects matches = Targets::Find(step.Argument(0));
    if (matches.empty())
        return "there is no such object, or it is hidden";
    std::vector<Value> values;
    for (size_t i = 2; i < step.arguments.size(); ++i)
        values.push_back(Value::Of(step.TextArgument(i)));
    const BoundMember operation = FindMember(step, matches.front(), step.Argument(1));
    if (operation->kind != Member::Kind::Operation)
        step.Fail("that is no operation");
    operation.Call(values);
    return std::nullopt;
}

Obstacle ScriptPlayer::OpenPanel(const ScriptStep& step) {
    return Unless(static_cast<bool>(UGUIManager::Open(step.Argument(0))), "there is no such panel, or no UI root");
}

Obstacle ScriptPlayer::ShowTemplate(const ScriptStep& step) {
    const Ref<SceneObject> layer = UGUIManager::GetUIGroupTransform(UGUIManager::UIGroup::Popup);
    if (layer)
        Resources::RequireTemplate(step.Argument(0))->Instantiate(layer);
    return Unless(static_cast<bool>(layer), "there is no UI root");
}

Obstacle ScriptPlayer::LoadScene(const ScriptStep& step) {
    SceneLoader::Load(step.TextArgument(0));
    return std::nullopt;
}

// The game knows nothing of what is around it. It hands the step to whoever started it, with the number of the step
// after it, and is told "ok", "not yet REASON" or what went wrong.
Obstacle ScriptPlayer::AskOutside(const ScriptStep& step) {
    return Tell(current + 1, step);
}

/// `resume` is the step where a restart goes on.
Obstacle ScriptPlayer::Tell(size_t resume, const ScriptStep& step) {
    std::cout << Format("? {0} {1} {2}", resume, step.verb, Strings::Join(step.arguments, " ")) << '\n' << std::flush;
    std::string answer;
    if (!std::getline(std::cin, answer))
        step.Fail("nobody answers; use ./play --scenario");
    if (constexpr std::string_view kNotYet = "not yet "; answer.starts_with(kNotYet))
        return answer.substr(kNotYet.size());
    if (answer != "ok")
        step.Fail(answer);
    over = step.verb == "restart";
    return std::nullopt;
}

Obstacle ScriptPlayer::AwaitExit(const ScriptStep&) {
    return "the game goes on";
}

Obstacle ScriptPlayer::Quit(const ScriptStep&) {
    over = true;
    return std::nullopt;
}

Roamer::Queue ScriptPlayer::Queuer() {
    return [this](InputEvent::Type type, Vec2 point, double delay) { Queue(type, point, delay); };
}

// A roam draws from the game's seed and from how many moves came before, so that a run with the same seed makes the
// same moves for as long as the game answers them in the same way.
void ScriptPlayer::StartRoaming(const ScriptStep& step) {
    double spent = 0;
    int64_t count = 0;
    bool fromBattle = Leaving::InBattle();
    if (const char* state = std::getenv(kRoamVariable)) {
        const std::vector<std::string_view> parts = Strings::Split(state, ':');
        if (parts.size() == 3) {
            spent = Strings::Parse<double>(parts[0]).value_or(0);
            count = Strings::Parse<int64_t>(parts[1]).value_or(0);
            fromBattle = parts[2] == "1";
        }
        unsetenv(kRoamVariable);
    }
    constexpr uint64_t kSpread = 0x9E3779B97F4A7C15;
    roaming.emplace(Roaming{.roamer = Roamer(seed ^ (kSpread * static_cast<uint64_t>(count + 1))),
                            .spentBefore = spent,
                            .start = Time::Unscaled(),
                            .fromBattle = fromBattle});
    if (!moves) {
        const std::filesystem::path folder = ZELQOR_SOURCE_DIR "/build/shots";
        std::filesystem::create_directories(folder);
        const std::filesystem::path file = folder / Format("{0}-moves-{1}.txt", name, seed);
        moves.emplace(Moves{.file = file, .count = count});
        moves->out.open(file, count > 0 ? std::ios::app : std::ios::trunc);
    }
    std::cout << Format("roam: seed {0}, moves in {1}", seed, moves->file) << '\n' << std::flush;
    if (count > 0)
        return;
    if (std::ranges::find(step.arguments, "faults") != step.arguments.end())
        AskOutside({.verb = "server",
                    .arguments = {"faults", Format("seed={0}", seed)},
                    .line = step.line,
                    .place = step.place});
}

void ScriptPlayer::NoteMove(const std::string& move) {
    if (!moves)
        return;
    ++moves->count;
    moves->out << move << '\n' << std::flush;
    moves->last.push_back(move);
    if (moves->last.size() > kShownMoves)
        moves->last.pop_front();
}

bool ScriptPlayer::RoamInNextProcess() {
    if (!roaming)
        return false;
    const bool relaunching = Application::IsRelaunchRequested();
    NoteMove(relaunching ? "# the game relaunched itself" : "# the game quit, and is started again");
    const double spent = roaming->spentBefore + Time::Unscaled() - roaming->start;
    const std::string state = Format("{0}:{1}:{2}", spent, moves->count, roaming->fromBattle ? 1 : 0);
    if (relaunching) {
        setenv(kResumeVariable, FormatValue(current).c_str(), 1);
        setenv(kRoamVariable, state.c_str(), 1);
    } else {
        const ScriptStep& step = steps[current];
        Tell(current, {.verb = "restart", .arguments = {"roam=" + state}, .line = step.line, .place = step.place});
    }
    return true;
}

bool ScriptPlayer::RoamAgainInNextProcess() {
    // The roam's last faults may still end the session while the player leaves, and the game relaunches. The roam
    // then goes on past its length in the next process, until it is back in the battle, and the leaving begins anew.
    if (current == 0 || steps[current].verb != "leave" || steps[current - 1].verb != "roam" ||
        !Application::IsRelaunchRequested())
        return false;
    NoteMove("# the game relaunched itself while leaving");
    setenv(kResumeVariable, FormatValue(current - 1).c_str(), 1);
    const std::string state = Format("{0}:{1}:1", RoamLength(steps[current - 1]), moves ? moves->count : 0);
    setenv(kRoamVariable, state.c_str(), 1);
    return true;
}

double ScriptPlayer::RoamLength(const ScriptStep& step) {
    const char* longer = std::getenv(kRoamLengthVariable);
    return longer ? Strings::Parse<double>(longer).value_or(step.Number(0)) : step.Number(0);
}

std::string ScriptPlayer::DescribeRoam() const {
    if (!moves) {
        // A failure after a restart comes from a process that did not roam itself.
        const auto roamed = [](const ScriptStep& step) { return step.verb == "roam"; };
        if (std::ranges::any_of(std::span(steps).first(std::min(current, steps.size())), roamed))
            return Format("\nIt roamed with --seed {0} before the game started again.", seed);
        return {};
    }
    return Format("\nIt roamed with --seed {0}. The last of its {1} moves, all of which are in {2}:\n{3}", seed,
                  moves->count, moves->file, Strings::Join(std::vector(moves->last.begin(), moves->last.end()), "\n"));
}

Obstacle ScriptPlayer::Roam(const ScriptStep& step) {
    if (!roaming)
        StartRoaming(step);
    busy = true;
    const double length = RoamLength(step);
    const double spent = roaming->spentBefore + Time::Unscaled() - roaming->start;
    if (spent >= length && (!roaming->fromBattle || Leaving::InBattle())) {
        roaming.reset();
        NoteMove("# the roam ends");
        if (std::ranges::find(step.arguments, "faults") != step.arguments.end())
            return AskOutside(
                {.verb = "server", .arguments = {"faults", "rate=0"}, .line = step.line, .place = step.place});
        return std::nullopt;
    }
    if (spent >= length + kLongestWayBack)
        step.Fail("the game did not come back to the battle");
    double pause = 0;
    NoteMove(roaming->roamer.Act(Queuer(), pause));
    NoteMove(Format("wait {0}", pause));
    nextTry = Time::Unscaled() + pause;
    return "it roams";
}

Obstacle ScriptPlayer::Leave(const ScriptStep& step) {
    if (Leaving::AtBattle()) {
        leaveTries.reset();
        return std::nullopt;
    }
    // Waiting is no try, but the step's patience bounds it.
    if (const std::optional<std::string> waiting = Leaving::Waiting())
        return "the screen can't be left: " + *waiting;
    const int tries = leaveTries.value_or(0);
    if (tries == kLeaveTries)
        step.Fail(Format("the screen can't be left after {0} tries: {1}", tries, Leaving::WhatCovers()));
    leaveTries = tries + 1;
    NoteMove("# leave: " + Leaving::TryOut(tries, Queuer()));
    nextTry = Time::Unscaled() + 1;
    return "the screen can't be left: " + Leaving::WhatCovers();
}

Obstacle ScriptPlayer::Compare(const ScriptStep& step) {
    const Ref<GameData> data = GameData::Get();
    if (!data || !data->UserData())
        return "there is no player yet";
    ScriptStep asked = step;
    asked.arguments = {Json::Write(*data->UserData())};
    return AskOutside(asked);
}
