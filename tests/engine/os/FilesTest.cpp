/*
 * Checks two rules in a temporary folder: a draft is removed only when the process that wrote it
 * has ended, and a read meant for the owner alone also takes the file away from everyone else.
 */
#include "engine/os/files/Files.h"

#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>

namespace {

// Directory order is unspecified, so callers must compare these names without regard to order.
std::vector<std::string> Names(const TempFolder& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        names.push_back(entry.path().filename().string());
    return names;
}

TEST(Files, OnlyTheDraftsOfDeadWritersAreRemoved) {
    const TempFolder folder;
    const std::string dead = std::to_string(DeadProcess());
    const std::string live = std::to_string(getpid());
    // Just the second and third names are drafts to remove: target name, number of a dead process,
    // counter and .part. The names after them break one part each: a living writer, another
    // target, no counter, a word for the number, a longer ending.
    const std::vector<std::string> names{"a.zip",
                                         "a.zip." + dead + "-0.part",
                                         "a.zip." + dead + "-7.part",
                                         "a.zip." + live + "-0.part",
                                         "b.zip." + dead + "-0.part",
                                         "a.zip." + dead + ".part",
                                         "a.zip.notes-0.part",
                                         "a.zip." + dead + "-0.partial"};
    for (const std::string& name : names)
        folder.Write(name, "x");
    Files::RemoveDeadDrafts(folder / "a.zip");
    EXPECT_THAT(Names(folder), testing::UnorderedElementsAre(
                                   "a.zip", "a.zip." + dead + ".part", "a.zip." + dead + "-0.partial",
                                   "a.zip." + live + "-0.part", "a.zip.notes-0.part", "b.zip." + dead + "-0.part"));
    // A folder that does not exist means there is nothing to remove, not an error.
    Files::RemoveDeadDrafts(folder / "missing/a.zip");
}

TEST(Files, AFileForItsOwnerIsClosedToOthersWhenRead) {
    using std::filesystem::perms;
    const TempFolder folder;
    const std::string path = folder.Write("key", "secret");
    constexpr perms kOpen = perms::owner_read | perms::group_read | perms::group_write | perms::others_read;
    std::filesystem::permissions(path, kOpen);
    EXPECT_EQ(Files::Read(path), "secret");
    EXPECT_EQ(std::filesystem::status(path).permissions(), kOpen);
    EXPECT_EQ(Files::Read(path, Files::Readers::OwnerOnly), "secret");
    // The plain read left 0464 alone; this one cuts it to 0400 and still returns the content.
    EXPECT_EQ(std::filesystem::status(path).permissions(), perms::owner_read);
    EXPECT_EQ(Files::Read(folder / "missing", Files::Readers::OwnerOnly), std::nullopt);
}

} // namespace
