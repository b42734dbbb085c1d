/*
 * Turns the command line into an Options value, or into an exit code when the program should not
 * start. Describe binds each option to a field and attaches the checks, and the parser fills the
 * fields while it reads the arguments. Fields whose option is absent keep their defaults.
 */
#include "app/Options.h"

#include "engine/os/net/Url.h"

#include <CLI/CLI.hpp>

#include <charconv>

namespace {

constexpr int kUsageExitCode = 2;

// The parser treats a returned text as the error message, and an empty one as approval.
std::string CheckWebAddress(const std::string& text) {
    const std::optional<Url> url = Url::Parse(text);
    return url && url->IsWeb() ? "" : "not an http or https address: " + text;
}

/// Left to itself, the parser would wrap a negative number around and clamp a large one.
std::string CheckSeed(const std::string& text) {
    uint64_t seed = 0;
    // Reads digits only: "-1" and an empty text fail at once, and 18446744073709551616 is one too
    // large for 64 bits.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    // "12x" stops at the x without an error, so the end has to be checked too. Reading there is
    // valid even after the last digit, since a std::string ends in a null character.
    return error == std::errc() && *end == '\0' ? "" : "not a whole number that fits 64 bits: " + text;
}

// The parser keeps references to the fields of `options`, so the object has to outlive the
// parsing.
void Describe(CLI::App& app, Options& options) {
    app.set_version_flag("--version", "zelqor " ZELQOR_VERSION);
    app.add_option("--startup-url", options.startupUrl, "Fetch the start-up file from here")
        ->type_name("URL")
        ->check(CheckWebAddress);
    // The empty description keeps the file check's own label out of the help, which leaves just
    // FILE.
    app.add_option("--certificates", options.certificates,
                   "Trust the certificate authorities (PEM) in this file beside the system's, over https")
        ->type_name("FILE")
        ->check(CLI::Validator(CLI::ExistingFile).description(""));
    app.add_option("--data-dir", options.dataDir, "Keep preferences and downloads here [$XDG_DATA_HOME/zelqor]")
        ->type_name("DIR");
    app.add_option("--language", options.language,
                   "The device's language, such as en, ko or ja [from $LANG]. It picks the main server; the game "
                   "starts in English, and its texts change under Settings > Language")
        ->type_name("CODE");
    app.add_flag("--headless", options.headless, "Run without a window or sound");
    app.add_flag("--virtual-time", options.virtualTime, "Run as fast as the machine and the network allow");
    app.add_option("--seed", options.seed, "Make the random numbers repeatable")->type_name("N")->check(CheckSeed);
    app.add_option("--script", options.script, "Play the steps in this file")
        ->type_name("FILE")
        ->check(CLI::Validator(CLI::ExistingFile).description(""));
    app.add_option("--uninstall", options.uninstalled,
                   "Start without this app, such as the partner wallet (com.vornex.wallet and com.vornex.wallet.store)")
        ->type_name("PACKAGE");
    app.add_flag("--verbose", options.verbose,
                 "Print the whole log, not only warnings and errors, with the moment at which the start reached each "
                 "of its steps");
    app.add_flag("--list-unconnected", options.listUnconnected,
                 "Print the hooks that nobody answers and the panels without a class");
}

} // namespace

std::variant<Options, ExitCode> ParseOptions(int argc, const char* const* argv) {
    Options options;
    CLI::App app("Zelqor, an idle role-playing game. ./play starts it together with a local server.", "zelqor");
    Describe(app, options);
    // Replaces the parser's own wording by one line, with the program's name in front and a
    // pointer to the help.
    app.failure_message([](const CLI::App*, const CLI::Error& error) {
        return std::string("zelqor: ") + error.what() + " (see --help)\n";
    });
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // --help and --version arrive as exceptions as well. app.exit prints the fitting text and
        // returns 0 for those two, which becomes success, while the parser's various error codes
        // all become 2.
        return ExitCode{app.exit(error) == 0 ? EXIT_SUCCESS : kUsageExitCode};
    }
    return options;
}
