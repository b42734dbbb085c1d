/*
 * Forwards analytics calls to a Java service object. Setup fetches that object and has to come
 * first, since the other methods all call through it. An event with parameters is packed into an
 * Android Bundle, one typed put for each parameter, before it is sent.
 */
#include "flow/platform/partners/Analytics.h"

namespace Analytics {

namespace {

// m_Type picks both the Bundle method and the member that is read. There is no default case, so a
// new Type needs its own line here or its value never reaches the bundle.
void Put(const JavaObject& bundle, const Parameter& parameter) {
    switch (parameter.m_Type) {
    case Parameter::Type::STRING: return bundle.Call("putString", parameter.m_Name, parameter.m_ValueOfString);
    case Parameter::Type::LONG: return bundle.Call("putLong", parameter.m_Name, parameter.m_ValueOfLong);
    case Parameter::Type::DOUBLE: return bundle.Call("putDouble", parameter.m_Name, parameter.m_ValueOfDouble);
    }
}

} // namespace

void Analytics::Setup() {
    context = Java::CurrentActivity();
    analytics = JavaClass(kServiceClass).Call<JavaObject>("getInstance", context);
}

void Analytics::LogEvent(std::string_view name) {
    // Null takes the bundle's place when an event has no parameters.
    analytics.Call("logEvent", name, nullptr);
}

void Analytics::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
    const JavaObject bundle = JavaClass("android.os.Bundle").New();
    for (const Parameter& parameter : parameters)
        Put(bundle, parameter);
    analytics.Call("logEvent", name, bundle);
}

void Analytics::SetAnalyticsCollectionEnabled(bool enabled) {
    analytics.Call("setCollectionEnabled", enabled);
}

void Analytics::setMinimumSessionDuration(int64_t milliseconds) {
    analytics.Call("setShortestSession", milliseconds);
}

void Analytics::SetSessionTimeoutDuration(int64_t milliseconds) {
    analytics.Call("setSessionTimeout", milliseconds);
}

void Analytics::SetUserProperty(std::string_view name, std::string_view property) {
    analytics.Call("setUserProperty", name, property);
}

void Analytics::SetUserId(std::string_view userId) {
    analytics.Call("setUserId", userId);
}

} // namespace Analytics
