/*
 * Follows the sign-in state between memory and the AuthStates preference. A Java peer plays the
 * Apple plugin: its Login keeps the listener that the manager hands over, and AnswerApple later
 * calls that listener as the plugin would. Device sign-in needs no such answer and completes
 * within the call.
 */
#include "flow/signin/SocialManager.h"

#include "engine/os/Device.h"
#include "engine/os/files/Prefs.h"
#include "engine/os/java/JavaPeer.h"
#include "support/ExpectLog.h"
#include "support/Frames.h"

#include <thread>

using Society::AuthType;
using Society::SocialManager;

namespace {

class SocialManagerTest : public testing::Test {
protected:
    void SetUp() override {
        UseVirtualTime();
        const auto plugin = std::make_shared<JavaPeer>("plugin");
        plugin->Define("Init", [](std::string, std::string, bool) {});
        plugin->Define("Login", [this](JavaObject listener) { appleListener = listener; });
        // Emptying the listener lets a test see that the manager's logout reached the plugin.
        plugin->Define("Logout", [this] { appleListener = {}; });
        JavaStandIn("com.zelqor.signinawithapple.AppleSignInPlugin",
                    [plugin](JavaPeer& type) { type.Define("Instance", [plugin] { return JavaObject(plugin); }); });
    }

    static JavaObject Record(std::initializer_list<std::pair<const char*, JavaValue>> fields) {
        const auto record = std::make_shared<JavaPeer>("record");
        for (const auto& [name, value] : fields)
            record->DefineField(name, value);
        return JavaObject(record);
    }

    // Drops any earlier result, then calls the listener from a second thread. Because that thread
    // is joined before the check, a callback run directly on it would be noticed. The frames that
    // follow let the main thread deliver the answer.
    void AnswerApple(const char* method, const auto&... arguments) {
        answer.reset();
        std::thread([&] { appleListener.Call(method, arguments...); }).join();
        EXPECT_FALSE(answer) << "the answer must wait for the main thread";
        StepFrames(2);
    }

    static std::string Stored() { return Prefs::GetString("AuthStates"); }

    Ref<SocialManager> manager = SocialManager::instance();
    JavaObject appleListener;
    std::optional<bool> answer;
    Callback<bool> hear = [this](bool signedIn) { answer = signedIn; };
};

} // namespace

TEST_F(SocialManagerTest, TheFirstProviderToSucceedStaysTheMainOneUntilLogout) {
    manager->Login(AuthType::Apple, hear);
    AnswerApple("OnLoginFailure", 1, "cancelled");
    EXPECT_EQ(answer, false);

    manager->Login(AuthType::Device, hear);
    EXPECT_EQ(manager->MainSocial()->AccountID(), Device::UniqueId() + "-0000000000000000");

    manager->Login(AuthType::Apple, hear);
    AnswerApple("OnLoginSuccess", Record({{"user", Record({{"userId", "u1"}, {"name", "Ada"}, {"email", nullptr}})},
                                          {"data", Record({{"accessToken", "a"}, {"refreshToken", "r"}})}}));
    EXPECT_EQ(manager->GetSocial(AuthType::Apple)->AccountID(), "u1");
    manager->SaveAuthStates();
    // A provider's number is its place in the list: Device is 1 and Apple is 4. Both are signed
    // in, but main stays 1 because Device succeeded first; Apple's earlier failure did not count.
    EXPECT_EQ(Stored(), R"({"main":1,"authenticated":[false,true,false,false,true,false,false,false]})");

    // Starts as zero, which is not Device, so the check below passes only if the callback reports
    // the provider that was main before the logout.
    AuthType former{};
    manager->Logout([&](AuthType type) { former = type; });
    EXPECT_EQ(former, AuthType::Device);
    EXPECT_FALSE(appleListener);
    EXPECT_EQ(manager->GetSocial(AuthType::Device)->AccountID(), "");
    EXPECT_EQ(Stored(), R"({"main":0,"authenticated":[false,false,false,false,false,false,false,false]})");
}

TEST_F(SocialManagerTest, AFailedAutomaticSignInIsForgottenInMemoryOnly) {
    // The main number alone starts the automatic sign-in with Apple, even with an empty list.
    Prefs::SetString("AuthStates", R"({"main":4,"authenticated":[]})");
    manager->CheckLogIn(hear);
    AnswerApple("OnLoginFailure", 1, "no network");
    EXPECT_EQ(answer, false);
    EXPECT_EQ(manager->MainSocialType(), AuthType::None);
    // The text must be unchanged, so that a later start can try Apple again after a passing
    // network failure.
    EXPECT_EQ(Stored(), R"({"main":4,"authenticated":[]})");
}

TEST_F(SocialManagerTest, ASignInWithAnotherProviderThanTheSavedOneForgetsTheSession) {
    const JavaObject apple = Record({{"user", Record({{"userId", "u1"}, {"name", "Ada"}, {"email", nullptr}})},
                                     {"data", Record({{"accessToken", "a"}, {"refreshToken", "r"}})}});
    // The saved provider's automatic sign-in fails, and the player picks one on the provider page.
    for (const AuthType chosen : {AuthType::Device, AuthType::Apple}) {
        // Set anew in each round, since the Device round signs in under another provider and
        // removes the cookie.
        Prefs::SetString("AuthStates", R"({"main":4,"authenticated":[]})");
        Prefs::SetString("SessionCookie", "connect.sid=s");
        manager->CheckLogIn(hear);
        AnswerApple("OnLoginFailure", 1, "no network");
        manager->Login(chosen, hear);
        if (chosen == AuthType::Apple)
            AnswerApple("OnLoginSuccess", apple);
        EXPECT_EQ(manager->MainSocialType(), chosen);
        // After the failure the main provider in memory is None, so the choice has to be compared
        // with the stored one. Apple equals the stored 4 and keeps the cookie; Device is 1 and
        // loses it.
        EXPECT_EQ(Prefs::HasKey("SessionCookie"), chosen == AuthType::Apple) << EnumName(chosen);
    }
}

TEST_F(SocialManagerTest, AStoredStateWithoutAProviderGetsInNobodysWay) {
    const ExpectLog damaged("sign-in state is unusable");
    // Broken JSON, a list of five entries instead of eight, and a provider number far outside the
    // list with null in the list's place.
    for (const char* stored : {"{broken", R"({"main":2,"authenticated":[true,false,true,false,false]})",
                               R"({"main":99,"authenticated":null})"}) {
        Prefs::SetString("AuthStates", stored);
        manager->CheckLogIn(hear);
        // No frames are stepped: with no usable provider the refusal comes within the call.
        EXPECT_EQ(answer, false) << stored;
        manager->Login(AuthType::Device, hear);
        EXPECT_EQ(manager->MainSocialType(), AuthType::Device) << stored;
        manager->Logout({});
        EXPECT_EQ(Stored(), R"({"main":0,"authenticated":[false,false,false,false,false,false,false,false]})");
    }
}
