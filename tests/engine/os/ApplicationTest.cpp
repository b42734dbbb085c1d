/*
 * Tests how web addresses are opened and how low memory is signalled, with replacements for the
 * outside world. A shell script named xdg-open, alone on the PATH, plays the browser, while a
 * virtual clock and a supplied reading play the machine. Callbacks arrive while the loop steps, so
 * the tests step it by hand and compare counts before and after.
 */
#include "engine/os/Application.h"

#include "engine/os/files/Files.h"
#include "engine/time/Loop.h"
#include "support/Eventually.h"
#include "support/ExpectLog.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace {

TEST(Application, HandsTheBrowserAWebAddressAsOneArgumentAndNothingElse) {
    const TempFolder folder;
    // Brackets go around each argument, so an address split in two would show as [a][b]. The
    // script appends to a file beside itself, which would also reveal a second start.
    const std::string opener = folder.Write("xdg-open", "#!/bin/sh\nprintf '[%s]' \"$@\" >>\"$0.seen\"\n");
    permissions(opener, std::filesystem::perms::owner_all);
    setenv("PATH", folder.Path().c_str(), 1);

    const ExpectLog refused("Refused");
    int failures = 0;
    int done = 0;
    const char* const refusals[] = {
        "file:///etc/passwd",          "--help",
        "javascript:alert(1)",         "",
        "https://example.invalid/a b", " https://example.invalid/",
        "https://example.invalid/\t",  "https://example.invalid/\u3000x",
    };
    for (const char* url : refusals)
        Application::OpenUrl(url, [&] { ++failures; }, [&] { ++done; });
    EXPECT_EQ(refused.Count(), std::ssize(refusals));
    EXPECT_EQ(done, 0) << "told in a later frame";
    Loop::Step();
    EXPECT_EQ(done, std::ssize(refusals));

    // The browser gets what was checked, in the form that it was checked in, and says when it has opened it.
    Application::OpenUrl("HTTPS://example.invalid:443/x/../?a=$(id);c&d='e'#top", [&] { ++failures; }, [&] { ++done; });
    // Stepping belongs inside the condition: the opener ends at its own pace, and its callback
    // needs a frame to run in.
    EXPECT_TRUE(Eventually([&] {
        Loop::Step();
        return done == std::ssize(refusals) + 1;
    }));
    // The scheme is in lower case, the default port is gone and /x/../ is folded to /. The $(id)
    // and the quotes arrive as they were, since no shell has read them.
    EXPECT_EQ(Files::Read(opener + ".seen"), "[https://example.invalid/?a=$(id);c&d='e'#top]");
    // A refused address is logged and reported as done but does not reach the first callback, so
    // the count is still zero after all nine calls.
    EXPECT_EQ(failures, 0);
}

TEST(Application, ABrowserThatFailsIsReportedOnceOnTheMainThreadAndKeepsTheTerminalQuiet) {
    const TempFolder folder;
    const std::string opener = folder.Write("xdg-open", "#!/bin/sh\necho noise; echo more noise >&2; exit 3\n");
    permissions(opener, std::filesystem::perms::owner_all);
    setenv("PATH", folder.Path().c_str(), 1);

    const ExpectLog failed("No browser could open the address (the opener ended with 3)");
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::thread::id> told;
    // The capture redirects the file descriptors themselves, so it also catches what a child
    // process prints.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    bool done = false;
    // The second callback stores whether exactly one failure had been told by then, so done turns
    // true only if the failure comes first.
    Application::OpenUrl(
        "https://example.invalid/", [&] { told.push_back(std::this_thread::get_id()); },
        [&] { done = told.size() == 1; });
    EXPECT_TRUE(Eventually([&] {
        Loop::Step();
        return !told.empty();
    }));
    EXPECT_EQ(failed.Count(), 1);
    EXPECT_THAT(told, testing::ElementsAre(mainThread));
    EXPECT_TRUE(done) << "and then that it is done";
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::Not(testing::HasSubstr("noise")));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    setenv("PATH", (folder.Path() + "/nowhere").c_str(), 1);
    const ExpectLog missing("No browser could be started");
    Application::OpenUrl("https://example.invalid/", [&] { told.push_back(std::this_thread::get_id()); });
    // One entry is left from the failure above, so a count of 1 here means that this call has told
    // nothing yet.
    EXPECT_EQ(told.size(), 1U) << "told within the call";
    Loop::Step();
    EXPECT_EQ(told.size(), 2U);
    EXPECT_EQ(missing.Count(), 1);
}

TEST(Application, SignalsLowMemoryOnceEachTimeItRunsShort) {
    Time::SetClock(Clock::Virtual());
    int64_t available = 0;
    int signals = 0;
    Application::lowMemory += [&] { ++signals; };
    Application::WatchMemory([&] { return available; });
    // The totals run 0, 1, 1, 2: falling from 1 GiB to 1 MiB signals once, staying low for the
    // rest of the 12 seconds adds nothing, and recovering arms the signal again.
    for (const auto& [bytes, expected] : {std::pair{1 << 30, 0}, {1 << 20, 1}, {1 << 30, 1}, {1 << 20, 2}}) {
        available = bytes;
        for (const double end = Time::Real() + 12; Time::Real() < end;)
            Loop::Step();
        EXPECT_EQ(signals, expected);
    }
}

} // namespace
