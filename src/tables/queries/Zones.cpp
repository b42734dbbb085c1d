#include "tables/TableHelper.h"

std::pair<int32_t, int32_t> TableHelper::GetChapterStage(int32_t zoneID) {
    return {zoneID / 100000, zoneID % 100000 / 100};
}
