#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

/// What the command line asks for. An empty text means that the option was not given.
struct Options {
    std::string startupUrl;
    /// In place of the setting "https.certificates".
    std::string certificates;
    std::string dataDir;
    std::string language;
    std::string script;
    std::optional<uint64_t> seed;
    /// Apps that the desktop has, missing from the start.
    std::vector<std::string> uninstalled;
    bool headless = false;
    bool virtualTime = false;
    bool verbose = false;
    bool listUnconnected = false;
};

struct ExitCode {
    int value;
};

/// Gives an exit code when the answer (the help, the version, or what is wrong) has already been printed.
std::variant<Options, ExitCode> ParseOptions(int argc, const char* const* argv);
