// The kinds of summon and their tabs, worked out of the summon table, and the red dots of the summon store.

#include "core/GameUtils.h"
#include "economy/summon/InterSummon.h"
#include "flow/state/GameData.h"
#include "protocol/Extensions_Packet.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/CurrentPlayer.h"
#include "tables/rows/items/ShopRows.h"

namespace {

// The fixed part of a kind, which SetTable() copies into a `TypeData`. The entries below are
// positional: {20, 4, 1004, 1, 1} is summon type 20, index 4 into the player's summon data,
// condition 1004, card template 1 and type 1.
struct Kind {
    int32_t summonType;
    int32_t index;
    uint32_t conditionID;
    int32_t ui;
    int32_t type;
};

// In the order in which the store makes the cards.
constexpr std::array kKinds{
    Kind{1, 0, 0, 1, 0},      Kind{2, 1, 1001, 1, 0},   Kind{13, 3, 1002, 1, 0},  Kind{5, 2, 1003, 1, 0},
    Kind{20, 4, 1004, 1, 1},  Kind{21, 5, 1005, 1, 1},  Kind{22, 6, 1006, 1, 1},  Kind{23, 7, 1007, 1, 1},
    Kind{24, 8, 1008, 1, 1},  Kind{25, 9, 1009, 1, 1},  Kind{26, 10, 1010, 1, 1}, Kind{14, 11, 0, 2, 0},
    Kind{31, 12, 1011, 1, 0}, Kind{32, 13, 1012, 1, 0}, Kind{33, 14, 1013, 1, 0}, Kind{37, 18, 0, 1, 0},
    Kind{41, 21, 0, 1, 3},
};

// The summon store opens with this.
constexpr uint32_t kStoreOpens = 20002;
constexpr int32_t kPickPowerItem = 7;
// The weekly count at which the pick power's red dot goes out.
constexpr int32_t kWeeklyJackpots = 10;

// The first cost item of a kind's first row says the tab it belongs to.
int32_t TabOfFirstCost(int32_t itemID) {
    // -1 only means that the first cost gives no tab; the kind can still be listed under its
    // second cost or its video.
    switch (itemID) {
    case 1:
    case 7: return 0;
    case 46: return 3;
    case 100: return 4;
    case 48: return 5;
    case 140: return 6;
    default: return -1;
    }
}

// The pointer leads into a vector, so it holds only until `TypeDatas` grows. SetTable() adds all
// the kinds before it takes one.
InterSummon::TypeData* FindMutable(int32_t summonType) {
    const auto found =
        std::ranges::find(InterSummon::TypeDatas, summonType, &std::pair<int32_t, InterSummon::TypeData>::first);
    return found != InterSummon::TypeDatas.end() ? &found->second : nullptr;
}

bool Met(const InterSummon::TypeData& data) {
    // Condition 0 stands for no lock and is not looked up.
    return data.conditionID == 0 || TableHelper::CheckCondition(data.conditionID);
}

/// Walks the catalogued kinds that the red dot's arguments name, in their order: a kind that is still locked says no,
/// and otherwise `decide` may settle the answer or leave it to the next kind. No kind settling it says no.
bool AnyNamedKind(const BadgeManager::Arguments& arguments,
                  const std::function<std::optional<bool>(const InterSummon::TypeData&)>& decide) {
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::optional<int32_t> summonType = BadgeManager::IntArgument(arguments, i);
        const InterSummon::TypeData* data = summonType ? InterSummon::FindType(*summonType) : nullptr;
        // An argument that is no integer, or names a kind outside the catalogue, is passed over
        // and does not settle the answer.
        if (!data)
            continue;
        if (!Met(*data))
            return false;
        if (const std::optional<bool> decided = decide(*data))
            return *decided;
    }
    return false;
}

} // namespace

