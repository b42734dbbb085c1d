#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>
#include <set>

namespace Log {
namespace {

struct State {
    std::recursive_mutex mutex;
    Listener listeners;
    bool notifying = false;
    bool verbose = false;
    std::set<std::string, std::less<>> warned;
};

// Never freed: threads and destructors of statics log until the very end.
State& TheLog() {
    static auto* state = new State;
    return *state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Error: return "error: ";
    case LogLevel::Assert: return "assert: ";
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Exception: return "exception: ";
    case LogLevel::Info: break;
    }
    return "";
}

} // namespace

void Write(LogLevel level, std::string_view message) {
    State& state = TheLog();
    const std::scoped_lock lock(state.mutex);
    if (level != LogLevel::Info || state.verbose)
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
    if (std::exchange(state.notifying, true))
        return;
    Guarded([&] { state.listeners(level, message); });
    state.notifying = false;
}

void AddListener(const Listener& listener) {
    const std::scoped_lock lock(TheLog().mutex);
    TheLog().listeners += listener;
}

void RemoveListener(const Listener& listener) {
    const std::scoped_lock lock(TheLog().mutex);
    TheLog().listeners -= listener;
}

void SetVerbose(bool verbose) {
    const std::scoped_lock lock(TheLog().mutex);
    TheLog().verbose = verbose;
}

void Exception(const std::exception& exception) {
    Write(LogLevel::Exception, exception.what());
}

void WarningOnce(std::string_view message) {
    const std::scoped_lock lock(TheLog().mutex);
    if (TheLog().warned.emplace(message).second)
        Warning(message);
}

} // namespace Log
