#pragma once

#include "net/PacketManager.h"
#include "ui/UIPlayerInfo.h"
#include "ui/popups/InterWait.h"

/// The listener that hands a reply to `handle`, whatever its code. If the connection is lost first it never does, so
/// the reply to a later request is not taken for this one. Most requests want StoreReply().
auto HandleReply(auto handle) {
    return [handle, connection = Network::Packets().ConnectionNumber()](const auto& reply) {
        if (connection == Network::Packets().ConnectionNumber())
            handle(reply);
        return reply.nReturnCode;
    };
}

/// The listener for a window's request. A success goes to `store`, which writes the client state and must not touch
/// the window; a refusal is counted. Then `answered` hears which it was, and draws: made with Bind(), it is skipped if
/// the window has been destroyed meanwhile.
///
///     Network::Packets().Send_Forge(StoreReply(&StoreForged, Bind(this, &InterForge::OnForged)), itemID);
auto StoreReply(auto store, Callback<bool> answered = {}) {
    return HandleReply([store, answered](const auto& reply) {
        const bool succeeded = reply.nReturnCode > 0;
        if (succeeded)
            store(reply);
        else
            UIPlayerInfo::ErrorSign(1);
        answered(succeeded);
    });
}

/// For StoreReply(), where only a success is to be drawn.
inline Callback<bool> IfSucceeded(Callback<> response) {
    return [response](bool succeeded) {
        if (succeeded)
            response();
    };
}

/// Takes over a list or a record of a reply. One that the server left out leaves the stored one as it is.
template <class T>
void StoreIfSent(T& stored, const T& sent) {
    if (sent)
        stored = sent;
}

/// Covers the screen with the wait overlay from now until the reply, whichever it is, comes to `listener`.
template <class Reply>
Network::ReplyListener<Reply> Waiting(Network::ReplyListener<Reply> listener) {
    InterWait::Show(true, false, 2);
    return [listener](Reply& reply) {
        InterWait::Show(false);
        return listener(reply);
    };
}
