#pragma once

#include "core/Mode.h"
#include "core/singletons/SingletonBase.h"
#include "engine/Prelude.h"
#include "flow/signin/AuthType.h"
#include "flow/startup/StartupServices.h"
#include "flow/states/StartNotice.h"

class InterLogin;
class InterPatch;
class InterWelcome;
namespace Network {
class WebReply;
}

/// Takes the client from the logo to the battle scene, and owns the ways to start over. The states are defined in
/// `states/`. Whatever fails, the player is left with something to tap.
class StateManager : public SingletonBase<StateManager> {
public:
    NESTED_ENUM(State, None, Logo, Notice, AppCheck, Login, Server, Patch, Welcome, Opening, InGame, Field);
    /// The pages of the log-in window.
    NESTED_ENUM(LoginStep, License, Social, Server, Player);
    /// Failed: there was no answer. Error: it was unusable.
    NESTED_ENUM(ReturnCode, Failed = -1, Error, OK);
    using Notice = StartNotice;

    /// What the player agreed to on the terms page.
    enum Consent : int32_t { kConsentTerms = 1, kConsentPush = 2, kConsentNightPush = 4 };

    /// The preference that holds the server group last picked.
    static constexpr std::string_view kSelectGroupKey = "SelectGroup";

    /// Signs out of every provider and restarts the process.
    static void Logout();
    /// Restarts the process; the flag has no effect.
    static void Reboot(bool isRemoveData);
    /// Tears everything down and loads that scene, within this process. The player stays signed in, unless
    /// `isRemoveData`, which also deletes all preferences.
    static void Reboot(std::string_view name, bool isRemoveData);

    /// The state last asked for.
    State currentState() const { return mode->Get(); }
    /// Takes effect in the next step, or in this one while a state is being entered.
    void SetState(State state) { mode->Set(state); }

    const Shared<Notice>& GetNotice() const { return _Notice; }
    /// Fetches and shows the current notice, for the hub's button.
    void InGameNotice();

private:
    using NoticeResult = Callback<ReturnCode, Shared<Notice>>;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnUIReady();

    // states/NoticeStates.cpp
    void Logo_Init();
    void Logo_Term();
    void Notice_Init();
    void AppCheck_Init();
    void RequestNotice(NoticeResult callback);
    Task FetchNotice(NoticeResult callback);
    /// Gives whether there is a notice to show now.
    bool KeepNotice(ReturnCode outcome, const Shared<Notice>& notice);
    void ViewNotice(const Shared<Notice>& notice, bool bInGame);
    void OnNoticeAnswer(const Shared<Notice>& notice, bool bInGame, bool ok);
    static void Quit_ERROR_CAN_NOT_USE_REGION();
    bool AppUpdateCheck() const;
    Task DemandUpdate();

    // states/LoginState.cpp
    void Login_Init();
    void Login_Term();
    void OpenLoginWindow();
    void AskForSignIn();
    void OnLicense();
    void OnConsent(int32_t consent);
    void OnSocial();
    void OnProviderChosen(int32_t authType);
    void LoginToSocialAndControlServer(Society::AuthType authType, Callback<bool> complete);
    void LoginToControlServer(Callback<bool> complete);
    void OnLoginAnswer(const Network::WebReply& reply, const Callback<bool>& complete);
    void OfferToKeepAccount(std::string_view expireTime, const Callback<bool>& complete);
    void WithdrawDeletion(const Callback<bool>& complete);
    /// `code` tells which request failed and how, and `code2` what was received.
    static std::string ErrorMessage(int32_t code, int32_t code2);
    static std::string ErrorConnectServer(std::string_view appVersion, int32_t code);

    // states/ServerState.cpp. A request completes only on success; after a failure the chain starts again.
    void Server_Init();
    void Server_Term();
    void SetServerTime(Callback<> complete);
    void GetGroupList(Callback<int32_t> complete);
    void AskForGroup(Callback<int32_t> complete);
    void SelectServerGroup(int32_t id, Callback<> complete);
    void GetServerList(Callback<> complete);
    void OnPlayer();
    void GetPlayerID(Callback<> complete);
    void AskForNickname(Callback<> complete);
    void RegistNickname(const std::string& nickname, Callback<bool> response);
    void FailChain(int32_t location, int32_t code);

    // states/EntryStates.cpp
    void Patch_Init();
    void Patch_Proc();
    void Patch_Term();
    void Welcome_Init();
    void Welcome_Term();
    void Opening_Init();
    void Opening_Term();
    void InGame_Init();
    void OnPatchState(const std::string& text, float progress, const std::string& time);
    void OnTablesLoading();
    void OnTablesLoaded(bool downloaded);
    void LeaveWelcome();
    void FadeToGame();
    Task AwaitGameLogin();
    void NextStep();

    std::optional<Mode<StateManager, State>> mode;
    std::optional<StartupServices::Service> m_Service;
    Ref<InterLogin> interLogin;
    Ref<InterPatch> interPatch;
    Ref<InterWelcome> interWelcome;
    Shared<Notice> _Notice;
    bool updateDialogOpen = false;
    /// The store page that the update dialog's answer opens is on its way to the browser, which has not told yet
    /// whether it opened.
    bool storePageOpening = false;
    /// 1 once the table loader runs, whose callbacks must then be pumped.
    int32_t patchStep = 0;
    /// The state whose entry went to the log last, for the phases of the start.
    State reportedState = static_cast<State>(-1);
    /// Set once the game has begun: the states after it are no steps of the start.
    bool startReported = false;
    /// Enters the game for a player who leaves the welcome screen alone.
    TaskHandle enterInGame;
    /// Builds the templates of the windows the hub opens first, while the overlay hides the wait for the game server.
    TaskHandle warmUp;

    REFLECT(StateManager, Component, PROPERTY("currentState", currentState, SetState),
            OPERATIONS(InGameNotice, Logo_Init, Logo_Term, Notice_Init, AppCheck_Init, Login_Init, Login_Term,
                       Server_Init, Server_Term, Patch_Init, Patch_Proc, Patch_Term, Welcome_Init, Welcome_Term,
                       Opening_Init, Opening_Term, InGame_Init));
};
