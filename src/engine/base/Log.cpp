#include "engine/base/Log.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

#if __has_include(<execinfo.h>)
#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#define LOG_WALKS_STACK 1
#endif

namespace Log {
namespace {

struct Traced {
    TracedListener listener;
    /// Empty for one that always wants the trace.
    Delegate<bool()> wantsTrace;
};

struct State {
    std::recursive_mutex mutex;
    Listener listeners;
    /// Replaced and never edited, so that a listener may come or go while the others are told.
    std::shared_ptr<const std::vector<Traced>> traced = std::make_shared<std::vector<Traced>>();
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

constexpr int kMostFrames = 48;

/// One call a line, innermost first, from the one that returns to `caller`: the function where its name is known, else
/// the module and the offset in it.
std::string StackTrace(const void* caller) noexcept {
    std::string trace;
#ifdef LOG_WALKS_STACK
    try {
        // With room for this function, those between it and Write(), and whatever a sanitizer puts in between.
        std::array<void*, kMostFrames + 6> frames{};
        const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
        const auto own = std::find(frames.begin(), frames.begin() + count, caller);
        for (int i = own == frames.begin() + count ? 0 : static_cast<int>(own - frames.begin()); i < count; ++i) {
            Dl_info info{};
            const bool found = dladdr(frames[i], &info) != 0;
            if (found && info.dli_sname) {
                int status = 0;
                char* demangled = abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status);
                trace += status == 0 && demangled ? demangled : info.dli_sname;
                std::free(demangled); // NOLINT(cppcoreguidelines-no-malloc): the demangler allocates with malloc
            } else {
                std::string_view module = found && info.dli_fname ? info.dli_fname : "?";
                module.remove_prefix(module.find_last_of('/') + 1);
                const auto base = reinterpret_cast<uintptr_t>(found ? info.dli_fbase : nullptr);
                trace += Format("{0}+0x{1:x}", module, reinterpret_cast<uintptr_t>(frames[i]) - base);
            }
            trace += '\n';
        }
    } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): out of memory; what was walked will do
    }
#endif
    return trace;
}

} // namespace

void Write(LogLevel level, std::string_view message) {
    State& state = TheLog();
    const std::scoped_lock lock(state.mutex);
    if (level != LogLevel::Info || state.verbose)
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
    if (std::exchange(state.notifying, true))
        return;
    const void* const caller = __builtin_return_address(0);
    Guarded([&] {
        state.listeners(level, message);
        const std::shared_ptr<const std::vector<Traced>> traced = state.traced;
        std::optional<std::string> trace;
        for (const Traced& each : *traced) {
            const bool wanted = !each.wantsTrace || each.wantsTrace();
            if (wanted && !trace)
                trace = StackTrace(caller);
            each.listener(level, message, wanted ? std::string_view(*trace) : std::string_view());
        }
    });
    state.notifying = false;
}

void AddListener(const Listener& listener) {
    const std::scoped_lock lock(TheLog().mutex);
    TheLog().listeners += listener;
}

void AddListener(const TracedListener& listener) {
    AddListener(listener, nullptr);
}

void AddListener(const TracedListener& listener, const Delegate<bool()>& wantsTrace) {
    const std::scoped_lock lock(TheLog().mutex);
    auto traced = std::make_shared<std::vector<Traced>>(*TheLog().traced);
    traced->push_back({listener, wantsTrace});
    TheLog().traced = std::move(traced);
}

void RemoveListener(const Listener& listener) {
    const std::scoped_lock lock(TheLog().mutex);
    TheLog().listeners -= listener;
}

void RemoveListener(const TracedListener& listener) {
    const std::scoped_lock lock(TheLog().mutex);
    auto traced = std::make_shared<std::vector<Traced>>(*TheLog().traced);
    const auto last =
        std::find_if(traced->rbegin(), traced->rend(), [&](const Traced& each) { return each.listener == listener; });
    if (last == traced->rend())
        return;
    traced->erase(std::next(last).base());
    TheLog().traced = std::move(traced);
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
