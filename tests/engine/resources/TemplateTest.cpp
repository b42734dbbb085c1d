/*
 * Builds objects from XML templates and scenes written to a temporary resource root. Two small
 * components stand for a game's own: a knob that raises an event, and a desk that holds references
 * to knobs and records the turns it is told of. The tests follow how names, bindings, parameters,
 * slots and handlers in the XML end up as fields and calls on these objects, and which file and
 * line an error names. Scenes load later than they are asked for, so those checks step frames in
 * between.
 */
#include "engine/Prelude.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneLoader.h"
#include "support/Frames.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class TestKnob : public Component {
public:
    float size = 0;
    std::string label;
    Event<int> turned;

    REFLECT(TestKnob, Component, FIELDS(size, label, turned));
};
DEFINE_TYPE(TestKnob);

// `main` must be bound by a template that uses this script, while `others` and `spare` may be left
// out. `turns` is not reflected, so templates cannot set it: it fills through OnTurn alone.
class TestDesk : public Component {
public:
    struct Drawer {
        Ref<TestKnob> knob;
        SharedList<int> depths;
        RECORD(Drawer, FIELDS(knob, depths));
    };

    void OnTurn(int amount) { turns.push_back(amount); }

    Ref<TestKnob> main;
    std::vector<Ref<SceneObject>> others;
    std::vector<Drawer> drawers;
    Ref<TestKnob> spare;
    std::vector<int> turns;

    REFLECT(TestDesk, Component, FIELDS(main, drawers), OPTIONAL_FIELDS(others, spare), OPERATIONS(OnTurn));
};
DEFINE_TYPE(TestDesk);

class TemplateTest : public testing::Test {
protected:
    TemplateTest() {
        // Set before anything is loaded, so that frames and time move when a test steps them.
        UseVirtualTime();
        Resources::AddRoot(folder / "root");
        // The style's size goes through the token, so "loud" means 40. An attribute on the element
        // itself wins over the style, as the label does in the first test.
        Write("theme", R"(<Theme><Token name="big" value="40"/><Style name="loud" size="big" label="!"/></Theme>)");
    }

    void Write(std::string_view path, std::string_view xml) const { folder.Write(Format("root/{0}.xml", path), xml); }

    TempFolder folder;
};

} // namespace

TEST_F(TemplateTest, BuildsValuesReferencesHandlersAndKitTemplates) {
    Write("Spare", R"(<TestKnob size="3"/>)");
    Write("kit/Frame", R"(
        <Template title="" turn="">
          <Object script="TestDesk">
            <TestKnob name="Title" bind="main" label="[$title]" turned="$turn"/>
            <Object name="Subtitle" unless="$title"/>
            <Object name="Body"><Slot/></Object>
          </Object>
        </Template>)");
    Write("Desk", R"x(
        <Object script="TestDesk" spare="Spare">
          <Set field="drawers"><Item knob="#last" depths="1, big"/></Set>
          <Frame title="Hi" turn="OnTurn(7)" bind="others">
            <TestKnob bind="main" style="loud" label="a\nb" turned="OnTurn; #last.SetActive(false)"/>
          </Frame>
          <TestKnob id="last" bind="others"/>
        </Object>)x");

    const Ref<TestDesk> desk = Instantiate(Resources::Load<TestDesk>("Desk"));
    const Ref<SceneObject> frame = desk->others.at(0);
    // What fills the slot binds to the desk of the file that wrote it, not to the frame's own
    // desk. An object without a name is called after its binding, hence "main".
    EXPECT_EQ(desk->main->Object(), frame->Find("Body/main"));
    EXPECT_EQ(desk->main->size, 40);
    EXPECT_EQ(desk->main->label, "a\nb");
    EXPECT_EQ(desk->spare->size, 3);
    // A reference to another file gives that template itself, which is not part of a running
    // scene.
    EXPECT_FALSE(desk->spare->Object()->ActiveInHierarchy());
    EXPECT_THAT(desk->drawers.at(0).depths, ElementsAre(1, 40));
    // The title is not empty, so `unless` leaves this object out.
    EXPECT_FALSE(frame->Find("Subtitle"));

    const Ref<TestKnob> title = frame->GetComponent<TestDesk>()->main;
    EXPECT_EQ(title->label, "[Hi]");
    // The handler came in as the parameter `turn` and runs on the outer desk. Its written argument
    // replaces the event's, so 7 is recorded, not 1.
    title->turned(1);
    // "OnTurn" without an argument takes the event's 2, and the second handler of the same
    // attribute switches "last" off.
    desk->main->turned(2);
    EXPECT_THAT(desk->turns, ElementsAre(7, 2));
    EXPECT_FALSE(desk->drawers[0].knob->Object()->ActiveSelf());
}

