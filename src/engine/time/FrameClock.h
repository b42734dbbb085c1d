#pragma once

/// The Loop's side of Time.
namespace FrameClock {

/// Sleeps until `interval` seconds after the last frame began, and begins the next.
void BeginFrame(double interval);
/// Begins the next fixed step of this frame, or gives false when they have caught up.
bool NextFixedStep();
/// Whether a frame time has reached `due`, allowing for the rounding of many small steps.
bool Reached(double now, double due);

} // namespace FrameClock
