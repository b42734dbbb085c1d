// The state Battle: its clock, its waves, how it ends, and the wave bar that shows all three.

#include "battle/actors/entities/EntityManager.h"
#include "battle/actors/entities/EntityMyself.h"
#include "battle/hud/InterInGame.h"
#include "battle/hud/bars/UIWaveBar.h"
#include "battle/sound/AudioManager.h"
#include "battle/stage/GuildBossSteps.h"
#include "battle/stage/StageManager.h"
#include "battle/stage/rewards/FieldRewardManager.h"
#include "battle/stage/spawning/Lineup.h"
#include "battle/stage/spawning/MonsterGroupRoot.h"
#include "battle/stage/spawning/PoolManager.h"
#include "economy/passes/InterPopupShop.h"
#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "modes/master/InterDungeonMaster.h"
#include "modes/pvp/InterPVPToast.h"
#include "modes/raid/InterRaidToast.h"
#include "modes/rush/InterDungeonBreak.h"
#include "protocol/Enums.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/contents/PvpData.h"
#include "protocol/state/contents/RaidInfo.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableHelper.h"
#include "tables/rows/world/ContestRows.h"
#include "tables/rows/world/ZoneRows.h"
#include "ui/popups/InterToast.h"

using namespace Zelqor::Enum;

namespace {

// Stands in for the play time when no zone row is set.
constexpr float kClearTimeWithoutZone = 100;
constexpr float kLongestShownTime = 3600;
constexpr float kRefreshesPerSecond = 10;
constexpr float kVoiceFadeTime = 0.5f;
constexpr int32_t kGuildBossBarColor = 1;

int32_t MonsterCount() {
    return EntityManager::instance()->GetMonsterCount();
}

/// Whether the wave bar shows the time left in place of the waves.
bool IsAgainstTheClock(eZONETYPE type) {
    return type == ZONETYPE_1VS1_PVP || type == ZONETYPE_RAID;
}

} // namespace

void StageManager::Battle_Init() {
    FRAME = 0;
    Wave = 0;
    PoolManager::instance()->MonsterSerial = 0;
    // Holds the starting moment for now; BattleEnd() replaces it with the seconds elapsed.
    realtimeSinceBattle = Time::Real();
    tips.SetStageMessage(tblZone);
    if (const auto toast = UGUIManager::GetUI<InterToast>())
        toast->CheckDelayNotice();
    InterPopupShop::CheckAndShow();
    EntityManager::instance()->PlayerReady();

    clearTime = tblZone ? static_cast<float>(tblZone->dwPlayTime) : kClearTimeWithoutZone;
    // The rush leaves here with the plain play time: it gets no timer bonus, and its waves follow
    // _preTime instead of `delay`.
    if (InterDungeonBreak::IsRushDungeon()) {
        InitDungeonBreak();
        return;
    }
    // The player's ability lengthens the limit: a play time of 60 and an ability of 10 give 70 s.
    // Duels, raids and the contest keep the table's time.
    if (tblZone && !IsAgainstTheClock(CurrentType()) && CurrentType() != ZONETYPE_DUNGEONMASTER)
        clearTime += static_cast<float>(User().llAbility.At(STAGE_TIMER_INCREASE));
    SetUpWaveBar();
    if (CurrentType() == ZONETYPE_1VS1_PVP) {
        // The duel draws from its own random source from here on, until Battle_Term() puts the
        // usual one back.
        if (const auto duel = GameData::Inst()->PvpInfo())
            Random::Use(duel->duelRandom);
        if (const auto toast = UGUIManager::GetUI<InterPVPToast>())
            toast->Fight();
    } else if (CurrentType() == ZONETYPE_RAID) {
        if (const auto toast = UGUIManager::GetUI<InterRaidToast>())
            toast->Fight();
    }
    // With no delay left, an empty field gets its first wave in the very first step.
    delay = 0;
    Player()->ChangeConjurantInfo();
}

void StageManager::Battle_Proc() {
    if (!tblZone)
        return;
    tips.Step(fixedDeltaTime);
    if (InterDungeonBreak::IsRushDungeon()) {
        DungeonBreakProc();
        return;
    }

    const bool fieldIsEmpty = MonsterCount() == 0;
    if (fieldIsEmpty)
        delay -= fixedDeltaTime;
    // The fight goes on while monsters stand or the pause between waves runs. A duel always stays
    // on this branch, so it never asks for a wave. A step that sends a wave skips Fight() and adds
    // nothing to the battle's time.
    if (!fieldIsEmpty || delay > 0 || CurrentType() == ZONETYPE_1VS1_PVP) {
        if (Fight())
            RefreshWaveBar();
        return;
    }
    // Reloaded now but counted down only on an empty field, so the pause starts when the new wave
    // has fallen, not when it appears.
    delay = tblZone->fWavedelayTime;
    if (!SendNextWave()) {
        BattleEnd(BattleResultType::Success);
        // Passes the full count rather than the running wave's index: after 3 waves the bar gets
        // 3, where RefreshWaveBar() gave it 2.
        ShowWave(Wave);
    }
}

