#pragma once

#include "engine/text/TextLayout.h"
#include "engine/widgets/graphics/Graphic.h"

/// A label. Tags are obeyed unless `rich` is off; put what a player typed through RichText::Literal.
class Text : public Graphic {
public:
    Text() : Graphic(false) {}

    const std::string& GetText() const { return state.text; }
    /// Costs nothing when the text is the same.
    void SetText(std::string_view value);

    float FontSize() const { return state.style.size; }
    void SetFontSize(float value) { ChangeLayout(state.style.size, value); }
    /// Above 0, the text shrinks as far as this in order to fit.
    float MinFontSize() const { return state.style.minSize; }
    void SetMinFontSize(float value) { ChangeLayout(state.style.minSize, value); }
    bool AutoSize() const { return state.style.minSize > 0; }
    void SetAutoSize(bool value);
    Typeface GetTypeface() const { return state.style.typeface; }
    void SetTypeface(Typeface value) { ChangeLayout(state.style.typeface, value); }
    bool Bold() const { return state.style.bold; }
    void SetBold(bool value) { ChangeLayout(state.style.bold, value); }
    TextAlign Align() const { return state.style.align; }
    void SetAlign(TextAlign value) { ChangeLook(state.style.align, value); }
    TextVerticalAlign VerticalAlign() const { return state.style.verticalAlign; }
    void SetVerticalAlign(TextVerticalAlign value) { ChangeLook(state.style.verticalAlign, value); }
    bool Wrap() const { return state.style.wrap; }
    void SetWrap(bool value) { ChangeLayout(state.style.wrap, value); }
    TextOverflow Overflow() const { return state.style.overflow; }
    void SetOverflow(TextOverflow value) { ChangeLayout(state.style.overflow, value); }
    bool Rich() const { return state.style.rich; }
    void SetRich(bool value) { ChangeLayout(state.style.rich, value); }
    float LineSpacing() const { return state.style.lineSpacing; }
    void SetLineSpacing(float value) { ChangeLayout(state.style.lineSpacing, value); }

    float OutlineWidth() const { return state.paint.outlineWidth; }
    void SetOutlineWidth(float value) { ChangeLook(state.paint.outlineWidth, value); }
    Color OutlineColor() const { return state.paint.outlineColor; }
    void SetOutlineColor(Color value) { ChangeLook(state.paint.outlineColor, value); }
    Vec2 ShadowOffset() const { return state.paint.shadowOffset; }
    void SetShadowOffset(Vec2 value) { ChangeLook(state.paint.shadowOffset, value); }
    /// There is no shadow while this is transparent.
    Color ShadowColor() const { return state.paint.shadowColor; }
    void SetShadowColor(Color value) { ChangeLook(state.paint.shadowColor, value); }

    /// Unwrapped.
    float PreferredWidth() { return Box().PreferredWidth(); }
    /// Wrapped at the present width.
    float PreferredHeight() { return Box().PreferredHeight(); }
    /// The height if it were wrapped at `width`.
    float HeightAt(float width) { return Measure(kAxisY, width).preferred; }
    /// The glyphs as they stand in the rectangle now.
    const TextLayout& Arranged();
    /// Whether it reaches out of its rectangle, or would but for the guard.
    bool Overflows();
    /// The id of the link at a point of the screen.
    std::optional<std::string> LinkAt(Vec2 screenPoint);

    /// What an input field shows in its label. Places are byte offsets; between the two is the selection, or what an
    /// input method is composing, which is underlined with the caret at its end.
    struct Caret {
        size_t place = 0;
        size_t selectionStart = 0;
        bool lit = true;
        bool composing = false;

        bool operator==(const Caret&) const = default;
    };
    /// A text that is being edited is cut off at its rectangle, and scrolls to keep the caret in view.
    void SetEdited(bool value) { ChangeLayout(edited, value); }
    void SetCaret(const std::optional<Caret>& value) { ChangeLook(caret, value); }
    size_t OffsetAt(Vec2 screenPoint);

    Extent Measure(int axis, float width) override;
    void Paint(DrawList& list, const Rect& rect, Color tint) override;

private:
    TextLayout& Shaped();
    void ArrangeIn(const Rect& area);
    float LeastScale() const;
    void PaintCaret(DrawList& list, Color color) const;

    struct State {
        std::string text;
        TextStyle style;
        TextPaint paint;
    } state;
    TextLayout layout;
    bool edited = false;
    std::optional<Caret> caret;
    Vec2 scroll;

    REFLECT(Text, Graphic, FIELDS(state), PROPERTY("text", GetText, SetText),
            PROPERTY("fontSize", FontSize, SetFontSize), PROPERTY("minFontSize", MinFontSize, SetMinFontSize),
            PROPERTY("autoSize", AutoSize, SetAutoSize), PROPERTY("typeface", GetTypeface, SetTypeface),
            PROPERTY("bold", Bold, SetBold), PROPERTY("align", Align, SetAlign),
            PROPERTY("verticalAlign", VerticalAlign, SetVerticalAlign), PROPERTY("wrap", Wrap, SetWrap),
            PROPERTY("overflow", Overflow, SetOverflow), PROPERTY("rich", Rich, SetRich),
            PROPERTY("lineSpacing", LineSpacing, SetLineSpacing), PROPERTY("outline", OutlineWidth, SetOutlineWidth),
            PROPERTY("outlineColor", OutlineColor, SetOutlineColor),
            PROPERTY("shadowOffset", ShadowOffset, SetShadowOffset),
            PROPERTY("shadowColor", ShadowColor, SetShadowColor));
};
