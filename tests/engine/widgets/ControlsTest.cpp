/*
 * Drives the slider, drop-down and input field as a user would and checks what they show and
 * report. Each test builds its controls from a markup template, finds them by name or id, and
 * sends taps, keys, text or SDL events. Listeners append each report to a log, and TakeLog returns
 * it joined by spaces and empties it, so an expectation shows both the order of events and that
 * none came twice.
 */
#include "engine/input/Clipboard.h"
#include "engine/render/Display.h"
#include "engine/widgets/WidgetTest.h"
#include "engine/widgets/controls/DropDown.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/graphics/Text.h"

#include <SDL.h>

namespace {

using SliderTest = WidgetTest;
using DropDownTest = WidgetTest;

TEST_F(SliderTest, ClampsFiresAndFollowsThePointer) {
    Show(R"(<Slider name="slider" size="200 20" value="5" max="10" wholeNumbers="true" fill="#fill" handle="#knob">
              <Stack id="fill"/><Stack id="knob" size="30"/></Slider>)");
    const Ref<Slider> slider = Get<Slider>("slider");
    slider->changed.AddListener([this](float value) { log.push_back(FormatNumberList({value})); });
    EXPECT_EQ(Placed("fill"), "0 0 100 20");

    // 5.2 rounds to the 5 already there and reports nothing, and 99 is clamped to 10. Lowering the
    // maximum pulls the value down to 8 and reports it, while the silent change to 2 does not.
    slider->SetValue(5.2f);
    slider->SetValue(99);
    slider->SetMaxValue(8);
    slider->SetValueSilently(2);
    EXPECT_EQ(TakeLog(), "10 8");
    // The track runs from x 540 to 740, so value 2 of 8 lies at 540 + 200 * 2 / 8 = 590.
    EXPECT_EQ(Centre("knob").x, 590);

    Tap({604, 360}); // Taking hold of the handle off its centre does not move it.
    // Pressing the track beside the handle jumps there: (690 - 540) / 200 * 8 rounds to 6. Letting
    // go far to the left drags it to 0.
    Down({690, 360});
    Up({0, 0});
    EXPECT_EQ(TakeLog(), "6 0");

    // With the two ends equal, the value moves from 0 to 3 once, the tap has nothing to change,
    // and the fill is empty.
    slider->SetRange(3, 3);
    Tap({700, 360});
    EXPECT_EQ(TakeLog(), "3");
    EXPECT_EQ(Placed("fill"), "0 0 0 20");
}

// However its fill is anchored and pivoted in the template, a bar fills its track from the start, at every value.
TEST_F(SliderTest, AFillSpansTheTrackFromTheStartToTheValue) {
    const std::string fills[] = {
        R"(<Stack id="fill"/>)",
        R"(<Stack id="fill" pivot="0 0.5"/>)",
        R"(<Stack id="fill" anchorMin="0.5 0"/>)",
        R"(<Stack id="fill" anchor="rightEdge" pivot="1 0"/>)",
    };
    for (const std::string& fill : fills) {
        Show(R"(<Slider name="slider" size="200 20" fill="#fill">)" + fill + "</Slider>");
        const Ref<Slider> slider = Get<Slider>("slider");
        std::vector<std::string> placed;
        // Each value is read twice, at once and after a frame, so the fill must be right
        // immediately and the next layout must not move it. The values go down as well as up: 0.25
        // of 200 is 50.
        for (const float value : {0.25f, 1.0f, 0.5f, 0.0f}) {
            slider->SetValue(value);
            placed.push_back(Placed("fill"));
            StepFrames();
            placed.push_back(Placed("fill"));
        }
        EXPECT_THAT(placed, testing::ElementsAre("0 0 50 20", "0 0 50 20", "0 0 200 20", "0 0 200 20", "0 0 100 20",
                                                 "0 0 100 20", "0 0 0 20", "0 0 0 20"))
            << fill;
    }
}

TEST_F(DropDownTest, OpensInFrontAndReportsTheChoice) {
    Show(R"(<ClipArea anchor="bottom" size="200 40">
              <DropDown name="menu" options="one,two,three" caption="#caption" popup="#popup" item="#item">
                <Text id="caption"/><Column id="popup"><Toggle id="item" height="40"><Text/></Toggle></Column>
              </DropDown></ClipArea>)");
    const Ref<DropDown> menu = Get<DropDown>("menu");
    menu->changed.AddListener([this](int32_t index) { log.push_back(std::to_string(index)); });
    Tap("menu");
    // The clip area is just 40 high, so the list must open outside it to be seen or tapped. The
    // options stack upwards from y 40, with the last at the bottom.
    EXPECT_EQ(Get("Option 2")->WorldRect(), (Rect{540, 40, 200, 40}));
    Tap("Option 1");
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_EQ(Get<Text>("caption")->GetText(), "two");

    Tap("menu");
    // A tap outside closes the list without choosing anything.
    Tap({5, 700});
    EXPECT_FALSE(menu->IsOpen());

    menu->SetValueSilently(DropDown::kNone);
    EXPECT_EQ(Get<Text>("caption")->GetText(), "");
    menu->SetValue(1);
    menu->SetValue(7);
    // The first 1 is the tap. The second is reported because the value had silently become none in
    // between, and 7 is clamped to the last index, 2.
    EXPECT_EQ(TakeLog(), "1 1 2");

    // Hiding the control while its list is open must take the list away too, since it is shown
    // outside the control.
    Tap("menu");
    Find("menu")->SetActive(false);
    StepFrames();
    EXPECT_FALSE(Find("Option 0"));
}

TEST_F(DropDownTest, SaysWhatItPicksWhileNothingIsChosen) {
    Show(R"(<DropDown name="menu" size="200 40" options="one,two" caption="#caption" placeholder="#hint"
              popup="#popup" item="#item"><Text id="caption"/><Text id="hint" text="Sort by"/>
              <Column id="popup"><Toggle id="item" height="40"><Text/></Toggle></Column></DropDown>)");
    const Ref<DropDown> menu = Get<DropDown>("menu");
    // Writes the caption and then the hint, with "-" for one that is hidden, so a single
    // comparison shows that they take turns.
    const auto shown = [&] {
        return Format("{0} {1}", Find("caption")->ActiveSelf() ? Get<Text>("caption")->GetText() : "-",
                      Find("hint")->ActiveSelf() ? Get<Text>("hint")->GetText() : "-");
    };
    EXPECT_EQ(shown(), "one -");
    menu->SetValueSilently(DropDown::kNone);
    EXPECT_EQ(shown(), "- Sort by");
    menu->SetValue(1);
    EXPECT_EQ(shown(), "two -");
    // With no options left, nothing can be chosen, and the hint comes back.
    menu->SetOptions({});
    EXPECT_EQ(shown(), "- Sort by");
}

class InputFieldTest : public WidgetTest {
protected:
    InputFieldTest() {
        Show(R"(<InputField name="field" size="200 40" label="#label" placeholder="#hint">
                  <Text id="hint" text="Name"/><Text id="label"/></InputField>)");
        field = Get<InputField>("field");
    }
    // Sends the whole string as one event, so the field treats it as one piece of typing.
    static void Type(const std::string& text) { Send({.type = InputEvent::Type::Text, .text = text}); }
    static void Press(Key key, bool shift = false) {
        Input::InjectKey(key, shift);
        StepFrames();
    }

    Ref<InputField> field;
};

TEST_F(InputFieldTest, ReportsFocusChangesAndSubmission) {
    // The four events have the same signature, so one loop can put each one's name in front of its
    // text.
    for (auto [event, name] : {std::pair(&field->focused, "focus:"), std::pair(&field->changed, "change:"),
                               std::pair(&field->submitted, "submit:"), std::pair(&field->blurred, "blur:")})
        event->AddListener([this, name](const std::string& text) { log.push_back(name + text); });
    // Without focus the text goes nowhere, as the "a" alone in the first report shows.
    Type("ignored");
    Tap("field");
    EXPECT_TRUE(Input::TextEntryArea());
    Type("a");
    EXPECT_FALSE(Get<Text>("hint")->Enabled());
    Press(Key::Enter);
    EXPECT_EQ(TakeLog(), "focus: change:a submit:a blur:a");
    EXPECT_FALSE(Input::TextEntryArea());

    Tap("field");
    // A composition shows in the label but is not reported yet. Tapping elsewhere keeps it as
    // text, with the change reported before the blur.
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
    // Tags stay as typed, while line breaks and tabs are dropped. With a limit of 3 the emoji no
    // longer fits after two syllables, so it counts as more than one, as it does in UTF-16. A
    // minus is kept only at the front, and a decimal point only once.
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
    // The validator sees one character at a time and returns the one to insert, or zero to leave
    // it out.
    field->validator = [](const std::string&, int32_t, char32_t c) { return c == 'x' ? U'\0' : c == 'a' ? U'A' : c; };
    Type("axb");
    EXPECT_EQ(field->GetText(), "Ab");
}

TEST_F(InputFieldTest, EditsWholeCharactersAndUsesTheClipboard) {
    field->Focus();
    Type("a한😀z");
    // Step by step: Left and Backspace remove the emoji whole, giving "a한z". Shift with Left
    // selects 한, and Cut leaves "az". Pasting at the end gives "az한", and Delete at the start
    // leaves "z한".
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
    // Copying from a password field does nothing, so the clipboard still holds what was cut
    // before.
    EXPECT_EQ(Clipboard::Text(), "한");
}

TEST_F(InputFieldTest, ReportsWhatItLeftOutOncePerPieceOfTyping) {
    field->refused.AddListener([this](InputRefusal refusal) { log.push_back(std::string(EnumName(refusal))); });
    field->changed.AddListener([this](const std::string& text) { log.push_back(text); });
    field->SetContentType(InputContentType::Name);
    field->SetCharacterLimit(4);
    field->validator = [](const std::string&, int32_t, char32_t c) { return c == 'x' ? U'\0' : c; };
    field->Focus();
    Type("a b!");
    Type("c");
    Type("x");
    Type("de");
    Type("f");
    // "a b!" loses two characters but gives one refusal, after the change. "x" changes nothing and
    // gives just the refusal. "de" fills the fourth place with d and refuses e, and "f" finds no
    // room at all.
    EXPECT_EQ(TakeLog(), "ab NotAllowed abc NotAllowed abcd TooLong TooLong");
}

// The window system's own events, as an input method sends them, go the whole way to the fields.
TEST_F(InputFieldTest, ShowsWhatAnInputMethodComposesAtTheCaretAndTakesItsTextOnce) {
    // The hint must be set before the display opens, since SDL chooses its video driver then. The
    // offscreen driver needs no screen.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    Display::Open({});
    Show(R"(<Column><InputField name="first" size="300 40" label="#one"><Text id="one"/></InputField>
                    <InputField name="second" size="300 40" label="#two"><Text id="two"/></InputField></Column>)");
    const Ref<InputField> first = Get<InputField>("first");
    const Ref<InputField> second = Get<InputField>("second");
    for (const Ref<InputField>& each : {first, second})
        each->changed.AddListener([this](const std::string& text) { log.push_back(text); });
    const auto send = [](SDL_Event event) {
        SDL_PushEvent(&event);
        StepFrames();
    };
    const auto compose = [&](const char* text) {
        SDL_Event event{.edit = {.type = SDL_TEXTEDITING}};
        // Copying one byte less than the array holds leaves the last one zero, so the text stays
        // terminated.
        std::strncpy(event.edit.text, text, sizeof event.edit.text - 1);
        send(event);
    };
    const auto commit = [&](const char* text) {
        SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
        std::strncpy(event.text.text, text, sizeof event.text.text - 1);
        send(event);
    };
    const auto press = [&](SDL_Keycode key, uint16_t mod = 0) {
        send({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = key, .mod = mod}}});
        send({.key = {.type = SDL_KEYUP, .keysym = {.sym = key, .mod = mod}}});
    };

