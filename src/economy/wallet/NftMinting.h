#pragma once

#include "protocol/Forward.h"

/// Asks the player before an item leaves for the partner wallet as a token. One that is worn is refused with its
/// message; otherwise `mint` runs once the player agrees.
void AskToMintNft(const Zelqor::Struct::_ITEM_DATA& item, Callback<> mint);

/// After the server has taken an item for a token: the partner's page goes on to mint it, with the serial of the
/// reply, once the player's region is found to allow it. Should the page not mint it, the server has the item back
/// at once, and `reload` loads the list that holds it again, ending with GivenBack.
void ContinueMint(int32_t serial, Callback<> reload);

/// Once a mint left unfinished has had the item's list loaded again: the player hears that the item is back, when
/// `items` holds its slot again.
void GivenBack(const SharedList<Shared<Zelqor::Struct::_ITEM_DATA>>& items, int32_t slotID);
