#include "engine/os/Device.h"
#include "engine/os/files/Paths.h"
#include "support/ExpectLog.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);

    // No test sees the player's data or depends on the machine's language.
    const TempFolder data;
    Paths::SetDataDir(data.Path());
    Device::SetLocale("en-US");

    ExpectLog::WatchLog();
    return RUN_ALL_TESTS();
}
