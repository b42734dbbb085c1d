#pragma once

#include "engine/base/events/Callback.h"
#include "engine/base/text/Format.h"

#include <exception>
#include <string_view>

enum class LogLevel : int32_t { Error, Assert, Warning, Info, Exception };

/// The log, usable from any thread. With arguments, the text is a Format() pattern.
namespace Log {

/// Runs on the thread that logged. What it logs itself is printed, but not handed to listeners.
using Listener = Callback<LogLevel, std::string_view>;
/// The same, also given the calls that led to the message, innermost first, one a line. The stack is only walked
/// while one of these wants it; the others are given an empty trace.
using TracedListener = Callback<LogLevel, std::string_view, std::string_view>;

void Write(LogLevel level, std::string_view message);
void AddListener(const Listener& listener);
/// Given the trace of every message.
void AddListener(const TracedListener& listener);
/// Given the trace of a message while `wantsTrace` says so, which is asked on the thread that logged, under the log's
/// lock.
void AddListener(const TracedListener& listener, const Delegate<bool()>& wantsTrace);
/// Once this returns, the listener is not running on any other thread.
void RemoveListener(const Listener& listener);
void RemoveListener(const TracedListener& listener);
/// Whether Info lines reach stderr. Off by default; listeners get them either way.
void SetVerbose(bool verbose);

// Inlined even without optimisation, so that a trace starts at the caller and not in here.
template <class... Args>
[[gnu::always_inline]] inline void Write(LogLevel level, std::string_view text, const Args&... args) {
    Write(level, std::string_view(Format(text, args...)));
}
template <class... Args>
[[gnu::always_inline]] inline void Info(std::string_view text, const Args&... args) {
    Write(LogLevel::Info, text, args...);
}
template <class... Args>
[[gnu::always_inline]] inline void Warning(std::string_view text, const Args&... args) {
    Write(LogLevel::Warning, text, args...);
}
template <class... Args>
[[gnu::always_inline]] inline void Error(std::string_view text, const Args&... args) {
    Write(LogLevel::Error, text, args...);
}
void Exception(const std::exception& exception);
/// A warning that is given only the first time that its text comes up.
void WarningOnce(std::string_view message);

} // namespace Log

/// Runs `body`; an exception is logged and goes no further. Gives whether there was none.
bool Guarded(auto&& body) {
    try {
        body();
        return true;
    } catch (const std::exception& exception) {
        Log::Exception(exception);
        return false;
    }
}
