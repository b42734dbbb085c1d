#pragma once

#include "engine/Prelude.h"
#include "protocol/Forward.h"

#include <functional>

/// The player over the HUD, with no wait overlay, on the tables loaded.
void ShowOverHud(Shared<Zelqor::Struct::_USER_DATA> player);
/// The rich player over the HUD, on virtual time, with the sample tables.
void ShowRichPlayerOverHud();

/// From the call up to the end of the frame that has laid out what it did and prepared its drawing.
double MillisecondsToFrame(const std::function<void()>& work);
