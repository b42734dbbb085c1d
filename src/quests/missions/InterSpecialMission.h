#pragma once

#include "protocol/Forward.h"
#include "tables/rows/RowsFwd.h"
#include "ui/badges/BadgeManager.h"
#include "ui/lists/StepCellView.h"
#include "ui/panels/IClose.h"
#include "ui/panels/InterBase.h"

class Button;
class ItemSlot;
class ScrollView;
class Slider;
class StepScroller;
class Text;
class Toggle;

/// A day of the special missions in the day list: locked until the server opens it, marked when something waits.
class DayItem : public StepCellView {
public:
    void SetDay(int32_t index, int32_t day, bool bLock, bool bOn, bool bNew);
    void OnClick();

    Callback<int32_t> onClick;
    int32_t day = 0;
    int32_t index = 0;

private:
    Ref<Text> textDay;
    Ref<SceneObject> goOn;
    Ref<SceneObject> goBar;
    Ref<SceneObject> goLock;
    Ref<SceneObject> goNew;

    REFLECT(DayItem, StepCellView, FIELDS(textDay, goOn, goBar, goLock, goNew), OPERATIONS(OnClick));
};

/// A mission of the selected day: its progress, its two rewards (a tap on either claims the day's finished missions)
/// and the button that goes where it is done.
class SpecialMission : public StepCellView {
public:
    void SetTable(uint32_t questID);
    void SetData(uint32_t questID);
    /// Goes where the mission is done, unless a content condition still stands in the way.
    void OnClick();
    /// A tap on a reward slot: claims the day when this mission is finished.
    void OnClickRewardSlot();
    void OnClickLog();

    const Shared<_TABLE_QUEST>& Table() const { return tbl; }

    Callback<> onClick;
    Callback<uint32_t> onClickReward;
    std::vector<Ref<ItemSlot>> rewardSlots;

protected:
    void OnCreate() override;

private:
    Ref<Text> text;
    Ref<Slider> sliderReward;
    Ref<Text> textProgress;
    Ref<SceneObject> button;
    Shared<_TABLE_QUEST> tbl;
    Shared<Zelqor::Struct::_QUEST_DATA> questData;

    REFLECT(SpecialMission, StepCellView, FIELDS(text, sliderReward, textProgress, rewardSlots, button),
            OPERATIONS(OnClick, OnClickRewardSlot, OnClickLog));
};

/// A small popup of item slots: what the bar's last reward, a box, holds.
class UIItemList : public Component, public IClose {
public:
    /// Shows `max` entries; entry k gives (item id, count), and an id of 0 is left out.
    void OnOpen(int32_t max, const std::function<std::pair<int32_t, int32_t>(int32_t)>& entry);
    void OnClose() override;

private:
    Ref<ScrollView> scrollRect;
    Ref<ItemSlot> baseItemSlot;
    Ref<Button> button;

    REFLECT(UIItemList, Component, FIELDS(scrollRect, baseItemSlot, button), OPERATIONS(OnClose));
};

/// The special missions: quests grouped into days that the server opens one after another, with a bar of rewards
/// that fills with the mission points.
class InterSpecialMission : public InterBase {
public:
    /// One day: its missions in quest-id order, with the player's records.
    struct MissionData {
        struct DayData {
            int32_t questID = 0;
            Shared<Zelqor::Struct::_QUEST_DATA> questData;
        };

        bool IsComplete() const { return completeCount == static_cast<int32_t>(list.size()); }
        /// The first finished mission; else, if asked, the first under way; else -1.
        int32_t GetRewardIndex(bool findRegist) const;

        int32_t day = 0;
        std::vector<DayData> list;
        int32_t completeCount = 0;
        /// The day's list was asked for while the window is shown.
        bool receiveUpdate = false;
    };

    /// A mission of an opened day waits to be claimed.
    static bool BadgeMission(const BadgeManager::Arguments& arguments);
    /// When the window is open, redraws its selected day; then asks the red dot again.
    static void LateRefresh();

    /// The requests, behind the wait overlay. `answered` hears whether the reply was a success, after it is stored;
    /// it never hears of a request that was not sent.
    static void Send_SpecialMissionList(int32_t nType, Callback<bool> answered);
    static void Send_SpecialMissionAllReward(int32_t nType, Callback<bool> answered);
    static void Send_SpecialMissionBarReward(int32_t type, Callback<bool> answered);

    /// Lays the reward bar of one bar type out.
    void SetTable(int32_t type);
    /// Rebuilds the days, the bar's state and the selection.
    void UpdateData();
    /// Redraws the selected day.
    void UpdateDayQuest();
    void OnTab1(bool bToggle);
    void OnTab2(bool bToggle);
    void OnTab3(bool bToggle);
    /// Lists what the selected bar's last reward holds.
    void OnClickReward();
    void OnClose() override;
    /// The tabs, days and missions in the new language.
    void UpdateLanguage() override;

    int32_t SelectDayIndex() const { return _selectDayIndex; }
    /// Selects a day, asking for its list the first time while the window is shown.
    void SetSelectDayIndex(int32_t value);

    const std::vector<MissionData>& Missions() const { return listMissions; }
    int32_t Type() const { return type; }

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnTab(int32_t barType, bool bToggle);
    void NameTabs();
    void Redraw();
    void OnClickBarSlot();
    /// Lets a bar step take taps, or not.
    static void EnableTaps(const Ref<ItemSlot>& slot, bool enabled);
    void OnClickRewardDay(uint32_t questID);
    void DrawDay(const Ref<StepCellView>& cell, int32_t row);
    void DrawMission(const Ref<StepCellView>& cell, int32_t row);
    void InitMission(const Ref<StepCellView>& cell, int32_t row);

    std::vector<Ref<Toggle>> tabs;
    std::vector<Ref<Text>> textTabs;
    Ref<Slider> sliderReward;
    std::vector<Ref<ItemSlot>> rewardSlots;
    Ref<Text> textRewardInfo;
    Ref<StepScroller> scrollerDay;
    Ref<StepScroller> scrollerMission;
    Ref<UIItemList> uiItemList;

    /// (bar type, its last reward row), in the order of the rows.
    std::vector<std::pair<int32_t, Shared<_TABLE_SPECIALMISSION_REWARD>>> typeLast;
    std::vector<MissionData> listMissions;
    int32_t _selectDayIndex = -1;
    int32_t type = 1;

    REFLECT(InterSpecialMission, InterBase,
            FIELDS(tabs, textTabs, sliderReward, rewardSlots, textRewardInfo, scrollerDay, scrollerMission, uiItemList),
            OPERATIONS(BadgeMission, OnTab1, OnTab2, OnTab3, OnClickReward));
};
