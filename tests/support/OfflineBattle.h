#pragma once

#include "battle/stage/StageManager.h"
#include "engine/resources/SceneLoader.h"
#include "flow/state/GameData.h"
#include "protocol/state/player/UserData.h"
#include "support/Frames.h"
#include "ui/panels/UGUIManager.h"
#include "ui/popups/MessageBox.h"

/// Loads the battle scene with its windows, and begins the battle of that zone without asking a server. Needs the
/// sample tables and a player.
inline void BeginOfflineBattle(int32_t zoneID) {
    const Ref<GameData> game = GameData::Inst();
    game->UserData()->nZone = zoneID;
    game->SetServerGroup(MakeShared<GameData::SERVERGROUP>(1, "Tester"));
    UGUIManager::LoadManager();
    MessageBox::Inst()->LoadResource();
    SceneLoader::Load("Stage");
    const Ref<StageManager>& stage = StageManager::Inst;
    if (!StepUntil([&] { return stage && stage->currentState() == StageManager::State::SendStart; }))
        throw std::runtime_error("the zone was not set up");
    stage->SetcurrentState(StageManager::State::Battle);
}
