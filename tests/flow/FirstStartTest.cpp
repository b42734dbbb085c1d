// What a first start leaves in a data folder that did not exist before.

#include "app/desktop/StandIn.h"
#include "engine/os/files/Paths.h"
#include "engine/os/files/Prefs.h"
#include "support/OnlineTest.h"

#include <gmock/gmock.h>

namespace {

using std::filesystem::perms;

/// Comes before the client, so that all that it stores goes to the new folder.
struct NewDataFolder {
    NewDataFolder() {
        Paths::SetDataDir(Paths::DataDir() + "/first start");
        Prefs::Reload();
    }
};

struct FirstStart : NewDataFolder, OnlineTest {};

TEST_F(FirstStart, KeepsWhatItStoresForItsOwnerAlone) {
    EnterGame();
    Prefs::Save();
    const std::string data = Paths::DataDir();
    EXPECT_THAT(Prefs::GetString("SessionCookie"), testing::StartsWith("connect.sid="));
    const std::pair<std::string, perms> expected[] = {
        {data, perms::owner_all},
        {data + "/cache", perms::owner_all},
        {data + "/prefs.json", perms::owner_read | perms::owner_write},
        {data + "/device-id", perms::owner_read | perms::owner_write},
        {data + "/pseudonym-key", perms::owner_read | perms::owner_write},
        {ReportsPath(), perms::owner_read | perms::owner_write},
    };
    for (const auto& [path, mode] : expected) {
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        EXPECT_EQ(std::filesystem::status(path).permissions(), mode) << path;
    }
}

} // namespace
