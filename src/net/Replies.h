#pragma once

#include "net/PacketManager.h"
#include "ui/UIPlayerInfo.h"

namespace Network {

/// The usual listener. It hands a successful reply to `accepted`, counts any other as an error, and calls `always`
/// after either. The dispatcher shows the text of a refusal.
///
///     Packets().Send_Coupon(WhenAccepted([self = Ref(this)](const _PACKET_RESPONSE_COUPON& reply) {
///         Store(reply);
///         if (self)
///             self->Refresh();
///     }), code);
auto WhenAccepted(auto accepted, Callback<> always = {}) {
    return [accepted = std::move(accepted), always = std::move(always)](auto& reply) -> int32_t {
        if (reply.nReturnCode > 0)
            accepted(reply);
        else
            UIPlayerInfo::ErrorSign(1);
        always();
        return reply.nReturnCode;
    };
}

/// Takes over a list or a record of a reply. One that the server left out leaves the stored one as it is.
template <class T>
void StoreIfSent(T& stored, const T& sent) {
    if (sent)
        stored = sent;
}

} // namespace Network
