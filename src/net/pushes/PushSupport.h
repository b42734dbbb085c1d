#pragma once

#include "net/PacketManager.h"
#include "net/PushHooks.h"
#include "protocol/state/player/UserData.h"

namespace Network {

/// The result of a push handler that has no error to show, even if it ignored the push.
constexpr int32_t kHandled = 0;

/// Null before the game log-in.
Shared<Struct::_USER_DATA> Player();

/// The list itself, less its null entries, so that the features need not look out for them.
template <class Record>
const SharedList<Shared<Record>>& WithoutNulls(const SharedList<Shared<Record>>& list) {
    list.RemoveIf([](const Shared<Record>& entry) { return !entry; });
    return list;
}

/// Calls the function when the next second begins, once for any number of calls.
void CallNextSecond(void (*function)());

/// The same for a hook.
template <auto& kHook>
void RaiseNextSecond() {
    CallNextSecond([] { kHook(); });
}

} // namespace Network
