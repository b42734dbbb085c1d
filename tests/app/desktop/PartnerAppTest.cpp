/*
 * Checks the partner app as the desktop build stands in for it: as an installed package, seen
 * through the Java package manager, and as web pages that come up as dialogs. The page tests share
 * a fixture that records the addresses handed to the browser and the focus changes of the game, so
 * a test can tell a dialog from a visit to the browser. A page test opens an address, steps two
 * frames so that the dialog is there, reads or clicks it by object name, and then looks at what
 * the server was sent.
 */
#include "app/desktop/InstalledApps.h"
#include "app/desktop/SystemOverlay.h"
#include "engine/input/Input.h"
#include "engine/os/Application.h"
#include "engine/os/files/Settings.h"
#include "engine/os/java/Java.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "net/web/Leaderboard.h"
#include "support/Frames.h"
#include "support/OnlineTest.h"
#include "ui/popups/WebLink.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

const Setting kPackage("wallet.package");
const Setting kStorePackage("wallet.storePackage");
const Setting kPagesUrl("wallet.pagesUrl");
constexpr std::string_view kGameCode = "00000000-0000-4000-8000-000000000000";

JavaObject Packages() {
    return Java::CurrentActivity().Call<JavaObject>("getPackageManager");
}

bool HasLaunchIntent(const std::string& package) {
    return static_cast<bool>(Packages().Call<JavaObject>("getLaunchIntentForPackage", package));
}

// The second removal of the same id gives false because nothing is left to remove. Removing one id
// leaves the other installed, so the two are kept apart although they stand for one app.
TEST(PartnerApp, IsInstalledUnderBothIdsWithAVersionUntilRemoved) {
    for (const std::string& package : {kPackage.Value(), kStorePackage.Value()}) {
        EXPECT_TRUE(HasLaunchIntent(package)) << package;
        const auto info = Packages().Call<JavaObject>("getPackageInfo", package, 0);
        EXPECT_EQ(info.Get<std::string>("versionName"), "3.2.0");
        EXPECT_GT(info.Get<int64_t>("longVersionCode"), 0);
    }
    EXPECT_FALSE(HasLaunchIntent("com.example.other"));

    EXPECT_TRUE(InstalledApps::Remove(kPackage.Value()));
    EXPECT_FALSE(InstalledApps::Remove(kPackage.Value()));
    EXPECT_FALSE(HasLaunchIntent(kPackage.Value()));
    // The two lookups report a missing package differently: getLaunchIntentForPackage gives an
    // empty object, which HasLaunchIntent turns into false, while getPackageInfo throws.
    EXPECT_THROW(Packages().Call<JavaObject>("getPackageInfo", kPackage.Value(), 0), JavaException);
    EXPECT_TRUE(HasLaunchIntent(kStorePackage.Value()));

    EXPECT_TRUE(InstalledApps::Install(kPackage.Value()));
    EXPECT_TRUE(HasLaunchIntent(kPackage.Value()));
    EXPECT_FALSE(InstalledApps::Install("com.example.other"));
    EXPECT_FALSE(HasLaunchIntent("com.example.other"));
}

// Keeps the focus changes in order, so a test sees their number as well as their direction.
// {false, true} is one full trip away from the game and back.
class FocusProbe : public Component {
public:
    std::vector<bool> seen;

private:
    void OnFocus(bool focused) override { seen.push_back(focused); }

    REFLECT(FocusProbe, Component);
};
DEFINE_TYPE(FocusProbe);

struct PartnerPages : OnlineTest {
    PartnerPages() {
        // Takes the browser's place: what would have been opened there lands in browsed, in order.
        Application::SetUrlOpener([this](const std::string& url, const auto&) { browsed.push_back(url); });
        // The probe has to be in the scene before a page opens, or the loss of focus would go
        // unrecorded.
        probe = SceneObject::Create("probe")->AddComponent<FocusProbe>();
    }

    static std::string Page(std::string_view path) { return kPagesUrl.Value() + std::string(path); }
    static std::string Shown(std::string_view name) { return Scene::FindObject(name)->GetComponent<Text>()->GetText(); }
    static bool Shows(std::string_view name) { return static_cast<bool>(Scene::FindObject(name)); }
    /// Until the dialog is gone and the game has the focus again.
    void Answer(std::string_view button) {
        EventSystem::Click(Scene::FindObject(button));
        // Waits for exactly two entries, the loss and the return. That holds only if seen was
        // empty when the page opened, which is why it is cleared again at the end for the next
        // page.
        EXPECT_TRUE(StepUntil([&] { return probe->seen.size() == 2; }, 10));
        EXPECT_THAT(probe->seen, ElementsAre(false, true));
        probe->seen.clear();
    }

    std::vector<std::string> browsed;
    Ref<FocusProbe> probe;
};

