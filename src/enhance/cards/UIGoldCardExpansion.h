#pragma once

#include "protocol/Forward.h"
#include "tables/rows/RowsFwd.h"
#include "ui/badges/BadgeManager.h"
#include "ui/lists/ClonePool.h"
#include "ui/panels/IClose.h"

class ScrollView;
class Text;
class Toggle;

/// A gold-card title of the expansion window: its name, what fulfils it, and whether it is still to reach, has a
/// reward to claim or is claimed.
class GoldCardTitleNode : public Component {
public:
    /// States shown: not yet active, reward to claim, claimed.
    static constexpr size_t kStates = 3;

    // Both call `response` on success only.

    static void Send_TitleAcitve(uint32_t titleID, Callback<> response);
    /// Sends nothing while a reward of any title is out.
    static void Send_TitleReward(uint32_t titleID, int32_t level, Callback<> response);

    void SetTable(uint32_t nTitleID);
    /// Redraws from the player's record of the title.
    void UpdateData();
    void UpdateData(const Shared<Zelqor::Struct::_TITLE_DATA>& titleData);
    void OnClckReward();

    /// After a reward claimed here.
    Callback<> onRewardGet;
    /// A reward request is out.
    static inline bool sendRequest = false;

private:
    Ref<Text> txtName;
    Ref<Text> txtCondition;
    std::vector<Ref<SceneObject>> goState;
    Shared<_TABLE_TITLE> tblTitle;

    REFLECT(GoldCardTitleNode, Component, FIELDS(txtName, txtCondition, goState), OPERATIONS(OnClckReward));
};

/// The gold-card titles, in three groups of ten, each fulfilled by reaching a zone: opening the window activates every
/// fulfilled one, and each then has a reward to claim. Opened by the gold-card page.
class UIGoldCardExpansion : public Component, public IClose {
public:
    /// For InterBase::LoadUI().
    static constexpr std::string_view fileName = "Datas/UI/ScriptPrefab/Window/UIGoldCardExpansion";

    /// A title of a group and the zone that fulfils it.
    struct TitleCondition {
        uint32_t nTitleID = 0;
        int32_t nZone = 0;
    };
    /// The first title of each group, which is also the group's id.
    static constexpr std::array<uint32_t, 3> kGroups{51001, 52001, 53001};
    static constexpr size_t kTitlesPerGroup = 10;

    /// Reads the groups' titles from the table, once a run.
    static void InitCondition();
    /// Tells the server when the furthest zone has just become that of a title. Does nothing before InitCondition().
    static void QuestUpdate();
    static void Send_QuestUpdateGoldcard(Callback<> response);
    /// With a group's id as argument, that group alone: true when a title whose zone is reached waits for its
    /// activation or its reward.
    static bool BadgeCheckCondition(const BadgeManager::Arguments& arguments);
    /// Fulfilled and not yet active, or active with its reward unclaimed.
    static bool IsReward(const Shared<Zelqor::Struct::_TITLE_DATA>& titleData);
    /// The gold-card titles that are fulfilled and not yet active, in the order of the player's record.
    static std::vector<uint32_t> FulfilledTitles();

    /// Each group's titles in id order; empty until InitCondition().
    static inline std::map<uint32_t, std::vector<TitleCondition>> dicTitleCondition;

    /// Shows the window, and a frame later activates the fulfilled titles one after the other.
    void OnOpen();
    /// Lists the titles of the group.
    void OnOpen(uint32_t titleID);
    void OnClose() override;
    void OnTab0(bool bToggle);
    void OnTab1(bool bToggle);
    void OnTab2(bool bToggle);
    void UpdateState();

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    Task Activate();

    std::vector<Ref<Toggle>> tabs;
    Ref<ScrollView> scrollRect;
    Ref<GoldCardTitleNode> baseTitleNodeThin;
    ClonePool<GoldCardTitleNode> nodes;
    std::map<uint32_t, Ref<GoldCardTitleNode>> dicGoldCardTitleNode;
    /// The node to scroll to once laid out; -1 for none.
    int32_t snapIndex = -1;

    REFLECT(UIGoldCardExpansion, Component, FIELDS(tabs, scrollRect, baseTitleNodeThin),
            OPERATIONS(BadgeCheckCondition, OnClose, OnTab0, OnTab1, OnTab2));
};
