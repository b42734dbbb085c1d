#pragma once

#include "engine/Prelude.h"

#include <stdexcept>

/// The message begins "file:line: ".
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One line of a script. docs/scenarios.md describes the steps.
struct ScriptStep {
    [[noreturn]] void Fail(std::string_view message) const;

    /// A word after the verb, with its quotes; fails when there is none.
    const std::string& Argument(size_t index) const;
    /// The same without the quotes.
    std::string TextArgument(size_t index) const;
    float Number(size_t index) const;
    /// Lets go of all but the verb, once the step has been played: a long run holds many. A repeated step is kept.
    void Forget();

    std::string verb;
    std::vector<std::string> arguments;
    /// How long the step may keep trying, in seconds of game time.
    float patience = 20;
    /// The label where the script goes on once the patience has run out, instead of failing: for long runs, which
    /// report what they missed and play on.
    std::string orElse;
    /// A "repeat" further on plays it again, so it is kept whole once played.
    bool repeated = false;
    std::string line;
    std::string place;
};

/// The steps of a file, with its includes worked in. Throws ScriptError.
std::vector<ScriptStep> ReadScript(const std::filesystem::path& file);

/// Splits at a character that is not between double quotes. Keeps the quotes and drops empty pieces.
std::vector<std::string> SplitOutsideQuotes(std::string_view text, char separator);
std::string_view Unquoted(std::string_view word);
