#pragma once

#include "engine/Prelude.h"

// The replies and pushes that the client understands. The table is constant, so any thread may ask.

namespace Network {

/// A blank record for that "nID", ready to be filled; empty for a request's id or any other that is to be dropped.
AnyRecord MakeIncomingPacket(int32_t id);

/// In ascending order.
std::vector<int32_t> IncomingPacketIds();

} // namespace Network
