#pragma once

#include "core/singletons/MonoSingleton.h"
#include "flow/signin/Social.h"

namespace Society {

/// Who is signed in, as it is kept in the preferences.
struct AuthStates {
    static constexpr std::string_view AuthStateKey = "AuthStates";
    static constexpr std::string_view AuthStateDefaultValue =
        R"({"main":0,"authenticated":[false,false,false,false,false]})";
    static constexpr size_t kTypeCount = static_cast<size_t>(AuthType::OneStore) + 1;

    /// The provider whose account the servers know the player by.
    AuthType main = AuthType::None;
    /// Indexed by AuthType.
    SharedList<bool> authenticated = SharedList<bool>::Make(kTypeCount);
    RECORD(AuthStates, FIELDS(main, authenticated));
};

/// Owns the sign-in providers. Its object outlives an in-process reload.
///
/// The game's session belongs to the main provider's account, so whatever changes that provider forgets the session:
/// a log-out, a link that makes another provider the main one, and a sign-in with another provider than the saved one.
class SocialManager : public MonoSingleton<SocialManager> {
public:
    /// Signs in with the saved main provider; false at once without one.
    void CheckLogIn(Callback<bool> listner);
    /// The first provider to succeed becomes the main one. Saves nothing.
    void Login(AuthType type, Callback<bool> listner);
    /// Signs out of every provider, and reports which was the main one.
    void Logout(Callback<AuthType> listner);
    /// Makes that provider the main one, and saves.
    void Reentrance(AuthType socialType);

    Ref<Social> MainSocial() const { return GetSocial(m_States.main); }
    AuthType MainSocialType() const { return m_States.main; }
    /// Empty until the provider was used.
    Ref<Social> GetSocial(AuthType type) const;
    /// Empty for a type that has no provider.
    Ref<Social> CreateSocial(AuthType type);

    void SaveAuthStates();
    void ReadAuthStates();

private:
    void OnAnswer(AuthType type, bool signedIn);

    AuthStates m_States;
    /// The main provider as last read or saved.
    AuthType m_SavedMain = AuthType::None;

    REFLECT(SocialManager, Component);
};

} // namespace Society
