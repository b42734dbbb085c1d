#pragma once

#include <source_location>
#include <string>

/// A warning, an error or an exception in the log fails the running test, unless it is expected:
///
///     ExpectLog expected("no such table");
///
/// While it lives, such messages that contain the text are accepted, from any thread; the test fails if none came.
class ExpectLog {
public:
    enum Presence { Required, Optional };

    explicit ExpectLog(std::string text, Presence presence = Required,
                       std::source_location where = std::source_location::current());
    ExpectLog(const ExpectLog&) = delete;
    ExpectLog& operator=(const ExpectLog&) = delete;
    ~ExpectLog();

    /// How many messages have matched so far. Each counts for the newest expectation that it matches.
    int Count() const;

    /// Starts judging the log; for the test program's main().
    static void WatchLog();

private:
    static bool Accept(std::string_view message);

    std::string text;
    Presence presence;
    std::source_location where;
    int count = 0;
};
