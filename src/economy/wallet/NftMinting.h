#pragma once

#include "protocol/Forward.h"

/// Asks the player before an item leaves for the partner wallet as a token. One that is worn is refused with its
/// message; otherwise `mint` runs once the player agrees.
void AskToMintNft(const Zelqor::Struct::_ITEM_DATA& item, Callback<> mint);

/// After the server has taken an item for a token: the partner's page goes on to mint it, with the serial of the
/// reply, once the player's region is found to allow it.
void ContinueMint(int32_t serial);
