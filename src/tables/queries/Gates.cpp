/*
 * Decides whether a condition is met and whether content is open to the player. CheckContentLimit
 * compares the player with one limit row, stops at the first unmet requirement and returns its
 * code, with a localized reason in the caller's string.
 */
#include "protocol/enums/StatEnums.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableHelper.h"
#include "tables/queries/Sources.h"
#include "tables/rows/hero/GrowthRows.h"
#include "tables/rows/world/ZoneRows.h"

using namespace QuerySources;
using namespace Zelqor::Enum;

namespace {

int64_t GrowthLevel(const Zelqor::Struct::_USER_DATA& player, const _TABLE_STEP_ORDER& step) {
    // The step type selects the growth entry and the order selects the level inside it. Missing
    // growth data counts as level 0.
    const auto growth = player.GrowthData ? player.GrowthData->Growth.At(step.dwsteptype) : nullptr;
    return growth ? growth->nGrowthLevel.At(step.dworder) : 0;
}

} // namespace

bool TableHelper::CheckCondition(uint32_t conditionID) {
    const auto condition = Tables().mTableCondition.Find(conditionID);
    // A condition id without a row counts as met.
    return !condition || condition->Enable();
}

int32_t TableHelper::CheckContentLimit(int32_t contentLinitID) {
    std::string reason;
    return CheckContentLimit(contentLinitID, reason);
}

int32_t TableHelper::CheckContentLimit(int32_t contentLimitID, std::string& sb) {
    // Clearing first keeps an old reason from surviving when the content is open or unknown.
    sb.clear();
    const auto limit = Tables().mTableContentLimit.Find(contentLimitID);
    if (!limit)
        return kContentUnknown;
    const auto closed = [&sb](int32_t result, std::string_view reasonKey, const auto&... values) {
        sb = Format(GetLocalization(reasonKey), values...);
        return result;
    };
    const auto player = Player();
    // A required level of 0 means no requirement. The order of the tests decides which reason is
    // shown: a player who lacks both level and stage is told about the level.
    if (limit->dwReqLevel != 0 && player->llPoint.At(LEVEL) < limit->dwReqLevel)
        return closed(kContentNeedsLevel, "IG_string_szText_176", limit->dwReqLevel);
    if (limit->dwReqLevel2 != 0 && player->llPoint.At(LEVEL2) < limit->dwReqLevel2)
        return closed(kContentNeedsLevel, "IG_string_level_4", limit->dwReqLevel2);
    // Applies only when chapter and stage are both set. A player whose nMaxZone equals the
    // required zone passes.
    if (limit->dwChapter != 0 && limit->dwStage != 0 && player->nMaxZone < GetZoneID(limit->dwChapter, limit->dwStage))
        return closed(kContentNeedsStage, "IG_string_szText_177", limit->dwChapter, limit->dwStage);
    const auto step = Tables().mTableStepOrder.Find(limit->dwSteporder);
    if (step && GrowthLevel(*player, *step) < limit->dwSteporder_value)
        return closed(kContentNeedsGrowth, "IG_string_szText_178", step->StepName(), limit->dwSteporder_value);
    return kContentOpen;
}
