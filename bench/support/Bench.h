#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

/// Declares a figure. The body returns its value, which `./check bench [PATTERN]` prints as "name value".
/// Each figure is measured in a process of its own with an empty data folder, so statics need no reset.
///
///     FIGURE("json.read_ratio") { return SecondsPerCall(ReadRecords) / SecondsPerCall(ParseOnly); }
#define FIGURE(name) FIGURE_NUMBERED(name, __COUNTER__)

/// Prints one more line, for a figure whose set-up yields several.
void Report(std::string_view name, double value);

/// The wall time of one call: the best of several timed batches, which keeps other load on the machine out.
double SecondsPerCall(const std::function<void()>& work);

/// How often `work` calls operator new on this thread.
size_t CountAllocations(const std::function<void()>& work);

/// Keeps the optimiser from dropping the computation of a value.
template <class T>
void KeepResult(const T& value) {
    asm volatile("" : : "r"(&value) : "memory");
}

struct Figure {
    Figure(const char* name, double (*measure)());
};

#define FIGURE_NUMBERED(name, number) FIGURE_DEFINED(name, number)
#define FIGURE_DEFINED(name, number) \
    static double MeasureFigure##number(); \
    static const Figure kFigure##number(name, MeasureFigure##number); \
    static double MeasureFigure##number()
