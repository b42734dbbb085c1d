#include "engine/os/files/Settings.h"
#include "flow/StateManager.h"
#include "flow/startup/StartupServices.h"
#include "flow/state/GameData.h"
#include "net/web/ControlService.h"
#include "net/web/Leaderboard.h"
#include "support/ExpectLog.h"
#include "support/Frames.h"
#include "support/OnlineTest.h"
#include "tables/TableHelper.h"
#include "ui/popups/MessageBox.h"

#include <gmock/gmock.h>

using namespace Network;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

/// A build that reaches its servers over https, beside a local server that serves them so.
struct SecureWeb : OnlineTest {
    SecureWeb() : OnlineTest(LocalServer::Transport::Https) {
        Settings::Override("web.scheme", "https");
        Settings::Override("startup.url", server.StartupUrl());
    }

    static void Trust(const std::string& certificates) { Settings::Override("https.certificates", certificates); }

    /// The control server's address, as the start-up file gives it.
    static std::string ControlAddress() {
        std::optional<bool> usable;
        StartupServices::instance()->RequestServices([&](bool result) { usable = result; });
        EXPECT_TRUE(StepUntil([&] { return usable.has_value(); }));
        EXPECT_TRUE(usable.value_or(false));
        const StartupServices::Service* service = StartupServices::Current();
        return service ? service->servers.at(0).points.at(ToInt(ServerEndPoint::SESSION)).ToString() : "";
    }

    /// The control server's origin, which its certificate does not prove: no authority is trusted beside the system's.
    std::string Untrusted() {
        Trust(server.CertificateFile());
        const std::string control = ControlAddress();
        Trust("");
        ControlService::instance()->Setup(control);
        return control.substr(0, control.size() - 1);
    }

    static std::string Refusal(std::string_view origin) {
        return Format(TableHelper::GetLocalization("SYS_error_untrusted_server"), origin);
    }
};

TEST_F(SecureWeb, TheWayInGoesOverHttpsToTheControlServerAndTheWebApiThatTheStartUpFileNames) {
    Trust(server.CertificateFile());
    const std::string control = ControlAddress();
    EXPECT_THAT(control, StartsWith("https://127.0.0.1:"));
    ControlService::instance()->Setup(control);

    SignIn();
    EXPECT_GT(GameData::Inst()->playerID, 0);
    EXPECT_THAT(Leaderboard::instance()->GetUrl(), StartsWith("https://127.0.0.1:"));
    EXPECT_EQ(server.Count("login"), 1);
    EXPECT_EQ(server.Count("getplayerid"), 1);
    EXPECT_THAT(PopupTexts(), testing::IsEmpty());
}

TEST_F(SecureWeb, AServerWhoseCertificateFailsTheCheckGetsNothingAndThePlayerIsToldOnce) {
    Trust(server.CertificateFile());
    const std::string control = ControlAddress();
    const std::string origin = control.substr(0, control.size() - 1);
    const ExpectLog refused("its certificate did not pass the check");
    // One that no trusted authority signed, and one that names another host than the one asked for.
    const std::pair<std::string, std::string> cases[] = {
        {"", origin}, {server.CertificateFile(), Strings::Replace(origin, "127.0.0.1", "localhost")}};
    for (const auto& [certificates, address] : cases) {
        Trust(certificates);
        ControlService::instance()->Setup(address);
        for (int attempt = 0; attempt < 2; ++attempt) {
            const Answer answer = Ask(Bind(ControlService::instance(), &ControlService::RequestServerTime));
            EXPECT_EQ(answer.outcome, WebOutcome::Failed) << address;
            EXPECT_THAT(answer.reply.Text("error"), HasSubstr("certificate")) << address;
        }
    }
    EXPECT_EQ(server.Count("getservertime"), 0);
    EXPECT_THAT(PopupTexts(), ElementsAre(Refusal(cases[0].second), Refusal(cases[1].second)));
}

// Without popups to show it on, the message box drops what it is given; the player has then been told nothing.
TEST_F(SecureWeb, AHostWhoseMessageWasNeverShownIsToldOfAgain) {
    const std::string origin = Untrusted();
    const ExpectLog refused("its certificate did not pass the check");
    const auto refuse = [] {
        Ask(Bind(ControlService::instance(), &ControlService::RequestServerTime));
        StepFrames();
    };
    refuse();
    refuse();
    ASSERT_THAT(PopupTexts(), ElementsAre(Refusal(origin)));
    MessageBox::Inst()->SetEnabled(true);
    StepFrames();
    MessageBox::Inst()->SetEnabled(false);
    ASSERT_THAT(PopupTexts(), testing::IsEmpty());
    refuse();
    EXPECT_THAT(PopupTexts(), ElementsAre(Refusal(origin)));
}

// The start's notice is the first thing that the game asks of the control server, and it goes around the web layer.
TEST_F(SecureWeb, TheStartSaysWhyTheNoticeOfAServerThatFailsTheCheckIsRefused) {
    const std::string origin = Untrusted();
    const ExpectLog refused("its certificate did not pass the check");
    const ExpectLog failed("Error - ");
    StateManager::Inst();
    ASSERT_TRUE(StepUntil([] { return StateManager::Inst()->currentState() == StateManager::State::Login; }));
    StepFrames();
    EXPECT_THAT(PopupTexts(), ElementsAre(Refusal(origin)));
}

} // namespace