void InterSummon::SetTable() {
    // A second filling would append each level again. As the kinds are added even when the table
    // has no rows, the summon table has to be loaded before the first call.
    if (!TypeDatas.empty())
        return;
    for (auto& tab : listTabs)
        tab.clear();
    for (const Kind& kind : kKinds)
        TypeDatas.emplace_back(
            kind.summonType,
            TypeData{.index = kind.index, .conditionID = kind.conditionID, .ui = kind.ui, .type = kind.type});
    // Levels are appended in the order of the table's values, so position p holds level p + 1 only
    // if a kind's rows come in level order, from 1 without gaps.
    for (const Shared<_TABLE_SUMMONSTORE>& row : TableManager::instance().mTableSummonstore.Values()) {
        TypeData* data = row ? FindMutable(row->dwsummontype) : nullptr;
        if (!data)
            continue;
        data->listExp.push_back(row->dwsummonexp);
        data->listLvReward.push_back(row->dwlvreward.At(0));
        // Only the row of level 1 decides the video flag and the tabs, which keeps a kind from
        // being listed once for each level.
        if (row->dwsummonLv != 1)
            continue;
        data->bADtype = row->dwADtype == 1;
        if (const int32_t tab = TabOfFirstCost(row->dwitemID.At(0)); tab >= 0)
            listTabs[static_cast<size_t>(tab)].push_back(row->dwsummontype);
        // Added besides the tab of the first cost. A kind whose costs are items 1 and 41 and that
        // has a video ends up on tabs 0, 2 and 1.
        if (const int32_t second = row->dwitemID.At(1); second >= 41 && second <= 44)
            listTabs[2].push_back(row->dwsummontype);
        if (row->dwADtype == 1)
            listTabs[1].push_back(row->dwsummontype);
    }
}

// Finds nothing until SetTable() has run, which is why the red dots call that first.
const InterSummon::TypeData* InterSummon::FindType(int32_t summonType) {
    return FindMutable(summonType);
}

int64_t InterSummon::HavePoint(int32_t ItemID) {
    // Pick power is worked out from the user data and is not read from `llPoint`, so it must not
    // reach the lookup below.
    if (ItemID == kPickPowerItem)
        return Zelqor::Extensions_Packet::GetPickPower(GameData::Inst()->UserData());
    return CurrentPlayer().llPoint.At(TableHelper::ItemPoint(ItemID));
}

bool InterSummon::BadgeLevelReward(const BadgeManager::Arguments& arguments) {
    if (!TableHelper::CheckCondition(kStoreOpens))
        return false;
    SetTable();
    const auto& player = CurrentPlayer();
    return AnyNamedKind(arguments, [&player](const InterSummon::TypeData& data) -> std::optional<bool> {
        // `listExp` holds the experience at which each level begins, so the band that the player's
        // experience falls in gives the level reached: band 2 is level 3.
        const auto band = GameUtils::GetIndex(data.listExp, player.nSummonExp.At(data.index));
        const int32_t level = band.index + 1;
        if (band.high == 0 || level >= static_cast<int32_t>(data.listExp.size()))
            return false;
        // `nSummonLev` trails the level reached while a reward waits: 2 against a level of 3
        // lights the dot.
        if (player.nSummonLev.At(data.index) < level)
            return true;
        return std::nullopt;
    });
}

bool InterSummon::BadgeADCount(const BadgeManager::Arguments& arguments) {
    if (!TableHelper::CheckCondition(kStoreOpens))
        return false;
    SetTable();
    const auto& player = CurrentPlayer();
    return AnyNamedKind(arguments, [&player](const InterSummon::TypeData& data) -> std::optional<bool> {
        // A zero entry means that the kind's video has not been used today. Otherwise the next
        // named kind is asked.
        if (data.bADtype && player.SummonADReward.At(data.index) == 0)
            return true;
        return std::nullopt;
    });
}

bool InterSummon::BadgePickPower(const BadgeManager::Arguments& /*arguments*/) {
    // Subtracts in 64 bits, so that no count can overflow. After 9 jackpots 1 is left and the dot
    // depends on the pick power; after 10 it is out.
    return kWeeklyJackpots - int64_t{CurrentPlayer().nWeeklySummonCount} > 0 && HavePoint(kPickPowerItem) > 0;
}

bool InterSummon::BadgeSummonTickets(const BadgeManager::Arguments& arguments) {
    SetTable();
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::optional<int32_t> point = BadgeManager::IntArgument(arguments, i);
        if (!point)
            continue;
        // The summon type whose condition guards the tickets: 5 for points 30 to 33, 20 for point
        // 40 and 31 for point 43. Other points are passed over.
        int32_t guard = 0;
        if (*point >= 30 && *point <= 33)
            guard = 5;
        else if (*point == 40)
            guard = 20;
        else if (*point == 43)
            guard = 31;
        else
            continue;
        const TypeData* data = FindType(guard);
        // A guard that is not in the catalogue does not lock the tickets.
        if (data && !Met(*data))
            return false;
        // The first point recognised settles the answer; later arguments are not read.
        return CurrentPlayer().llPoint.At(*point) > 0;
    }
    return false;
}
