#pragma once

#include "engine/Prelude.h"

#include <vector>

class Button;
class ItemSlotThin;
class ScrollView;
class Text;
class Toggle;

/// The home window's guild dungeon tab: one chapter at a time, with its first-clear rewards, and the daily reward of
/// the furthest chapter cleared.
class UIGuildMemberDungeon : public Component {
public:
    /// Draws the tab from the guild kept and the player's dungeon state.
    void UpdateData();

    void OnClickPrevChapter();
    void OnClickNextChapter();
    void OnHelp();
    void OnClickAuto(bool on);
    void OnClickSweep();
    void OnClickEnter();
    void OnClickEquipSkill();

    /// The daily reward's claim. False, and nothing sent, while one is on its way.
    static bool Send_DailyGuildDungeonReward(Callback<> response = {});
    /// The daily reward can be claimed: some chapter is cleared, and today's reward is not taken.
    static bool IsDailyReward();

    /// The furthest guild dungeon zone cleared, read when the tab is shown; 0 for none.
    int32_t guildDungeonIndex = 0;
    int32_t curChapter = 0;
    bool prevChapter = false;
    bool nextChapter = false;
    uint32_t zoneID = 0;
    bool enterCondition = false;
    int32_t dwCondition = 0;

private:
    void OnCreate() override;
    void OnEnable() override;
    void SetChapter(int32_t chapter);
    void SetDailyReward(uint32_t zone);
    void UpdateDailyReward();
    void EnterZone();
    void FillRewards(const Ref<ScrollView>& row, std::vector<Ref<ItemSlotThin>>& slots, int32_t rewardID);

    Ref<Text> textChapter;
    Ref<Button> btnPrevChapter;
    Ref<Button> btnNextChapter;
    Ref<Text> textHit1;
    Ref<Text> textHit2;
    Ref<Text> textRewardStep;
    Ref<ScrollView> scrollRectReward1;
    Ref<ScrollView> scrollRectReward2;
    Ref<ItemSlotThin> baseReward;
    Ref<Button> btnEnter;
    Ref<Button> btnDailyReward;
    Ref<SceneObject> goDailyRewardNew;
    Ref<Toggle> toggleAuto;

    std::vector<Ref<ItemSlotThin>> clearRewards;
    std::vector<Ref<ItemSlotThin>> dailyRewards;

    REFLECT(UIGuildMemberDungeon, Component,
            FIELDS(textChapter, btnPrevChapter, btnNextChapter, textHit1, textHit2, textRewardStep, scrollRectReward1,
                   scrollRectReward2, baseReward, btnEnter, btnDailyReward, goDailyRewardNew, toggleAuto),
            OPERATIONS(OnClickPrevChapter, OnClickNextChapter, OnHelp, OnClickAuto, OnClickSweep, OnClickEnter,
                       OnClickEquipSkill));
};
