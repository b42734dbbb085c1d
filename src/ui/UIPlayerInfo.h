#pragma once

#include "engine/Prelude.h"

/// Counts log messages and failed requests for the developers. The static operations may be called on any thread.
class UIPlayerInfo {
public:
    /// The first five are the log's levels.
    static constexpr int32_t kCounterCount = 13;

    /// Every reply handler counts a refusal with `ErrorSign(1)`.
    static void ErrorSign(int32_t index);
    /// Counts a log message and passes it on to the console.
    static void ErrorSign(LogLevel type, std::string_view condition, std::string_view stackTrace = {});
    /// Leaves the summary as it is until the next count.
    static void ErrorSignInit();

    /// 0 for a slot that does not exist.
    static int32_t ErrorCount(int32_t slot);
    /// Empty until the first count.
    static std::string ErrorSummary();
};
