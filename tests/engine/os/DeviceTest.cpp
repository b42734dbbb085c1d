/*
 * Checks what the device layer stores in the data folder and what it reads from the system. The
 * tests of the id and the key plant a sound or damaged file, ask Device for the value, and then
 * look at the file's content and permissions. The others compare locale and memory figures with
 * what must hold on any machine.
 */
#include "engine/os/Device.h"

#include "engine/os/PseudonymousId.h"
#include "engine/os/files/Files.h"
#include "engine/os/files/Paths.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

TEST(Device, StoresANewIdInPlaceOfADamagedOne) {
    const std::string path = Paths::DataDir() + "/device-id";
    Files::WriteAtomically(path, "damaged");
    // What a first start that was killed while writing the id left.
    const std::string draft = path + "." + std::to_string(DeadProcess()) + "-0.part";
    Files::WriteAtomically(draft, "0123");
    EXPECT_THAT(Device::UniqueId(), testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(Files::Read(path), Device::UniqueId());
    // The draft's name carries the number of a process that has ended, so nobody will finish it
    // and it is cleared away.
    EXPECT_FALSE(std::filesystem::exists(draft));
}

TEST(Device, KeepsTheIdOfAnEarlierRunForItsOwnerAlone) {
    const std::string id(32, 'a');
    const std::string path = Paths::DataDir() + "/device-id";
    Files::WriteAtomically(path, id);
    using std::filesystem::perms;
    std::filesystem::permissions(path, perms::owner_read | perms::group_read | perms::others_read);
    EXPECT_EQ(Device::UniqueId(), id);
    // Access is only taken away: 0444 becomes 0400, and the owner gains no right to write.
    EXPECT_EQ(std::filesystem::status(path).permissions(), perms::owner_read);
}

// An id depends on the purpose and on the key file together. The same pair gives the same id
// again, and a change to either gives another.
TEST(Device, APseudonymousIdKeepsToTheKeyOfItsDataFolderAndToItsPurpose) {
    using std::filesystem::perms;
    const std::string keyPath = Paths::DataDir() + "/pseudonym-key";
    const std::string first = Device::PseudonymousId("a");
    EXPECT_THAT(first, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_NE(first, Device::UniqueId());
    EXPECT_NE(Device::PseudonymousId("b"), first);
    EXPECT_EQ(std::filesystem::status(keyPath).permissions() & perms::all, perms::owner_read | perms::owner_write);

    // A later run finds the same key; another data folder has a key of its own.
    const std::string key = Files::Read(keyPath).value();
    EXPECT_EQ(Device::PseudonymousId("a"), first);
    Files::WriteAtomically(keyPath, std::string(64, '0'));
    // The id changes with the file while the process runs, so a result from an earlier key must
    // not be reused.
    EXPECT_NE(Device::PseudonymousId("a"), first);
    Files::WriteAtomically(keyPath, key);
    EXPECT_EQ(Device::PseudonymousId("a"), first);
    EXPECT_EQ(std::filesystem::status(keyPath).permissions() & perms::all, perms::owner_read | perms::owner_write)
        << "a key that others could read is closed to them";

    Files::WriteAtomically(keyPath, "damaged");
    EXPECT_NE(Device::PseudonymousId("a"), first);
    // A damaged key is replaced by a new one of 64 hex digits. The ids made with the old key
    // cannot come back unless that key is restored.
    EXPECT_THAT(Files::Read(keyPath).value(), testing::MatchesRegex("[0-9a-f]{64}"));
    EXPECT_EQ(std::filesystem::status(keyPath).permissions() & perms::all, perms::owner_read | perms::owner_write);
}

TEST(Device, TellsLanguagesApart) {
    using enum SystemLanguage;
    // Underscores become hyphens, the encoding is dropped and letter case is evened out. The last
    // case starts with "ko" but is another language, so comparing two letters would wrongly give
    // Korean; a language without an entry of its own falls back to English.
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
    // The peak never falls, so it is read after what it must cover.
    const int64_t used = Device::UsedMemoryBytes();
    EXPECT_GE(Device::PeakMemoryBytes(), used);
}

// A sanitizer's allocator keeps figures of its own, which the heap's figure does not see.
#if !__has_feature(address_sanitizer) && !__has_feature(thread_sanitizer)
TEST(Device, CountsTheHeapInUse) {
    // The small blocks make 16384 * 64 bytes, which is 1 MiB, beside one block of 32 MiB.
    // Allocators often serve the two sizes in different ways, and the figure must cover both.
    constexpr int64_t kSmall = 64, kCount = 1 << 14, kLarge = 32 << 20;
    const int64_t before = Device::LiveHeapBytes();
    std::vector<std::unique_ptr<char[]>> blocks;
    for (int64_t i = 0; i < kCount; ++i)
        blocks.push_back(std::make_unique_for_overwrite<char[]>(kSmall));
    blocks.push_back(std::make_unique_for_overwrite<char[]>(kLarge));
    EXPECT_GE(Device::LiveHeapBytes() - before, kSmall * kCount + kLarge);
    blocks.clear();
    // clear() keeps the vector's own array of pointers, so the figure need not return to where it
    // began. The 1 MiB allowed here leaves room for that array.
    EXPECT_LT(Device::LiveHeapBytes() - before, kSmall * kCount);
}
#endif

} // namespace
