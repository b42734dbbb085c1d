#pragma once

#include "engine/Prelude.h"

/// The running process.
namespace Application {

inline constexpr std::string_view kVersion = ZELQOR_VERSION;

/// The package id under which the game is installed.
const std::string& Identifier();

/// Ends the run after the current frame.
void Quit();

/// Quits, then starts the program afresh with the same options.
void Relaunch();
bool IsRelaunchRequested();

/// Shows an http(s) address in the browser. Anything else is refused with a warning.
void OpenUrl(const std::string& url);

/// Replaces the browser, for runs that nobody watches.
void SetUrlOpener(std::function<void(const std::string& url)> opener);

/// Raised on the main thread when the machine begins to run out of memory.
inline Callback<> lowMemory;

/// Asks every few seconds from now on how much memory is left, and raises `lowMemory` accordingly.
void WatchMemory(Delegate<int64_t()> availableBytes);

} // namespace Application