void StageManager::Battle_Term() {
    // A duel's numbers end with it.
    Random::Use(nullptr);
    tips.Clear();
    Audio::StopCategory("Player", kVoiceFadeTime);
    if (const Ref<EntityMyself> player = EntityManager::FindMyself())
        player->DesummonConjurant();
}

void StageManager::BattleEnd(BattleResultType battleResult) {
    // The next state is entered in a later fixed step, so the result and the elapsed time set
    // below are in place when SendEnd reads them.
    SetcurrentState(State::SendEnd);
    battleResultType = battleResult;
    // Turns the moment into a duration, so it must run just once per battle; a second call would
    // subtract again.
    realtimeSinceBattle = Time::Real() - realtimeSinceBattle;
}

void StageManager::MonsterDie(const Ref<Entity>& entity) {
    FieldRewardManager::Inst()->AddFieldReward(entity);
    if (interInGame)
        interInGame->MonsterKillCount();
}

StageManager::BattleResultType StageManager::Outcome() const {
    using enum BattleResultType;
    // A raid ends here by the party's state alone; neither the time limit nor the player's death
    // is looked at.
    if (CurrentType() == ZONETYPE_RAID) {
        const auto& raid = GameData::Inst()->RaidInfo();
        return raid && raid->eState == eRAID_PARTY_STATE_COMPLETE ? Success : None;
    }
    // Time is tested before death, so a player who dies in the step that exceeds the limit has run
    // out of time. Reaching the limit exactly does not end the battle yet.
    if (BattleTime > clearTime)
        return FailureTime;
    if (Player()->IsDead())
        return FailureDie;
    // Other zones are not won here: their success comes from the wave logic, once no wave is left
    // to send.
    if (CurrentType() != ZONETYPE_1VS1_PVP)
        return None;
    // The overlay knows the opponent once it is bound; before that any fallen opponent counts.
    const auto toast = UGUIManager::GetLoaded<InterPVPToast>();
    const bool targetDead = toast ? toast->IsTargetDead() || Lineup::IsOpponentDead() : Lineup::IsOpponentDead();
    return targetDead ? Success : None;
}

bool StageManager::Fight() {
    if (const BattleResultType outcome = Outcome(); outcome != BattleResultType::None) {
        BattleEnd(outcome);
        // The server takes no win in no time.
        if (outcome == BattleResultType::Success && BattleTime == 0)
            BattleTime = fixedDeltaTime;
        return false;
    }
    ++FRAME;
    realBattleTime += realtimeDelta;
    BattleTime += fixedDeltaTime;
    const auto tenths = static_cast<int32_t>(BattleTime * kRefreshesPerSecond);
    // True when the tenth of a second has changed: going from 1.19 to 1.21 s turns 11 into 12 and
    // asks for a refresh, while 1.21 to 1.23 s does not.
    return std::exchange(lastBattleTime, tenths) != tenths;
}

bool StageManager::SendNextWave() {
    if (Wave >= monsterGroupRoot->WaveCount())
        return false;
    // Wave is raised before the call, so three waves are sent as 1, 2 and 3, and the fourth
    // request fails above.
    if (monsterGroupRoot->SetWave(++Wave))
        AudioManager::instance()->PlayMusic(tblZone->szBossBGM);
    return true;
}

// The rush

void StageManager::InitDungeonBreak() {
    // The static flag spans the zones of a run, so this branch is taken for the first one, whose
    // wave comes at once. Later zones wait _SpawnTime if it exceeds 1, otherwise the table's time:
    // 3 waits 3 s, 0.5 falls back to the table.
    if (!std::exchange(InterDungeonBreak::_InitTime, true)) {
        _preTime = 0;
        // However the run was entered, the record that it is to beat is the one before its first zone.
        InterDungeonBreak::_RecordAtStart =
            Zelqor::Extensions_Struct::GetDungeonIndex(GameData::Inst()->UserData(), ZONETYPE_RUSH_DUNGEON);
    } else
        _preTime = InterDungeonBreak::_SpawnTime > 1 ? InterDungeonBreak::_SpawnTime : tblZone->fMonsterSpawnTime;
}

// Waves come by the clock here, whether or not the field is empty, so monsters pile up if they are
// not killed in time.
void StageManager::DungeonBreakProc() {
    _preTime -= fixedDeltaTime;
    if (_preTime > 0) {
        // False also means that Fight() has just ended the battle, and returning keeps the crowd
        // check below from ending it a second time.
        if (!Fight())
            return;
        if (const Ref<UIWaveBar> bar = WaveBar())
            bar->UpdateTime();
        ShowWave(Wave);
        // Too large a crowd loses the run, reported as a time failure. With a maximum of 50, 50
        // monsters are still allowed and 51 are not.
        if (MonsterCount() > InterDungeonBreak::_MaxMonster)
            BattleEnd(BattleResultType::FailureTime);
        return;
    }
    // _preTime stays at or below 0 after a wave, so further waves of the zone follow in the next
    // steps.
    if (SendNextWave())
        return;

    if (tblZone->dwNextStage != 0) {
        nextStage = tblZone->dwNextStage;
        // Goes straight to Clear, passing over SendEnd and the result, so the run flows from one
        // zone into the next.
        SetcurrentState(State::Clear);
    } else if (MonsterCount() > 0) {
        // The last zone is won only on an empty field. Until then the fight gets another second at
        // a time, and adding keeps the overshoot: -0.01 becomes 0.99.
        _preTime += 1;
    } else {
        BattleEnd(BattleResultType::Success);
    }
    ShowWave(Wave);
}

