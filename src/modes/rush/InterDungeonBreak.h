#pragma once

#include "tables/rows/RowsFwd.h"
#include "ui/panels/InterBase.h"

class Button;
class ItemSlot;
class ScrollView;
class Text;

/// The rush dungeon: a chain of stage zones fought through while a kill counter grows, the counter deciding the
/// breakthrough step reached. The window browses the steps, enters a run and offers the daily reward; its class-wide
/// switches and queries are what the battle reads while a run is on.
class InterDungeonBreak : public InterBase {
public:
    /// The zone being played is a step of a run that is still on.
    static bool IsRushDungeon();
    /// "Step N" of the step that the kill counter has reached; empty when no step holds it.
    static std::string GetStep();
    /// That step's number, else 0.
    static int32_t GetCurStep();
    /// The number of the step that the player's record reached, else 0.
    static int32_t GetBestStep();
    /// The number of the step that holds so many kills, else 0.
    static int32_t StepOf(int64_t kills);
    /// The kills that the next step takes, for the HUD's next-goal counter; empty when no step holds the counter.
    static std::string GetNextGoal();
    /// Starts a run in the zone of a step, with the counter at that step's start: the switches are reset first.
    static void StartRun(uint32_t zoneID, int32_t startKillCount);

    /// The run has been left, or was cleared into a zone of another type.
    static inline bool _Exit = false;
    /// Its first zone has been set up: later zones wait before their monsters come.
    static inline bool _InitTime = false;
    /// More living monsters than this end the run on time.
    static inline int32_t _MaxMonster = 80;
    /// For developers: above 1, the seconds that a later zone waits in place of the table's.
    static inline float _SpawnTime = 0;
    /// The player's record as it stood when the run began. The end panel's marks measure the run against it: the
    /// replies of the run's zones store a record that already counts the run's own kills.
    static inline int32_t _RecordAtStart = 0;

    /// The rewards of a step, in the order that they are shown: its currencies, its two extra items, then the two
    /// items of the stage reward row `zoneRewardIndex` multiplied by the step.
    static void ForEachReward(const _TABLE_ZONEBREAKTHROUGHSTEP& step, uint32_t zoneRewardIndex,
                              const Callback<int32_t, int64_t>& action);
    /// Replaces the slots under `parent` with copies of `original`, one a reward of the step.
    static void ShowRewards(const _TABLE_ZONEBREAKTHROUGHSTEP& step, uint32_t zoneRewardIndex,
                            const Ref<ItemSlot>& original, const Ref<SceneObject>& parent);
    /// The stage bracket of the player's max zone as "chapter-stage", with the zone of its reward row; empty and 0
    /// without a row for the max zone.
    static std::pair<std::string, uint32_t> StageBracket();

    void OnOpen() override;
    void UpdateSetp(int32_t n);
    std::string GetStage();
    void SetRewardItemData(int32_t id, int64_t count);
    void EnterZone();
    void UpdateBtnReward();

    void OnClickEnter();
    void OnClickEquipSkill();
    void OnClickPreStep();
    void OnClickNextStep();
    void OnDailyReward();
    void OnClickHelp();

    int32_t CurStep() const { return _curStep; }
    int32_t MaxStep() const { return _MaxStep; }

protected:
    void OnCreate() override;

private:
    int32_t rushDungeonIndex = 0;
    int32_t _curStep = 0;
    int32_t _MaxStep = 99;
    int32_t _startkillcount = 0;
    uint32_t _zoneRewardIndex = 0;

    Ref<Text> textTitle;
    Ref<Text> textDungeonStep;
    Ref<Text> textReqScore;
    Ref<Text> textHighScore;
    Ref<Text> textRewardStage;
    Ref<ItemSlot> itemReward;
    Ref<SceneObject> trClearReward;
    Ref<Button> btnDailyReward;
    Ref<Text> textHit1;
    Ref<Text> textHit2;
    Ref<ScrollView> scroll;

    REFLECT(InterDungeonBreak, InterBase,
            FIELDS(textTitle, textDungeonStep, textReqScore, textHighScore, textRewardStage, itemReward, trClearReward,
                   btnDailyReward, textHit1, textHit2, scroll),
            OPERATIONS(OnClickEnter, OnClickEquipSkill, OnClickPreStep, OnClickNextStep, OnDailyReward, OnClickHelp,
                       UpdateBtnReward));
};
