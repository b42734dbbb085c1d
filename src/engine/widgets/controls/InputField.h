#pragma once

#include "engine/widgets/Control.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/controls/TextEditor.h"

class Text;

/// What may be typed. Alphanumeric is the Latin letters and digits; Name is the letters and digits of any script.
ENUM(InputContentType, Standard, Integer, Decimal, Alphanumeric, Name, Password);
/// Why something typed or pasted was left out: the content type or the validator refused a character, or the field
/// was full.
ENUM(InputRefusal, NotAllowed, TooLong);

/// A box to type in. What it holds is shown literally, never as rich text. What an input method composes shows
/// underlined at the caret, in place of the selection, until the method hands the text over; a box that loses the
/// focus keeps it.
class InputField : public Control, public DragHandler, public KeyboardHandler {
public:
    /// Each passes the text. Setting the text inside `changed` does not fire it again.
    Event<std::string> changed;
    Event<std::string> focused;
    Event<std::string> blurred;
    /// Enter was pressed; `blurred` follows.
    Event<std::string> submitted;
    /// Once for each piece of typing or pasting of which something was left out, after `changed`.
    Event<InputRefusal> refused;

    /// Asked, after the content type, about each typed or pasted character with the text so far and the place in it
    /// (UTF-16 units). Answers the character to insert, or 0 to refuse.
    Delegate<char32_t(const std::string& text, int32_t place, char32_t character)> validator;

    const std::string& GetText() const { return editor.GetText(); }
    /// Cut to the limit but not filtered.
    void SetText(std::string_view value);
    void SetTextSilently(std::string_view value);

    /// In UTF-16 units; 0 is no limit.
    int32_t CharacterLimit() const { return limit; }
    void SetCharacterLimit(int32_t value);
    InputContentType ContentType() const { return contentType; }
    void SetContentType(InputContentType value);
    /// Shown while the field is empty. May be missing.
    Ref<Text> Placeholder() const { return placeholder; }

    bool IsFocused() const { return EventSystem::Focus().Get() == this; }
    void Focus();
    void Blur();

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnKeyboard(const InputEvent& event) override;
    void OnFocusLost() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpdate() override;
    void OnKey(const InputEvent& event);
    void Type(std::string_view typed);
    bool Accepts(char32_t character) const;
    void PointAt(Vec2 screenPoint, bool select);
    void NotifyChange();
    void Show();
    void ShowCaret();
    size_t ShownOffset(size_t place) const;

    TextEditor editor;
    int32_t limit = 0;
    InputContentType contentType = InputContentType::Standard;
    /// The text wraps, and Enter breaks the line instead of submitting.
    bool multiLine = false;
    Ref<Text> label;
    Ref<Text> placeholder;

    /// What the input method has composed so far.
    std::string composition;
    double blinkStart = 0;
    bool notifying = false;

    REFLECT(InputField, Control,
            FIELDS(editor, limit, contentType, multiLine, label, changed, focused, blurred, submitted, refused),
            OPTIONAL_FIELDS(placeholder), PROPERTY("text", GetText, SetTextSilently), OPERATIONS(Focus, Blur));
};
