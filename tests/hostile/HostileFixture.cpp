#include "hostile/HostileFixture.h"

#include "app/script/Roamer.h"
#include "app/script/Targets.h"
#include "engine/input/Input.h"
#include "engine/resources/SceneLoader.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/UIInspector.h"
#include "net/PacketManager.h"
#include "net/PacketTable.h"
#include "net/SocketMng.h"
#include "net/transport/CommonSocket.h"
#include "protocol/state/player/UserData.h"
#include "support/Frames.h"
#include "support/SamplePlayer.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UGUIManager.h"
#include "ui/popups/MessageBox.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/common_interface_defs.h>
#define HOSTILE_SANITIZED 1
#endif
#endif

#include <cstdlib>

using Network::SocketMng;
using Result = StageManager::BattleResultType;

namespace Hostile {

int EnvNumber(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::atoi(text) : fallback;
}

std::vector<Mutation> MutationsOf(int32_t id, const TypeInfo& type, std::mt19937_64& random, int mixes,
                                  const Hostile::Samples& samples, uint64_t seed) {
    const std::vector<Hostile::Site> sites = Hostile::Sites(id, type, &samples, seed);
    const auto fits = [](const Hostile::Site& site, Kind kind) { return (site.fits >> static_cast<int>(kind)) & 1; };
    std::vector<Mutation> mutations;
    for (const Kind kind : Hostile::kKinds) {
        std::vector<int32_t> candidates;
        for (const Hostile::Site& site : sites)
            if (fits(site, kind))
                candidates.push_back(site.number);
        if (candidates.empty())
            continue;
        mutations.push_back({Format("all {0}", Hostile::Name(kind)), [kind](const Hostile::Site&) { return kind; }});
        std::ranges::shuffle(candidates, random);
        for (size_t i = 0; i < std::min<size_t>(3, candidates.size()); ++i) {
            const int32_t chosen = candidates[i];
            mutations.push_back(
                {Format("{0} {1}", sites[chosen].path, Hostile::Name(kind)), [chosen, kind](const Hostile::Site& site) {
                     return site.number == chosen ? std::optional(kind) : std::nullopt;
                 }});
        }
    }
    // A reply with a failing code is not stored, so "all negative" and "all zero" say nothing of the code that stores
    // one: these leave the code alone.
    if (std::ranges::any_of(sites, [](const Hostile::Site& site) { return site.path == "nReturnCode"; }))
        for (const Kind kind : {Kind::Negative, Kind::Zero, Kind::Huge})
            mutations.push_back({Format("all {0} but the code", Hostile::Name(kind)),
                                 [kind](const Hostile::Site& site) -> std::optional<Kind> {
                                     return site.path == "nReturnCode" ? std::nullopt : std::optional(kind);
                                 }});
    // A null number drops the record whole, so "all null" stops at the parser. These put a null only in place of a
    // record, list or text, and leave the numbers whole: once for the members, once for the elements of the lists.
    for (const bool elements : {false, true})
        mutations.push_back({elements ? "every element null" : "every member null",
                             [fits, elements](const Hostile::Site& site) -> std::optional<Kind> {
                                 if (site.path.ends_with(']') != elements || !fits(site, Kind::Null) ||
                                     !fits(site, Kind::Empty))
                                     return std::nullopt;
                                 return Kind::Null;
                             }});
    for (int i = 0; i < mixes; ++i) {
        const uint64_t seed = random();
        mutations.push_back({Format("mixture {0}", seed), [seed](const Hostile::Site& site) -> std::optional<Kind> {
                                 std::mt19937_64 draw(seed ^ (static_cast<uint64_t>(site.number) * 0x9E3779B97F4A7C15));
                                 if (draw() % 6 != 0)
                                     return std::nullopt;
                                 // A null number drops the record whole, which the single mutations try already.
                                 std::vector<Kind> fitting;
                                 for (const Kind kind : Hostile::kKinds)
                                     if ((site.fits >> static_cast<int>(kind)) & 1 &&
                                         (kind != Kind::Null || (site.fits >> static_cast<int>(Kind::Empty)) & 1))
                                         fitting.push_back(kind);
                                 if (fitting.empty())
                                     return std::nullopt;
                                 return fitting[draw() % fitting.size()];
                             }});
    }
    return mutations;
}

Mutation Ordinary() {
    return {"ordinary", [](const Site&) -> std::optional<Kind> { return std::nullopt; }};
}

} // namespace Hostile

