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

/// Shows an http(s) address in the browser, handed over as one argument and never through a shell, in the form that
/// it was checked in (`Url::Normalised`). Anything else, and an address that holds a blank, is refused with a
/// warning, and nothing more: it is no address to offer anyone. When no browser opens a web address,
/// `failed` runs on the main thread in a later frame; a browser that opens it may take its time. Either way `done`
/// runs on the main thread once the opener has told how it went (after `failed`), or in a later frame for an address
/// that was refused. No installed app takes it, whatever it claims: an address that came from a server, a table or a
/// player is only ever a page.
void OpenUrl(const std::string& url, Callback<> failed = {}, Callback<> done = {});

/// The same for a link that the game itself made for an installed app, which is offered the address first (see
/// AddLinkHandler) and takes it if it claims it; the browser shows what no app takes.
void OpenAppLink(const std::string& url, Callback<> failed = {}, Callback<> done = {});

/// Shows an address, and tells `done`, on any thread, whether it did, once it knows.
using UrlOpener = std::function<void(const std::string& url, std::function<void(bool opened)> done)>;
/// Replaces the browser, for runs that nobody watches.
void SetUrlOpener(UrlOpener opener);

/// Takes an address that OpenAppLink checked before any browser sees it, as an installed app takes the links that it
/// claims on a phone, and gives whether it took it.
using LinkHandler = std::function<bool(const std::string& url)>;
/// For the rest of the run; a handler that a replaced opener must not bypass. Handlers are asked in the order added.
void AddLinkHandler(LinkHandler handler);

/// Raised on the main thread when the machine begins to run out of memory.
inline Callback<> lowMemory;

/// Asks every few seconds from now on how much memory is left, and raises `lowMemory` accordingly.
void WatchMemory(Delegate<int64_t()> availableBytes);

} // namespace Application
