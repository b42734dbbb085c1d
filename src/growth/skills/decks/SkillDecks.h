#pragma once

#include "engine/Prelude.h"

/// The decks of skills that the hero fights with: three presets for the field, and one for each other kind of zone.
namespace SkillDecks {

/// Skill ids, 0 for a free place: first the active skills, then the runes.
using Deck = std::vector<uint32_t>;

/// The presets are the decks 0 to 2.
constexpr int32_t kFieldPresets = 3;

/// The preset that the player chose.
int32_t FieldPreset();
/// The number of the deck that counts in this kind of zone.
int32_t InUse(int32_t zoneType);
/// A copy of what the server has confirmed; empty for a deck that the player's record lacks.
Deck Stored(int32_t deck);

} // namespace SkillDecks
