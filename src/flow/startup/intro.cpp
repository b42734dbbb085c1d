/*
 * Runs the first scene: sets language, server and resolution, starts the partner services, and
 * requests the start-up file. Its answer arrives in OnStartupFile, and StartupProc picks a server
 * from it and points ControlService there. OnGotoLogin then waits for usable data and moves on to
 * StateManager. A failure on the way opens a dialog that either tries again or quits the game.
 */
#include "flow/startup/intro.h"

#include "core/StartPhases.h"
#include "engine/audio/Audio.h"
#include "engine/os/Device.h"
#include "engine/render/Screen.h"
#include "engine/time/Loop.h"
#include "flow/FlowHooks.h"
#include "flow/StateManager.h"
#include "flow/platform/NativeManager.h"
#include "flow/platform/partners/AdjustMng.h"
#include "flow/platform/partners/Analytics.h"
#include "flow/startup/StartupServices.h"
#include "flow/state/GameData.h"
#include "net/web/ControlService.h"

DEFINE_TYPE(intro);

namespace {

// Indexed by the resolution setting, so kStartResolution, 2, means 720 lines.
constexpr std::array kLineCounts{360, 540, 720, 1080};
constexpr int32_t kStartResolution = 2;
constexpr int32_t kKoreanServerId = 1;
constexpr int32_t kGlobalServerId = 2;
constexpr float kServicePatience = 5;

// Button "0" retries and any other answer quits. The retry is captured by value because the dialog
// answers after this function has returned.
void OfferRetry(std::string_view message, Callback<> retry) {
    const auto answered = [retry](const std::string& button) { button == "0" ? retry() : NativeManager::Quit(); };
    NativeManager::instance()->showDialog("Error", message, "ReConnect", "Exit", true, answered);
}

} // namespace

void intro::ChangeResolution(int32_t resolution) {
    currentResolution = resolution;
    if (InRange(resolution, kLineCounts.size())) {
        const int lines = kLineCounts[resolution];
        // Keeps the aspect ratio: a 2400 x 1080 screen at setting 2 becomes 2400 * 720 / 1080 =
        // 1600 by 720. Multiplying first avoids rounding the ratio to a whole number.
        Screen::SetResolution(Screen::Width() * lines / Screen::Height(), lines);
    }
    Log::Info("ChangeResolution - {0} : {1} x {2}", resolution, Screen::Width(), Screen::Height());
}

void intro::OnStart() {
    StartPhases::Reached("first scene");
    Singletons::rebooting = false;

    const Ref<GameData> data = GameData::Inst();
    data->SetDeviceLanguage(ToInt(Device::Language()));
    GameData::SetmainServerId(Device::Language() == SystemLanguage::Korean ? kKoreanServerId : kGlobalServerId);
    // Read before ChangeResolution, so that the height kept is the one before scaling.
    data->SetDeviceScreenHeight(Screen::Height());
    ChangeResolution(kStartResolution);
    Loop::SetTargetFrameRate(frameRate);

    // Has to come before the first event is logged, since it fetches the Java object that events
    // go through.
    Analytics::Analytics::instance()->Setup();
    // Played out while the start-up file is on its way, so that the logo need not wait for its music.
    Audio::PrepareMusic(FlowHooks::kStartMusic);
    Startup();
    AdjustMng::instance()->AdjustStart();
}

void intro::Startup() {
    StartupServices::instance()->RequestServices(Bind(this, &intro::OnStartupFile));
}

void intro::OnStartupFile(bool usable) {
    StartPhases::Reached(usable ? "start-up file" : "no start-up file");
    if (usable)
        Log::Info("StartupServices OK!");
    // Both causes lead to the same dialog, and its retry requests the file again from the start.
    if (!usable || !StartupProc(GameData::mainServerId()))
        OfferRetry("Internet Failed (startup)", Bind(this, &intro::Startup));
}

bool intro::StartupProc(int32_t serId) {
    const StartupServices::Service* service = StartupServices::Current();
    if (!service || service->servers.empty())
        return false;
    // An unknown id falls back to the first server, and that choice is stored. With id 2 wanted
    // and servers 1 and 5 listed, server 1 is taken and a later call looks for 1.
    auto server = std::ranges::find(service->servers, serId, &StartupServices::Server::id);
    if (server == service->servers.end()) {
        server = service->servers.begin();
        GameData::SetmainServerId(server->id);
    }
    // The file may list fewer end points than the enum has, so the index is checked before use.
    if (!InRange(ServerEndPoint::SESSION, server->points.size()))
        return false;

    Network::ControlService::instance()->Setup(server->points[ToInt(ServerEndPoint::SESSION)].ToString());
    StartTask(OnGotoLogin(kServicePatience));
    GameData::Inst()->SetAppInfo();
    return true;
}

// With data already present the loop is skipped. Otherwise it adds up frame times, and past the
// given seconds it offers a retry that only restarts the count.
Task intro::OnGotoLogin(float duration) {
    // Absent while the dialog is open. Shared, since the answer may come after this task has ended.
    const auto waited = std::make_shared<std::optional<float>>(0.f);
    while (!StartupServices::instance()->IsService()) {
        // An empty optional compares as less than any number, so no second dialog opens while one
        // is waiting for its answer.
        if (*waited > duration) {
            waited->reset();
            OfferRetry("Internet Failed (service)", [waited] { *waited = 0.f; });
        } else if (*waited) {
            **waited += Time::Delta();
        }
        co_await NextFrame{};
    }
    StateManager::Inst();
}
