#include "flow/StateManager.h"

#include "core/StartPhases.h"
#include "engine/os/files/Prefs.h"
#include "engine/resources/SceneLoader.h"
#include "flow/FlowHooks.h"
#include "flow/platform/GoogleSignMng.h"
#include "flow/platform/NativeManager.h"
#include "flow/signin/SocialManager.h"
#include "flow/state/UserSetting.h"
#include "tables/TableManager.h"
#include "ui/UIPlayerInfo.h"
#include "ui/panels/UGUIManager.h"
#include "ui/popups/MessageBox.h"

DEFINE_TYPE(StateManager);

void StateManager::OnCreate() {
    mode.emplace(this);
}

void StateManager::OnStart() {
    UserSetting::Load();
    UGUIManager::LoadManager(Bind(this, &StateManager::OnUIReady));
}

void StateManager::OnUIReady() {
    MessageBox::Inst()->LoadResource();
    SetState(State::Logo);
}

void StateManager::OnUpdate() {
    mode->Proc();
    // A state that is left within the step that entered it, as Logo is, shares its moment with the next one.
    const State entered = mode->Prev();
    if (entered == std::exchange(reportedState, entered) || entered == State::None || startReported ||
        !InRange(entered, EnumValues<State>().size()))
        return;
    StartPhases::Reached(EnumName(entered));
    // The start ends where the game begins; the states after it are the game's own.
    startReported = entered == State::InGame || entered == State::Field;
}

void StateManager::Logout() {
    Society::SocialManager::instance()->Logout([](Society::AuthType former) {
        Log::Info("auth:  {0}", EnumName(former));
        GoogleSignMng::instance()->LogOut();
    });
}

void StateManager::Reboot(bool) {
    NativeManager::instance()->HideIndicator();
    GoogleSignMng::instance()->PlayGamesReStart();
}

void StateManager::Reboot(std::string_view name, bool isRemoveData) {
    if (Singletons::rebooting)
        return;
    Log::Info("Reboot - name:{0}, remove:{1}", name, isRemoveData);
    NativeManager::instance()->HideIndicator();
    Singletons::rebooting = true;

    for (const Ref<SceneObject>& root : Scene::AllRoots()) {
        if (!root || !root->ActiveSelf())
            continue;
        const bool keepsSignIn = !isRemoveData && root->GetComponent<Society::SocialManager>();
        // Hidden at once, since nothing could take another step without the singletons.
        if (!keepsSignIn && !FlowHooks::isDebugOverlay(root))
            GameUtils::HideDestroy(root);
    }
    UIPlayerInfo::ErrorSignInit();
    TableManager::instance().Close();
    FlowHooks::resetAssetPatcher();
    if (isRemoveData)
        Prefs::DeleteAll();
    SceneLoader::Load(std::string(name));
}
