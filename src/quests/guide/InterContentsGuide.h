#pragma once

#include "tables/rows/RowsFwd.h"
#include "ui/badges/BadgeManager.h"
#include "ui/panels/InterBase.h"

#include <array>

class Button;
class SceneObject;
class Text;
class Toggle;
class UIContentsGuide;
class UIContentsGuideFilter;

/// The contents guide: small goals that introduce the game's features, one reward each, on cards grouped into three
/// tabs. Its class-wide part is the cards: built on first need, shared with the red dot, and dropped with the window.
class InterContentsGuide : public InterBase {
public:
    /// (tab group, card group).
    using GroupKey = std::pair<int32_t, int32_t>;

    /// One card: its goals, whether it is folded and which of its goals the filter leaves.
    class GroupData {
    public:
        struct Content {
            int32_t filterKey = 0;
            int32_t condition = 0;
            int32_t firstValue = 0;
            int32_t secondValue = 0;
        };
        struct StateCounts {
            int32_t none = 0;
            int32_t claimable = 0;
            int32_t claimed = 0;
            /// Goals that have a record at all.
            int32_t found = 0;
        };

        GroupKey groupKey;
        /// By goal id, in the order of the table.
        std::vector<std::pair<uint32_t, Content>> contents;
        bool fold = false;
        /// The goals that the card shows, in order.
        std::vector<uint32_t> list;

        void AddContent(const _TABLE_CONTENTS_GUIDE& tbl);
        /// Without keys every goal shows; with keys, the goals of those keys, by key.
        void UpdateFilter(const std::vector<int32_t>& filterkeys);
        /// Over all the card's goals, shown or not; goals without a record count nowhere.
        StateCounts GetStateCounts() const;
        /// A goal of the card waits to be claimed.
        bool IsReward() const;
        std::string ToString() const;
    };

    /// The cards in the order of their first goal.
    class Groups {
    public:
        GroupData& operator[](const GroupKey& key);
        GroupData* Find(const GroupKey& key);
        auto begin() { return groups.begin(); }
        auto end() { return groups.end(); }
        size_t size() const { return groups.size(); }

    private:
        std::vector<GroupData> groups;
        std::map<GroupKey, size_t> places;
    };

    struct StopIndex {
        /// The first card with an unreached goal, -1 for none.
        int32_t noneIndex = -1;
        /// The first card with a goal to claim, -1 for none.
        int32_t rewardIndex = -1;
        int32_t contentsCount = 0;
    };

    void OnTab0(bool bToggle);
    void OnTab1(bool bToggle);
    void OnTab2(bool bToggle);
    /// Shows a tab group (1 to 3) unless it is shown already.
    void OnTab(int32_t newTab);
    /// Folds or unfolds every card of the tab, those that the filter hides too.
    void OnFold();
    void OnFilter();
    /// Claims every claimable goal of the tab, those that the filter hides too, in one request.
    void OnReceiveAll();
    /// Draws the shown cards again from the goals' records.
    void RefreshTab();
    void UpdateFold();
    void OnClose() override;
    void DestroyReady() override;

    /// The fold-all state of the shown tab group.
    bool bFold() const;
    void SetFold(bool value);

    /// Claims goals. `response` hears of a success, `refused` of a refusal, which is counted.
    static void Send_GuideQuestReward(const SharedList<uint32_t>& nQuestID, Callback<> response = {},
                                      Callback<> refused = {});
    /// A claim is out. Replies don't say which claim they answer, so the first reply would settle every claim sent
    /// meanwhile, and a refused claim-all would never give its goals back: claims of either kind wait for it.
    static bool IsClaiming();
    /// After goal updates: redraws the open window and has the red dots asked again.
    static void LateRefresh();

    /// Builds the cards unless they exist. A card starts folded when its every recorded goal is claimed.
    static void InitCardGroups();
    static void ClearCardGroups();
    static StopIndex GetStopIndex(const std::vector<GroupKey>& groupKeys);
    /// A card of one of the given tab groups has a goal to claim.
    static bool BadgeCheckContentsGuide(const BadgeManager::Arguments& arguments);

    /// Empty until built.
    static inline std::optional<Groups> CardGroups;

    /// The tab group shown, 0 when none.
    int32_t tab = 0;
    std::array<bool, 3> bFolds{};

    std::vector<Ref<Toggle>> toggleGroup;
    Ref<UIContentsGuide> uiContentsGuide;
    Ref<UIContentsGuideFilter> uiContentsGuideFilter;
    Ref<SceneObject> goActiveFilter;
    Ref<Text> textFold;
    Ref<Button> buttonReceiveAll;

private:
    void OnCreate() override;
    /// Sets the claimed goals back to claimable after a refused claim-all.
    static void TakeBack(const SharedList<uint32_t>& goals);
    void UpdateReceiveAll();

    REFLECT(InterContentsGuide, InterBase,
            FIELDS(toggleGroup, uiContentsGuide, uiContentsGuideFilter, goActiveFilter, textFold, buttonReceiveAll),
            OPERATIONS(OnTab0, OnTab1, OnTab2, OnFold, OnFilter, OnReceiveAll, OnClose, BadgeCheckContentsGuide));
};
