/*
 * Names the events and parameters that the game reports, and wraps the Java service that receives
 * them. A sender gives an event name with no parameter, with one, or with a list; the single form
 * wraps its value in a Parameter and goes through the list form. The constructors of Parameter
 * choose the type tag at compile time, and that tag later decides how the value is written for
 * Java. Setup has to run before any other method.
 */
#pragma once

#include "core/singletons/MonoSingleton.h"
#include "engine/Prelude.h"
#include "engine/os/java/Java.h"

namespace Analytics {

namespace Event {
// These texts are sent unchanged, so editing one reports the event under a different name.
inline constexpr std::string_view LOGIN_CONTROL = "eh_login_cs";
inline constexpr std::string_view LOGIN_GAME = "eh_login_gs";
inline constexpr std::string_view LEVELUP = "eh_levelup";
inline constexpr std::string_view CLEAR_STAGE = "eh_clear_stage";
inline constexpr std::string_view CLEAR_DUNGEON = "eh_clear_dungeon";
inline constexpr std::string_view SWEEP_DUNGEON = "eh_sweep_dungeon";
inline constexpr std::string_view BUY_ITEM = "eh_buy_item";
} // namespace Event

namespace Param {
inline constexpr std::string_view SOCIAL_TYPE = "social_type";
inline constexpr std::string_view LEVEL = "level";
inline constexpr std::string_view LEVEL2 = "level2";
inline constexpr std::string_view STAGE = "stage";
inline constexpr std::string_view DUNGEON_TYPE = "dungeon_type";
inline constexpr std::string_view ZONE_ID = "zone_id";
inline constexpr std::string_view SWEEP_COUNT = "sweep_count";
inline constexpr std::string_view SHOP_ID = "shop_id";
} // namespace Param

struct Parameter {
    enum class Type { STRING, LONG, DOUBLE };

    Parameter(std::string_view name, std::string_view value)
        : m_Type(Type::STRING), m_Name(name), m_ValueOfString(value) {}
    // Accepts bool too: true is sent as the long 1. An int 7 is kept as the int64_t 7, while 2.5f
    // goes to the constructor below and is kept as the double 2.5.
    Parameter(std::string_view name, std::integral auto value)
        : m_Type(Type::LONG), m_Name(name), m_ValueOfLong(value) {}
    Parameter(std::string_view name, std::floating_point auto value)
        : m_Type(Type::DOUBLE), m_Name(name), m_ValueOfDouble(value) {}

    // Tells which of the three values was set; the other two keep their defaults.
    Type m_Type;
    // Texts are copied, so the views given to a constructor may end before the parameter does.
    std::string m_Name;
    std::string m_ValueOfString;
    int64_t m_ValueOfLong = 0;
    double m_ValueOfDouble = 0;
};

/// Reports gameplay events to the analytics service. Only the start-up creates it, so senders write
///
///     if (const auto analytics = Analytics::Analytics::Get())
///         analytics->LogEvent(Analytics::Event::BUY_ITEM, Analytics::Param::SHOP_ID, shopId);
class Analytics : public MonoSingleton<Analytics> {
public:
    static constexpr std::string_view kServiceClass = "com.zelqor.analytics.AnalyticsService";

    void Setup();

    void LogEvent(std::string_view name);
    void LogEvent(std::string_view name, const std::vector<Parameter>& parameters);
    /// The value is a text, an integer or a real number.
    void LogEvent(std::string_view name, std::string_view parameterName, const auto& parameterValue) {
        LogEvent(name, {Parameter(parameterName, parameterValue)});
    }

    void SetAnalyticsCollectionEnabled(bool enabled);
    void setMinimumSessionDuration(int64_t milliseconds);
    void SetSessionTimeoutDuration(int64_t milliseconds);
    void SetUserProperty(std::string_view name, std::string_view property);
    void SetUserId(std::string_view userId);

private:
    JavaObject context;
    JavaObject analytics;
};

} // namespace Analytics
