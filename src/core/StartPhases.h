#pragma once

#include <string_view>

/// Says in the log (shown with --verbose) when the start reached each of its steps, counted on the real clock from
/// the start of the process, so that a slow start shows where it waits.
namespace StartPhases {

/// Logs "[Start] <phase> at <n> ms".
void Reached(std::string_view phase);

/// On the real clock, whatever clock the game runs on.
double MillisecondsSinceProcessStart();

} // namespace StartPhases
