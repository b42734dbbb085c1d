#include "engine/widgets/graphics/Text.h"

#include "engine/render/DrawList.h"

DEFINE_TYPE(Text);

namespace {

/// The smallest size that SetAutoSize() allows, as a share of the full one.
constexpr float kAutoSizeShare = 0.5f;
/// A text that can wrap or be cut short is never squeezed narrower than this many times its size.
constexpr float kLeastEms = 3;
constexpr float kLineHeight = 1.25f;
constexpr float kCaretWidth = 2;
constexpr float kSelectionAlpha = 0.3f;

/// Whole units with a little to spare, so that the rounding of a layout can't break a line.
float RoundUp(float length) {
    return length > 0 ? std::ceil(length + 0.05f) : 0;
}

/// The move that brings `rect` inside `area`.
Vec2 ShiftInto(const Rect& area, const Rect& rect) {
    return Max(area.Min() - rect.Min(), {}) + Min(area.Max() - rect.Max(), {});
}

} // namespace

void Text::SetText(std::string_view value) {
    if (state.text == value)
        return;
    state.text = value;
    Box().InvalidateLayout();
}

void Text::SetAutoSize(bool value) {
    if (value != AutoSize())
        SetMinFontSize(value ? state.style.size * kAutoSizeShare : 0);
}

TextLayout& Text::Shaped() {
    layout.SetText(state.text, state.style);
    return layout;
}

float Text::LeastScale() const {
    return AutoSize() && state.style.minSize < state.style.size ? state.style.minSize / state.style.size : 1;
}

Extent Text::Measure(int axis, float width) {
    const TextStyle& style = state.style;
    const bool shortens = edited || style.overflow == TextOverflow::Ellipsis;
    if (axis == kAxisX) {
        // A field must not change its width with every letter typed.
        const float natural = edited ? 0 : Shaped().Measure().x;
        const float least = style.wrap || shortens ? std::min(natural, style.size * kLeastEms) : natural * LeastScale();
        return {RoundUp(least), RoundUp(natural)};
    }
    const float natural = Shaped().Measure(width).y;
    const float least = shortens || AutoSize() ? std::min(natural, style.size * kLineHeight) * LeastScale() : natural;
    return {std::ceil(least), std::ceil(natural)};
}

void Text::ArrangeIn(const Rect& area) {
    const auto arrange = [&] { Shaped().Arrange({area.x + scroll.x, area.y + scroll.y, area.width, area.height}); };
    arrange();
    const Vec2 before = scroll;
    if (caret && layout.Overflows()) {
        Rect place = layout.CaretRect(caret->place);
        place.width = kCaretWidth;
        scroll += ShiftInto(area, place);
    } else {
        scroll = {};
    }
    if (scroll != before)
        arrange();
}

const TextLayout& Text::Arranged() {
    ArrangeIn(Box().ContentRect());
    return layout;
}

bool Text::Overflows() {
    if (edited || state.text.empty())
        return false;
    const TextLayout& arranged = Arranged();
    return arranged.Overflows() || (arranged.IsTruncated() && state.style.overflow == TextOverflow::Guard);
}

std::optional<std::string> Text::LinkAt(Vec2 screenPoint) {
    const TextLayout& arranged = Arranged();
    const std::optional<Vec2> point = Box().ToLocal(screenPoint);
    return point ? arranged.LinkAt(*point) : std::nullopt;
}

size_t Text::OffsetAt(Vec2 screenPoint) {
    const TextLayout& arranged = Arranged();
    return arranged.OffsetAt(Box().ToLocal(screenPoint).value_or(Vec2()));
}

void Text::Paint(DrawList& list, const Rect& rect, Color tint) {
    if (state.text.empty() && !caret)
        return;
    ArrangeIn(Box().Padding().Shrink(rect));
    TextPaint paint = state.paint;
    paint.color = GetColor();
    // Through the gradient, the tint also reaches what colour tags have painted.
    paint.gradient = Gradient() * tint;

    if (edited)
        list.PushClip(rect.Expanded(kCaretWidth));
    if (caret)
        PaintCaret(list, GetColor() * tint);
    list.AddText(layout, paint);
    if (edited)
        list.PopClip();
}

void Text::PaintCaret(DrawList& list, Color color) const {
    const auto [begin, end] = std::minmax(caret->place, caret->selectionStart);
    if (caret->composing) {
        for (Rect line : layout.SelectionRects(begin, end)) {
            line.height = kCaretWidth;
            list.AddRect(line, color);
        }
    }
    if (begin != end && !caret->composing) {
        for (const Rect& line : layout.SelectionRects(begin, end))
            list.AddRect(line, color.WithAlpha(kSelectionAlpha));
    } else if (caret->lit) {
        Rect bar = layout.CaretRect(caret->place);
        bar.width = kCaretWidth;
        list.AddRect(bar, color);
    }
}
