/*
 * Guards one handler list with a mutex, and raises a copy of it before clearing the list.
 */
#include "flow/state/OneShotEvent.h"

#include "engine/base/Log.h"

void OneShotEvent::operator+=(const Callback<>& handler) {
    const std::scoped_lock lock(mutex);
    handlers += handler;
}

void OneShotEvent::operator-=(const Callback<>& handler) {
    const std::scoped_lock lock(mutex);
    handlers -= handler;
}

void OneShotEvent::Renew(const Callback<>& handler) {
    const std::scoped_lock lock(mutex);
    handlers -= handler;
    handlers += handler;
}

void OneShotEvent::Raise() {
    std::unique_lock lock(mutex);
    const Callback<> pending = handlers;
    // The mutex is not recursive: a handler that adds or removes one would otherwise block on it.
    lock.unlock();
    Guarded(pending);
    lock.lock();
    handlers.Clear();
}
