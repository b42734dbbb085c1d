#pragma once

#include "engine/os/java/JavaPeer.h"
#include "engine/time/Loop.h"

/// Implements a Java interface whose methods may be called on any thread. Each call is queued, and its handler runs
/// on the main thread in the next frame, in the order of arrival.
///
///     service.Call("getToken", JavaListener("Service$Listener").On("OnSuccess", &Notification::OnToken).Object());
class JavaListener {
public:
    explicit JavaListener(std::string interfaceName) : peer(std::make_shared<JavaPeer>(std::move(interfaceName))) {}

    /// The handler is copied on Java's thread, so it must not capture a Ref.
    template <class Handler>
    JavaListener& On(std::string method, Handler handler) {
        return Queue(std::move(method), std::function(std::move(handler)));
    }

    /// Calls an operation of a singleton, if that still exists by then.
    template <class Singleton, class... Parameters>
    JavaListener& On(std::string method, void (Singleton::*operation)(Parameters...)) {
        return On(std::move(method), [operation](Parameters... arguments) {
            if (const auto owner = Singleton::Get())
                (owner.Get()->*operation)(arguments...);
        });
    }

    JavaObject Object() const { return JavaObject(peer); }

private:
    template <class... Parameters>
    JavaListener& Queue(std::string method, std::function<void(Parameters...)> handler) {
        peer->Define(std::move(method), [handler](std::decay_t<Parameters>... arguments) {
            Loop::Post([handler, arguments...] { handler(arguments...); });
        });
        return *this;
    }

    std::shared_ptr<JavaPeer> peer;
};
