#pragma once

#include "engine/base/handles/Ref.h"

/// Destruction that waits for the end of the frame.
namespace Reaper {

/// Calls `destroy` at the end of the frame in which `delay` scaled seconds have passed, if `victim` is still there.
void Schedule(Ref<Tracked> victim, float delay, void (*destroy)(Tracked&));
/// Keeps the memory of something destroyed until no running code can be inside it.
void FreeLater(Tracked* destroyed);
void EndFrame();

} // namespace Reaper
