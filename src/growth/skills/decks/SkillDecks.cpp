/*
 * Reads the player's decks from the current player's record and finds which one counts in a zone.
 */
#include "growth/skills/decks/SkillDecks.h"

#include "protocol/Enums.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableHelper.h"
#include "tables/rows/CurrentPlayer.h"

namespace SkillDecks {

int32_t FieldPreset() {
    const int32_t preset = CurrentPlayer().nSkillPreset;
    // A number outside 0 to 2 falls back to preset 0, so callers can use the result as an index.
    return InRange(preset, kFieldPresets) ? preset : 0;
}

int32_t InUse(int32_t zoneType) {
    return zoneType == Zelqor::Enum::ZONETYPE_FIELD ? FieldPreset() : TableHelper::GetSkillDeck(zoneType);
}

Deck Stored(int32_t deck) {
    const auto stored = CurrentPlayer().SkillDeck.At(deck);
    return stored ? stored->nEquipSKill.ToVector() : Deck();
}

} // namespace SkillDecks
