/*
 * Checks how settings are read from an ini file, overridden by key and validated. Settings are
 * declared as objects that look their value up by key, while the loaded file and the overrides are
 * shared by the process. Errors are exceptions whose text names the file and line or the key, and
 * the tests match on that text.
 */
#include "engine/os/files/Settings.h"

#include "engine/os/files/Files.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <regex>

namespace {

// Its value is looked up at each call, so it sees an override made long after it was built.
const Setting kStartupUrl("startup.url");

TEST(Settings, TheGamesFileHasEveryDeclaredSettingAndYieldsToAnOverride) {
    EXPECT_THAT(kStartupUrl.Value(), testing::EndsWith("/startup_re.bson"));
    Settings::Override("startup.url", "http://other/");
    EXPECT_EQ(kStartupUrl.Value(), "http://other/");
}

TEST(Settings, AnOverrideOfAKeyThatTheFileLacksIsRefusedByName) {
    EXPECT_THAT([] { Settings::Override("startup.uri", "http://other/"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("there is no setting \"startup.uri\"")));
}

TEST(Settings, ABrokenFileIsRefusedWithItsLine) {
    const TempFolder folder;
    const std::pair<const char*, const char*> cases[] = {
        {"# note\n\nno value", "build.ini:3: expected"},
        {"= 1", "build.ini:1: expected"},
        {"startup.url http://host/?a=1", "build.ini:1: expected"},
        {"a = 1\r\na = 2", "build.ini:2: \"a\" is set twice"},
        {"a = 1", "is missing"},
    };
    for (const auto& [content, message] : cases) {
        const std::string file = folder.Write("build.ini", content);
        EXPECT_THAT([&] { Settings::Load(file); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(message)));
    }
    EXPECT_THROW(Settings::Load(folder / "absent.ini"), std::runtime_error);
}

// The web services' scheme is first read once the start-up file has come, long after the start.
TEST(Settings, AValueThatTheSettingDoesNotTakeIsRefusedAtTheStart) {
    const TempFolder folder;
    const std::string game = Files::Read(Settings::DefaultPath()).value_or("");
    // Changes one line of the game's own file, so that no missing setting can be the cause of the
    // refusal.
    const std::string file =
        folder.Write("build.ini", std::regex_replace(game, std::regex("web\\.scheme *=[^\n]*"), "web.scheme = ftp"));
    EXPECT_THAT([&] { Settings::Load(file); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::HasSubstr("build.ini: the setting \"web.scheme\" is http or https, not \"ftp\"")));
    // The choice is compared with its case, so "HTTPS" is refused where "https" is taken.
    EXPECT_THROW(Settings::Override("web.scheme", "HTTPS"), std::runtime_error);
    Settings::Override("web.scheme", "https");
    Settings::Load(Settings::DefaultPath());
}

} // namespace
