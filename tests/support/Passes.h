#pragma once

#include "tables/TableManager.h"
#include "tables/rows/items/ShopRows.h"

/// The sample passes, reshaped for what the sample world has too few of.
namespace SamplePasses {

/// Takes the stage pass's steps for two more level passes, so that the level tab has four sub-tabs. The table is
/// loaded whole first, which would otherwise read the edited rows again. A window made before must be removed to see
/// them.
inline void MakeFourLevelPasses() {
    auto& steps = TableManager::instance().mTableShopPass;
    steps.Values();
    for (const uint32_t id : {900101, 900102, 900103, 900104, 900105, 900106}) {
        const auto step = steps[id];
        step->dwpasstype = 1;
        step->dwpassgroup = id <= 900103 ? 3 : 4;
    }
}

} // namespace SamplePasses