// The wave bar

float StageManager::GetRemainTime() const {
    if (currentState() != State::Battle && currentState() != State::BattleResult)
        return 0;
    return std::clamp(clearTime - BattleTime, 0.0f, kLongestShownTime);
}

std::pair<float, float> StageManager::GetRemainTimeRate() const {
    const float remaining = GetRemainTime();
    // The share is taken from the capped time: a limit of 4000 s starts at 3600 / 4000 = 0.9. A
    // limit of 0 gives 0 instead of dividing.
    return {remaining, clearTime > 0 ? remaining / clearTime : 0};
}

std::string StageManager::StageInfo() const {
    if (!tblZone)
        return {};
    switch (CurrentType()) {
    case ZONETYPE_FIELD:
    case ZONETYPE_PET_DUNGEON: return Format("{0}-{1}", tblZone->dwZoneChapter, tblZone->dwZoneStage);
    case ZONETYPE_RUSH_DUNGEON: return InterDungeonBreak::GetStep();
    case ZONETYPE_DUNGEONMASTER:
        return Format(TableHelper::GetLocalization("UI_Dungeon_string17"), tblZone->dwZoneChapter);
    default: return tblZone->ZoneName();
    }
}

void StageManager::SetUpWaveBar() {
    const Ref<UIWaveBar> bar = WaveBar();
    if (!bar)
        return;
    bar->Clear();
    if (CurrentType() == ZONETYPE_1VS1_PVP) {
        bar->UpdateInfo(TableHelper::GetLocalization("UI_PVP_string1"), 0);
    } else if (CurrentType() == ZONETYPE_RAID) {
        bar->UpdateInfo(TableHelper::GetLocalization("UI_InGame_Raid"), 0);
    } else if (CurrentType() == ZONETYPE_GUILD_BOSS) {
        bar->SetBarColor(kGuildBossBarColor);
        bar->ShowMark();
        // The record is converted once, at the start, and stays the yardstick for the mark
        // throughout the battle.
        const GuildBossSteps::Progress record = GuildBossSteps::ProgressOf(User().GuildBossDamage());
        guildBossDamageStep = record.step;
        guildBossDamageStepRate = record.rate;
    }
}

void StageManager::RefreshWaveBar() {
    const Ref<UIWaveBar> bar = WaveBar();
    if (!bar)
        return;
    if (IsAgainstTheClock(CurrentType())) {
        bar->UpdateTime2();
        return;
    }
    bar->UpdateTime();
    if (CurrentType() == ZONETYPE_DUNGEONMASTER) {
        // The contest's zones last only as long as its season, and only for a member of a party.
        const auto& season = InterDungeonMaster::tblSchedule;
        const TimeSpan left = season ? season->RemainTime(GameData::Inst()->GetServerDateTimeNow()) : TimeSpan();
        bar->UpdateEventTime(left);
        // A season with exactly no time left still counts as running. Returning after the exit
        // matters, since the field has been cleared and there is no wave to show.
        if (!season || left < TimeSpan() || !InterDungeonMaster::MyPartyInfo) {
            DungeonExit();
            return;
        }
    }
    if (CurrentType() == ZONETYPE_GUILD_BOSS)
        RefreshGuildBossBar(*bar);
    else
        ShowWave(Wave - 1);
}

/// The bar shows the step that this battle's damage has reached, and its mark the player's record.
void StageManager::RefreshGuildBossBar(UIWaveBar& bar) const {
    const GuildBossSteps::Progress now =
        GuildBossSteps::ProgressOf(static_cast<double>(GameData::Inst()->nDamageCount));
    if (now.step >= 0)
        bar.UpdateInfo(Format(TableHelper::GetLocalization("UI_Dungeon_string55"), now.step), now.rate);
    // With a record at step 3 and rate 0.4, the mark stands at 1 while the battle is on step 2, at
    // 0.4 on step 3, and at 0 from step 4 on.
    if (now.step == guildBossDamageStep)
        bar.UpdateMark(guildBossDamageStepRate);
    else
        bar.UpdateMark(now.step > guildBossDamageStep ? 0 : 1);
}

void StageManager::ShowWave(int32_t waveIndex) const {
    const Ref<UIWaveBar> bar = WaveBar();
    if (!bar)
        return;
    bar->UpdateInfo(StageInfo(), waveIndex, monsterGroupRoot->WaveCount(), MonsterCount());
    // Needs no check of its own: WaveBar() takes the bar from interInGame, so having a bar means
    // that it is set.
    if (CurrentType() == ZONETYPE_RUSH_DUNGEON)
        interInGame->textRushNextCount->SetText(InterDungeonBreak::GetNextGoal());
}
