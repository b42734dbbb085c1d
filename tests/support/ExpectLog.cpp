/*
 * Keeps the living expectations in one list and judges log messages against it. The constructor
 * enters an expectation, the listener from WatchLog offers each message above Info to Accept, and
 * the destructor withdraws the entry and reports a Required one still at 0. One mutex guards list
 * and counts.
 */
#include "support/ExpectLog.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <mutex>
#include <vector>

namespace {

std::mutex mutex;
/// The newest comes first.
std::vector<ExpectLog*> expectations;

} // namespace

ExpectLog::ExpectLog(std::string part, Presence need, std::source_location caller)
    : text(std::move(part)), presence(need), where(caller) {
    const std::scoped_lock lock(mutex);
    expectations.insert(expectations.begin(), this);
}

ExpectLog::~ExpectLog() {
    const std::scoped_lock lock(mutex);
    std::erase(expectations, this);
    if (presence == Required && count == 0)
        ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line())) << "Nothing was logged with: " << text;
}

int ExpectLog::Count() const {
    const std::scoped_lock lock(mutex);
    return count;
}

void ExpectLog::WatchLog() {
    Log::AddListener([](LogLevel level, std::string_view message) {
        if (level != LogLevel::Info && !Accept(message))
            ADD_FAILURE() << "Unexpected in the log: " << message;
    });
}

bool ExpectLog::Accept(std::string_view message) {
    const std::scoped_lock lock(mutex);
    for (ExpectLog* expected : expectations) {
        if (message.find(expected->text) != message.npos) {
            ++expected->count;
            // Stopping here means that one message cannot satisfy two expectations of the same
            // text.
            return true;
        }
    }
    return false;
}
