#pragma once

#include "engine/Prelude.h"

/// The one way to open a web page: every link of every window goes through it. Where no browser opens the page, the
/// player is told so in a popup that shows the address and can copy it.
namespace WebLink {

/// `done` runs once the browser has told how it went, after that popup is queued if it failed.
void Open(const std::string& url, Callback<> done = {});

} // namespace WebLink