TEST_F(PartnerPages, ALogInPageIsADialogWhoseConfirmationReachesThePartnerBeforeTheGameHasTheFocusAgain) {
    SignIn("wallet");
    const Ref<Network::Leaderboard> web = Network::Leaderboard::instance();
    const std::string qid =
        Ask([&](Network::WebResult result) { web->Request("getqid", {{"gcd", kGameCode}}, result); })
            .reply.Object("data")
            .Text("qid");
    // Stops here on an empty qid, as both the address and the later status check are built from
    // it.
    ASSERT_FALSE(qid.empty());
    const std::string address = Page(Format("/login/{0}/mobile/chrome/{1}/device%20id", kGameCode, qid));
    Application::OpenAppLink(address);
    StepFrames(2);
    EXPECT_EQ(Shown("dialogTitle"), "Vornex: log in");
    EXPECT_THAT(Shown("dialogMessage"), HasSubstr(qid));
    // The address carries the last part as "device%20id"; the dialog has to show it decoded, while
    // the server is later sent the address just as it was opened.
    EXPECT_THAT(Shown("dialogMessage"), HasSubstr("device id"));
    EXPECT_EQ(Shown("firstLabel"), "Log in");
    EXPECT_EQ(Shown("secondLabel"), "Cancel");

    Answer("firstButton");
    // No frame is stepped between the return of the focus in Answer and this check, so the
    // confirmation must already have arrived by then. A game that asks for the result as soon as
    // it is back would otherwise ask too early.
    EXPECT_THAT(server.Bodies("vornexpage"), ElementsAre(Format(R"({{"address":"{0}","confirmed":true}})", address)));
    const auto check = [&](Network::WebResult result) {
        web->Request("loginqrcheck", {{"qid", qid}, {"gcd", kGameCode}, {"playerid", GameData::Inst()->playerID}},
                     result);
    };
    // Asks the server about the same qid, which shows that the confirmation took effect there and
    // was not merely received.
    EXPECT_TRUE(Ask(check).reply.Bool("status"));
    EXPECT_THAT(browsed, IsEmpty());
}

TEST_F(PartnerPages,
       CancelOrBackAbandonsAPageAPageWithoutChoicesOrADialogInItsPlaceOnlyReturnsAndOtherAddressesGoToTheBrowser) {
    SignIn();
    const std::string burn = Page(Format("/nft-burn/{0}/mobile/chrome/7001", kGameCode));
    Application::OpenAppLink(burn);
    StepFrames(2);
    EXPECT_EQ(Shown("dialogTitle"), "Vornex: give an NFT back");
    Answer("secondButton");
    Application::OpenAppLink(burn);
    StepFrames(2);
    // Answer clicks a button, so for the back key the same wait for loss and return is done by
    // hand.
    Input::InjectKey(Key::Back);
    EXPECT_TRUE(StepUntil([&] { return probe->seen.size() == 2; }, 10));
    probe->seen.clear();
    const std::string abandoned = Format(R"({{"address":"{0}","confirmed":false}})", burn);
    // The second button and the back key leave the same trace: one request each, with confirmed
    // false.
    EXPECT_THAT(server.Bodies("vornexpage"), ElementsAre(abandoned, abandoned));

    Application::OpenAppLink(Page("/nft"));
    StepFrames(2);
    EXPECT_EQ(Shown("dialogTitle"), "Vornex: NFT shop");
    EXPECT_FALSE(Shows("secondButton"));
    Answer("firstButton");
    // A page with a single button has no choice to report, so the count stays at the two requests
    // from before.
    EXPECT_EQ(server.Count("vornexpage"), 2);

    // A page in place of a page keeps the game away; a dialog of the game's own in place of a page brings it back.
    Application::OpenAppLink(Page("/nft"));
    StepFrames(2);
    Application::OpenAppLink(burn);
    StepFrames(2);
    EXPECT_EQ(Shown("dialogTitle"), "Vornex: give an NFT back");
    // A single entry after two pages: the second took over from the first without the focus coming
    // back in between.
    EXPECT_THAT(probe->seen, ElementsAre(false));
    SystemOverlay::ShowDialog({"Error", "Internet Failed", "ReConnect", std::nullopt, false, {}});
    // No frame is stepped after ShowDialog, so the focus has to return within the call itself.
    EXPECT_THAT(probe->seen, ElementsAre(false, true));
    EventSystem::Click(Scene::FindObject("firstButton"));
    StepFrames(2);
    probe->seen.clear();
    // Neither the shop page nor the page that the game's dialog replaced has told the server
    // anything.
    EXPECT_EQ(server.Count("vornexpage"), 2);

    // The second address has a log-in path like a real page, but its host is another, so it has to
    // reach the browser unchanged like the first.
    const std::string elsewhere[] = {"https://example.invalid/help", "https://pages.wallet.invalid.example/login/a"};
    for (const std::string& address : elsewhere)
        Application::OpenAppLink(address);
    StepFrames(2);
    EXPECT_THAT(browsed, ElementsAre(elsewhere[0], elsewhere[1]));
    EXPECT_FALSE(Shows("systemDialog"));
    EXPECT_THAT(probe->seen, IsEmpty());
}

TEST_F(PartnerPages, APageAddressThatTheWalletDidNotMakeIsOnlyAPageInTheBrowser) {
    // As a notice's link, or any other text from a server, opens.
    const std::string pay = Page(Format("/buy-point/{0}/mobile/chrome/vxt/500/trade-1", kGameCode));
    // Uses page addresses that would bring up a dialog through OpenAppLink. Through WebLink::Open
    // and Application::OpenUrl they go to the browser, so the way an address is opened decides,
    // not its text alone.
    WebLink::Open(pay);
    Application::OpenUrl(Page("/nft"));
    StepFrames(2);
    EXPECT_FALSE(Shows("systemDialog"));
    EXPECT_THAT(probe->seen, IsEmpty());
    EXPECT_THAT(browsed, ElementsAre(pay, Page("/nft")));
}

} // namespace
