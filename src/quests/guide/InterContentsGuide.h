#pragma once

#include "tables/rows/RowsFwd.h"
#include "ui/badges/BadgeManager.h"
#include "ui/panels/InterBase.h"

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

    /// Builds the cards unless they exist. A card starts folded when its every recorded goal is claimed.
    static void InitCardGroups();
    static void ClearCardGroups();
    static StopIndex GetStopIndex(const std::vector<GroupKey>& groupKeys);
    /// A card of one of the given tab groups has a goal to claim.
    static bool BadgeCheckContentsGuide(const BadgeManager::Arguments& arguments);

    /// Empty until built.
    static inline std::optional<Groups> CardGroups;

private:
    REFLECT(InterContentsGuide, InterBase, OPERATIONS(BadgeCheckContentsGuide));
};
