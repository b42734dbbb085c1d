#include "engine/os/files/Paths.h"

#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

using std::filesystem::perms;

perms ModeOf(const std::string& path) {
    return std::filesystem::status(path).permissions();
}

TEST(Paths, TheFoldersThatTheGameMakesAreForItsOwnerAlone) {
    const TempFolder folder;
    const std::string data = folder / "named/data/";
    Paths::SetDataDir(data);
    EXPECT_EQ(Paths::DataDir(), folder / "named/data");
    for (const std::string& made : {Paths::DataDir(), Paths::Persistent(), Paths::Cache()})
        EXPECT_EQ(ModeOf(made), perms::owner_all) << made;

    // As an earlier version left them. The data folder may be one that the player shares with more than the game.
    constexpr perms kOpen =
        perms::owner_all | perms::group_read | perms::group_exec | perms::others_read | perms::others_exec;
    for (const std::string& made : {Paths::DataDir(), Paths::Persistent(), Paths::Cache()})
        std::filesystem::permissions(made, kOpen);
    EXPECT_EQ(ModeOf(Paths::Persistent()), perms::owner_all);
    EXPECT_EQ(ModeOf(Paths::Cache()), perms::owner_all);
    EXPECT_EQ(ModeOf(Paths::DataDir()), kOpen);
    EXPECT_THROW(Paths::SetDataDir(folder.Write("file", "") + "/below"), std::system_error);
}

} // namespace
