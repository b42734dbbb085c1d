#include "app/script/ScriptPlayer.h"
#include "engine/resources/SceneLoader.h"
#include "support/ExpectLog.h"
#include "support/Frames.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace {

constexpr std::string_view kScene = R"x(
    <Object>
      <Canvas>
        <Column anchor="center" width="400">
          <Button name="open" height="80" click="#note.SetActive(true); #cover.SetActive(true)"><Text text="Open"/></Button>
          <Button name="locked" height="80" interactable="false"/>
          <Text id="note" text="&lt;u>Opened&lt;/u> it" active="false"/>
        </Column>
        <Image id="cover" active="false"/>
      </Canvas>
    </Object>)x";

struct Case {
    const char* name;
    const char* steps;
    /// Empty for a script that passes.
    std::string_view failure;
};

class ScriptTest : public testing::TestWithParam<Case> {};

} // namespace

TEST_P(ScriptTest, PassesOrNamesWhatIsInTheWay) {
    UseVirtualTime();
    const TempFolder folder;
    folder.Write("resources/scenes/Stagehand.xml", kScene);
    const ExpectLog missingScene("could not be loaded", ExpectLog::Optional);
    std::string failure;
    try {
        ScriptPlayer player(folder.Write("self_test.play", Format("scene Stagehand\n{0}", GetParam().steps)));
        SceneLoader::Load(player.Begin().value());
        Loop::Run();
        player.Finish();
    } catch (const ScriptError& error) {
        failure = error.what();
    }
    EXPECT_EQ(failure.empty(), GetParam().failure.empty()) << failure;
    EXPECT_THAT(failure, testing::HasSubstr(GetParam().failure));
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, ScriptTest,
    testing::Values(Case{"Passing",
                         "wait note gone\ntap \"Open\"\nwait note shows \"Opened it\"\nblocked open\nwait locked has "
                         "interactable false",
                         ""},
                    Case{"Announced", "expect \"could not be loaded\"\nscene Nowhere\nwait 1", ""},
                    Case{"Hidden", "tap note within 1",
                         "self_test.play:2: tap note within 1: there is no such object, or it is hidden"},
                    Case{"Covered", "tap open\ntap open within 1", "is covered by Canvas/cover"},
                    Case{"Disabled", "tap locked within 1", "is disabled"},
                    Case{"WrongText", "wait open shows \"Shut\" within 1", "it shows \"Open\""},
                    Case{"LoggedError", "scene Nowhere\nwait 1", "an error was logged"},
                    Case{"NeverLogged", "expect \"thunder\"", "nothing of the kind was logged"},
                    Case{"UnknownStep", "jump", "there is no such step"}),
    [](const auto& info) { return info.param.name; });
