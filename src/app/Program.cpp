/*
 * Takes the game from the command line to its exit code. RunProgram parses the options, and Run
 * connects the features, then either prints a list or plays. Play sets up the device, then the
 * output, loads the first scene and runs the loop until something quits it. A signal leaves its
 * number in interruptedBy, which goes to the script at the end and rules out a relaunch.
 */
#include "app/Program.h"

#include "app/Features.h"
#include "app/Options.h"
#include "app/desktop/InstalledApps.h"
#include "app/script/ScriptPlayer.h"
#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/base/events/Unconnected.h"
#include "engine/os/Application.h"
#include "engine/os/Device.h"
#include "engine/os/files/Paths.h"
#include "engine/os/files/Prefs.h"
#include "engine/os/files/Settings.h"
#include "engine/render/Display.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneLoader.h"
#include "engine/resources/Theme.h"
#include "engine/time/Loop.h"

#include <fmt/core.h>
#include <unistd.h>

#include <csignal>
#include <random>

namespace {

const std::string kFirstScene = "intro";

/// The signal that ended the run, if one did.
std::atomic<int> interruptedBy = 0;

void QuitOnSignals() {
    // Captures nothing, since std::signal takes a plain function pointer; the number therefore has
    // to go through a variable outside the function.
    const auto quit = [](int number) {
        interruptedBy = number;
        Loop::Quit();
    };
    std::signal(SIGINT, quit);
    std::signal(SIGTERM, quit);
    // Writing to a connection that the other end has closed now fails with an error instead of
    // ending the process.
    std::signal(SIGPIPE, SIG_IGN);
}

void SetUpDevice(const Options& options, uint64_t seed) {
    Settings::Load(Settings::DefaultPath());
    if (!options.startupUrl.empty())
        Settings::Override("startup.url", options.startupUrl);
    if (!options.certificates.empty())
        Settings::Override("https.certificates", options.certificates);
    if (!options.language.empty())
        Device::SetLocale(options.language);
    Paths::SetDataDir(options.dataDir.empty() ? Paths::DataDir() : options.dataDir);
    if (options.virtualTime)
        Time::SetClock(Clock::Virtual());
    Random::Seed(seed);
    Application::WatchMemory(Device::AvailableMemoryBytes);
    // Has to follow the loading of the settings: Remove looks the package up among names that the
    // settings give.
    for (const std::string& package : options.uninstalled)
        InstalledApps::Remove(package);
}

void SetUpOutput(const Options& options) {
    Log::SetVerbose(options.verbose);
    if (options.headless) {
        Application::SetUrlOpener([](const std::string&, const auto& done) {
            Log::Info("A web page was asked for");
            done(true);
        });
    } else {
        Display::Open({.title = "Zelqor"});
        Audio::OpenDevice();
    }
}

/// Builds the scene's template here, so that a mistake in it or in the theme ends the start-up.
void LoadFirstScene(const std::string& name) {
    Theme::Check();
    SceneLoader::Load(name, Resources::RequireTemplate("scenes/" + name), SceneLoader::Mode::Single);
}

int Play(const Options& options) {
    QuitOnSignals();
    // A drawn seed has 32 bits, though the option takes 64. The script player gets the same seed
    // as the random numbers.
    const uint64_t seed = options.seed.value_or(std::random_device()());
    SetUpDevice(options, seed);
    SetUpOutput(options);
    std::optional<ScriptPlayer> script;
    if (!options.script.empty())
        script.emplace(options.script, seed);
    LoadFirstScene(script ? script->Begin().value_or(kFirstScene) : kFirstScene);
    const int exitCode = Loop::Run();
    Audio::CloseDevice();
    Prefs::Save();
    if (script)
        script->Finish(interruptedBy);
    return exitCode;
}

int ListUnconnected() {
    for (const std::string& line : Unconnected::Lines())
        fmt::print("{}\n", line);
    return EXIT_SUCCESS;
}

int Fail(std::string_view message) {
    fmt::print(stderr, "zelqor: {}\n", message);
    return EXIT_FAILURE;
}

/// The process id stays the same, so whoever started the game goes on waiting for it.
int StartAfresh(char** argv) {
    // A successful exec drops whatever stdio still holds in its buffers.
    std::fflush(nullptr);
    // Marks descriptors 3 and up to close at the exec, so the new run inherits only the standard
    // streams. They stay open if the exec fails.
    close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC);
    // Returns only on failure, so the next line needs no check.
    execvp(argv[0], argv);
    return Fail("cannot relaunch: " + std::generic_category().message(errno));
}

int Run(const Options& options) {
    try {
        ConnectFeatures();
        return options.listUnconnected ? ListUnconnected() : Play(options);
    } catch (const std::exception& error) {
        return Fail(error.what());
    }
}

} // namespace

int RunProgram(int argc, char** argv) {
    const std::variant<Options, ExitCode> parsed = ParseOptions(argc, argv);
    if (const auto* exitCode = std::get_if<ExitCode>(&parsed))
        return exitCode->value;

    const int exitCode = Run(std::get<Options>(parsed));
    // Reached after a failure too, because Run turns standard exceptions into an exit code.
    Display::Close();
    // A requested relaunch is dropped if the run failed or a signal ended it: after SIGTERM
    // interruptedBy is 15, and the process exits.
    const bool relaunch = Application::IsRelaunchRequested() && exitCode == EXIT_SUCCESS && interruptedBy == 0;
    return relaunch ? StartAfresh(argv) : exitCode;
}
