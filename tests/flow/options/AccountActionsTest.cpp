/*
 * Checks how a player leaves or moves an account, from the buttons of the options window down to
 * the requests. EndOfSession ends the session in four ways and expects the cookie to be gone from
 * both the stored preferences and later requests. The AccountLinkTest cases have the server refuse
 * a code and compare the popups that follow. Answers are prepared on the server before the click
 * or confirmation that leads to the request.
 */
#include "flow/options/AccountActions.h"

#include "engine/os/Application.h"
#include "engine/os/files/Prefs.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/controls/InputField.h"
#include "flow/options/InterSetting.h"
#include "net/web/ControlService.h"
#include "protocol/ErrorCode.h"
#include "protocol/ErrorCodeTool.h"
#include "support/Frames.h"
#include "support/OnlineTest.h"
#include "tables/TableHelper.h"
#include "ui/panels/UGUIManager.h"

#include <gmock/gmock.h>

using namespace Network;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct EndOfSession : OnlineTest, testing::WithParamInterface<std::string_view> {
    /// Moves this device to the account of another device's code, in the options window as a player does.
    void MoveAccountHere() {
        UGUIManager::LoadManager();
        StepFrames(2);
        const Ref<InterSetting> window = UGUIManager::Open<InterSetting>();
        StepFrames(2);
        const auto find = [&](std::string_view name) { return window->Object()->FindDescendant(name); };
        window->OnClickAccountMove();
        EventSystem::Click(find("enterCode"));
        find("_inputMessage")->GetComponent<InputField>()->SetText("48151623");
        server.Answer("accountlink", R"({"returncode":1})");
        EventSystem::Click(find("link"));
        // The link button asks for confirmation first; the popup after it reports the move, and
        // confirming that one leads to the relaunch that the test waits for.
        ConfirmPopup();
        const std::string moved = TableHelper::GetLocalization("UI_Interlock_Message6");
        ASSERT_TRUE(StepUntil([&] { return !PopupTexts().empty() && PopupTexts().back() == moved; }));
        ConfirmPopup();
    }
};

TEST_P(EndOfSession, LeavesNoCookieStoredOrSent) {
    EnterGame();
    Prefs::Save();
    // Without a cookie stored beforehand, the check for its absence would prove nothing.
    ASSERT_TRUE(Prefs::HasKey("SessionCookie"));

    const std::string_view action = GetParam();
    if (action == "LogOut")
        AccountActions::LogOut();
    else if (action == "DeleteAccount")
        AccountActions::DeleteAccount();
    else if (action == "LinkWithGoogle")
        AccountActions::LinkWith(Society::AuthType::Google);
    else
        MoveAccountHere();
    // Each way of ending the session finishes by asking for a relaunch, so the cookie is examined
    // only after that.
    ASSERT_TRUE(StepUntil(Application::IsRelaunchRequested));

    // Reads the stored preferences again, so that a cookie removed from memory but left in storage
    // would be found.
    Prefs::Reload();
    EXPECT_FALSE(Prefs::HasKey("SessionCookie"));
    // A cookie could also linger in the web layer. This request must arrive without one, which the
    // server answers with an invalid user and notes as its single problem.
    const Answer answer = Ask(Bind(ControlService::instance(), &ControlService::RequestServerTime));
    EXPECT_EQ(answer.reply.ReturnCode(), Zelqor::ErrorCode::ERROR_INVALID_USERID);
    EXPECT_THAT(server.TakeProblems(), ElementsAre(HasSubstr("came without a session")));
}

// The parameter doubles as the test's name, so it may hold only letters and digits. MoveAccount
// has no branch of its own in the test and takes the last one.
INSTANTIATE_TEST_SUITE_P(Account, EndOfSession,
                         testing::Values("LogOut", "DeleteAccount", "LinkWithGoogle", "MoveAccount"),
                         [](const auto& info) { return std::string(info.param); });

using AccountLinkTest = OnlineTest;

TEST_F(AccountLinkTest, ARefusedCodeIsShownAndClosesTheViewAndTheRegionsRefusalToo) {
    EnterGame();
    UGUIManager::LoadManager();
    StepFrames(2);
    const Ref<InterSetting> window = UGUIManager::Open<InterSetting>();
    StepFrames(2);
    const auto find = [&](std::string_view name) { return window->Object()->FindDescendant(name); };
    const std::string region = Zelqor::ErrorCodeTool::GetMessage(Zelqor::ErrorCode::ERROR_CAN_NOT_USE_REGION);
    const std::pair<int32_t, std::vector<std::string>> cases[] = {
        {Zelqor::ErrorCode::ERROR_TIMEOUT_TOKEN, {TableHelper::GetLocalization("UI_Interlock_Message1")}},
        // The web layer's own message comes first, and its answer would end the game.
        {Zelqor::ErrorCode::ERROR_CAN_NOT_USE_REGION, {region, "[-107]"}},
    };
    // Both refusals go through the same window, so the second round also shows that the view can
    // be opened again after the first closed it.
    for (const auto& [code, shown] : cases) {
        window->OnClickAccountMove();
        EventSystem::Click(find("enterCode"));
        find("_inputMessage")->GetComponent<InputField>()->SetText("48151623");
        // Doubled braces come out as single ones: a code of 5 would give {"returncode":5}.
        server.Answer("accountlink", Format(R"({{"returncode":{0}}})", code));
        EventSystem::Click(find("link"));
        // The list of popup texts keeps growing, and the question about to be confirmed is already
        // in it. With 1 text here and 2 expected, the wait lasts until there are 3, and the
        // comparison starts at the second.
        const size_t asked = PopupTexts().size();
        ConfirmPopup();
        ASSERT_TRUE(StepUntil([&] { return PopupTexts().size() >= asked + shown.size(); }, 5)) << code;
        const std::vector<std::string> texts = PopupTexts();
        EXPECT_EQ(std::vector<std::string>(texts.begin() + static_cast<ptrdiff_t>(asked), texts.end()), shown);
        EXPECT_FALSE(find("_codeInput")->ActiveInHierarchy()) << code;
        // A refused code leaves the player in the current account, so the game must go on.
        EXPECT_FALSE(Application::IsRelaunchRequested());
    }
}

TEST_F(AccountLinkTest, TheRegionsRefusalOfANewCodeShowsItsCodeBesideTheRegionMessage) {
    EnterGame();
    UGUIManager::LoadManager();
    StepFrames(2);
    const Ref<InterSetting> window = UGUIManager::Open<InterSetting>();
    StepFrames(2);
    window->OnClickAccountMove();
    server.Refuse("accounttokencreate", Zelqor::ErrorCode::ERROR_CAN_NOT_USE_REGION);
    EventSystem::Click(window->Object()->FindDescendant("showCode"));
    // Asking for a new code has no confirmation step, so the two popups are the whole list, the
    // web layer's region message first.
    ASSERT_TRUE(StepUntil([] { return PopupTexts().size() >= 2; }, 5));
    EXPECT_THAT(PopupTexts(),
                ElementsAre(Zelqor::ErrorCodeTool::GetMessage(Zelqor::ErrorCode::ERROR_CAN_NOT_USE_REGION),
                            testing::EndsWith("  [-107]")));
}

} // namespace
