#include "core/CoreHooks.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/ShopRows.h"
#include "tables/rows/SkillRows.h"

namespace {

std::optional<float> ShopBuffSeconds(int32_t shopID) {
    TableManager& tables = TableManager::instance();
    const auto product = tables.mTableShop.TryGetValue(shopID);
    const auto aura = product ? tables.mTableAura.Find(product->dwBuff.At(0)) : nullptr;
    return aura ? std::optional(aura->fExpireTime) : std::nullopt;
}

} // namespace

void ConnectTables() {
    CoreHooks::localizedText.Connect(&TableHelper::GetLocalization);
    CoreHooks::shopBuffSeconds.Connect(&ShopBuffSeconds);
}
