/*
 * Ends or restarts the run, shows addresses outside the game and watches for low memory. An
 * address passes Checked first, then, for an app link, the handlers, and last the current opener,
 * whose answer is posted to the loop so that callbacks run on the main thread. A relaunch is only
 * a flag set before quitting, to be read through IsRelaunchRequested.
 */
#include "engine/os/Application.h"

#include "engine/os/files/Settings.h"
#include "engine/os/net/Url.h"
#include "engine/time/Loop.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace {

const Setting kIdentifier("app.identifier");

constexpr double kMemoryCheckSeconds = 5;
// 200 MiB, or 209715200 bytes.
constexpr int64_t kLowMemoryBytes = 200 << 20;

// Reports a failed start at once on the calling thread; otherwise a thread of its own waits for
// the opener and reports how it ended.
void OpenInBrowser(const std::string& url, std::function<void(bool opened)> done) {
    // The browser must neither hold the game's sockets open nor die with its terminal, nor print into it: where
    // there is none, the opener lists every browser that it tried.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // The actions run in the order added: standard output must already lead to /dev/null when
    // standard error is made a copy of it.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // A session of its own keeps a hangup of the game's terminal from reaching the browser.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

    // The argument array wants writable characters, hence the local strings, which must outlive
    // the spawn call.
    std::string program = "xdg-open";
    std::string address = url;
    char* const arguments[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    // The error number is the return value itself, not errno.
    const int error = posix_spawnp(&child, program.c_str(), &actions, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);

    if (error) {
        Log::Warning("No browser could be started: {0}", std::generic_category().message(error));
        return done(false);
    }
    std::thread([child, done = std::move(done)] {
        int status = 0;
        // Waiting also clears the ended child from the process table. If the wait itself fails,
        // the outcome is unknown and counts as opened.
        if (waitpid(child, &status, 0) != child || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
            return done(true);
        if (WIFEXITED(status))
            Log::Warning("No browser could open the address (the opener ended with {0})", WEXITSTATUS(status));
        else
            Log::Warning("No browser could open the address (the opener was killed)");
        done(false);
    }).detach();
}

Application::UrlOpener urlOpener = OpenInBrowser;
bool relaunchRequested = false;

/// Handlers may be added while other files are set up, so the list is made on first use.
std::vector<Application::LinkHandler>& LinkHandlers() {
    static std::vector<Application::LinkHandler> handlers;
    return handlers;
}

/// The address as it may be shown, or nothing, with a warning, for one that may not.
std::optional<std::string> Checked(const std::string& url) {
    const std::optional<Url> address = Url::Parse(url);
    const std::optional<std::string> normalised = Url::Normalised(url);
    if (!address || !address->IsWeb())
        Log::Warning("Refused to open an address that is not http or https");
    else if (!normalised)
        Log::Warning("Refused to open an address that holds a blank");
    else
        return normalised;
    return std::nullopt;
}

void Browse(const std::string& url, Callback<> failed, Callback<> done) {
    // Told once, on the main thread, however the opener reports it.
    auto told = std::make_shared<std::atomic<bool>>(false);
    // The callback may be copied, so the flag is shared: all copies see the same one, and only the
    // first report passes the exchange.
    urlOpener(url, [failed = std::move(failed), done = std::move(done), told](bool opened) {
        if (told->exchange(true))
            return;
        Loop::Post([failed, done, opened] {
            if (!opened)
                failed();
            done();
        });
    });
}

} // namespace

const std::string& Application::Identifier() {
    return kIdentifier.Value();
}

void Application::Quit() {
    Loop::Quit();
}

void Application::Relaunch() {
    relaunchRequested = true;
    Quit();
}

bool Application::IsRelaunchRequested() {
    return relaunchRequested;
}

void Application::OpenUrl(const std::string& url, Callback<> failed, Callback<> done) {
    // A refused address still gets its `done`, but never `failed`.
    if (const std::optional<std::string> address = Checked(url))
        Browse(*address, std::move(failed), std::move(done));
    else
        Loop::Post(std::move(done));
}

void Application::OpenAppLink(const std::string& url, Callback<> failed, Callback<> done) {
    const std::optional<std::string> address = Checked(url);
    // Handlers are not asked about a refused address, and the first that takes one ends the
    // search. A taken address skips the browser and goes straight to `done`.
    if (address && std::ranges::none_of(LinkHandlers(), [&](const LinkHandler& handler) { return handler(*address); }))
        Browse(*address, std::move(failed), std::move(done));
    else
        Loop::Post(std::move(done));
}

void Application::SetUrlOpener(UrlOpener opener) {
    urlOpener = std::move(opener);
}

void Application::AddLinkHandler(LinkHandler handler) {
    LinkHandlers().push_back(std::move(handler));
}

void Application::WatchMemory(Delegate<int64_t()> availableBytes) {
    // The lambda is mutable because it carries the time of the next check and the last state from
    // frame to frame.
    Loop::AddSystem(Loop::Phase::Input, [availableBytes, nextCheck = 0.0, wasLow = false]() mutable {
        if (Time::Unscaled() < nextCheck)
            return;
        nextCheck = Time::Unscaled() + kMemoryCheckSeconds;
        const bool isLow = availableBytes() < kLowMemoryBytes;
        // The exchange comes first so that the new state is stored on every check. Only a change
        // to low raises the event: readings of 300, 150, 150, 300 and 100 MiB raise it at the
        // second and the fifth.
        if (!std::exchange(wasLow, isLow) && isLow)
            lowMemory();
    });
}
