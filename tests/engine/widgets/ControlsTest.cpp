#include "engine/input/Clipboard.h"
#include "engine/widgets/WidgetTest.h"
#include "engine/widgets/controls/DropDown.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/graphics/Text.h"

namespace {

using SliderTest = WidgetTest;
using DropDownTest = WidgetTest;

TEST_F(SliderTest, ClampsFiresAndFollowsThePointer) {
    Show(R"(<Slider name="slider" size="200 20" value="5" max="10" wholeNumbers="true" fill="#fill" handle="#knob">
              <Stack id="fill"/><Stack id="knob" size="30"/></Slider>)");
    const Ref<Slider> slider = Get<Slider>("slider");
    slider->changed.AddListener([this](float value) { log.push_back(FormatNumberList({value})); });
    EXPECT_EQ(Placed("fill"), "0 0 100 20");

    slider->SetValue(5.2f);
    slider->SetValue(99);
    slider->SetMaxValue(8);
    slider->SetValueSilently(2);
    EXPECT_EQ(TakeLog(), "10 8");
    EXPECT_EQ(Centre("knob").x, 590);

    Tap({604, 360}); // Taking hold of the handle off its centre does not move it.
    Down({690, 360});
    Up({0, 0});
    EXPECT_EQ(TakeLog(), "6 0");

    slider->SetRange(3, 3);
    Tap({700, 360});
    EXPECT_EQ(TakeLog(), "3");
    EXPECT_EQ(Placed("fill"), "0 0 0 20");
}

TEST_F(DropDownTest, OpensInFrontAndReportsTheChoice) {
    Show(R"(<ClipArea anchor="bottom" size="200 40">
              <DropDown name="menu" options="one,two,three" caption="#caption" popup="#popup" item="#item">
                <Text id="caption"/><Column id="popup"><Toggle id="item" height="40"><Text/></Toggle></Column>
              </DropDown></ClipArea>)");
    const Ref<DropDown> menu = Get<DropDown>("menu");
    menu->changed.AddListener([this](int32_t index) { log.push_back(std::to_string(index)); });
    Tap("menu");
    EXPECT_EQ(Get("Option 2")->WorldRect(), (Rect{540, 40, 200, 40}));
    Tap("Option 1");
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_EQ(Get<Text>("caption")->GetText(), "two");

    Tap("menu");
    Tap({5, 700});
    EXPECT_FALSE(menu->IsOpen());

    menu->SetValueSilently(DropDown::kNone);
    EXPECT_EQ(Get<Text>("caption")->GetText(), "");
    menu->SetValue(1);
    menu->SetValue(7);
    EXPECT_EQ(TakeLog(), "1 1 2");

    Tap("menu");
    Find("menu")->SetActive(false);
    StepFrames();
    EXPECT_FALSE(Find("Option 0"));
}

class InputFieldTest : public WidgetTest {
protected:
    InputFieldTest() {
        Show(R"(<InputField name="field" size="200 40" label="#label" placeholder="#hint">
                  <Text id="hint" text="Name"/><Text id="label"/></InputField>)");
        field = Get<InputField>("field");
    }
    static void Type(const std::string& text) { Send({.type = InputEvent::Type::Text, .text = text}); }
    static void Press(Key key, bool shift = false) {
        Input::InjectKey(key, shift);
        StepFrames();
    }

    Ref<InputField> field;
};

TEST_F(InputFieldTest, ReportsFocusChangesAndSubmission) {
    for (auto [event, name] : {std::pair(&field->focused, "focus:"), std::pair(&field->changed, "change:"),
                               std::pair(&field->submitted, "submit:"), std::pair(&field->blurred, "blur:")})
        event->AddListener([this, name](const std::string& text) { log.push_back(name + text); });
    Type("ignored");
    Tap("field");
    EXPECT_TRUE(Input::TextEntryArea());
    Type("a");
    EXPECT_FALSE(Get<Text>("hint")->Enabled());
    Press(Key::Enter);
    EXPECT_EQ(TakeLog(), "focus: change:a submit:a blur:a");
    EXPECT_FALSE(Input::TextEntryArea());

    Tap("field");
    Send({.type = InputEvent::Type::Composition, .text = "한"});
    EXPECT_EQ(Get<Text>("label")->GetText(), "a한");
    Tap({5, 5});
    EXPECT_EQ(TakeLog(), "focus:a change:a한 blur:a한");
}

TEST_F(InputFieldTest, FiltersWhatIsTyped) {
    struct Case {
        InputContentType type;
        int32_t limit;
        std::string typed, kept;
    };
    const Case cases[] = {
        {InputContentType::Standard, 0, "<b>a\n\tb", "<b>ab"}, {InputContentType::Standard, 3, "한글😀", "한글"},
        {InputContentType::Integer, 0, "-1-2.x3", "-123"},     {InputContentType::Decimal, 0, "1.2.3", "1.23"},
        {InputContentType::Alphanumeric, 0, "a 한_9", "a9"},   {InputContentType::Name, 0, "a 한_9", "a한9"}};
    field->Focus();
    for (const Case& each : cases) {
        field->SetText("");
        field->SetContentType(each.type);
        field->SetCharacterLimit(each.limit);
        Type(each.typed);
        EXPECT_EQ(field->GetText(), each.kept);
    }

    field->SetText("");
    field->validator = [](const std::string&, int32_t, char32_t c) { return c == 'x' ? U'\0' : c == 'a' ? U'A' : c; };
    Type("axb");
    EXPECT_EQ(field->GetText(), "Ab");
}

TEST_F(InputFieldTest, EditsWholeCharactersAndUsesTheClipboard) {
    field->Focus();
    Type("a한😀z");
    Press(Key::Left);
    Press(Key::Backspace);
    Press(Key::Left, true);
    Press(Key::Cut);
    Press(Key::End);
    Press(Key::Paste);
    Press(Key::Home);
    Press(Key::Delete);
    EXPECT_EQ(field->GetText(), "z한");

    field->SetContentType(InputContentType::Password);
    Press(Key::SelectAll);
    Press(Key::Copy);
    EXPECT_EQ(Get<Text>("label")->GetText(), "**");
    EXPECT_EQ(Clipboard::Text(), "한");
}

TEST_F(InputFieldTest, SettingTheTextInItsChangeEventDoesNotRecurse) {
    field->changed.AddListener([this](const std::string& text) { field->SetText(text + "!"); });
    field->SetText("a");
    EXPECT_EQ(field->GetText(), "a!");
}

TEST_F(InputFieldTest, ALongTextScrollsToTheCaret) {
    field->Focus();
    Type(std::string(80, 'w'));
    EXPECT_TRUE(Get("label")->LocalRect().Expanded(1).Contains(Get<Text>("label")->Arranged().CaretRect(80).Center()));
    EXPECT_FALSE(Get<Text>("label")->Overflows());
}

} // namespace
