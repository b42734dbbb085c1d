#pragma once

#include "net/PacketManager.h"

/// Replies made in the server's place, for requests that it was told to drop: `Deliver(Answered<Reply>(-1))`.
namespace Replies {

/// A reply with that return code and nothing else in it yet.
template <class Reply>
Shared<Reply> Answered(int32_t code = 1) {
    const auto reply = MakeShared<Reply>();
    reply->nReturnCode = code;
    return reply;
}

/// Hands the reply to whoever waits for its id, as if it had come over the connection.
template <class Reply>
void Deliver(const Shared<Reply>& reply) {
    Network::Packets().RunEvent(reply->nID, reply);
}

} // namespace Replies
