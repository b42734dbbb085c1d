// The guide's cards, which the window and its red dot share.

#include "flow/state/GameData.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/contents/QuestData.h"
#include "protocol/state/player/UserData.h"
#include "quests/guide/InterContentsGuide.h"
#include "tables/TableManager.h"
#include "tables/rows/world/QuestRows.h"

using namespace Zelqor::Enum;

namespace {

/// The goal's state; -1 without a record.
int32_t StateOf(uint32_t goal) {
    return Zelqor::Extensions_Struct::FindRewardState(GameData::Inst()->UserData()->GuideQuestData, goal);
}

} // namespace

// A new key is given the index that the next push_back fills: with two cards in place it stores 2.
// The map keeps indices, not pointers, because growing the vector moves the cards; a reference
// returned here is therefore only good until another new key is added.
InterContentsGuide::GroupData& InterContentsGuide::Groups::operator[](const GroupKey& key) {
    const auto [place, added] = places.try_emplace(key, groups.size());
    if (added)
        groups.push_back(GroupData{.groupKey = key});
    return groups[place->second];
}

InterContentsGuide::GroupData* InterContentsGuide::Groups::Find(const GroupKey& key) {
    const auto place = places.find(key);
    return place != places.end() ? &groups[place->second] : nullptr;
}

void InterContentsGuide::GroupData::AddContent(const _TABLE_CONTENTS_GUIDE& tbl) {
    contents.emplace_back(tbl.dwID, Content{tbl.dwFilterKey, tbl.dwCardCondition, tbl.dwCardConditionValue.At(0),
                                            tbl.dwCardConditionValue.At(1)});
    // A new goal goes into the shown list as well, so a fresh card shows all its goals before a
    // filter is set.
    list.push_back(tbl.dwID);
}

void InterContentsGuide::GroupData::UpdateFilter(const std::vector<int32_t>& filterkeys) {
    list.clear();
    // By key, and within a key in the order of the table.
    std::vector<std::tuple<int32_t, size_t, uint32_t>> kept;
    for (size_t place = 0; place < contents.size(); ++place) {
        const auto& [id, content] = contents[place];
        // With keys {2, 1} and goals 10, 11, 12 of keys 2, 1, 2, the sorted tuples give 11, 10,
        // 12. Without keys each tuple starts with 0, so the place alone decides and the table's
        // order comes back.
        if (filterkeys.empty() || std::ranges::find(filterkeys, content.filterKey) != filterkeys.end())
            kept.emplace_back(filterkeys.empty() ? 0 : content.filterKey, place, id);
    }
    std::ranges::sort(kept);
    for (const auto& goal : kept)
        list.push_back(std::get<2>(goal));
}

InterContentsGuide::GroupData::StateCounts InterContentsGuide::GroupData::GetStateCounts() const {
    StateCounts counts;
    for (const auto& goal : contents) {
        switch (StateOf(goal.first)) {
        case GUIDEQUESTSTATE_NONE: ++counts.none; break;
        case GUIDEQUESTSTATE_REGIST: ++counts.claimable; break;
        case GUIDEQUESTSTATE_COMPLETE: ++counts.claimed; break;
        // This continues the loop, not the switch, so a goal without a record also skips the found
        // count.
        default: continue;
        }
        ++counts.found;
    }
    return counts;
}

bool InterContentsGuide::GroupData::IsReward() const {
    return std::ranges::any_of(contents,
                               [](const auto& goal) { return StateOf(goal.first) == GUIDEQUESTSTATE_REGIST; });
}

std::string InterContentsGuide::GroupData::ToString() const {
    return Format("{0} {1}/{2}", Format("({0}, {1})", groupKey.first, groupKey.second), list.size(), contents.size());
}

void InterContentsGuide::InitCardGroups() {
    if (CardGroups)
        return;
    CardGroups.emplace();
    for (const Shared<_TABLE_CONTENTS_GUIDE>& row : TableManager::instance().mTableContentsGuide.Values())
        (*CardGroups)[row->GroupKey()].AddContent(*row);
    for (GroupData& group : *CardGroups) {
        const GroupData::StateCounts counts = group.GetStateCounts();
        // The first test keeps a card without records open, as 0 == 0 would fold it. A card of
        // three goals with two records, both claimed, starts folded (2 == 2).
        group.fold = counts.claimed > 0 && counts.claimed == counts.found;
    }
}

// References and pointers to cards end here; the next InitCardGroups starts again without filters
// and with folds worked out anew.
void InterContentsGuide::ClearCardGroups() {
    CardGroups.reset();
}

// The indices count places in groupKeys, not in CardGroups. A key without a card is passed over
// but keeps its place.
InterContentsGuide::StopIndex InterContentsGuide::GetStopIndex(const std::vector<GroupKey>& groupKeys) {
    StopIndex stop{.contentsCount = static_cast<int32_t>(groupKeys.size())};
    if (!CardGroups)
        return stop;
    for (int32_t index = 0; index < stop.contentsCount; ++index) {
        const GroupData* group = CardGroups->Find(groupKeys[static_cast<size_t>(index)]);
        if (!group)
            continue;
        const GroupData::StateCounts counts = group->GetStateCounts();
        if (stop.noneIndex == -1 && counts.none != 0)
            stop.noneIndex = index;
        if (counts.claimable != 0) {
            stop.rewardIndex = index;
            // The search ends at the first claimable card, so noneIndex covers just the cards up
            // to it. Cards that are claimed, unreached, claimable give 1 and 2.
            break;
        }
    }
    return stop;
}

bool InterContentsGuide::BadgeCheckContentsGuide(const BadgeManager::Arguments& arguments) {
    // The red dot can ask before the window has built the cards.
    InitCardGroups();
    for (const std::string& argument : arguments) {
        const std::optional<int32_t> tab = Strings::Parse<int32_t>(argument);
        if (!tab)
            continue;
        for (const GroupData& group : *CardGroups)
            if (group.groupKey.first == *tab && group.IsReward())
                return true;
    }
    return false;
}
