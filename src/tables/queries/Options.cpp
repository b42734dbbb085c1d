#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"

std::pair<int32_t, int32_t> TableHelper::GetRandomAbility(int32_t group, int32_t grade) {
    const auto row = TableManager::instance().mTableRandomAbility.Find(group);
    if (!row || grade <= 0)
        return {};
    return {row->dwabilityIndex, row->dwabilitycount.At(grade - 1)};
}
