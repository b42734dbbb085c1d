/*
 * Binds two CoreHooks to the tables: localized text, and a shop buff's expire time, which is empty
 * when the shop has no aura.
 */
#include "core/CoreHooks.h"
#include "tables/TableHelper.h"
#include "tables/rows/hero/SkillRows.h"

namespace {

std::optional<float> ShopBuffSeconds(int32_t shopID) {
    const Shared<_TABLE_AURA> aura = TableHelper::GetShopBuffTable(shopID).second;
    return aura ? std::optional(aura->fExpireTime) : std::nullopt;
}

} // namespace

void ConnectTables() {
    CoreHooks::localizedText.Connect(&TableHelper::GetLocalization);
    CoreHooks::shopBuffSeconds.Connect(&ShopBuffSeconds);
}
