#pragma once

/// The whole run, from the command line to the exit code. A relaunch does not return.
int RunProgram(int argc, char** argv);
