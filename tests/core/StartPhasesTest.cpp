#include "core/StartPhases.h"

#include <gmock/gmock.h>

#include <thread>

using testing::ElementsAre;
using testing::MatchesRegex;

// Counted from the first phase, or from anything later than the process's own start, the time that the process had
// already spent would go missing from every figure.
TEST(StartPhases, CountFromTheStartOfTheProcess) {
    constexpr int kSleptMilliseconds = 40;
    std::this_thread::sleep_for(std::chrono::milliseconds(kSleptMilliseconds));
    std::vector<std::string> lines;
    const Log::Listener listener = [&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Info)
            lines.emplace_back(line);
    };
    Log::AddListener(listener);
    StartPhases::Reached("tables read");
    Log::RemoveListener(listener);

    ASSERT_THAT(lines, ElementsAre(MatchesRegex(R"(\[Start\] tables read at [0-9]+ ms)")));
    const int milliseconds = std::stoi(lines[0].substr(lines[0].rfind(" at ") + 4));
    EXPECT_GE(milliseconds, kSleptMilliseconds);
    // The log rounds to the nearest millisecond.
    EXPECT_GE(StartPhases::MillisecondsSinceProcessStart(), milliseconds - 0.5);
}
