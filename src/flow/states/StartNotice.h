#pragma once

#include "engine/Prelude.h"

/// One announcement of the control server.
struct StartNotice {
    NESTED_ENUM(Flag, None, All, Android, iOS);
    /// What OK does. The last two also have a Cancel button, which opens the link.
    NESTED_ENUM(Type, Close = 1, Quit, CloseMsg, QuitMsg);

    static constexpr std::string_view timeFormat = "yyyyMMddHHmmss";

    /// In the device's local time; nothing when malformed.
    std::optional<DateTime> start() const { return DateTime::ParseExact(datestart, timeFormat); }
    std::optional<DateTime> end() const { return DateTime::ParseExact(dateend, timeFormat); }
    /// Whether it is to be shown here and now.
    bool IsValid() const;

    bool Quits() const { return type == Type::Quit || type == Type::QuitMsg; }
    bool HasLink() const { return type == Type::CloseMsg || type == Type::QuitMsg; }

    std::string version;
    Flag flag = Flag::None;
    Type type{};
    std::string datestart;
    std::string dateend;
    std::string title;
    std::string message;
    std::string link;
    RECORD(StartNotice, FIELDS(version, flag, type, datestart, dateend, title, message, link));
};
