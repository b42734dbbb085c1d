#include "support/Bench.h"
#include "support/TempFolder.h"

#include <chrono>
#include <cstdio>

namespace {

constexpr int kRuns = 3;

/// Starts the real game with a fresh data folder, and waits for its script to speak up after the first frame.
double MillisecondsToFirstFrame() {
    const TempFolder folder;
    const std::string script = folder.Write("start.play", "wait 0.001\nserver addresses\n");
    const std::string command = Format(
        "echo ok | SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '{0}' --data-dir '{1}' --script '{2}' 2>/dev/null",
        std::filesystem::read_symlink("/proc/self/exe").replace_filename("zelqor").string(), folder.Path(), script);

    const auto start = std::chrono::steady_clock::now();
    const std::unique_ptr<FILE, decltype(&pclose)> game(popen(command.c_str(), "r"), pclose);
    if (!game || std::fgetc(game.get()) != '?')
        throw std::runtime_error("the game did not start");
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

FIGURE("start.first_frame_ms") {
    double best = MillisecondsToFirstFrame();
    for (int run = 1; run < kRuns; ++run)
        best = std::min(best, MillisecondsToFirstFrame());
    return best;
}
