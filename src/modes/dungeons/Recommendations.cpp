/*
 * Writes two recommended values of a zone into their labels and colours them by how the player's
 * abilities compare.
 */
#include "modes/dungeons/Recommendations.h"

#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "protocol/enums/StatEnums.h"
#include "tables/Localize.h"
#include "tables/rows/world/ZoneRows.h"

using namespace Zelqor::Enum;

namespace {

void Recommend(const Ref<Text>& text, std::string_view key, int32_t ability, int64_t value) {
    if (!text)
        return;
    text->SetText(Localize(key, value));
    // A negative comparison alone counts as short, so a result of 0 is drawn in green.
    const bool isShort = GameData::Inst()->CompareAbility(ability, value) < 0;
    text->SetColor(isShort ? Color(1, 0, 0, 1) : Color(0, 1, 0, 1));
}

} // namespace

void ShowRecommendations(const Shared<_TABLE_ZONE>& zone, const Ref<Text>& penetration, const Ref<Text>& hit) {
    // The zone is read without a check, so the caller must pass a row that was found. Entry 0 is
    // the penetration and entry 1 the hit.
    const auto& recommended = zone->Recommendations;
    Recommend(penetration, "UI_Dungeon_string19", PENETRATION, recommended.At(0));
    Recommend(hit, "UI_Dungeon_string20", HIT, recommended.At(1));
}
