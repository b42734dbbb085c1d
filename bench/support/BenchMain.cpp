/*
 * Runs the figures whose name matches the argument, each in a forked child that prints its own
 * result. Static Figure objects have filled the table before main begins, and main walks it in
 * order of name.
 */
#include "engine/os/files/Paths.h"
#include "support/Bench.h"
#include "support/TempFolder.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>

namespace {

// Built on first use, because the static objects that register figures may be constructed before
// any other static of this file.
std::map<std::string, double (*)()>& Figures() {
    static std::map<std::string, double (*)()> figures;
    return figures;
}

bool MeasureInOwnProcess(const std::string& name, double (*measure)()) {
    const TempFolder data;
    const pid_t child = fork();
    if (child == 0) {
        Paths::SetDataDir(data.Path());
        Report(name, measure());
        // Leaves without destructors, so the temporary folder stays the parent's to clean up.
        // Nothing is flushed here either, which is why Report does so itself.
        std::_Exit(EXIT_SUCCESS);
    }
    int status = 0;
    // A failed fork, a crash and an uncaught exception all come out as false, and main goes on
    // with the next figure.
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

} // namespace

Figure::Figure(const char* name, double (*measure)()) {
    Figures().emplace(name, measure);
}

void Report(std::string_view name, double value) {
    fmt::print("{} {:.6g}\n", name, value);
    std::fflush(stdout);
}

/// Measures the figures whose name contains the argument, or all.
int main(int argc, char** argv) {
    const std::string_view pattern = argc > 1 ? argv[1] : "";
    int result = EXIT_SUCCESS;
    for (const auto& [name, measure] : Figures()) {
        if (name.find(pattern) != std::string::npos && !MeasureInOwnProcess(name, measure)) {
            fmt::print(stderr, "{} could not be measured\n", name);
            result = EXIT_FAILURE;
        }
    }
    return result;
}