TEST_F(TemplateTest, NamesFileAndLineOfEveryMistake) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Nonsense/>", "'Nonsense' is no component"},
        {R"(<TestKnob sise="1"/>)", "has a field 'sise'"},
        {R"(<TestKnob size="huge"/>)", "'huge' is no value"},
        {R"(<TestKnob style="quiet"/>)", "no style 'quiet'"},
        {R"(<TestKnob turned="OnTwist"/>)", "an operation 'OnTwist'"},
        {R"x(<TestKnob turned="OnTurn(left)"/>)x", "'left' is no value"},
        {R"(<Object bind="spare"/>)", "no component of the type of 'spare'"},
        {R"(<TestKnob bind="main"/>)", "already bound"},
        {R"(<TestDesk main="#nobody"/>)", "refers to nothing"},
        {"<TestDesk/>", "'main' of TestDesk is not bound"},
        {R"(<Include src="../outside"/>)", "no template"},
        {R"(<TestKnob size=1/>)", "attribute"},
    };
    // The file does exist, so the refusals below are due to its place outside the root, not to its
    // absence.
    folder.Write("outside.xml", "<Object/>");
    for (const auto& [line, message] : cases) {
        Write("Broken", Format("<Object script='TestDesk'>\n<TestKnob bind='main'/>\n{0}\n</Object>", line));
        EXPECT_THAT([] { Resources::RequireTemplate("Broken"); },
                    testing::ThrowsMessage<ResourceError>(
                        AllOf(testing::StartsWith("Broken.xml:3: "), testing::HasSubstr(message))));
    }
    EXPECT_FALSE(Resources::LoadTemplate("../outside"));
    EXPECT_FALSE(Resources::LoadTemplate(folder / "outside"));
}

TEST_F(TemplateTest, APastedFileSeesItsUsersScriptAndAnIncludedOneDoesNot) {
    Write("Knob", R"(<TestKnob bind="main" turned="OnTurn"/>)");
    Write("Pasting", R"(<Object script="TestDesk"><Paste src="Knob" size="2"/></Object>)");
    Write("Including", R"(<Object script="TestDesk"><Include src="Knob"/></Object>)");

    const auto desk = Resources::RequireTemplate("Pasting")->Instantiate()->GetComponent<TestDesk>();
    desk->main->turned(5);
    // An attribute on <Paste> is set on the root of the pasted file.
    EXPECT_EQ(desk->main->size, 2);
    EXPECT_THAT(desk->turns, ElementsAre(5));
    // An included file is built by itself, where there is no desk whose "main" the knob could bind
    // to.
    EXPECT_THROW(Resources::RequireTemplate("Including"), ResourceError);
}

TEST_F(TemplateTest, LoadsScenesLaterAndKeepsPersistentRoots) {
    Write("scenes/Room", R"(<Object><TestKnob name="Lamp"/></Object>)");
    const auto passing = SceneObject::Create("passing");
    const auto kept = SceneObject::Create("kept");
    kept->MakePersistent();

    const auto first = SceneLoader::Load("Room");
    // Loading waits for a later frame, so the old scene's objects are still alive here.
    EXPECT_TRUE(passing && !first->IsDone());
    StepFrames();
    EXPECT_TRUE(kept && !passing);
    const Ref<SceneObject> oldLamp = Scene::FindObject("Lamp");
    EXPECT_EQ(oldLamp->GetScene(), &Scene::Active());

    const auto second = SceneLoader::Load("Room", SceneLoader::Mode::Additive);
    // Both requests wait for the next frame. The unload takes the Room that was there before and
    // leaves the one being added, although they share a name.
    SceneLoader::Unload("Room");
    StepFrames();
    // References to destroyed objects and scenes turn false by themselves.
    EXPECT_FALSE(oldLamp || first->result);
    EXPECT_EQ(Scene::Find("Room"), second->result);
    EXPECT_TRUE(Scene::FindObject("Lamp"));
}

TEST_F(TemplateTest, TheUserOfAKitTemplateReachesItsParts) {
    Write("kit/Dial", R"(
        <Template>
          <Object>
            <TestKnob id="knob" size="1" label="kit"/>
            <TestKnob id="extra" if=""/>
            <Object name="Footer" ifSlot="footer"><Slot name="footer"/></Object>
          </Object>
        </Template>)");
    Write("Desk", R"(
        <Object script="TestDesk">
          <Set field="drawers"/>
          <Dial name="Bare" knob.bind="main" knob.size="2"/>
          <Dial name="Full" extra.size="3"><Object name="Note" slot="footer"/></Dial>
        </Object>)");
    const Ref<SceneObject> desk = Resources::RequireTemplate("Desk");
    const Ref<TestKnob> knob = desk->GetComponent<TestDesk>()->main;
    EXPECT_EQ(knob->Object(), desk->Find("Bare/main"));
    EXPECT_EQ(knob->size, 2);
    // The knob is the one child: "extra" is off by its empty `if`, and the footer goes without
    // content for its slot.
    EXPECT_EQ(desk->Find("Bare")->ChildrenView().size(), 1u);
    // Setting something on a part that is off by default is enough to have it built.
    EXPECT_TRUE(desk->Find("Full/extra"));
    EXPECT_TRUE(desk->Find("Full/Footer/Note"));

    // A misspelt part is refused by name and not ignored.
    Write("Typo", R"(<Dial nob.size="2"/>)");
    EXPECT_THAT([] { Resources::RequireTemplate("Typo"); },
                testing::ThrowsMessage<ResourceError>(testing::HasSubstr("has no part 'nob'")));
}
