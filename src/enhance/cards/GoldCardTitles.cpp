// The gold-card titles' conditions, red dot and notice of a new furthest zone, which need none of the window.

#include "enhance/cards/UIGoldCardExpansion.h"
#include "flow/state/GameData.h"
#include "net/PacketManager.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/player/GoldCardPackets.h"
#include "protocol/state/contents/QuestData.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableManager.h"
#include "tables/rows/world/QuestRows.h"

using namespace Zelqor;
using namespace Zelqor::Enum;

namespace {

constexpr std::string_view kBadgeKey = "UIGoldCardExpansion.BadgeCheckCondition";

const Struct::_USER_DATA& Player() {
    return *GameData::Inst()->UserData();
}

Shared<Struct::_TITLE_DATA> FindTitle(uint32_t titleID) {
    return Extensions_Struct::Find(Player().TitleData, titleID);
}

// A title counts when its zone is reached and its reward is waiting. With a furthest zone of 30, a
// title for zone 40 is passed over before its record is even looked up; a title without a record
// has no reward.
bool GroupHasReward(const std::vector<UIGoldCardExpansion::TitleCondition>& titles) {
    return std::ranges::any_of(titles, [](const UIGoldCardExpansion::TitleCondition& title) {
        return title.nZone <= Player().nMaxZone && UIGoldCardExpansion::IsReward(FindTitle(title.nTitleID));
    });
}

} // namespace

// Fills the map once and returns at once afterwards. A group gets its entry even when none of its
// rows are found, so a first pass made before the title table is loaded would leave the lists
// empty for good.
void UIGoldCardExpansion::InitCondition() {
    if (!dicTitleCondition.empty())
        return;
    auto& titles = TableManager::instance().mTableTitle;
    for (const uint32_t group : kGroups) {
        std::vector<TitleCondition>& list = dicTitleCondition[group];
        list.reserve(kTitlesPerGroup);
        // The titles of a group have consecutive ids beginning with the group's own: group 500
        // covers 500, 501, 502 and so on. An id without a row is skipped, so a list can be shorter
        // than kTitlesPerGroup.
        for (uint32_t i = 0; i < kTitlesPerGroup; ++i)
            if (const Shared<_TABLE_TITLE> row = titles.Find(group + i))
                list.push_back({row->dwID, row->dwConditionDetail});
    }
}

bool UIGoldCardExpansion::IsReward(const Shared<Struct::_TITLE_DATA>& titleData) {
    if (!titleData)
        return false;
    // A registered title counts whatever its rewards say; an active one counts only while its
    // first reward is ready to be taken.
    return titleData->nState == TITLESTATE_REGIST ||
           (titleData->nState == TITLESTATE_ACTIVE && titleData->nRewards.At(0) == TITLE_QUESTSTATE_REWARD);
}

bool UIGoldCardExpansion::BadgeCheckCondition(const BadgeManager::Arguments& arguments) {
    InitCondition();
    const std::optional<int32_t> argument = BadgeManager::IntArgument(arguments);
    // A missing, zero or negative argument becomes 0, which asks about all groups together. A
    // positive one asks about that group, and an unknown group shows no dot.
    const uint32_t group = argument && *argument > 0 ? static_cast<uint32_t>(*argument) : 0;
    if (group != 0) {
        const auto found = dicTitleCondition.find(group);
        return found != dicTitleCondition.end() && GroupHasReward(found->second);
    }
    return std::ranges::any_of(dicTitleCondition, [](const auto& entry) { return GroupHasReward(entry.second); });
}

// The zone must equal a title's zone exactly: with titles for zones 30 and 50, reaching 40 sends
// nothing. The return ends the loop at the first match, so groups that share a zone cause one
// request. The map must have been filled by InitCondition before.
void UIGoldCardExpansion::QuestUpdate() {
    const int32_t zone = Player().nMaxZone;
    for (const auto& [group, titles] : dicTitleCondition)
        if (std::ranges::any_of(titles, [&](const TitleCondition& title) { return title.nZone == zone; }))
            return Send_QuestUpdateGoldcard([] { BadgeManager::InstanceCheck(kBadgeKey); });
}

void UIGoldCardExpansion::Send_QuestUpdateGoldcard(Callback<> response) {
    // A refusal is not counted as a failure.
    Network::Packets().Send_QuestUpdateGoldcard([response, connection = Network::Packets().ConnectionNumber()](
                                                    const Packet::_PACKET_RESPONSE_QUEST_UPDATE_GOLDCARD& reply) {
        // The connection number was taken when the request was sent. A reply that arrives after a
        // reconnect no longer matches it, and `response` is not run.
        if (reply.nReturnCode > 0 && connection == Network::Packets().ConnectionNumber())
            response();
        return reply.nReturnCode;
    });
}
