#include "modes/rush/InterBattleEnd.h"

#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "modes/rush/InterDungeonBreak.h"
#include "tables/Localize.h"

DEFINE_TYPE(InterBattleEnd);

void InterBattleEnd::OpenReward() {
    InterBase::OnOpen();
    const int32_t kills = GameData::Inst()->nDieCount;
    // The record before the run: by now the run's end has stored the new one.
    const int32_t record = InterDungeonBreak::_RecordAtStart;
    textKillCount->SetText(Localize("UI_Dungeon_string54", kills));
    textRushStage->SetText(InterDungeonBreak::GetStep());
    goBestKill->SetActive(record < kills);
    goBestStage->SetActive(InterDungeonBreak::GetCurStep() > InterDungeonBreak::StepOf(record));
}