    Tap("first");
    commit("ab");
    press(SDLK_LEFT);
    for (const char* syllable : {"ㅎ", "하", "한"})
        compose(syllable);
    EXPECT_EQ(Get<Text>("one")->GetText(), "a한b");
    press(SDLK_BACKSPACE); // The input method's, while it composes.
    // The input method ends a syllable by committing it and then sending an empty composition. The
    // text must be inserted once, and the composing steps must not be reported.
    compose("하");
    commit("하");
    compose("");
    EXPECT_EQ(first->GetText(), "a하b");
    EXPECT_EQ(TakeLog(), "ab a하b");

    // Another field takes over in the middle of a syllable: the first keeps it, and the second does not get it again
    // when the input method, reset, hands it over.
    compose("ㄱ");
    // The composed ㄱ becomes part of the first field here. The same text committed next is
    // swallowed, and the new composition after it belongs to the second field.
    Tap("second");
    commit("ㄱ");
    compose("に");
    commit("日");
    EXPECT_EQ(std::pair(first->GetText(), second->GetText()), std::pair(std::string("a하ㄱb"), std::string("日")));

    // What is composed takes the place of the selection.
    press(SDLK_a, KMOD_LCTRL);
    compose("ほ");
    EXPECT_EQ(Get<Text>("two")->GetText(), "ほ");
    commit("本");
    // The two spaces enclose an empty text: starting to compose deletes the selected 日 and reports
    // the field as empty, before 本 is committed.
    EXPECT_EQ(TakeLog(), "a하ㄱb 日  本");
}

TEST_F(InputFieldTest, SettingTheTextInItsChangeEventDoesNotRecurse) {
    // The text set by the listener is kept but not reported again, or it would gain exclamation
    // marks without end.
    field->changed.AddListener([this](const std::string& text) { field->SetText(text + "!"); });
    field->SetText("a");
    EXPECT_EQ(field->GetText(), "a!");
}

TEST_F(InputFieldTest, ALongTextScrollsToTheCaret) {
    field->Focus();
    Type(std::string(80, 'w'));
    // Eighty letters are far wider than the field, so the caret at the end lies within the label
    // only if the text has scrolled. One unit of slack allows for a caret right on the edge.
    EXPECT_TRUE(Get("label")->LocalRect().Expanded(1).Contains(Get<Text>("label")->Arranged().CaretRect(80).Center()));
    EXPECT_FALSE(Get<Text>("label")->Overflows());
}

} // namespace
