#include "engine/os/java/JavaPeer.h"

#include <fmt/core.h>

#include <mutex>

namespace {

struct ClassEntry {
    std::function<void(JavaPeer&)> define;
    std::shared_ptr<JavaPeer> type;
};

struct ClassRegistry {
    std::recursive_mutex mutex; // One class's definition may ask for another.
    std::map<std::string, ClassEntry, std::less<>> classes;
};

ClassRegistry& Registry() {
    static ClassRegistry registry;
    return registry;
}

std::shared_ptr<JavaPeer> FindClass(std::string_view name) {
    const std::scoped_lock lock(Registry().mutex);
    const auto found = Registry().classes.find(name);
    if (found == Registry().classes.end())
        throw JavaException(fmt::format("there is no Java class {}", name));
    ClassEntry& entry = found->second;
    if (!entry.type) {
        auto type = std::make_shared<JavaPeer>(found->first);
        entry.define(*type);
        entry.type = std::move(type);
    }
    return entry.type;
}

template <class Held, class Variant>
const Held& Require(const Variant& value, const char* kind) {
    if (const Held* held = std::get_if<Held>(&value))
        return *held;
    throw JavaException(fmt::format("the Java value is not {}", kind));
}

} // namespace

JavaStandIn::JavaStandIn(std::string className, std::function<void(JavaPeer&)> define) {
    const std::scoped_lock lock(Registry().mutex);
    Registry().classes.insert_or_assign(std::move(className), ClassEntry{.define = std::move(define)});
}

JavaClass::JavaClass(std::string_view name) : JavaObject(FindClass(name)) {}

JavaObject Java::CurrentActivity() {
    return JavaClass(kPlayerClass).Get<JavaObject>("currentActivity");
}

JavaValue JavaObject::Invoke(std::string_view method, std::span<const JavaValue> arguments) const {
    if (!peer)
        throw JavaException(fmt::format("{} was called on a null Java object", method));
    // The method may drop the handle that it was called through.
    return std::shared_ptr(peer)->Invoke(method, arguments);
}

JavaValue JavaObject::Field(std::string_view field) const {
    if (!peer)
        throw JavaException(fmt::format("{} was read from a null Java object", field));
    return peer->Field(field);
}

void JavaPeer::DefineField(std::string field, JavaValue value) {
    fields.insert_or_assign(std::move(field), std::move(value));
}

JavaValue JavaPeer::Invoke(std::string_view method, std::span<const JavaValue> arguments) const {
    const auto found = methods.find(method);
    if (found == methods.end() || found->second.parameterCount != arguments.size())
        throw JavaException(fmt::format("{} has no method {} of {} arguments", name, method, arguments.size()));
    return found->second.body(arguments);
}

JavaValue JavaPeer::Field(std::string_view field) const {
    const auto found = fields.find(field);
    if (found == fields.end())
        throw JavaException(fmt::format("{} has no field {}", name, field));
    return found->second;
}

JavaValue::JavaValue(const JavaObject& object) {
    if (object)
        value = object;
}

void JavaValue::Read(bool& result) const {
    result = Require<bool>(value, "a boolean");
}

void JavaValue::Read(int64_t& result) const {
    result = Require<int64_t>(value, "an integer");
}

void JavaValue::Read(int32_t& result) const {
    const auto wide = To<int64_t>();
    if (!std::in_range<int32_t>(wide))
        throw JavaException("the Java value does not fit 32 bits");
    result = static_cast<int32_t>(wide);
}

void JavaValue::Read(double& result) const {
    result = Require<double>(value, "a real number");
}

void JavaValue::Read(float& result) const {
    result = static_cast<float>(To<double>());
}

void JavaValue::Read(std::string& result) const {
    result = To<std::optional<std::string>>().value_or("");
}

void JavaValue::Read(std::optional<std::string>& result) const {
    if (!IsNull())
        result = Require<std::string>(value, "a text");
}

void JavaValue::Read(JavaObject& result) const {
    if (!IsNull())
        result = Require<JavaObject>(value, "an object");
}
