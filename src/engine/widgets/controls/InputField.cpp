/*
 * Edits a line or block of text by turning pointer, key and input method events into calls on
 * `editor`, then copies the result into `label`. Typing, pasting and finished compositions meet in
 * Type(), which filters character by character; SetText() and SetTextSilently() only cut to the
 * limit. Show() rebuilds the label after an edit, and ShowCaret() alone runs each frame for the
 * blinking. Three measures are in play: byte offsets in the editor, UTF-16 units for the limit and
 * the validator, and whole characters for a password's stars.
 */
#include "engine/widgets/controls/InputField.h"

#include "engine/base/text/Utf.h"
#include "engine/input/Clipboard.h"
#include "engine/input/Input.h"
#include "engine/widgets/graphics/Text.h"

#include <unicode/uchar.h>

DEFINE_TYPE(InputField);

namespace {

constexpr double kBlinkSeconds = 1.06;

bool IsDigit(char32_t character) {
    return character >= '0' && character <= '9';
}

bool IsLatinLetter(char32_t character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

size_t CountCharacters(std::string_view text) {
    size_t count = 0;
    for (size_t offset = 0; offset < text.size(); ++count)
        Utf::Next(text, offset);
    return count;
}

// The way back from CountCharacters(): in "é1", index 1 gives byte 2. An index past the end gives
// the text's size.
size_t OffsetOfCharacter(std::string_view text, size_t index) {
    size_t offset = 0;
    for (; index > 0 && offset < text.size(); --index)
        Utf::Next(text, offset);
    return offset;
}

} // namespace

void InputField::SetText(std::string_view value) {
    // A copy, since GetText() refers to the editor's own string, which the next line may change.
    const std::string before = GetText();
    SetTextSilently(value);
    if (GetText() != before)
        NotifyChange();
}

// An equal text leaves the editor alone, and with it the caret and the selection. `value` may be a
// view of the editor's own string, as when SetCharacterLimit() passes it, so the editor is handed
// a copy.
void InputField::SetTextSilently(std::string_view value) {
    if (limit > 0)
        value = Utf::Left16(value, static_cast<size_t>(limit));
    if (value != GetText())
        editor.SetText(std::string(value));
    Show();
}

void InputField::SetCharacterLimit(int32_t value) {
    limit = value;
    // Setting the same text again applies the new limit to it; `changed` fires only if that cut
    // something off.
    SetText(GetText());
}

void InputField::SetContentType(InputContentType value) {
    contentType = value;
    Show();
}

// A handler that sets the text comes back here and is turned away by the flag. Its text stays, but
// is not announced, which keeps handlers from calling each other without end.
void InputField::NotifyChange() {
    if (std::exchange(notifying, true))
        return;
    changed(GetText());
    notifying = false;
}

void InputField::OnEnable() {
    Show();
}

void InputField::OnDisable() {
    Control::OnDisable();
    Blur();
}

void InputField::Focus() {
    if (IsFocused() || !IsUsable())
        return;
    EventSystem::SetFocus(this);
    // Handlers that run during the change of focus may have moved it on, and text entry must not
    // start for a box without it.
    if (!IsFocused())
        return;
    Input::StartTextEntry(Box().WorldRect());
    Show();
    focused(GetText());
}

void InputField::Blur() {
    if (IsFocused())
        EventSystem::SetFocus({});
}

// The composition is emptied before Type() runs, or Show() would draw it a second time beside the
// inserted text. `blurred` comes last and so passes the final text.
void InputField::OnFocusLost() {
    Input::StopTextEntry();
    // What was being composed is kept, or a tap on "send" would lose the last syllable.
    Type(std::exchange(composition, {}));
    blurred(GetText());
}

void InputField::OnUpdate() {
    if (!IsFocused())
        return;
    if (IsUsable())
        ShowCaret();
    else
        Blur();
}

void InputField::OnPointerDown(const PointerEvent& event) {
    if (!IsUsable())
        return;
    PointAt(event.position, false);
    Focus();
}

void InputField::OnDrag(const PointerEvent& event) {
    if (IsFocused())
        PointAt(event.position, true);
}

void InputField::PointAt(Vec2 screenPoint, bool select) {
    // Composed text is in the label but not in the editor, so a place in the label would not match
    // one in the editor.
    if (!label || !composition.empty())
        return;
    const size_t shown = label->OffsetAt(screenPoint);
    editor.MoveTo(contentType == InputContentType::Password ? OffsetOfCharacter(GetText(), shown) : shown, select);
    Show();
}

void InputField::OnKeyboard(const InputEvent& event) {
    if (event.type == InputEvent::Type::Text) {
        // Cleared first, so that the finished text replaces the composed text in the label.
        composition.clear();
        Type(event.text);
    } else if (event.type == InputEvent::Type::Composition) {
        // What is composed takes the place of the selection, as what is typed does.
        if (composition.empty() && !event.text.empty() && !editor.Selection().empty()) {
            editor.Insert("");
            NotifyChange();
        }
        composition = event.text;
        Show();
    } else if (event.type == InputEvent::Type::KeyDown && composition.empty()) {
        OnKey(event);
    }
}

// Comparing lengths is enough to notice a change, as the keys that reach the end only move the
// caret or erase. Keys that insert return early, because Type() notifies by itself.
void InputField::OnKey(const InputEvent& event) {
    const size_t lengthBefore = GetText().size();
    switch (event.key) {
    case Key::Back: return Blur();
    case Key::Paste: return Type(Clipboard::Text());
    case Key::Enter:
        if (multiLine)
            return Type("\n");
        submitted(GetText());
        return Blur();
    case Key::Copy:
    case Key::Cut:
        // A password is not put on the clipboard, so Cut leaves it whole as well.
        if (editor.Selection().empty() || contentType == InputContentType::Password)
            return;
        Clipboard::SetText(std::string(editor.Selection()));
        if (event.key == Key::Cut)
            editor.Insert("");
        break;
    case Key::Backspace: editor.EraseBack(); break;
    case Key::Delete: editor.EraseForward(); break;
    case Key::Left: editor.MoveLeft(event.shift); break;
    case Key::Right: editor.MoveRight(event.shift); break;
    case Key::Up:
    case Key::Home: editor.MoveTo(0, event.shift); break;
    case Key::Down:
    case Key::End: editor.MoveTo(lengthBefore, event.shift); break;
    case Key::SelectAll: editor.SelectAll(); break;
    default: return;
    }
    Show();
    if (GetText().size() != lengthBefore)
        NotifyChange();
}

// Judges the character against the text without the selection, which the insertion will replace.
// With ".5" selected in "1.5", `before` is "1" and `after` is empty, so another '.' passes.
bool InputField::Accepts(char32_t character) const {
    if (u_charType(static_cast<UChar32>(character)) == U_CONTROL_CHAR && !(multiLine && character == '\n'))
        return false;
    // The left end of the selection, whichever way it was made.
    const size_t begin = std::min(editor.Caret(), editor.SelectionStart());
    const std::string_view before = std::string_view(GetText()).substr(0, begin);
    const std::string_view after = std::string_view(GetText()).substr(begin + editor.Selection().size());
    switch (contentType) {
    case InputContentType::Integer:
    case InputContentType::Decimal:
        // Nothing may come before a minus sign: with the caret at the start of "-5", even a digit
        // is refused.
        if (after.starts_with('-'))
            return false;
        if (character == '.' && contentType == InputContentType::Decimal)
            return !Strings::Contains(before, ".") && !Strings::Contains(after, ".");
        return IsDigit(character) || (character == '-' && before.empty());
    case InputContentType::Alphanumeric: return IsDigit(character) || IsLatinLetter(character);
    case InputContentType::Name: return u_isalnum(static_cast<UChar32>(character));
    default: return true;
    }
}

// Each character is inserted before the next is judged, so a second '.' in a pasted "1.2.3" is
// refused and "1.23" remains. A refused character is skipped, but a full field ends the loop. If
// nothing is accepted, the selection survives.
void InputField::Type(std::string_view typed) {
    const std::string before = GetText();
    std::optional<InputRefusal> refusal;
    for (size_t offset = 0; offset < typed.size();) {
        char32_t character = Utf::Next(typed, offset);
        if (!Accepts(character)) {
            character = 0;
        } else if (validator) {
            const size_t place = Utf::Length16(std::string_view(GetText()).substr(0, editor.Caret()));
            character = validator(GetText(), static_cast<int32_t>(place), character);
        }
        if (character == 0) {
            refusal = InputRefusal::NotAllowed;
            continue;
        }
        std::string piece;
        Utf::Append(piece, character);
        // The length after the selection is replaced. With a limit of 5 and "lo" selected in
        // "hello", typing "p" gives 5 - 2 + 1 = 4 and fits; an emoji of two units after "abcd"
        // gives 6 and doesn't.
        const size_t length = Utf::Length16(GetText()) - Utf::Length16(editor.Selection()) + Utf::Length16(piece);
        if (limit > 0 && length > static_cast<size_t>(limit)) {
            refusal = InputRefusal::TooLong;
            break;
        }
        editor.Insert(piece);
    }
    Show();
    if (GetText() != before)
        NotifyChange();
    if (refusal)
        refused(*refusal);
}

// Each star is one byte, so in a password "é1" the place 2, after the "é", becomes 1.
size_t InputField::ShownOffset(size_t place) const {
    const bool masked = contentType == InputContentType::Password;
    return masked ? CountCharacters(std::string_view(GetText()).substr(0, place)) : place;
}

void InputField::Show() {
    std::string shown = GetText();
    if (contentType == InputContentType::Password)
        shown.assign(CountCharacters(shown), '*');
    else
        shown.insert(editor.Caret(), composition);
    if (placeholder)
        placeholder->SetEnabled(shown.empty());
    if (!label)
        return;
    label->SetEdited(true);
    label->SetRich(false);
    label->SetWrap(multiLine);
    label->SetAutoSize(false);
    label->SetOverflow(TextOverflow::Spill);
    label->SetText(shown);
    // Restarts the blinking, so that the caret is lit right after an edit or a move.
    blinkStart = Time::Unscaled();
    ShowCaret();
}

void InputField::ShowCaret() {
    if (!label)
        return;
    if (!IsFocused())
        return label->SetCaret(std::nullopt);
    // A password shows nothing of what is being composed.
    const bool composing = !composition.empty() && contentType != InputContentType::Password;
    const size_t composed = composing ? composition.size() : 0;
    // The caret stands behind the composed text and `start` before it: with the caret at 2 and six
    // bytes composed, they are 8 and 2. Otherwise `start` is the selection's other end.
    const size_t place = std::min(ShownOffset(editor.Caret()) + composed, label->GetText().size());
    const size_t start = ShownOffset(composing ? editor.Caret() : editor.SelectionStart());
    const bool lit = std::fmod(Time::Unscaled() - blinkStart, kBlinkSeconds) < kBlinkSeconds / 2;
    label->SetCaret(Text::Caret{place, start, lit, composing});
}
