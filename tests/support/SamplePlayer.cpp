/*
 * Puts the client into the state after a log-in without a server: the tables come from the build's
 * archive and the player from a preset's JSON file. The fixture loads the tables before it hands
 * the player to GameData.
 */
#include "support/SamplePlayer.h"

#include "app/Features.h"
#include "core/CoreHooks.h"
#include "engine/BuildPaths.h"
#include "engine/json/Json.h"
#include "engine/os/files/Files.h"
#include "flow/state/UserSetting.h"
#include "flow/state/inventory/InventoryData.h"
#include "support/Frames.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"

void LoadSampleTables() {
    // The hooks last for the whole process, so only the first test connects them.
    if (!CoreHooks::localizedText.IsConnected())
        ConnectFeatures();

    const std::string archive = "sample.zip";
    std::filesystem::copy_file(ZELQOR_BINARY_DIR "/tables.zip", JSONManager::ArchiveFolder() + "/" + archive,
                               std::filesystem::copy_options::overwrite_existing);
    TableManager& tables = TableManager::instance();
    tables.ThreadOpen(GameData::Inst(), archive, {}, {});
    // Update runs on every step, before the check, to carry the opening forward.
    if (!StepUntil([&] { return tables.Update(), tables.IsOpen(); }))
        throw std::runtime_error("the sample tables did not load");

    // These calls build on the loaded tables, so they come after the wait.
    TableHelper::InitLocalization();
    TableHelper::SetLocalization(UserSetting::kEnglish);
    TableHelper::LineupNextShop();
    TableHelper::InitBannedWord();
    TableHelper::InitEquipGroup();
    TableHelper::InitPointItem();
    InventoryData::Init();
}

Shared<Zelqor::Struct::_USER_DATA> ReadSamplePlayer(std::string_view preset) {
    const std::string path = Format("{0}/players/{1}.json", ZELQOR_BINARY_DIR, preset);
    // A preset without a file makes value() throw.
    return Json::Read<Shared<Zelqor::Struct::_USER_DATA>>(Files::Read(path).value());
}

SamplePlayerTest::SamplePlayerTest(std::string_view preset) : player(ReadSamplePlayer(preset)) {
    UseVirtualTime();
    LoadSampleTables();
    game->playerID = player->dwPlayerID;
    game->UpdateUserData(player);
}
