// The red dots of relics and seals, which need none of their windows.

#include "enhance/treasure/InterRelicEnchant.h"
#include "enhance/treasure/InterTreasure.h"
#include "flow/state/GameData.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/RelicData.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/items/EnhanceRows.h"

using namespace Zelqor::Struct;

namespace {

constexpr uint32_t kRelics2Open = 50001;
constexpr uint32_t kSealsOpen = 50002;
/// The level of a relic of the second kind at the top, which alone feeds a conversion.
constexpr int32_t kTopRelicLevel = 100;
/// The level of a conversion item beyond which it takes no more.
constexpr int32_t kTopConvertLevel = 500;

const _USER_DATA& Player() {
    return *GameData::Inst()->UserData();
}

SharedList<Shared<_RELIC_ITEM>> Relics() {
    const Shared<_RELIC_DATA>& relics = Player().RelicData;
    return relics ? relics->Relic : SharedList<Shared<_RELIC_ITEM>>();
}

/// The count of the first record of that item; 0 without one.
int64_t Owned(int32_t itemID) {
    const Shared<_ITEM_DATA> owned = Zelqor::Extensions_Struct::Find(Player().ItemData, itemID);
    return owned ? owned->nCount : 0;
}

/// Whether some relic of the kind has the copies that the row of its level asks for. A relic never owned has none,
/// even where a row asks for no copies.
bool RelicCanRise(int32_t type, bool withLevelsOnly) {
    auto& table = TableManager::instance().mTableRelic;
    for (const Shared<_RELIC_ITEM>& relic : Relics()) {
        const Shared<_TABLE_RELIC> row = relic ? table.Find(relic->TableID()) : nullptr;
        if (!row || row->dwtype != type || (withLevelsOnly && row->dwmax == 1))
            continue;
        const Shared<_ITEM_DATA> owned = Zelqor::Extensions_Struct::Find(Player().ItemData, relic->nRelicGroup);
        if (owned && owned->nCount >= row->dwitemnum)
            return true;
    }
    return false;
}

} // namespace

bool InterTreasure::BadgeCheckRelic1(const BadgeManager::Arguments& /*arguments*/) {
    return RelicCanRise(1, false);
}

bool InterTreasure::BadgeCheckRelic2(const BadgeManager::Arguments& /*arguments*/) {
    return TableHelper::CheckCondition(kRelics2Open) && RelicCanRise(2, true);
}

bool InterTreasure::BadgeCheckSeal(const BadgeManager::Arguments& /*arguments*/) {
    if (!TableHelper::CheckCondition(kSealsOpen) || !Player().RelicData)
        return false;
    for (const Shared<_SEAL_ITEM>& seal : Player().RelicData->Seal) {
        const Shared<_ITEM_DATA> owned =
            seal ? Zelqor::Extensions_Struct::Find(Player().ItemData, seal->nSealGroup) : nullptr;
        if (owned && TableHelper::CheckSeal(owned))
            return true;
    }
    return false;
}

void InterTreasure::BadgeTreasureUpdate() {
    for (const std::string_view key :
         {"InterTreasure.BadgeCheckRelic1", "InterTreasure.BadgeCheckRelic2", "InterTreasure.BadgeCheckSeal",
          "InterRelicEnchant.BadgeRelicMaterial", "InterInventory.BadgeCheckInven.3100"})
        BadgeManager::InstanceCheck(key);
}

bool InterRelicEnchant::BadgeRelicMaterial(const BadgeManager::Arguments& /*arguments*/) {
    const Shared<_RELIC_DATA>& relics = Player().RelicData;
    if (!relics)
        return false;
    const bool canRise = relics->RelicConverts.FindIndex([](const Shared<_RELIC_CONVERT>& convert) {
        return convert && convert->nLevel < kTopConvertLevel;
    }) >= 0;
    return canRise && relics->Relic.FindIndex([](const Shared<_RELIC_ITEM>& relic) {
        return relic && relic->nRelicLevel == kTopRelicLevel && Owned(relic->nRelicGroup) > 0;
    }) >= 0;
}
