#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// The bridge to the phone's Java side. The game calls through JavaClass and JavaObject; what answers is a
// JavaPeer, which on the desktop is a stand-in (see JavaPeer.h).

class JavaPeer;
class JavaValue;

/// An unknown class, method or field, a wrong argument, a null object, or what a Java method threw.
class JavaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A handle that keeps a Java object alive; it may be null.
class JavaObject {
public:
    JavaObject() = default;
    explicit JavaObject(std::shared_ptr<JavaPeer> target) : peer(std::move(target)) {}

    explicit operator bool() const { return peer != nullptr; }

    template <class Result = void, class... Arguments>
    Result Call(std::string_view method, const Arguments&... arguments) const;

    template <class Result>
    Result Get(std::string_view field) const;

    /// For a stand-in that is handed one of its own objects back.
    template <class Peer>
    Peer& As() const {
        if (auto* own = dynamic_cast<Peer*>(peer.get()))
            return *own;
        throw JavaException("Java object is null or of another class");
    }

private:
    JavaValue Invoke(std::string_view method, std::span<const JavaValue> arguments) const;
    JavaValue Field(std::string_view field) const;

    std::shared_ptr<JavaPeer> peer;
};

/// An argument or a result: null, a boolean, a number, a text or an object.
class JavaValue {
public:
    JavaValue() = default;
    JavaValue(std::nullptr_t) {}
    JavaValue(bool flag) : value(flag) {}
    JavaValue(int32_t number) : value(int64_t{number}) {}
    JavaValue(int64_t number) : value(number) {}
    JavaValue(double number) : value(number) {}
    JavaValue(const char* text) : value(std::string(text)) {}
    JavaValue(std::string_view text) : value(std::string(text)) {}
    JavaValue(std::string text) : value(std::move(text)) {}
    JavaValue(const std::optional<std::string>& text) : JavaValue(text ? JavaValue(*text) : JavaValue()) {}
    JavaValue(const JavaObject& object);

    bool IsNull() const { return value.index() == 0; }

    /// To any type that a value can be made from, or JavaValue itself. Null reads as an empty text, an empty
    /// optional or a null object; every other mismatch throws.
    template <class T>
    T To() const {
        T result{};
        Read(result);
        return result;
    }

private:
    void Read(bool& result) const;
    void Read(int32_t& result) const;
    void Read(int64_t& result) const;
    void Read(float& result) const;
    void Read(double& result) const;
    void Read(std::string& result) const;
    void Read(std::optional<std::string>& result) const;
    void Read(JavaObject& result) const;
    void Read(JavaValue& result) const { result = *this; }

    std::variant<std::monostate, bool, int64_t, double, std::string, JavaObject> value;
};

/// A class by its full name. `Call` and `Get` reach its static members.
class JavaClass : public JavaObject {
public:
    static constexpr std::string_view kConstructor = "<init>";

    JavaClass() = default;
    explicit JavaClass(std::string_view name);

    template <class... Arguments>
    JavaObject New(const Arguments&... arguments) const {
        return Call<JavaObject>(kConstructor, arguments...);
    }
};

namespace Java {

/// The class whose static field "currentActivity" holds the activity that the game runs in.
inline constexpr std::string_view kPlayerClass = "com.zelqor.engine.Player";
JavaObject CurrentActivity();

/// For the Java side, from any thread: in a later frame, calls the operation with one text argument on the
/// components of the scene object with that name.
void SendMessage(std::string objectName, std::string operation, std::string text);

} // namespace Java

template <class Result, class... Arguments>
Result JavaObject::Call(std::string_view method, const Arguments&... arguments) const {
    const std::vector<JavaValue> values{JavaValue(arguments)...};
    const JavaValue result = Invoke(method, values);
    if constexpr (!std::is_void_v<Result>)
        return result.To<Result>();
}

template <class Result>
Result JavaObject::Get(std::string_view field) const {
    return Field(field).To<Result>();
}
