/*
 * Stages the windows a player meets before the game proper (loading, lobby, log-in and patch) and
 * the settings. Each view brings its window to one fixed moment and leaves it there, with
 * callbacks that do nothing, so that no later step of the start-up replaces the picture.
 */
#include "engine/os/Application.h"
#include "flow/options/InterSetting.h"
#include "flow/panels/InterLoading.h"
#include "flow/panels/InterLobby.h"
#include "flow/panels/InterLogin.h"
#include "flow/panels/InterPatch.h"
#include "flow/signin/SocialManager.h"
#include "flow/state/GameData.h"
#include "gallery/Gallery.h"

namespace {

// Asks for one page of the log-in with no value preset. The callback drops the answer, so the page
// stays up.
void ShowLoginPage(InterLogin::LoginStep page) {
    UGUIManager::Open<InterLogin>()->GetStepValue(page, std::optional<int32_t>(), [](int32_t) {});
}

} // namespace

GALLERY_OPENS(InterLoading) {
    InterLoading::FadeOut([] {});
}

/// As the start-up sets it.
GALLERY_OPENS(InterLobby) {
    GameData::Inst()->szAppVersion = Application::kVersion;
    GameData::Inst()->szBuildNumber = "1024";
    UGUIManager::Open<InterLobby>();
}

GALLERY_OPENS(InterLogin) {
    ShowLoginPage(InterLogin::LoginStep::License);
}

GALLERY_VIEW(InterLogin_Social) {
    ShowLoginPage(InterLogin::LoginStep::Social);
}

GALLERY_VIEW(InterLogin_Server) {
    ShowLoginPage(InterLogin::LoginStep::Server);
    // Called once the server page is up, to fill its list of groups.
    UGUIManager::GetUI<InterLogin>()->UpdateGroupList();
}

GALLERY_VIEW(InterLogin_Player) {
    ShowLoginPage(InterLogin::LoginStep::Player);
}

GALLERY_OPENS(InterPatch) {
    const Ref<InterPatch> patch = UGUIManager::Open<InterPatch>();
    patch->UpdateInfo("Downloading 12.4 MB of 31.0 MB");
    // Agrees with the text above: 12.4 of 31.0 MB is 0.4.
    patch->UpdateSlider(0.4f);
}

/// Signed in on this device, as a new player is.
GALLERY_OPENS(InterSetting) {
    Society::SocialManager::instance()->Reentrance(Society::AuthType::Device);
    UGUIManager::Open<InterSetting>();
}
