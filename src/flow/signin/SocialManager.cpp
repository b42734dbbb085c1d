/*
 * Keeps one component per sign-in provider and tracks which of them is the main one. CheckLogIn
 * reads the saved state and tries its main provider; Login lets a provider answer and passes the
 * result to OnAnswer, which updates the state in memory only. Reentrance and Logout are the steps
 * that save. m_SavedMain remembers the main provider of the last read or save, so that a changed
 * provider can be told from a returning one.
 */
#include "flow/signin/SocialManager.h"

#include "engine/json/Json.h"
#include "engine/os/files/Prefs.h"
#include "flow/signin/AppleMng.h"
#include "flow/signin/GoogleMng.h"
#include "flow/signin/PhoneDeviceMng.h"
#include "net/web/ForgetSession.h"

namespace Society {

DEFINE_TYPE(SocialManager);

Ref<Social> SocialManager::GetSocial(AuthType type) const {
    for (const Ref<Social>& social : Object()->GetComponents<Social>())
        if (social->socialType() == type)
            return social;
    return {};
}

// Reuses the component if there is one, so a provider keeps its account between calls.
Ref<Social> SocialManager::CreateSocial(AuthType type) {
    if (const Ref<Social> existing = GetSocial(type))
        return existing;
    switch (type) {
    case AuthType::Device: return Object()->AddComponent<PhoneDeviceMng>();
    case AuthType::Google: return Object()->AddComponent<GoogleMng>();
    case AuthType::Apple: return Object()->AddComponent<AppleMng>();
    case AuthType::OneStore: return Object()->AddComponent<OnestoreMng>();
    default: return {};
    }
}

void SocialManager::CheckLogIn(Callback<bool> listner) {
    ReadAuthStates();
    Log::Info("CheckLogIn m_States.main {0}", EnumName(m_States.main));
    const Ref<Social> social = CreateSocial(m_States.main);
    if (!social) {
        // Left in place, a main type without a provider would keep any real one from taking over.
        m_States.main = AuthType::None;
        listner(false);
        return;
    }
    social->InitSocial([self = Ref(this), listner](bool signedIn) {
        Log::Info("CheckLogIn InitSocial result{0}", signedIn);
        // Only the state in memory changes. m_SavedMain still holds the provider, so a later
        // manual sign-in with it counts as a return.
        if (!signedIn)
            self->m_States.main = AuthType::None;
        listner(signedIn);
    });
}

void SocialManager::Login(AuthType type, Callback<bool> listner) {
    const Ref<Social> social = CreateSocial(type);
    if (!social) {
        Log::Warning(":::::social == null");
        return;
    }
    social->Login([self = Ref(this), type, listner](bool signedIn) {
        self->OnAnswer(type, signedIn);
        listner(signedIn);
    });
}

// A success fills an empty main slot but never replaces a main provider; a failure empties the
// slot only if that provider held it.
void SocialManager::OnAnswer(AuthType type, bool signedIn) {
    if (signedIn && m_States.main == AuthType::None) {
        m_States.main = type;
        // With Google saved and its silent sign-in failed, main is None. Signing in with Google
        // again matches m_SavedMain and keeps the session; signing in with Device does not, and
        // forgets it.
        if (type != m_SavedMain)
            Network::ForgetSession();
    } else if (!signedIn && m_States.main == type) {
        m_States.main = AuthType::None;
    }
    m_States.authenticated[type] = signedIn;
}

void SocialManager::Logout(Callback<AuthType> listner) {
    const AuthType former = m_States.main;
    for (const AuthType type : EnumValues<AuthType>()) {
        // Reads the mark and clears it in one step, so providers that were not signed in are
        // skipped.
        if (!std::exchange(m_States.authenticated[type], false))
            continue;
        // A mark may come from an earlier run, when this run has not created the provider yet;
        // hence CreateSocial and not GetSocial.
        if (const Ref<Social> social = CreateSocial(type))
            social->Logout({});
    }
    m_States.main = AuthType::None;
    Network::ForgetSession();
    SaveAuthStates();
    listner(former);
}

void SocialManager::Reentrance(AuthType socialType) {
    // After a Login that already made this provider the main one, the types match and only the
    // save remains.
    if (socialType != m_States.main)
        Network::ForgetSession();
    m_States.main = socialType;
    SaveAuthStates();
}

void SocialManager::SaveAuthStates() {
    const std::string text = Json::Write(m_States);
    m_SavedMain = m_States.main;
    Prefs::SetString(AuthStates::AuthStateKey, text);
    Log::Info("SaveAuthStates    AuthStates.AuthStateKey {0}  StatesValue {1}", AuthStates::AuthStateKey, text);
    Prefs::Save();
}

void SocialManager::ReadAuthStates() {
    Log::Info("ReadAuthStates   AuthStates.AuthStateKey {0}  AuthStates.AuthStateDefaultValue {1}",
              AuthStates::AuthStateKey, AuthStates::AuthStateDefaultValue);
    const std::string text = Prefs::GetString(AuthStates::AuthStateKey, AuthStates::AuthStateDefaultValue);
    try {
        m_States = Json::Read<AuthStates>(text);
        Log::Info("SaveAuthStates   statesValue {0}  m_States {1}", text, Json::Write(m_States));
        // A stored list may be shorter than the enum. The default text has five entries, while
        // kTypeCount is 8 and OneStore uses index 7, so without this the lookups by type could run
        // past the end.
        m_States.authenticated.Resize(AuthStates::kTypeCount);
    } catch (const JsonError& error) {
        Log::Error("The stored sign-in state is unusable: {0}", error.what());
        // Unreadable text counts as nobody signed in, so the player can still choose a provider.
        m_States = {};
    }
    m_SavedMain = m_States.main;
}

} // namespace Society
