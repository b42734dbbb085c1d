#pragma once

#include "protocol/Forward.h"
#include "tables/rows/RowsFwd.h"
#include "ui/badges/BadgeManager.h"
#include "ui/panels/InterBase.h"

class Button;
class ScrollView;
class Toggle;
class UIQuestPopupItem;

/// The daily and repeat quests, a tab each, with their progress and claims.
class InterQuestPopup : public InterBase {
public:
    /// Whether a quest of one of the given types (daily 1, repeat 2) waits to be claimed. The type goes by the
    /// quest's id: 1-100 daily, 101-1000 repeat.
    static bool BadgeCheckReward(const BadgeManager::Arguments& arguments);

    /// Opens on the tab that has a quest to claim, the daily one first.
    void OnOpen() override;
    /// The quests' names in the new language.
    void UpdateLanguage() override { UpdateData(); }
    /// Rebuilds the list of the selected tab.
    void UpdateData();
    /// Redraws the row of one quest, if it is listed, and the claim-all button.
    void UpdateData(const Shared<Zelqor::Struct::_QUEST_DATA>& questData);
    /// The claim-all button can be pressed when a quest of the tab's id range waits to be claimed.
    void CheckRewardAll();
    void OnClickRewardAll();
    void OnQuestTab0(bool bToggle);
    void OnQuestTab1(bool bToggle);
    void OnQuestTab(int32_t index);

    int32_t SelectedTab() const { return selectedTab; }

private:
    void OnCreate() override;

    /// 0 daily, 1 repeat.
    int32_t selectedTab = 0;

    Ref<ScrollView> scrollRect;
    Ref<UIQuestPopupItem> baseQuestItem;
    Ref<Button> btnRewardAll;
    std::vector<Ref<Toggle>> tglTab;

    REFLECT(InterQuestPopup, InterBase, FIELDS(scrollRect, baseQuestItem, btnRewardAll, tglTab),
            OPERATIONS(BadgeCheckReward, OnClickRewardAll, OnQuestTab0, OnQuestTab1, OnQuestTab));
};
