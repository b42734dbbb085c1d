#pragma once

#include "engine/Prelude.h"

/// A UTF-8 text with a caret and a selection. Places are byte offsets at the starts of characters.
class TextEditor {
public:
    const std::string& GetText() const { return text; }
    /// Puts the caret at the end.
    void SetText(std::string value);

    size_t Caret() const { return caret; }
    /// The end of the selection that stays put; the caret's own place when nothing is selected.
    size_t SelectionStart() const { return selectionStart; }
    std::string_view Selection() const;

    void MoveTo(size_t place, bool select);
    void MoveLeft(bool select);
    void MoveRight(bool select);
    void SelectAll();

    /// Each of these takes the selection away first, and the two erasers then do no more.
    void Insert(std::string_view piece);
    void EraseBack();
    void EraseForward();

private:
    size_t Before(size_t place) const;
    size_t After(size_t place) const;

    std::string text;
    size_t caret = 0;
    size_t selectionStart = 0;
};
