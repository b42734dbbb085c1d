#pragma once

#include "engine/base/Log.h"
#include "engine/base/events/Callback.h"
#include "engine/reflect/Reflect.h"

#include <span>
#include <vector>

/// The handlers that a template bound to an event.
class EventBase {
public:
    struct Handler {
        Ref<Reflectable> target;
        /// The name in the target's table.
        std::string_view operation;
        /// When there are none, the operation gets the event's own arguments.
        std::vector<Value> fixedArguments;
    };

    std::vector<Handler> handlers;

protected:
    void CallHandlers(std::span<const Value> arguments) const;
};

/// Something that a control reports: first to the handlers bound in its template, then to listeners added in code.
/// An exception in a handler or listener is logged and does not reach the control. A clone keeps the handlers only.
template <class... Args>
class Event : public EventBase {
public:
    void AddListener(const Callback<Args...>& listener) { listeners += listener; }
    void RemoveListener(const Callback<Args...>& listener) { listeners -= listener; }
    /// Leaves the template's handlers.
    void RemoveAllListeners() { listeners.Clear(); }

    void operator()(Args... args) const {
        const Callback<Args...> current = listeners;
        if (!handlers.empty())
            CallHandlers(std::array<Value, sizeof...(Args)>{Value::Of(Reflect::Stored<Args>(args))...});
        Guarded([&] { current(args...); });
    }

private:
    Callback<Args...> listeners;
};
