#include "engine/os/Device.h"

#include "engine/os/Files.h"
#include "engine/os/Paths.h"

#include <gmock/gmock.h>

namespace {

TEST(Device, StoresANewIdInPlaceOfADamagedOne) {
    Files::WriteAtomically(Paths::DataDir() + "/device-id", "damaged");
    EXPECT_THAT(Device::UniqueId(), testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(Files::Read(Paths::DataDir() + "/device-id"), Device::UniqueId());
}

TEST(Device, KeepsTheIdOfAnEarlierRun) {
    const std::string id(32, 'a');
    Files::WriteAtomically(Paths::DataDir() + "/device-id", id);
    EXPECT_EQ(Device::UniqueId(), id);
}

TEST(Device, TellsLanguagesApart) {
    using enum SystemLanguage;
    const std::tuple<const char*, const char*, SystemLanguage> cases[] = {
        {"ko_KR.UTF-8", "ko-KR", Korean}, {"JA", "ja", Japanese}, {"kok-IN", "kok-IN", English}};
    for (const auto& [code, tag, language] : cases) {
        Device::SetLocale(code);
        EXPECT_EQ(Device::Locale(), tag);
        EXPECT_EQ(Device::Language(), language);
    }
    EXPECT_THROW(Device::SetLocale("klingon"), std::invalid_argument);
}

TEST(Device, MeasuresMemory) {
    EXPECT_GT(Device::UsedMemoryBytes(), 1 << 20);
    EXPECT_GT(Device::AvailableMemoryBytes(), 0);
    EXPECT_GT(Device::TotalMemoryBytes(), Device::AvailableMemoryBytes());
}

} // namespace
