#include "ui/UIPlayerInfo.h"

#include "ui/UIHooks.h"

namespace {

/// ErrorSign(0) shares the slot of the last log level.
constexpr int32_t kSignOffset = ToInt(LogLevel::Exception);
constexpr int32_t kFailedRequests = kSignOffset + 1;

std::array<std::atomic<int32_t>, UIPlayerInfo::kCounterCount> errorCount;

/// Also held while the console is told, so that an older summary never overtakes a newer one.
std::mutex summaryLock;
std::string strErrorCount;

void Count(int64_t slot, const Callback<>& forward = {}) {
    if (!InRange(slot, errorCount.size()))
        return;
    ++errorCount[slot];

    const auto logged = [](LogLevel level) { return errorCount[ToInt(level)].load(); };
    const std::scoped_lock lock(summaryLock);
    try {
        strErrorCount = Format("{0}, {1}, {2} Exception: {3} Assert: {4} Packet: {5}", logged(LogLevel::Info),
                               logged(LogLevel::Warning), logged(LogLevel::Error), logged(LogLevel::Exception),
                               logged(LogLevel::Assert), errorCount[kFailedRequests].load());
        forward();
        UIHooks::errorSummaryChanged(strErrorCount);
    } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): logging it would lead back here
    }
}

} // namespace

void UIPlayerInfo::ErrorSign(int32_t index) {
    Count(int64_t{index} + kSignOffset);
}

void UIPlayerInfo::ErrorSign(LogLevel type, std::string_view condition, std::string_view stackTrace) {
    Count(ToInt(type), [&] { UIHooks::messageLogged(type, condition, stackTrace); });
}

void UIPlayerInfo::ErrorSignInit() {
    for (std::atomic<int32_t>& counter : errorCount)
        counter = 0;
}

int32_t UIPlayerInfo::ErrorCount(int32_t slot) {
    return InRange(slot, errorCount.size()) ? errorCount[slot].load() : 0;
}

std::string UIPlayerInfo::ErrorSummary() {
    const std::scoped_lock lock(summaryLock);
    return strErrorCount;
}
