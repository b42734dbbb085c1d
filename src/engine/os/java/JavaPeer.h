#pragma once

#include "engine/os/java/Java.h"

#include <functional>
#include <map>

/// What answers the calls on a JavaObject: a table of methods and fields. Listeners that the game hands to
/// Java are peers, and so are the desktop's stand-ins for Java classes and their instances.
///
///     auto listener = std::make_shared<JavaPeer>("com.example.Service$Listener");
///     listener->Define("OnSuccess", [queue](std::string token) { ... });
///     service.Call("getToken", JavaObject(listener));
///
/// Define everything before handing a peer out; from then on its methods may be called on any thread.
class JavaPeer {
public:
    explicit JavaPeer(std::string className) : name(std::move(className)) {}
    JavaPeer(const JavaPeer&) = delete;
    JavaPeer& operator=(const JavaPeer&) = delete;
    virtual ~JavaPeer() = default;

    const std::string& ClassName() const { return name; }

    /// Parameters and result are of the types that JavaValue converts. A call must match them in number and kind.
    template <class Function>
    void Define(std::string method, Function function) {
        DefineTyped(std::move(method), std::function(std::move(function)));
    }

    void DefineField(std::string field, JavaValue value);

    JavaValue Invoke(std::string_view method, std::span<const JavaValue> arguments) const;
    JavaValue Field(std::string_view field) const;

private:
    using Arguments = std::span<const JavaValue>;

    struct Method {
        size_t parameterCount;
        std::function<JavaValue(Arguments)> body;
    };

    template <class Result, class... Parameters>
    void DefineTyped(std::string method, std::function<Result(Parameters...)> function) {
        auto body = [function](Arguments arguments) {
            return Apply(function, arguments, std::index_sequence_for<Parameters...>());
        };
        methods.insert_or_assign(std::move(method), Method{sizeof...(Parameters), std::move(body)});
    }

    template <class Result, class... Parameters, size_t... Index>
    static JavaValue Apply(const std::function<Result(Parameters...)>& function, [[maybe_unused]] Arguments arguments,
                           std::index_sequence<Index...>) {
        if constexpr (std::is_void_v<Result>) {
            function(arguments[Index].template To<std::decay_t<Parameters>>()...);
            return {};
        } else {
            return function(arguments[Index].template To<std::decay_t<Parameters>>()...);
        }
    }

    std::string name;
    std::map<std::string, Method, std::less<>> methods;
    std::map<std::string, JavaValue, std::less<>> fields;
};

/// Plugs a stand-in into the bridge under a class name, replacing an earlier one. `define` runs when the class
/// is first asked for, and gives it its static members and its JavaClass::kConstructor.
///
///     const JavaStandIn kProcess("android.os.Process", [](JavaPeer& type) {
///         type.Define("myPid", [] { return getpid(); });
///     });
struct JavaStandIn {
    JavaStandIn(std::string className, std::function<void(JavaPeer& type)> define);
};
