#pragma once

#include "engine/Prelude.h"
#include "protocol/Forward.h"
#include "tables/rows/RowsFwd.h"

class Image;
class ParticleSystem;
class Text;

/// The hub's slot of the main quest chain: the quest that leads the player on, its progress and its reward. A tap
/// claims a finished quest, and otherwise goes to where the quest is done. Its class-wide part is that way there: the
/// jump of a quest's first trigger and the content condition that must be met before it is offered, which the special
/// missions use as well.
class UIMainQuestSlot : public Component {
public:
    /// The live slot; a slot made later takes over.
    static inline Ref<UIMainQuestSlot> Inst;

    /// Goes where the row's first trigger is fulfilled. False for a trigger that has no way there (logged); true
    /// otherwise, also when nothing visible happens.
    static bool QuestOpenUI(const Shared<_TABLE_QUEST>& tblQuest);
    /// The content condition to be met before the row's jump is offered; 0 for none.
    static uint32_t QuestConditionID(const Shared<_TABLE_QUEST>& tblQuest);
    /// Claims the reward of a finished quest; a refusal is counted. The quest's update and the reward's push follow the
    /// reply, so the caller has nothing more to do.
    static void ClaimReward(uint32_t questID);

    /// Shows the first main-chain quest of the player's quests, or hides the slot when there is none.
    void UpdateData();
    /// Shows this quest, or hides the slot when there is none or the chain has ended with it. Without a row, the
    /// quest's own is looked up.
    void UpdateData(const Shared<Zelqor::Struct::_QUEST_DATA>& data, Shared<_TABLE_QUEST> table);

    void OnClickReward();
    void SendRequestReward();
    /// The two hidden buttons: a sequence of taps switches the clicked-object inspector on or off.
    void OnClickDebug00();
    void OnClickDebug01();

    /// The hidden buttons' sequences, each ending on the second button, which is where they are compared. They are
    /// build settings of a developer aid, not secrets: the aid acts only for an account with developer rights.
    static constexpr std::string_view kInspectorOn = "010011";
    static constexpr std::string_view kInspectorOff = "110101";

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    /// The shown record: the player's own, not a copy, so that a push that changes it is seen by the next refresh.
    Shared<Zelqor::Struct::_QUEST_DATA> questData;
    Shared<_TABLE_QUEST> tblQuest;
    std::string debugKey;

    Ref<SceneObject> goSlot;
    Ref<SceneObject> goFX;
    Ref<Text> txtTitle;
    Ref<Text> txtProgress;
    Ref<Text> txtReward;
    Ref<Image> imgReward;
    Ref<SceneObject> goReward;
    Ref<ParticleSystem> fxReward;
    Ref<SceneObject> imgFinger;
    Ref<SceneObject> goAutoReward;

    REFLECT(UIMainQuestSlot, Component,
            FIELDS(goSlot, goFX, txtTitle, txtProgress, txtReward, imgReward, goReward, imgFinger, goAutoReward),
            OPTIONAL_FIELDS(fxReward), OPERATIONS(OnClickReward, OnClickDebug00, OnClickDebug01));
};
