#pragma once

#include "core/singletons/MonoSingleton.h"
#include "engine/Prelude.h"
#include "engine/os/java/Java.h"

/// Turns a Google account into the user id that the control server knows, and owns the restart of the process.
class GoogleSignMng : public MonoSingleton<GoogleSignMng> {
public:
    static constexpr int32_t kSignedIn = 1;
    static constexpr int32_t kFailed = 0;
    static constexpr int32_t kCancelled = -1;

    /// Gets one of the codes above, and the user id, which is empty unless signed in.
    using SignInCallback = Callback<int32_t, std::string>;

    /// Always interactive. Only the latest caller hears a result, on the main thread and in a later frame.
    void SignIn(SignInCallback callback, bool silent);
    /// Ends with a restart of the process.
    void LogOut();
    void OnDisconnect();
    /// Shows the busy indicator and starts the game afresh half a second later.
    void PlayGamesReStart();

private:
    void Initializations() override;
    void OnSignIn(const JavaObject& user, const std::string& error);
    void OnIdentityAnswer(const std::string& status, const std::string& userId);
    void Report(int32_t result, const std::string& userId = {});

    JavaObject googleSignIn;
    SignInCallback _callback;
};
