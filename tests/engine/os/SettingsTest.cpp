#include "engine/os/files/Settings.h"

#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace {

const Setting kStartupUrl("startup.url");

TEST(Settings, TheGamesFileHasEveryDeclaredSettingAndYieldsToAnOverride) {
    EXPECT_THAT(kStartupUrl.Value(), testing::EndsWith("/startup_re.bson"));
    Settings::Override("startup.url", "http://other/");
    EXPECT_EQ(kStartupUrl.Value(), "http://other/");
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

} // namespace
