#pragma once

#include "protocol/Forward.h"
#include "tables/rows/RowsFwd.h"
#include "ui/badges/BadgeManager.h"
#include "ui/panels/InterBase.h"

class Button;
class Image;
class ItemSlot;
class ScrollView;
class Text;
class Toggle;

/// A day of an attendance board: its label, its reward and whether it has been reached.
class ItemAttend : public Component {
public:
    void SetAttend(const Shared<_TABLE_ATTENDANCE>& tbl, bool bCheck);
    /// Shows only the reward of that day in the slot; nothing when the day has no row.
    void SetAttendReward(int32_t attendID);

private:
    Ref<Text> textDate;
    Ref<SceneObject> check;
    Ref<ItemSlot> itemSlot;

    REFLECT(ItemAttend, Component, FIELDS(textDate, check, itemSlot));
};

/// One attendance board: its banner and titles, and its days up to the one the player has reached.
class UIAttend : public Component {
public:
    /// Hides the day template.
    void Init();
    void SetData(const Shared<Zelqor::Struct::_ATTEND_DATA>& attendData);

    /// The day that can be claimed now, 0 for none.
    int32_t rewardItemID = 0;

private:
    Ref<Image> banner;
    Ref<ScrollView> scrollRect;
    Ref<ItemAttend> baseItem;
    Ref<Text> title_1;
    Ref<Text> title_2;
    Ref<Text> period;

    REFLECT(UIAttend, Component, FIELDS(banner, scrollRect, baseItem, title_1, title_2), OPTIONAL_FIELDS(period));
};

/// The attendance boards, a tab for each kind: default, new player, two events (the first never shown) and the time
/// attendance. The server says which day of each the player has reached; opening the window claims the default's.
class InterAttend : public InterBase {
public:
    /// The record of the player's attendance that each tab shows; it is its own inverse, so it also gives the tab that
    /// shows a record.
    static constexpr std::array<int32_t, 5> tableToTab = {1, 0, 3, 2, 4};
    /// The tab that is never shown.
    static constexpr int32_t kNeverShownTab = 3;
    /// The tab of the second event, which hides by a rule of its own.
    static constexpr int32_t kSecondEventTab = 2;
    /// The time attendance's tab, whose label is its board's title.
    static constexpr int32_t kTimeTab = 4;

    /// The second event's tab hides on its first day until that is claimed, and from a day after its last was claimed.
    static bool IsHideTab2();
    /// A tab that is shown has a day to claim.
    static bool BadgeCheckAttend(const BadgeManager::Arguments& arguments);
    /// The preference that remembers, per player and tab, the hour of the last claim.
    static std::string RewardPrefKey(int32_t tab);
    /// After the attendance push: an open window opens again (and claims), and the red dot is asked again.
    static void LateRefresh();

    void OnOpen() override;
    void OnClose() override;
    /// The boards' titles and days in the new language, with nothing claimed.
    void UpdateLanguage() override;
    void UpdateData();
    /// Claims the day of a tab's board, if it has one. One claim is on its way at a time: a tab turned on meanwhile
    /// claims a frame after the reply.
    void OpenReward(int32_t tab);
    void OnTab0(bool bToggle);
    void OnTab1(bool bToggle);
    void OnTab2(bool bToggle);
    void OnTab3(bool bToggle);
    void OnTab4(bool bToggle);
    void OnTab4Disable();

    const std::vector<Ref<UIAttend>>& Boards() const { return uiAttend; }

private:
    void OnCreate() override;
    /// The time attendance's tab takes the title of its board.
    void NameTimeTab();
    /// Settles a claim's reply: the record, the hour and the event on success, then the window open now redraws.
    static void SettleReward(int32_t tab, int32_t code);

    std::vector<Ref<Toggle>> toggleTab;
    std::vector<Ref<SceneObject>> imageNew;
    std::vector<Ref<UIAttend>> uiAttend;
    Ref<Text> tab5Name;
    Ref<SceneObject> button5;
    /// A tab turned on while a claim was on its way.
    std::optional<int32_t> pendingTab;

    REFLECT(InterAttend, InterBase, FIELDS(toggleTab, imageNew, uiAttend, tab5Name, button5),
            OPERATIONS(BadgeCheckAttend, OnTab0, OnTab1, OnTab2, OnTab3, OnTab4, OnTab4Disable));
};
