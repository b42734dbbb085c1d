#include "support/Bench.h"
#include "support/LocalServer.h"
#include "support/TempFolder.h"

#include <chrono>
#include <cstdio>

namespace {

constexpr int kRuns = 3;

/// Starts the real game on a script, and gives the time until the script's first question: the "server" step that
/// follows what is being waited for.
double MillisecondsToQuestion(const TempFolder& data, std::string_view steps, std::string_view options = {}) {
    const std::string script = data.Write("start.play", steps);
    const std::string command =
        Format("echo ok | SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '{0}' --data-dir '{1}' "
               "--script '{2}' {3} 2>/dev/null",
               std::filesystem::read_symlink("/proc/self/exe").replace_filename("zelqor").string(), data.Path(), script,
               options);

    const auto start = std::chrono::steady_clock::now();
    const std::unique_ptr<FILE, decltype(&pclose)> game(popen(command.c_str(), "r"), pclose);
    if (!game || std::fgetc(game.get()) != '?')
        throw std::runtime_error("the game did not reach the step");
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Starts the real game with a fresh data folder, and waits for its script to speak up after the first frame.
double MillisecondsToFirstFrame() {
    const TempFolder folder;
    return MillisecondsToQuestion(folder, "wait 0.001\nserver addresses\n");
}

} // namespace

/// A returning player's start, from the process start to the welcome screen, on the real clock: the data folder has
/// been through a first start up to there, with the terms accepted, the guest signed in and the tables downloaded.
FIGURE("start.warm_to_title_ms") {
    const LocalServer server;
    server.Prepare("new", "Ada");
    const TempFolder folder;
    const std::string options = "--startup-url '" + server.StartupUrl() + "'";
    MillisecondsToQuestion(folder,
                           "tap License/required within 60\ntap btnLicense\ntap \"Play as Guest\" within 60\n"
                           "wait InterPatch within 60\ntap \"OK\" within 60\nwait \"Tap to Start\" within 60\n"
                           "server addresses\n",
                           options);
    double best = std::numeric_limits<double>::max();
    for (int run = 0; run < kRuns; ++run)
        best = std::min(best,
                        MillisecondsToQuestion(folder, "wait \"Tap to Start\" within 60\nserver addresses\n", options));
    return best;
}

FIGURE("start.first_frame_ms") {
    double best = MillisecondsToFirstFrame();
    for (int run = 1; run < kRuns; ++run)
        best = std::min(best, MillisecondsToFirstFrame());
    return best;
}
