/*
 * Runs the kept inputs of each registered fuzz target as an ordinary test, one per target and
 * named after it.
 */
#include "engine/BuildPaths.h"
#include "engine/os/files/Files.h"
#include "fuzz/FuzzTarget.h"
#include "support/ExpectLog.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

std::vector<std::string> TargetNames() {
    std::vector<std::string> names;
    for (const auto& [name, function] : FuzzTarget::All())
        names.push_back(name);
    return names;
}

using FuzzReplay = testing::TestWithParam<std::string>;

TEST_P(FuzzReplay, SurvivesItsKeptInputs) {
    // Log output is tolerated here; what counts is that no input throws or crashes.
    const ExpectLog anyComplaint("", ExpectLog::Optional);
    const std::filesystem::path corpus = ZELQOR_SOURCE_DIR "/tests/fuzz/corpus/" + GetParam();
    ASSERT_TRUE(is_directory(corpus)) << "a target needs at least one input in " << corpus;
    for (const auto& file : std::filesystem::directory_iterator(corpus))
        EXPECT_NO_THROW(FuzzTarget::All().at(GetParam())(Files::Read(file.path()).value())) << file.path();
}

// GoogleTest calls the generator when it is initialised in main, after the static objects of the
// other files have registered their targets.
INSTANTIATE_TEST_SUITE_P(Corpus, FuzzReplay, testing::ValuesIn(TargetNames()),
                         [](const auto& named) { return named.param; });

} // namespace
