#include "core/StartPhases.h"

#include "engine/base/Log.h"

#include <time.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>

namespace {

using std::chrono::steady_clock;

/// The kernel's record of when this process began, in seconds since the boot, or nothing where it cannot be read.
std::optional<double> BootSecondsAtProcessStart() {
    std::ifstream file("/proc/self/stat");
    std::string stat;
    std::getline(file, stat);
    // The command name, in brackets, may hold blanks; the fields after it are numbered from 3.
    const size_t nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos)
        return std::nullopt;
    std::istringstream fields(stat.substr(nameEnd + 1));
    constexpr int kStartTimeField = 22;
    std::string field;
    for (int number = 3; number <= kStartTimeField && fields >> field; ++number) {
    }
    const std::optional<int64_t> ticks = Strings::Parse<int64_t>(field);
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    if (!fields || !ticks || ticksPerSecond <= 0)
        return std::nullopt;
    return static_cast<double>(*ticks) / static_cast<double>(ticksPerSecond);
}

steady_clock::time_point ProcessStart() {
    const steady_clock::time_point now = steady_clock::now();
    timespec boot{};
    const std::optional<double> started = BootSecondsAtProcessStart();
    if (!started || clock_gettime(CLOCK_BOOTTIME, &boot) != 0)
        return now;
    const double running = static_cast<double>(boot.tv_sec) + static_cast<double>(boot.tv_nsec) * 1e-9 - *started;
    return now -
           std::chrono::duration_cast<steady_clock::duration>(std::chrono::duration<double>(std::max(running, 0.)));
}

} // namespace

namespace StartPhases {

double MillisecondsSinceProcessStart() {
    static const steady_clock::time_point start = ProcessStart();
    return std::chrono::duration<double, std::milli>(steady_clock::now() - start).count();
}

void Reached(std::string_view phase) {
    Log::Info("[Start] {0} at {1:0} ms", phase, MillisecondsSinceProcessStart());
}

} // namespace StartPhases
