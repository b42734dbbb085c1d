/*
 * Answers from the stage and the game data, with false or ZONETYPE_NONE when these do not exist.
 */
#include "battle/actors/Situation.h"

#include "battle/stage/StageManager.h"
#include "flow/state/GameData.h"

bool Situation::InBattle() {
    return StageManager::Inst && StageManager::Inst->IsBattle();
}

Zelqor::Enum::eZONETYPE Situation::ZoneType() {
    const Ref<GameData> game = GameData::Get();
    return game ? game->zoneType : Zelqor::Enum::ZONETYPE_NONE;
}