namespace {

/// What was sent last, for a report that ends the process.
std::string lastSent;

bool Playing() {
    const Ref<SocketMng> connection = SocketMng::Inst();
    return connection->behaviorState() == SocketMng::BehaviorState::GameProcess && connection->Socket() &&
           connection->Socket()->IsConnected();
}

} // namespace

HostileTest::HostileTest() {
    Log::AddListener(Bind(this, &HostileTest::Heard));
#ifdef HOSTILE_SANITIZED
    __sanitizer_set_death_callback([] { std::fprintf(stderr, "Last sent: %s\n", lastSent.c_str()); });
#endif
}

HostileTest::~HostileTest() {
    Log::RemoveListener(Bind(this, &HostileTest::Heard));
}

void HostileTest::Begin(std::string_view preset) {
    LoadSampleTables();
    const char* chosen = std::getenv("ZELQOR_HOSTILE_PLAYER");
    EnterGame(chosen && *chosen ? chosen : preset);
    if (!game->ServerGroup())
        game->SetServerGroup(MakeShared<GameData::SERVERGROUP>(1, "Tester"));
    UGUIManager::LoadManager();
    MessageBox::Inst()->LoadResource();
    SceneLoader::Load("Stage");
    StepFrames();
    ASSERT_TRUE(Reach(StageManager::State::Battle));
    samples.Learn(Zelqor::Struct::_USER_DATA::StaticType(), game->UserData().Get());
}

std::string HostileTest::Compose(int32_t id, const Hostile::Mutation& mutation) const {
    const AnyRecord blank = Network::MakeIncomingPacket(id);
    return Hostile::Compose(id, *blank.Type(), mutation.plan, &samples, Seed(id));
}

std::vector<Hostile::Mutation> HostileTest::MutationsOf(int32_t id, std::mt19937_64& random) const {
    const AnyRecord blank = Network::MakeIncomingPacket(id);
    return Hostile::MutationsOf(id, *blank.Type(), random, mixes, samples, Seed(id));
}

void HostileTest::ExpectTheBattleGoesOn() {
    ASSERT_TRUE(StepUntil(Playing, 120));
    ASSERT_TRUE(Reach(StageManager::State::Battle, 120));
    const int ends = server.Count("ZONE_END");
    const int starts = server.Count("ZONE_START");
    StepFrames(2);
    stage->BattleEnd(Result::Success);
    ASSERT_TRUE(StepUntil([&] { return !stage->IsBattle(); }));
    EXPECT_TRUE(Reach(StageManager::State::Battle, 120));
    const std::vector<std::string> requests = server.Requests();
    const std::string recent =
        Strings::Join(std::span(requests).subspan(requests.size() - std::min<size_t>(requests.size(), 12)), " ");
    EXPECT_GT(server.Count("ZONE_END"), ends) << recent;
    EXPECT_GT(server.Count("ZONE_START"), starts) << recent;
}

uint64_t HostileTest::Seed(int32_t id) const {
    return static_cast<uint64_t>(seed) * 1'000'003 + static_cast<uint64_t>(id);
}

bool HostileTest::AwaitRequest(std::string_view request, int before, double seconds) {
    double next = 0;
    return StepUntil(
        [&] {
            if (Time::Unscaled() < next)
                return false;
            next = Time::Unscaled() + kServerLookPause;
            return server.Count(request) > before;
        },
        seconds);
}

bool HostileTest::Reach(StageManager::State state, double seconds) {
    return StepUntil([&] { return stage && stage->currentState() == state; }, seconds);
}

void HostileTest::LogInAgain() {
    const int logins = server.Count("LOGIN");
    server.Disconnect();
    // Each look at the server's requests is a round trip, which is not made in every frame of the reconnection: the
    // client is not playing again before its log-in.
    ASSERT_TRUE(StepUntil([&] { return Playing() && server.Count("LOGIN") > logins; }, 60));
    ASSERT_TRUE(Reach(StageManager::State::Battle, 120));
}

void HostileTest::BackToBattle() {
    MessageBox::Clear();
    const Roamer::Queue queue = [](InputEvent::Type type, Vec2 point, double) {
        Input::Inject({.type = type, .position = point});
        StepFrames();
    };
    for (int attempt = 0; attempt < 15 && !Leaving::AtBattle(); ++attempt) {
        Leaving::TryOut(attempt, queue);
        StepSeconds(0.3);
        MessageBox::Clear();
    }
}

