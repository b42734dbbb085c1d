/*
 * Checks how the options are loaded, stored, normalised and applied. They live in one shared
 * object and are kept as JSON text under one preference key; Load fills the object from that text
 * and writes the complete set back. The later tests change consent and language through their
 * setters and look at the message or the texts that result.
 */
#include "flow/state/UserSetting.h"

#include "engine/os/files/Prefs.h"
#include "engine/render/Quality.h"
#include "flow/state/StateHooks.h"
#include "support/Frames.h"
#include "support/SamplePlayer.h"
#include "tables/TableHelper.h"
#include "ui/popups/MessageBox.h"

namespace {

UserSetting& options = UserSetting::data;

TEST(UserSetting, MissingOrDamagedOptionsGiveThoseOfAFirstRun) {
    // The last text is valid JSON with one field of the wrong type. Its quality of 0 is dropped
    // too, so a damaged text is rejected as a whole.
    for (const char* stored : {"", "null", "<html>", "[1]", R"({"quality":0,"fps":"x"})"}) {
        Prefs::SetString("UserSetting", stored);
        UserSetting::Load();
        // The dots at both ends of the pattern stand for the braces, and a volume may be written
        // as 1 or 1.0.
        EXPECT_THAT(Prefs::GetString("UserSetting"),
                    testing::MatchesRegex(R"(."quality":2,"shadow":2,"fps":2,"effect":1,"eventEffect":1,"damage":1,)"
                                          R"("shake":1,"bgmVolume":1(.0)?,"effectVolume":1(.0)?,"alarm":false,)"
                                          R"("nightAlarm":false,"language":10.)"))
            << stored;
        EXPECT_EQ(Loop::TargetFrameRate(), 60);
    }
}

TEST(UserSetting, TheOptionsSurviveARestart) {
    options = {.quality = 1, .fps = 1, .bgmVolume = 0.25f, .language = UserSetting::kKorean};
    UserSetting::Save();
    // Clears the object and rereads the preferences, so the values below can come only from what
    // was saved.
    options = {};
    Prefs::Reload();
    UserSetting::Load();
    EXPECT_EQ(std::tuple(Quality::Level(), options.bgmVolume, options.language), std::tuple(1, 0.25f, 23));
    EXPECT_THAT(Prefs::GetString("UserSetting"), testing::HasSubstr(R"("language":23})"));

    // An explicit value applies for the moment and is not stored: the call without one returns to
    // the saved fps of 1, which means 30 frames.
    UserSetting::SetFPS(0);
    EXPECT_FLOAT_EQ(GameData::Inst()->TimeStep, 0.05f);
    UserSetting::SetFPS();
    EXPECT_EQ(Loop::TargetFrameRate(), 30);
}

TEST(UserSetting, AStoredLanguageIsNormalisedAsAChosenOneIs) {
    // 22 and 40 are kept; unknown numbers and a missing field become 10, which is English.
    const std::pair<std::string, int32_t> cases[] = {{R"({"language":22})", 22},         {R"({"language":40})", 40},
                                                     {R"({"language":12})", 10},         {R"({"language":-5})", 10},
                                                     {R"({"language":2147483647})", 10}, {R"({"quality":1})", 10}};
    for (const auto& [stored, language] : cases) {
        Prefs::SetString("UserSetting", stored);
        UserSetting::Load();
        EXPECT_EQ(options.Language(), language) << stored;
    }
}

TEST(UserSetting, NightConsentNeedsDayConsent) {
    options.SetNightAlarm(true);
    EXPECT_FALSE(options.NightAlarm());
    options.SetAlarm(true);
    options.SetNightAlarm(true);
    EXPECT_TRUE(options.NightAlarm());
    // Withdrawing the day consent takes the night consent with it.
    options.SetAlarm(false);
    EXPECT_FALSE(options.NightAlarm());
}

TEST(UserSetting, ChangesOfConsentMadeTogetherAreConfirmedInOneMessageInTheirOrder) {
    UseVirtualTime();
    LoadSampleTables();
    const Ref<MessageBox> box = MessageBox::Inst();
    options.SetAlarm(true);
    options.SetNightAlarm(true);
    ASSERT_EQ(box->MessageList().size(), 1U);
    EXPECT_THAT(box->MessageList().front()->message,
                testing::MatchesRegex("Your choice of [-0-9]+:\nYou will get notifications\\.\n"
                                      "You will also get notifications at night\\.\n"));
    // Ends the frame that joined the two changes, so the next one gets a message of its own.
    StepFrames();
    options.SetNightAlarm(false);
    ASSERT_EQ(box->MessageList().size(), 1U);
    EXPECT_THAT(box->MessageList().front()->message, testing::EndsWith(":\nYou will get no notifications at night.\n"));
}

TEST(UserSetting, ChangingTheLanguageSwitchesTheTexts) {
    UseVirtualTime();
    LoadSampleTables();
    std::vector<int32_t> told;
    StateHooks::languageChanged.Connect([&](int32_t language) { told.push_back(language); });
    UserSetting::ChangeLanguage(UserSetting::kKorean);
    EXPECT_EQ(TableHelper::GetLocalization("UI_message_1"), "알림");
    UserSetting::ChangeLanguage(12);
    EXPECT_EQ(options.Language(), UserSetting::kEnglish);
    // Listeners receive the number as it was asked for, 12, although Language() already reports
    // English.
    EXPECT_THAT(told, testing::ElementsAre(23, 12));
}

} // namespace
