/*
 * Exercises the bridge between the game and the platform's Java plugin: dialogs, culture, host
 * addresses, country, permissions and memory figures. Some tests put a scripted plugin behind the
 * bridge, while others use what the desktop provides. Answers to callbacks are mostly awaited by
 * stepping frames, so a check placed before the step shows that nothing was delivered early.
 */
#include "flow/platform/NativeManager.h"

#include "app/desktop/StandIn.h"
#include "engine/os/Device.h"
#include "engine/os/files/Settings.h"
#include "support/Frames.h"
#include "support/ReplaceJavaClass.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// Replaces the Java class before asking for the manager, so that its calls reach the scripted
// plugin. The closures copy definePlugin because they can run after this function has returned,
// when the reference may no longer be valid.
Ref<NativeManager> BridgeTo(const std::function<void(JavaPeer&)>& definePlugin) {
    ReplaceJavaClass("com.zelqor.main.NativeManager", [=](JavaPeer& type) {
        type.Define("Instance", [=] { return MakeJavaObject("plugin", definePlugin); });
    });
    return NativeManager::instance();
}

// An empty string stands for no answer yet. If StepUntil gives up, the empty string is returned
// and the caller's comparison fails.
std::string LookUpCountry() {
    std::string country;
    NativeManager::instance()->GetCountryCode([&](std::string code) { country = code; });
    StepUntil([&] { return !country.empty(); });
    return country;
}

TEST(NativeManagerTest, OnlyTheLatestRequestHearsAnAnswerAndMayAskAgainFromIt) {
    UseVirtualTime();
    std::vector<std::optional<std::string>> secondButtons;
    const auto native = BridgeTo([&](JavaPeer& plugin) {
        plugin.Define("showDialog", [&](std::string, std::string, std::string, std::string, std::string,
                                        std::optional<std::string> second, bool) { secondButtons.push_back(second); });
    });
    std::vector<std::string> heard;
    const auto listener = [&](std::string who) { return [&heard, who](std::string it) { heard.push_back(who + it); }; };

    native->showDialog("", "", "OK", std::nullopt, false, listener("first"));
    // Asking again from inside the handler checks that the finished request is cleared before its
    // handler runs; otherwise the third listener would be lost.
    native->showDialog("", "", "OK", "Exit", true, [&](std::string answer) {
        heard.push_back("second" + answer);
        native->showDialog("", "", "OK", "", true, listener("third"));
    });
    // The three answers are sent before a frame passes. The first 1 goes to the second dialog,
    // whose handler opens the third; the 0 goes to that one, and the last 1 finds nobody
    // listening.
    for (const char* answer : {"1", "0", "1"})
        Java::SendMessage("NativeManager", "onDialogResult", answer);
    EXPECT_TRUE(heard.empty());
    StepFrames();

    EXPECT_THAT(heard, ElementsAre("second1", "third0"));
    // An absent second button reaches Java as null, which is distinct from one with an empty
    // label.
    EXPECT_THAT(secondButtons, ElementsAre(std::nullopt, "Exit", ""));
}

TEST(NativeManagerTest, KeepsTheCultureOnlyOnceJavaKnowsIt) {
    std::string language;
    const auto native =
        BridgeTo([&](JavaPeer& plugin) { plugin.Define("GetSystemLanguage", [&] { return language; }); });
    // While Java gives an empty language, the en-US default is returned but not kept, so ko can
    // still replace it. From then on ko stays, even when Java says ja-JP.
    EXPECT_EQ(native->GetSystemCulture(), "en-US");
    language = "ko";
    EXPECT_EQ(native->GetSystemCulture(), "ko");
    language = "ja-JP";
    EXPECT_EQ(native->GetSystemCulture(), "ko");
    EXPECT_EQ(native->GetSystemRegion(), "US");
}

TEST(NativeManagerTest, GivesHostAddressesOnlyIfAllParse) {
    std::optional<std::string> answer;
    const auto native =
        BridgeTo([&](JavaPeer& plugin) { plugin.Define("GetHostAddress", [&](std::string) { return answer; }); });
    EXPECT_FALSE(native->GetHostAddress("host", 80));
    // An empty list, an object, text that is not JSON, one host name among valid addresses, and a
    // number instead of a string: one bad entry rejects the whole answer.
    for (const char* bad : {"[]", "{}", "<html>", R"(["10.0.0.1", "host"])", "[1]"}) {
        answer = bad;
        EXPECT_FALSE(native->GetHostAddress("host", 80)) << bad;
    }
    answer = R"(["10.0.0.1", "::1"])";
    const auto endPoints = native->GetHostAddress("host", 443).value();
    ASSERT_EQ(endPoints.size(), 2u);
    EXPECT_EQ(endPoints[1].address, "::1");
    EXPECT_EQ(endPoints[1].port, 443);
}

TEST(NativeManagerTest, CountryFallsBackToTheLanguageAndIsKept) {
    UseVirtualTime();
    Device::SetLocale("ko-KR");
    // A local address where no service is expected, so the lookup fails without leaving the
    // machine. The fallback is the upper-cased language of ko-KR, hence KO and not KR.
    Settings::Override("geolocation.url", "http://127.0.0.1:1/json");
    EXPECT_EQ(LookUpCountry(), "KO");

    std::string atOnce;
    // No frame is stepped here: the kept country is handed over during the call.
    NativeManager::instance()->GetCountryCode([&](std::string code) { atOnce = code; });
    EXPECT_EQ(atOnce, "KO");
}

TEST(NativeManagerTest, AsksTheDesktopForPermissionsAndFacts) {
    UseVirtualTime();
    const auto native = NativeManager::instance();
    EXPECT_THROW(native->RequestPermission({}, {}), std::invalid_argument);
    EXPECT_EQ(native->CheckPermission(Permission::CAMERA), Permission::PERMISSION_DENIED);

    std::vector<PermissionResult> results;
    int32_t usedMemory = 0;
    std::string screenshotError;
    native->RequestPermission({std::string(Permission::CAMERA), std::string(Permission::GET_ACCOUNTS)},
                              [&](const std::vector<PermissionResult>& answer) { results = answer; });
    native->GetUsedMemory([&](int32_t kilobytes) { usedMemory = kilobytes; });
    // A file name that climbs out of its folder must be answered with an error text.
    native->ScreenShot("../escape.png", [&](std::string error) { screenshotError = error; });
    StepFrames();

    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[1].permission, Permission::GET_ACCOUNTS);
    EXPECT_EQ(native->CheckPermission(Permission::CAMERA), Permission::PERMISSION_GRANTED);
    EXPECT_GT(usedMemory, 0);
    EXPECT_NE(screenshotError, "");
    // Shifting right by 20 turns bytes into mebibytes.
    EXPECT_EQ(native->GetTotalMemory(), Device::TotalMemoryBytes() >> 20);
    EXPECT_EQ(native->GetHostAddress("127.0.0.1", 1).value().at(0).address, "127.0.0.1");
}

} // namespace
