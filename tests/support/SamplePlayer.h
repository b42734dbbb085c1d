#pragma once

#include "flow/state/GameData.h"
#include "protocol/state/player/UserData.h"

#include <gmock/gmock.h>

/// Loads the sample world's tables from the build's archive, in English, with the lookups and the empty item index
/// that entering the game builds. Steps the loop meanwhile.
void LoadSampleTables();

/// The record with which one of the sandbox's presets would log in: "new", "mid-game", "rich", "developer" or
/// "collector".
Shared<Zelqor::Struct::_USER_DATA> ReadSamplePlayer(std::string_view preset);

/// The client state as it is after a log-in, on virtual time, with no network and no windows.
class SamplePlayerTest : public testing::Test {
protected:
    explicit SamplePlayerTest(std::string_view preset = "new");

    const Ref<GameData> game = GameData::Inst();
    /// Nicknamed "Tester". After changing its item lists, call InventoryData::UpdateItemData().
    Shared<Zelqor::Struct::_USER_DATA> player;
};
