#pragma once

#include "engine/base/events/Callback.h"

#include <cstdint>

/// The frame loop. It needs no display.
namespace Loop {

/// Where in a frame the engine's systems run. Components and tasks run between them, as noted.
enum class Phase : uint8_t {
    Input,
    // Posted calls; finished loads; OnFixedUpdate, any number of times; OnUpdate; tasks; delayed calls.
    Animation,
    // OnLateUpdate.
    Layout,
    Draw,
    // End-of-frame tasks; destruction.
};

/// Adds a system for the rest of the run. Those of one phase run in the order added.
void AddSystem(Phase phase, Callback<> system);

/// Sleeps until the next frame is due, and runs it.
void Step();
/// Whether a frame is running: what runs outside one (start-up, a test's own calls) is no part of any frame.
bool IsStepping();
/// Steps until Quit(), shuts down, and gives the exit code.
int Run();
/// Ends Run() after this frame. Safe in a signal handler and on any thread.
void Quit(int exitCode = 0);
bool IsQuitting();
/// Gives the quit notice and destroys every object. Run() does this itself.
void Shutdown();

/// Runs `call` on the main thread early in the next frame. Callable from any thread.
void Post(Callback<> call);

int TargetFrameRate();
/// Zero or less gives the default of 60.
void SetTargetFrameRate(int framesPerSecond);

/// Gives OnFocus to every active component, on a change.
void SetFocused(bool focused);

} // namespace Loop
