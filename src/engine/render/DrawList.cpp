#include "engine/render/DrawList.h"

#include "engine/render/Display.h"
#include "engine/render/DrawMesh.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/text/TextLayout.h"

namespace {

// In ems.
constexpr float kUnderlineDrop = 0.16f;
constexpr float kUnderlineThickness = 0.06f;

/// The passes over a text, back to front.
enum class TextLayer { Shadow, Outline, Face };

CornerColors ColorsOf(const TextLayout::PlacedGlyph& glyph, const TextPaint& paint, TextLayer layer) {
    const Color fade = Color::White().WithAlpha(paint.color.a * glyph.alpha);
    if (layer != TextLayer::Face)
        return (layer == TextLayer::Shadow ? paint.shadowColor : paint.outlineColor) * fade;
    if (glyph.glyph.font == FontId::Emoji)
        return fade;
    return paint.gradient * glyph.color.value_or(paint.color).WithAlpha(fade.a);
}

} // namespace

struct DrawList::Content {
    DrawState& ChangeState() {
        stateChanged = true;
        return state;
    }

    void Add(DrawItem item) {
        if (item.rect.IsEmpty() || state.opacity <= 0 || state.clip.IsEmpty())
            return;
        if (std::exchange(stateChanged, false))
            states.push_back(state);
        item.state = uint32_t(states.size() - 1);
        items.push_back(std::move(item));
        mesh.Invalidate();
    }

    void AddText(const TextLayout& layout, const TextPaint& paint, TextLayer layer) {
        const Vec2 offset = layer == TextLayer::Shadow ? paint.shadowOffset : Vec2();
        for (const TextLayout::PlacedGlyph& glyph : layout.Glyphs()) {
            const Vec2 origin = glyph.origin + offset;
            const CornerColors colors = ColorsOf(glyph, paint, layer);
            if (!glyph.blank && (layer != TextLayer::Outline || glyph.glyph.font != FontId::Emoji)) {
                Add({.kind = DrawItem::Kind::Glyph,
                     .rect = {origin.x, origin.y, glyph.size, glyph.size},
                     .colors = colors,
                     .glyph = glyph.glyph,
                     .outline = layer == TextLayer::Face ? 0 : paint.outlineWidth});
            }
            if (glyph.underline && layer != TextLayer::Outline) {
                const float thickness = std::max(1.0f, glyph.size * kUnderlineThickness);
                Add({.rect = {origin.x, origin.y - glyph.size * kUnderlineDrop, glyph.advance, thickness},
                     .colors = colors});
            }
        }
    }

    void Draw(const DrawMesh::View& view, const Mat4& listToClip, bool depthTest) {
        if (items.empty())
            return;
        UseFlatBlending(depthTest);
        mesh.Draw(items, states, view, listToClip);
    }

    std::vector<DrawItem> items;
    std::vector<DrawState> states;
    DrawState state;
    bool stateChanged = true;
    std::vector<Rect> outerClips;
    DrawMesh mesh;
};

DrawList::DrawList() : content(std::make_unique<Content>()) {}
DrawList::DrawList(DrawList&&) noexcept = default;
DrawList& DrawList::operator=(DrawList&&) noexcept = default;
DrawList::~DrawList() = default;

void DrawList::Clear() {
    content->items.clear();
    content->states.clear();
    content->outerClips.clear();
    content->ChangeState() = {};
}

size_t DrawList::QuadCount() const {
    return content->items.size();
}

void DrawList::SetTransform(const Mat4& transform) {
    content->ChangeState().transform = transform;
}

void DrawList::SetOpacity(float opacity) {
    content->ChangeState().opacity = opacity;
}

void DrawList::SetGrayscale(bool grayscale) {
    content->ChangeState().grayscale = grayscale;
}

void DrawList::SetAdditive(bool additive) {
    content->ChangeState().additive = additive;
}

void DrawList::PushClip(const Rect& rect) {
    DrawState& state = content->ChangeState();
    content->outerClips.push_back(state.clip);
    state.clip = state.BoundsOf(rect).Intersection(state.clip);
}

void DrawList::PopClip() {
    if (content->outerClips.empty())
        throw std::logic_error("PopClip without PushClip");
    content->ChangeState().clip = content->outerClips.back();
    content->outerClips.pop_back();
}

void DrawList::AddRect(const Rect& rect, const CornerColors& colors) {
    content->Add({.rect = rect, .colors = colors});
}

void DrawList::AddSprite(const Sprite& sprite, const Rect& rect, const CornerColors& colors) {
    content->Add({.rect = rect, .colors = colors, .sprite = &sprite});
}

void DrawList::AddSlicedSprite(const Sprite& sprite, const Rect& rect, const CornerColors& colors, float borderScale) {
    const auto kind = sprite.Border().IsEmpty() ? DrawItem::Kind::Stretched : DrawItem::Kind::Sliced;
    content->Add({.kind = kind, .rect = rect, .colors = colors, .sprite = &sprite, .borderScale = borderScale});
}

void DrawList::AddRadialSprite(const Sprite* sprite, const Rect& rect, const CornerColors& colors, float amount,
                               bool clockwise) {
    const float turn = Clamp01(amount) * (clockwise ? 1.0f : -1.0f);
    content->Add({.kind = DrawItem::Kind::Radial, .rect = rect, .colors = colors, .sprite = sprite, .turn = turn});
}

void DrawList::AddTexture(const Shared<Texture>& texture, const Rect& rect, const CornerColors& colors,
                          const Rect& uv) {
    if (texture)
        content->Add({.kind = DrawItem::Kind::Texture, .rect = rect, .colors = colors, .texture = texture, .uv = uv});
}

void DrawList::AddText(const TextLayout& layout, const TextPaint& paint) {
    if (paint.shadowColor.a > 0)
        content->AddText(layout, paint, TextLayer::Shadow);
    if (paint.outlineWidth > 0)
        content->AddText(layout, paint, TextLayer::Outline);
    content->AddText(layout, paint, TextLayer::Face);
}

void DrawList::Draw(const Rect& view) {
    if (view.IsEmpty())
        return;
    const Vec2 density{float(Display::PixelWidth()) / view.width, float(Display::PixelHeight()) / view.height};
    // Depth is flattened: something turned out of the plane must not be cut off by it.
    const Mat4 projection =
        Mat4::Orthographic(view.x, view.XMax(), view.y, view.YMax(), -1, 1) * Mat4::Scale({1, 1, 0});
    content->Draw({density, view}, projection, false);
}

void DrawList::Draw(const Mat4& listToClip, float pixelsPerUnit, bool depthTest) {
    // In steps, or the list would be rebuilt whenever the camera moves.
    const float density = std::exp2(std::ceil(2 * std::log2(pixelsPerUnit)) / 2);
    content->Draw({{density, density}}, listToClip, depthTest);
}
