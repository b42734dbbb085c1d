/*
 * Turns script files into a flat list of steps. ReadScript reads the file, AppendFile goes through
 * its lines and calls itself for each include, so included steps land where the include stood, and
 * ParseStep splits a line into verb, arguments and the two optional endings. Errors in a line go
 * through ScriptStep::Fail, which throws with the step's place; nothing is returned from a script
 * that fails to parse.
 */
#include "app/script/Script.h"

#include "engine/os/files/Files.h"

namespace {

constexpr int kDeepestInclude = 8;

ScriptStep ParseStep(std::string_view line, std::string place) {
    ScriptStep step{.arguments = SplitOutsideQuotes(line, ' '), .line = std::string(line), .place = std::move(place)};
    if (std::ranges::count(line, '"') % 2 != 0)
        step.Fail("a quote is not closed");
    // There is always a first piece: the caller passes trimmed lines that are not empty.
    step.verb = step.arguments.front();
    step.arguments.erase(step.arguments.begin());
    // "else" is taken off the end before "within", so they must be written in that order: "tap a
    // within 5 else b" leaves the argument "a", patience 5 and the label "b". The other way round,
    // "else b" would stay among the arguments.
    if (const size_t count = step.arguments.size(); count >= 2 && step.arguments[count - 2] == "else") {
        step.orElse = step.arguments.back();
        step.arguments.resize(count - 2);
    }
    if (const size_t count = step.arguments.size(); count >= 2 && step.arguments[count - 2] == "within") {
        step.patience = step.Number(count - 1);
        step.arguments.resize(count - 2);
    }
    return step;
}

void AppendFile(const std::filesystem::path& file, const std::string& text, int depth, std::vector<ScriptStep>& steps) {
    int number = 0;
    for (std::string_view line : Strings::Split(text, '\n')) {
        ++number;
        line = Strings::Trim(line);
        if (line.empty() || line.starts_with('#'))
            continue;
        ScriptStep step = ParseStep(line, Format("{0}:{1}", file, number));
        if (step.verb != "include") {
            steps.push_back(std::move(step));
            continue;
        }
        const std::filesystem::path included = file.parent_path() / (step.TextArgument(0) + ".play");
        const std::optional<std::string> content = Files::Read(included);
        // The script itself has depth 0, so includes may nest eight deep; this limit is what stops
        // a file that includes itself. Fail throws, so the content is there below.
        if (!content || depth == kDeepestInclude)
            step.Fail(content ? "the file includes itself" : "there is no such file");
        AppendFile(included, *content, depth + 1, steps);
    }
}

} // namespace

void ScriptStep::Fail(std::string_view message) const {
    throw ScriptError(Format("{0}: {1}: {2}", place, line, message));
}

const std::string& ScriptStep::Argument(size_t index) const {
    if (index >= arguments.size())
        Fail("an argument is missing");
    return arguments[index];
}

std::string ScriptStep::TextArgument(size_t index) const {
    return std::string(Unquoted(Argument(index)));
}

float ScriptStep::Number(size_t index) const {
    const std::optional<float> number = Strings::Parse<float>(Argument(index));
    // Infinity and NaN are refused too: a patience that is infinite would never run out.
    if (!number || !std::isfinite(*number))
        Fail(Format("'{0}' is no number", Argument(index)));
    return *number;
}

void ScriptStep::Forget() {
    if (!repeated)
        *this = ScriptStep{.verb = std::move(verb), .patience = patience};
}

std::vector<ScriptStep> ReadScript(const std::filesystem::path& file) {
    const std::optional<std::string> text = Files::Read(file);
    if (!text)
        throw ScriptError(Format("{0}:0: the script can't be read", file));
    std::vector<ScriptStep> steps;
    AppendFile(file, *text, 0, steps);
    return steps;
}

std::vector<std::string> SplitOutsideQuotes(std::string_view text, char separator) {
    // Begins with one empty piece so that back() is valid from the first character on.
    std::vector<std::string> pieces(1);
    bool quoted = false;
    for (const char c : text) {
        // The state flips before the separator is tested, and the quote itself joins the piece. A
        // doubled space leaves an empty piece, which is erased at the end, while "" stays as its
        // two quotes.
        quoted ^= c == '"';
        if (c == separator && !quoted)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    std::erase(pieces, "");
    return pieces;
}

std::string_view Unquoted(std::string_view word) {
    // The length is checked because a lone quote would otherwise count as both the opening and the
    // closing one.
    return word.size() >= 2 && word.starts_with('"') && word.ends_with('"') ? word.substr(1, word.size() - 2) : word;
}
