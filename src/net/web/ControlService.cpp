#include "net/web/ControlService.h"

#include "core/CoroutineAgent.h"
#include "engine/os/PseudonymousId.h"
#include "flow/platform/partners/AirbridgeManager.h"
#include "flow/signin/SocialManager.h"
#include "flow/state/GameData.h"

using Society::SocialManager;

namespace Network {

namespace {

/// Far more servers or groups than the log-in's list is made to show; a longer list is refused.
constexpr size_t kMostServers = 1000;

/// False, with the request answered as failed on the next frame, when nobody is signed in with that provider: a
/// sign-out may come before a request that a reconnection makes.
bool IsSignedIn(const Ref<Society::Social>& social, const WebResult& result) {
    if (social)
        return true;
    Log::Warning("A control server request needs a sign-in, and there is none");
    CoroutineAgent::OnNextFrameRoutine([result] { result(WebOutcome::Failed, {}); });
    return false;
}

} // namespace

DEFINE_TYPE(ControlService);

void ControlService::Setup(std::string_view url) {
    m_Service.Setup(std::string(url) + (url.ends_with('/') ? "users/" : "/users/"), false);
}

void ControlService::RequestLogin(WebResult result) {
    const Ref<Society::Social> social = SocialManager::instance()->MainSocial();
    if (!IsSignedIn(social, result))
        return;
    const Ref<AirbridgeManager> attribution = AirbridgeManager::instance();
    // The account id signs in; the attribution service gets an id of its own.
    attribution->SetUserId(Device::PseudonymousId(AirbridgeManager::kUserPurpose));
    attribution->SetSocialType(social->socialType());

    const Login login{ToInt(social->socialType()), social->AccountID(), GameData::Inst()->szAppVersion};
    Log::Info("RequestLogin  authtype:{0}   account:{1}    version:{2}", social->socialType(), kMasked, login.version);
    m_Service.Request("login", login, std::move(result));
}

void ControlService::ReqCancelUnRegist(WebResult result) {
    const Ref<Society::Social> social = SocialManager::instance()->MainSocial();
    if (!IsSignedIn(social, result))
        return;
    m_Service.Request("cancelunregist", {{"account", social->AccountID()}}, std::move(result));
}

void ControlService::RequestAuth(int32_t id, Society::AuthType authType, WebResult result) {
    const Ref<Society::Social> social = SocialManager::instance()->GetSocial(authType);
    if (!IsSignedIn(social, result))
        return;
    m_Service.Request("auth", Auth{ToInt(social->socialType()), social->AccountID(), id}, std::move(result));
}

void ControlService::RequestServerTime(WebResult result) {
    m_Service.Request("getservertime", {}, std::move(result));
}

void ControlService::RequestServiceStep(WebResult result) {
    m_Service.Request("getservicestep", {}, std::move(result));
}

void ControlService::RequestGroupList(WebResult result) {
    m_Service.Request("getservergroup", Account{GameData::Inst()->mainAccount}, std::move(result),
                      {{"servers", kMostServers}});
}

void ControlService::RequestGroupSelect(int32_t id, WebResult result) {
    m_Service.Request("selectserver", ServerSelect{GameData::Inst()->mainAccount, id}, std::move(result));
}

void ControlService::RequestServerList(WebResult result) {
    // The server spells this key so.
    m_Service.Request("getserverlist", {{"accoundid", GameData::Inst()->mainAccount}}, std::move(result),
                      {{"servers", kMostServers}});
}

} // namespace Network
