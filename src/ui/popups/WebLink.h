#pragma once

#include "engine/Prelude.h"

/// The one way to open a web page: every link of every window goes through it. Where no browser opens the page, the
/// player is told so in a popup that shows the address and can copy it.
namespace WebLink {

void Open(const std::string& url);

} // namespace WebLink