void HostileTest::Inject(const std::string& payload) {
    if (dump && payload.starts_with(Format("{{\"nID\":{0},", dump)))
        std::printf("%s\n%s\n", Current().c_str(), payload.c_str());
    const Shared<Network::CommonSocket>& socket = SocketMng::Inst()->Socket();
    if (!socket) {
        ++unsent;
        return;
    }
    const std::string frame = codec.Frame(payload);
    if (frame.empty())
        socket->ReceivePacket(payload);
    else
        codec.Parse(*socket, frame);
    ++sent;
}

void HostileTest::Heard(LogLevel level, std::string_view message) {
    const std::scoped_lock lock(heardMutex);
    if (level == LogLevel::Exception || level == LogLevel::Assert)
        ADD_FAILURE() << "seed " << seed << ", " << current << ": " << message;
    else if (level != LogLevel::Info)
        ++warnings[std::string(message.substr(0, 100))];
}

void HostileTest::SetCurrent(std::string what) {
    const std::scoped_lock lock(heardMutex);
    current = std::move(what);
    lastSent = Format("seed {0}, {1}", seed, current);
}

std::string HostileTest::Current() {
    const std::scoped_lock lock(heardMutex);
    return current;
}

const std::vector<std::string_view>& HostileTest::Windows() {
    static const std::vector<std::string_view> windows = [] {
        std::vector<std::string_view> found;
        for (const RegisteredPanel& panel : RegisteredPanels())
            if (TypeInfo::Find(panel.type))
                found.push_back(panel.type);
        return found;
    }();
    return windows;
}

void HostileTest::OpenWindow(size_t first, size_t count) {
    const std::vector<std::string_view>& windows = Windows();
    for (size_t i = first; i < first + count && !windows.empty(); ++i) {
        const std::string_view window = windows[i % windows.size()];
        SetCurrent(Format("{0}, then opening {1}", Current().substr(0, Current().find(", then")), window));
        UGUIManager::Open(window);
        StepFrames();
    }
}

void HostileTest::DelayReplies() {
    for (const std::string& request : server.Requests())
        if (request == Strings::ToUpper(request) && delayed.insert(request).second)
            server.Delay(request, 0.5, LocalServer::kAlways);
}

bool HostileTest::Tap(std::string_view target, double seconds) {
    std::optional<Vec2> point;
    // As a person would, it scrolls to a match that lies outside its view.
    const auto reachable = [&] {
        const std::vector<Ref<SceneObject>> matches = Targets::Find(target);
        for (const Ref<SceneObject>& object : matches)
            if (!UIInspector::TapObstacle(object))
                if (const std::optional<Rect> shown = UIInspector::VisibleRect(object)) {
                    point = shown->Center();
                    return true;
                }
        obstacle = matches.empty()
                       ? "there is no such object, or it is hidden"
                       : matches.back()->Path() + ' ' + UIInspector::TapObstacle(matches.back()).value_or("");
        if (!matches.empty())
            UIInspector::ScrollIntoView(matches.back());
        return false;
    };
    // What comes up between the press and the release takes the release, and the tap does nothing: such as the wait
    // overlay of the bag's refresh that a reward from the server starts at a zone's end, whenever the server's
    // message comes. A person sees that and taps again once it has gone.
    for (const double end = Time::Unscaled() + seconds; StepUntil(reachable, end - Time::Unscaled());) {
        const Ref<SceneObject> pressed = EventSystem::FindHandler<ClickHandler>(EventSystem::TopAt(*point));
        Input::Inject({.type = InputEvent::Type::PointerDown, .position = *point});
        StepFrames();
        const Ref<SceneObject> top = EventSystem::TopAt(*point);
        const bool clicks = EventSystem::FindHandler<ClickHandler>(top) == pressed;
        Input::Inject({.type = InputEvent::Type::PointerUp, .position = *point});
        StepFrames(2);
        if (clicks)
            return true;
        obstacle = Format("{0} came over it as it was tapped", top ? top->Path() : "nothing");
        // A button that acts as it is pressed, such as one that repeats while held, may have sent the request that
        // the test is after, whose overlay stays up until the test answers: no second tap could reach the button
        // before that, and waiting for one would only play the battle on the real clock.
        if (tapsDone && tapsDone())
            return false;
    }
    return false;
}

void HostileTest::PrintWarnings() {
    const std::scoped_lock lock(heardMutex);
    for (const auto& [message, count] : warnings)
        std::printf("%6d  %s\n", count, message.c_str());
}
