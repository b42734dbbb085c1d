#pragma once

/// The processor time of the calling thread.
double ThreadSeconds();

/// The processor time that the calling thread has spent inside the graphics driver while counting was on.
double DriverSeconds();
void CountDriverSeconds(bool count);
