#pragma once

/// Places the players of the zones in which there are several. The others appear a few frames later.
namespace Lineup {

/// The own character, and facing it the opponent of the client state's match, if there is one.
void PlaceDuellists();
/// The members of the client state's raid party, by rank, with the stats that a raid gives that rank.
void PlaceRaidParty();
bool IsOpponentDead();

} // namespace Lineup
