/*
 * Runs the handlers bound to an event, finding each operation by name in its target at the time of
 * the call.
 */
#include "engine/scene/Event.h"

void EventBase::CallHandlers(std::span<const Value> arguments) const {
    // Walks a copy, since a handler may change the list while it runs.
    for (const Handler& handler : std::vector(handlers)) {
        if (!handler.target)
            continue;
        const BoundMember operation = handler.target->Reflection().FindOperation(handler.operation);
        if (operation)
            Guarded([&] { operation.Call(handler.fixedArguments.empty() ? arguments : handler.fixedArguments); });
        else
            Log::Error("{0} has no handler {1}", handler.target->Type().Name(), handler.operation);
    }
}
