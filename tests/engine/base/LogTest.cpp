#include "engine/base/Log.h"

#include "support/ExpectLog.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <thread>

namespace {

struct Heard {
    LogLevel level = LogLevel::Info;
    std::string text;
    std::string trace;
    std::thread::id thread;
};

/// Where `Complain` returns to: the trace's second line, when its first is `Complain` itself.
const void* complainedFrom = nullptr;

[[gnu::noinline]] void Complain(std::string_view text) {
    complainedFrom = __builtin_return_address(0);
    Log::Warning("{0}", text);
    // Not a tail call, so that this function stays on the stack.
    asm volatile("" ::: "memory");
}

/// Where an address lies in its module, as the trace writes it.
std::pair<uintptr_t, std::string> OffsetOf(const void* address) {
    Dl_info info{};
    EXPECT_NE(dladdr(address, &info), 0);
    std::string_view module = info.dli_fname;
    module.remove_prefix(module.find_last_of('/') + 1);
    return {reinterpret_cast<uintptr_t>(address) - reinterpret_cast<uintptr_t>(info.dli_fbase), std::string(module)};
}

/// The module and offset of a trace's line.
std::pair<uintptr_t, std::string> LineAt(std::string_view line) {
    const size_t plus = line.rfind("+0x");
    if (plus == std::string_view::npos)
        return {0, std::string(line)};
    return {std::stoull(std::string(line.substr(plus + 3)), nullptr, 16), std::string(line.substr(0, plus))};
}

TEST(LogTest, TracedListenersHearTheCallsThatLedToAMessageOnItsOwnThread) {
    const ExpectLog expected("stale table");
    std::vector<Heard> heard;
    std::string plain;
    const Log::TracedListener traced = [&](LogLevel level, std::string_view text, std::string_view trace) {
        heard.push_back({level, std::string(text), std::string(trace), std::this_thread::get_id()});
    };
    const Log::Listener untraced = [&](LogLevel, std::string_view text) { plain += text; };
    Log::AddListener(traced);
    Log::AddListener(untraced);

    std::thread([] { Complain("stale table"); }).join();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].level, LogLevel::Warning);
    EXPECT_EQ(heard[0].text, "stale table");
    EXPECT_NE(heard[0].thread, std::this_thread::get_id());
    EXPECT_EQ(plain, "stale table");

    // The first line is the caller of the log, and further lines lead out to the thread's start: the second is where
    // that caller returns to.
    const std::string& trace = heard[0].trace;
    ASSERT_NE(trace.find('\n'), std::string::npos);
    EXPECT_GT(std::count(trace.begin(), trace.end(), '\n'), 1);
    const size_t firstEnd = trace.find('\n');
    const std::string first = trace.substr(0, firstEnd);
    const std::string second = trace.substr(firstEnd + 1, trace.find('\n', firstEnd + 1) - firstEnd - 1);
    const auto [start, module] = OffsetOf(reinterpret_cast<const void*>(&Complain));
    const auto [at, atModule] = LineAt(first);
    EXPECT_EQ(atModule, module) << trace;
    EXPECT_GT(at, start) << trace;
    EXPECT_EQ(LineAt(second), OffsetOf(complainedFrom)) << trace;

    Log::RemoveListener(traced);
    Log::RemoveListener(untraced);
    Log::Info("after");
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(plain, "stale table");
}

TEST(LogTest, TheStackIsWalkedOnlyWhileATracedListenerWantsIt) {
    bool wanted = false;
    std::vector<std::string> traces;
    const Log::TracedListener traced = [&](LogLevel, std::string_view, std::string_view trace) {
        traces.emplace_back(trace);
    };
    Log::AddListener(traced, [&] { return wanted; });
    Log::Info("unwanted");
    wanted = true;
    Log::Info("wanted");
    Log::RemoveListener(traced);
    Log::Info("after");
    ASSERT_EQ(traces.size(), 2u);
    EXPECT_EQ(traces[0], "");
    EXPECT_NE(traces[1], "");
}

TEST(LogTest, WhatATracedListenerLogsReachesNoListener) {
    int calls = 0;
    const Log::TracedListener loud = [&](LogLevel, std::string_view, std::string_view) {
        ++calls;
        Log::Info("heard it");
    };
    Log::AddListener(loud);
    Log::Info("first");
    Log::Info("second");
    Log::RemoveListener(loud);
    EXPECT_EQ(calls, 2);
}

} // namespace
