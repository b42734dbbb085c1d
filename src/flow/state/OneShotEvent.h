#pragma once

#include "engine/base/events/Callback.h"

#include <mutex>

/// Handlers that run once and are then forgotten. Any thread may add and remove them.
class OneShotEvent {
public:
    void operator+=(const Callback<>& handler);
    void operator-=(const Callback<>& handler);
    /// Removes and adds, so that a handler with an identity is pending only once.
    void Renew(const Callback<>& handler);

    /// A handler that is added meanwhile is forgotten with the others, and never runs.
    void Raise();

private:
    std::mutex mutex;
    Callback<> handlers;
};
