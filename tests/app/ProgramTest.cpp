/*
 * Runs the whole program in forked children and checks exit codes and printed lines from outside.
 * The fixture gives each test a folder with a minimal first scene, which a test may overwrite
 * before it calls Run. Work posted to the loop beforehand lets a test quit, interrupt or relaunch
 * a program that would otherwise keep running.
 */
#include "app/Program.h"

#include "engine/base/events/Unconnected.h"
#include "engine/os/Application.h"
#include "engine/os/files/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/time/Loop.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <csignal>

namespace {

using testing::ExitedWithCode;

/// Runs the program in the child process of an EXPECT_EXIT, with all that it prints on standard error.
class ProgramDeathTest : public testing::Test {
protected:
    ProgramDeathTest() {
        folder.Write("scenes/intro.xml", "<Object/>");
        Resources::AddRoot(folder.Path());
    }

    [[noreturn]] void Run(std::vector<std::string> options, const std::string& program = "zelqor") {
        // The program name and --headless go in front, so they must be there before argv takes
        // pointers into the strings.
        options.insert(options.begin(), {program, "--headless"});
        std::vector<char*> argv;
        for (std::string& option : options)
            argv.push_back(option.data());
        argv.push_back(nullptr);
        // A death test matches only standard error, so standard output is sent there too.
        dup2(STDERR_FILENO, STDOUT_FILENO);
        const int exitCode = RunProgram(static_cast<int>(options.size()), argv.data());
        // _Exit does not flush the C streams, so the output has to be pushed out first.
        std::fflush(stdout);
        std::_Exit(exitCode);
    }

    TempFolder folder;
};

TEST_F(ProgramDeathTest, ABadOptionGivesOneLineAndAFailure) {
    const std::string file = folder.Write("file", "");
    const std::tuple<std::vector<std::string>, int, std::string> cases[] = {
        {{"--nonsense"}, 2, "--nonsense"},
        {{"--seed", "-1"}, 2, "--seed"},
        {{"--startup-url", "file:///x"}, 2, "--startup-url"},
        {{"--script", folder / "absent"}, 2, "absent"},
        {{"--language", "klingon"}, 1, "klingon"},
        {{"--data-dir", file + "/below"}, 1, "file/below"},
    };
    // The pattern spans the whole output: no newline may come before the final one, so a second
    // line of complaint fails the test.
    for (const auto& [options, exitCode, culprit] : cases)
        EXPECT_EXIT(Run(options), ExitedWithCode(exitCode), "^zelqor: [^\n]*" + culprit + "[^\n]*\n$");
}

TEST_F(ProgramDeathTest, ABrokenFirstSceneNamesFileAndLine) {
    folder.Write("scenes/intro.xml", "<Object>\n<NoSuchComponent/>\n</Object>");
    // The unknown component stands after the first newline, hence the 2 behind the file name.
    EXPECT_EXIT(Run({}), ExitedWithCode(1), "^zelqor: [^\n]*intro.xml:2: [^\n]*\n$");
}

TEST_F(ProgramDeathTest, ABrokenThemeNamesFileAndLineThoughTheFirstSceneUsesNoStyle) {
    const std::pair<std::string, std::string> cases[] = {
        {"<Theme>\n<Token name='m'/></Theme>", "2: [^\n]*'value'"},
        {"<Theme>\n<Style name='title' style='absent'/></Theme>", "2: [^\n]*'absent'"},
        {"<Theme>\n<Style name='a' style='b'/><Style name='b' style='a'/></Theme>", "2: [^\n]*itself"},
        {"<Object/>", "1: [^\n]*<Theme>"},
    };
    for (const auto& [theme, complaint] : cases) {
        folder.Write("theme.xml", theme);
        // The Quit is posted in the child. Should a broken theme be accepted, it ends the run with
        // a code other than 1, and the test fails instead of hanging.
        EXPECT_EXIT((Loop::Post(Application::Quit), Run({})), ExitedWithCode(1),
                    "^zelqor: theme.xml:" + complaint + "\n$");
    }
}

TEST_F(ProgramDeathTest, ASignalQuitsCleanlyAndSavesThePreferences) {
    for (const int signal : {SIGINT, SIGTERM}) {
        const auto interrupt = [signal] {
            Prefs::SetInt("signal", signal);
            std::raise(signal);
        };
        // Posted to the child's loop, so the preference is set and the signal raised there once
        // the program runs, leaving the test process alone.
        EXPECT_EXIT((Loop::Post(interrupt), Run({})), ExitedWithCode(0), "");
        // The child changed only its own memory; the parent has to read the saved file again to
        // see the value.
        Prefs::Reload();
        EXPECT_EQ(Prefs::GetInt("signal"), signal);
    }
}

TEST_F(ProgramDeathTest, ARelaunchStartsTheProgramWithTheSameOptions) {
    // Posted in the parent, and carried into the child with the rest of its memory.
    Loop::Post(Application::Relaunch);
    // With echo as the program name, the relaunch starts that command, which prints the arguments
    // it was given, including the --headless that Run adds.
    EXPECT_EXIT(Run({"--seed", "7"}, "echo"), ExitedWithCode(0), "^--headless --seed 7\n$");
}

TEST_F(ProgramDeathTest, ListsWhatIsUnconnected) {
    Hook<void()> answered{"sampleAnswered"};
    const Hook<void()> lonely{"sampleLonely"};
    // One hook is connected and the other not, so the listing must leave out the first and name
    // the second.
    answered.Connect([] {});
    const Unconnected panels("panel", [] { return std::vector<std::string>{"InterSample"}; });
    using testing::HasSubstr;
    EXPECT_EXIT(
        Run({"--list-unconnected"}), ExitedWithCode(0),
        AllOf(HasSubstr("hook sampleLonely\n"), HasSubstr("panel InterSample\n"), Not(HasSubstr("sampleAnswered"))));
}

} // namespace
