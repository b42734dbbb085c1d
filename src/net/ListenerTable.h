#pragma once

#include "engine/Prelude.h"

namespace Network {

/// Takes a reply or push, and gives its return code; the text of a failing code is then shown to the player.
///
/// A reply may outlive the window that asked for it, and must still reach the client state. So pass a lambda that
/// captures `Ref(this)` and skips only the drawing: a component's Bind() is skipped whole once it is destroyed.
template <class Reply>
using ReplyListener = Delegate<int32_t(Reply&)>;

/// The same for a record of any type.
using PacketResponseListener = Delegate<int32_t(const AnyRecord&)>;

/// The permanent and the one-shot listeners of each packet id.
class ListenerTable {
public:
    /// A listener of any record type, which can still be recognised by the function that it was made from.
    struct Listener {
        Listener(const PacketResponseListener& listener) : identity(listener), call(listener) {}

        template <class Reply>
        Listener(const ReplyListener<Reply>& typed)
            : identity(typed), call([typed](const AnyRecord& record) { return typed(*record.As<Reply>()); }) {}

        DelegateBase identity;
        PacketResponseListener call;
    };

    // An empty listener, or one that is bound there already, is not added.
    void Add(int32_t id, const Listener& listener);
    void AddOnce(int32_t id, const Listener& listener);
    void Remove(int32_t id, const DelegateBase& listener);
    void Clear() { events.clear(); }

    /// Calls the permanent listeners, then the one-shot ones, and gives the lower of the two results, where none
    /// counts as 0. Afterwards no one-shot listener of this id is left, not even one that was added meanwhile.
    int32_t Run(int32_t id, const AnyRecord& record);

private:
    struct ResultEvent {
        std::vector<Listener> listener;
        std::vector<Listener> listenerOnce;
    };

    std::unordered_map<int32_t, ResultEvent> events;
};

} // namespace Network
