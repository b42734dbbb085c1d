/*
 * Edits by way of the selection: Insert replaces what lies between the caret and `selectionStart`,
 * and the erasers first select one neighbouring character if nothing is selected. Before and After
 * step over whole UTF-8 characters, so the caret does not stop inside one.
 */
#include "engine/widgets/controls/TextEditor.h"

namespace {

bool ContinuesCharacter(char byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace

void TextEditor::SetText(std::string value) {
    text = std::move(value);
    MoveTo(text.size(), false);
}

std::string_view TextEditor::Selection() const {
    const auto [begin, end] = std::minmax(caret, selectionStart);
    return std::string_view(text).substr(begin, end - begin);
}

size_t TextEditor::Before(size_t place) const {
    while (place > 0 && ContinuesCharacter(text[--place])) {
    }
    return place;
}

size_t TextEditor::After(size_t place) const {
    // At the last character this reads text[size()], which std::string guarantees to be a null
    // character. That is no continuation byte, so the loop ends there.
    while (place < text.size() && ContinuesCharacter(text[++place])) {
    }
    return place;
}

void TextEditor::MoveTo(size_t place, bool select) {
    caret = std::min(place, text.size());
    if (!select)
        selectionStart = caret;
}

void TextEditor::MoveLeft(bool select) {
    // Without `select`, an existing selection collapses to its left edge and the caret goes no
    // further.
    MoveTo(select || Selection().empty() ? Before(caret) : std::min(caret, selectionStart), select);
}

void TextEditor::MoveRight(bool select) {
    MoveTo(select || Selection().empty() ? After(caret) : std::max(caret, selectionStart), select);
}

void TextEditor::SelectAll() {
    selectionStart = 0;
    caret = text.size();
}

void TextEditor::Insert(std::string_view piece) {
    const size_t begin = std::min(caret, selectionStart);
    text.replace(begin, Selection().size(), piece);
    MoveTo(begin + piece.size(), false);
}

void TextEditor::EraseBack() {
    if (Selection().empty())
        MoveLeft(true);
    Insert("");
}

void TextEditor::EraseForward() {
    if (Selection().empty())
        MoveRight(true);
    Insert("");
}
