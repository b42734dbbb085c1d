// Patch, Welcome, Opening and InGame: from a chosen server to the battle scene.

#include "core/CoroutineAgent.h"
#include "engine/os/files/Prefs.h"
#include "engine/resources/SceneLoader.h"
#include "flow/FlowHooks.h"
#include "flow/StateManager.h"
#include "flow/panels/InterLoading.h"
#include "flow/panels/InterLobby.h"
#include "flow/panels/InterOpening.h"
#include "flow/panels/InterPatch.h"
#include "flow/panels/InterWelcome.h"
#include "flow/platform/Notification.h"
#include "flow/signin/SocialManager.h"
#include "flow/state/GameData.h"
#include "flow/state/UserSetting.h"
#include "flow/state/inventory/InventoryData.h"
#include "flow/states/Panels.h"
#include "net/SocketMng.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"

namespace {

constexpr std::string_view kOpeningKey = "Opening";
// Any other stored value makes the opening play.
constexpr int32_t kOpeningSeen = 2;
constexpr float kWelcomeSeconds = 30;
constexpr double kDelayWithoutServer = 0.2;

void SubscribeToNews() {
    const Ref<Notification> push = Notification::instance();
    push->Setup();
    push->SubscribeToTopic("News");
    push->CreateChannel("News", "News", "New News Service");
}

} // namespace

void StateManager::Patch_Init() {
    Society::SocialManager::instance()->SaveAuthStates();
    interPatch = UGUIManager::Open<InterPatch>();
    // The three callbacks report progress, the start of loading and its end, in the order in which
    // they are passed.
    TableManager::instance().DownloadAndLoad(this, Bind(this, &StateManager::OnPatchState),
                                             Bind(this, &StateManager::OnTablesLoading),
                                             Bind(this, &StateManager::OnTablesLoaded));
}

void StateManager::OnPatchState(const std::string& text, float progress, const std::string&) {
    if (!interPatch)
        return;
    interPatch->UpdateInfo(text);
    interPatch->UpdateSlider(progress);
}

// Step 1 is what makes Patch_Proc() drive the table manager; until then that method does nothing.
void StateManager::OnTablesLoading() {
    patchStep = 1;
    Log::Info("patchState {0}", patchStep);
}

void StateManager::OnTablesLoaded(bool) {
    TableHelper::CheckShowLocalization();
    // The language is set before the change of state, so that the windows of the next state open
    // with it.
    TableHelper::SetLocalization(UserSetting::data.Language());
    TableHelper::LineupNextShop();
    SetState(State::Welcome);
}

void StateManager::Patch_Proc() {
    if (patchStep == 1)
        TableManager::instance().Update();
}

void StateManager::Patch_Term() {
    CloseAndRemove<InterPatch>();
}

// There are two ways out, the player's start or the timer after 30 seconds, and both lead to
// LeaveWelcome().
void StateManager::Welcome_Init() {
    interWelcome = UGUIManager::Open<InterWelcome>();
    if (interWelcome)
        interWelcome->onEnterStart = Bind(this, &StateManager::LeaveWelcome);
    enterInGame = CoroutineAgent::DelaySecondsRoutine(Bind(this, &StateManager::LeaveWelcome), kWelcomeSeconds);
}

void StateManager::LeaveWelcome() {
    SetState(State::Opening);
    // After a tap the timer is still running. Left alone, it would call this again later and throw
    // the game back to Opening.
    enterInGame.Stop();
}

void StateManager::Welcome_Term() {
    CloseAndRemove<InterWelcome>();
}

void StateManager::Opening_Init() {
    const bool seen = Prefs::GetInt(kOpeningKey) == kOpeningSeen;
    // A null panel stands both for an opening already seen and for one that could not be had;
    // either way the game goes straight to the fade.
    const Ref<InterOpening> opening = seen ? nullptr : UGUIManager::GetUI<InterOpening>();
    if (!opening) {
        FadeToGame();
        return;
    }
    // Set before OnOpen(), so that even an opening that ends at once finds its way on.
    opening->onDone = Bind(this, &StateManager::FadeToGame);
    opening->OnOpen();
}

void StateManager::FadeToGame() {
    InterLoading::FadeOut([self = Ref(this)] {
        // The flag is stored in the fade's callback rather than when the opening starts, so a
        // player who quits halfway sees the opening again.
        Prefs::SetInt(kOpeningKey, kOpeningSeen);
        Prefs::Save();
        self->SetState(State::InGame);
    });
}

void StateManager::Opening_Term() {
    CloseAndRemove<InterOpening>();
    // The lobby goes only when the state read here is already InGame; on any other way out it
    // stays open.
    if (currentState() == State::InGame)
        CloseAndRemove<InterLobby>();
}

void StateManager::InGame_Init() {
    TableHelper::InitBannedWord();
    TableHelper::InitEquipGroup();
    TableHelper::InitPointItem();
    // Needs the item table, which was loaded during Patch, and must run before the player's
    // records can be hung on the nodes.
    InventoryData::Init();
    // Started before the task, which waits for it, so warming up and logging in overlap.
    warmUp = UGUIManager::WarmUp();
    StartTask(AwaitGameLogin());
}

// With a game server, asks the connection to open the game and checks once a frame until it
// reports GameProcess, the only state that ends the loop. Without one, a wait of 0.2 seconds takes
// the place of the login.
Task StateManager::AwaitGameLogin() {
    using Connection = Network::SocketMng;
    if (GameData::Inst()->GameServer()) {
        const Ref<Connection> connection = Connection::Inst();
        connection->SetBehaviorState(Connection::BehaviorState::OpenGame);
        while (connection->behaviorState() != Connection::BehaviorState::GameProcess)
            co_await NextFrame{};
    } else {
        co_await Seconds{kDelayWithoutServer};
    }
    // Waits only for whatever part of the warm-up the login has not already covered.
    co_await warmUp;
    NextStep();
}

void StateManager::NextStep() {
    SubscribeToNews();
    FlowHooks::fetchWalletSettings();
    SceneLoader::Load("Stage");
    GameData::Inst()->SetGuildIApplyCount();
    SetState(State::Field);
}
