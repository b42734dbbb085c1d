/*
 * Drives the settings window by calling its methods and clicking its named objects, then checks
 * what the player would notice: the opened address, the clipboard and which objects are active.
 * The fixture loads the UI manager before opening the window through it, and steps two frames
 * after both, so a test starts with the window already open.
 */
#include "flow/options/InterSetting.h"

#include "engine/input/Clipboard.h"
#include "engine/os/Application.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/controls/Toggle.h"
#include "flow/signin/SocialManager.h"
#include "flow/state/UserSetting.h"
#include "support/Frames.h"
#include "support/SamplePlayer.h"

namespace {

using Society::AuthType;

class InterSettingTest : public SamplePlayerTest {
protected:
    InterSettingTest() {
        UGUIManager::LoadManager();
        StepFrames(2);
        window = UGUIManager::Open<InterSetting>();
        StepFrames(2);
    }

    Ref<SceneObject> Find(std::string_view name) const { return window->Object()->FindDescendant(name); }

    Ref<InterSetting> window;
};

TEST_F(InterSettingTest, NoNicknameCanAddToTheHelpdesksQuery) {
    std::string opened;
    Application::SetUrlOpener([&](const std::string& url, const auto&) { opened = url; });
    player->szNickName = "a&b=c #é";
    player->uuid = "u-1";
    game->playerID = 7;

    window->OnQnA();
    // Unescaped, the nickname would end its parameter or cut off the query. Here & becomes %26, #
    // becomes %23 and é its two UTF-8 bytes, %C3%A9, so game_code stays a separate parameter.
    EXPECT_EQ(opened, "https://help.zelqor.invalid/form?vuzav_user_info=a%26b%3Dc%20%23%C3%A9_PlayStore%2C1%2Cu-1%2C7"
                      "&game_code=zelqor&os_kind=aos");
    EventSystem::Click(Find("btnCopyUUID"));
    EXPECT_EQ(Clipboard::Text(), "u-1");
}

TEST_F(InterSettingTest, MarksTheProviderAndOffersOnlyGuestsALink) {
    const std::pair<AuthType, int32_t> cases[] = {
        {AuthType::Device, 0}, {AuthType::Google, 1}, {AuthType::OneStore, 1}, {AuthType::Apple, 2}};
    // The marks are three neighbouring siblings starting at goSocial, so mark 1, shared by Google
    // and OneStore, is the one right after it.
    const Ref<SceneObject> firstMark = Find("goSocial");
    for (const auto& [provider, shownMark] : cases) {
        Society::SocialManager::instance()->Reentrance(provider);
        window->UpdateData();
        for (int32_t mark = 0; mark < 3; ++mark)
            EXPECT_EQ(firstMark->Parent()->Child(firstMark->SiblingIndex() + mark)->ActiveSelf(), mark == shownMark);
        EXPECT_EQ(Find("goInterlock")->ActiveInHierarchy(), provider == AuthType::Device);
    }
}

TEST_F(InterSettingTest, BackClosesOneViewAtATime) {
    window->OnClickAccountMove();
    EventSystem::Click(Find("enterCode"));
    // Listed from the top view down: the second pass finds _uiInterlock still active, which proves
    // that the first close took only the code input.
    for (const char* view : {"_codeInput", "_uiInterlock"}) {
        EXPECT_TRUE(Find(view)->ActiveInHierarchy());
        UGUIManager::CloseLastUI();
        EXPECT_FALSE(Find(view)->ActiveInHierarchy());
    }
    window->OpenLanguage();
    UGUIManager::CloseLastUI();
    EXPECT_TRUE(window->IsOpened());
    UGUIManager::CloseLastUI();
    EXPECT_FALSE(window->IsOpened());
}

TEST_F(InterSettingTest, OnlyARealChangeOfLanguageDestroysHiddenPanels) {
    const Ref<InterBase> hidden = UGUIManager::GetUI("InterWhy");
    window->OpenLanguage();
    window->CloseLanguage();
    StepFrames();
    EXPECT_TRUE(hidden);

    window->OpenLanguage();
    // Switching the rows on in turn leaves a language other than English chosen, as the check
    // below confirms.
    for (const Ref<Toggle>& row : Find("scrollLanguage")->GetComponentsInChildren<Toggle>())
        row->SetIsOn(true);
    window->CloseLanguage();
    StepFrames();
    EXPECT_NE(UserSetting::data.Language(), UserSetting::kEnglish);
    EXPECT_FALSE(hidden);
    EXPECT_TRUE(window && window->IsOpened());
}

} // namespace
