#include "modes/rush/InterBattleEnd.h"

#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "modes/rush/InterDungeonBreak.h"
#include "protocol/Enums.h"
#include "protocol/Extensions_Struct.h"
#include "tables/Localize.h"

DEFINE_TYPE(InterBattleEnd);

void InterBattleEnd::OpenReward() {
    InterBase::OnOpen();
    const int32_t kills = GameData::Inst()->nDieCount;
    const int32_t record =
        Zelqor::Extensions_Struct::GetDungeonIndex(GameData::Inst()->UserData(), Zelqor::Enum::ZONETYPE_RUSH_DUNGEON);
    textKillCount->SetText(Localize("UI_Dungeon_string54", kills));
    textRushStage->SetText(InterDungeonBreak::GetStep());
    goBestKill->SetActive(record < kills);
    goBestStage->SetActive(InterDungeonBreak::GetCurStep() > InterDungeonBreak::GetBestStep());
}
