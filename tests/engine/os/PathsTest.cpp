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
    for (const std::string& made : {Paths::DataDir(), Paths::Persistent(), Paths::Cache(), Paths::DeveloperFiles()})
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

TEST(Paths, TheDefaultDataFolderIsTheGamesOwnAndClosedToOthersAsAnEarlierVersionLeftIt) {
    const TempFolder home;
    ASSERT_EQ(setenv("XDG_DATA_HOME", home.Path().c_str(), 1), 0);
    const std::string own = home / "zelqor";
    std::filesystem::create_directory(own);
    constexpr perms kOpen = perms::owner_all | perms::group_read | perms::group_exec | perms::others_read;
    for (const std::string& folder : {home.Path(), own})
        std::filesystem::permissions(folder, kOpen);
    Paths::SetDataDir(own + "/.");
    EXPECT_EQ(ModeOf(own), perms::owner_all);
    EXPECT_EQ(ModeOf(Paths::Cache()), perms::owner_all);
    // It stays so, though it is opened again while the game runs.
    std::filesystem::permissions(own, kOpen);
    EXPECT_EQ(ModeOf(Paths::DataDir()), perms::owner_all);
    // The folder that holds it is the player's.
    EXPECT_EQ(ModeOf(home.Path()), kOpen);
}

} // namespace
