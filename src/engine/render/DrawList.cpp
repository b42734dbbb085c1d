/*
 * Records flat items together with the state they were added under, and hands them to a mesh that
 * turns them into triangles. The setters change one current state, and the next item that is kept
 * stores a copy of it, so a run of items shares one entry by index. An opaque rectangle over the
 * watched area throws out the items before it and may later go out as a clear of the screen. Both
 * public `Draw` overloads only work out a density and a matrix before they meet in the inner one.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Display.h"
#include "engine/render/DrawMesh.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/text/TextLayout.h"

#include <GLES3/gl3.h>

namespace {

// In ems.
constexpr float kUnderlineDrop = 0.16f;
constexpr float kUnderlineThickness = 0.06f;
/// How far short of an area a cover may fall through rounding, in the units of the list.
constexpr float kCoverSlack = 0.5f;

/// The passes over a text, back to front.
enum class TextLayer { Shadow, Outline, Face };

// The alpha of the paint's colour and that of the glyph multiply, so 0.5 and 0.5 give 0.25, and
// this one fade applies to shadow, outline and face alike.
CornerColors ColorsOf(const TextLayout::PlacedGlyph& glyph, const TextPaint& paint, TextLayer layer) {
    const Color fade = Color::White().WithAlpha(paint.color.a * glyph.alpha);
    if (layer != TextLayer::Face)
        return (layer == TextLayer::Shadow ? paint.shadowColor : paint.outlineColor) * fade;
    // White leaves an emoji the colours of its own picture; only the fade applies, not the
    // gradient or the text colour.
    if (glyph.glyph.font == FontId::Emoji)
        return fade;
    return paint.gradient * glyph.color.value_or(paint.color).WithAlpha(fade.a);
}

} // namespace

struct DrawList::Content {
    // Each change of state has to go through here: without the flag, the next item would point to
    // the entry stored before the change. Several changes in a row still cost one entry.
    DrawState& ChangeState() {
        stateChanged = true;
        return state;
    }

    void Add(DrawItem item) {
        // An item dropped here leaves a pending change of state pending, for the next one that is
        // kept.
        if (item.rect.IsEmpty() || state.opacity <= 0 || state.clip.IsEmpty())
            return;
        if (HidesCoverArea(item)) {
            // The cover becomes the first item, which `StartsWithClear` relies on. The states
            // stay, so indices simply count on.
            items.clear();
            covered = true;
        }
        if (std::exchange(stateChanged, false))
            states.push_back(state);
        item.state = uint32_t(states.size() - 1);
        items.push_back(std::move(item));
        // The mesh does not compare items by itself; unless told, it would go on drawing its old
        // triangles.
        mesh.Invalidate();
    }

    void AddText(const TextLayout& layout, const TextPaint& paint, TextLayer layer) {
        const Vec2 offset = layer == TextLayer::Shadow ? paint.shadowOffset : Vec2();
        for (const TextLayout::PlacedGlyph& glyph : layout.Glyphs()) {
            const Vec2 origin = glyph.origin + offset;
            const CornerColors colors = ColorsOf(glyph, paint, layer);
            // A blank glyph adds no picture but may still be underlined, so the line runs on
            // through spaces. The shadow takes the outline's width too, to match the outlined
            // shape.
            if (!glyph.blank && (layer != TextLayer::Outline || glyph.glyph.font != FontId::Emoji)) {
                Add({.kind = DrawItem::Kind::Glyph,
                     .rect = {origin.x, origin.y, glyph.size, glyph.size},
                     .colors = colors,
                     .glyph = glyph.glyph,
                     .outline = layer == TextLayer::Face ? 0 : paint.outlineWidth});
            }
            if (glyph.underline && layer != TextLayer::Outline) {
                // At size 20 this is 1.2; at size 10 it would be 0.6 and is raised to 1.
                const float thickness = std::max(1.0f, glyph.size * kUnderlineThickness);
                Add({.rect = {origin.x, origin.y - glyph.size * kUnderlineDrop, glyph.advance, thickness},
                     .colors = colors});
            }
        }
    }

    bool HidesCoverArea(const DrawItem& item) const {
        const auto opaque = [](const Color& color) { return color.a >= 1; };
        const CornerColors& colors = item.colors;
        const Mat4& pose = state.transform;
        // Turned or sheared, the rectangle would cover less than its bounds.
        const bool upright = pose.At(0, 1) == 0 && pose.At(1, 0) == 0;
        // Anything that could let earlier items show through rules a cover out: a sprite, a
        // texture, one corner below full alpha, additive drawing, or a clip that cuts into the
        // area. Grayscale does not, as it changes only the colour.
        return !coverArea.IsEmpty() && item.kind == DrawItem::Kind::Stretched && !item.sprite && !item.texture &&
               opaque(colors.topLeft) && opaque(colors.topRight) && opaque(colors.bottomLeft) &&
               opaque(colors.bottomRight) && state.opacity >= 1 && !state.additive && upright &&
               Contains(state.clip.Expanded(kCoverSlack), coverArea) &&
               Contains(state.BoundsOf(item.rect).Expanded(kCoverSlack), coverArea);
    }

    static bool Contains(const Rect& outer, const Rect& inner) { return outer.Intersection(inner) == inner; }

    /// Whether the list begins with a cover of one colour, which a clear of the screen draws at a fraction of the cost.
    /// It depends on the items alone, so that the mesh built without it stays right.
    bool StartsWithClear() const {
        // A clear knows nothing of grayscale, so such a cover goes through the shader like other
        // items.
        if (!covered || items.empty() || states[items.front().state].grayscale)
            return false;
        const CornerColors& colors = items.front().colors;
        return colors.topRight == colors.topLeft && colors.bottomLeft == colors.topLeft &&
               colors.bottomRight == colors.topLeft;
    }

    void Draw(const DrawMesh::View& view, const Mat4& listToClip, bool depthTest) {
        std::span<const DrawItem> drawn = items;
        if (view.screen && StartsWithClear()) {
            // As the eight bits of a vertex's colour have it.
            const auto channel = [](float value) { return std::round(Clamp01(value) * 255) / 255; };
            const Color color = items.front().colors.topLeft;
            // What was gathered so far lies beneath this list. Sent out after the clear, it would
            // paint over it.
            DrawMesh::DrawGathered();
            glClearColor(channel(color.r), channel(color.g), channel(color.b), 1);
            glClear(GL_COLOR_BUFFER_BIT);
            drawn = drawn.subspan(1);
        }
        if (drawn.empty())
            return;
        mesh.Draw(drawn, states, view, listToClip, depthTest);
    }

    std::vector<DrawItem> items;
    std::vector<DrawState> states;
    DrawState state;
    // True from the start, so that the first item stores a state; with none stored, its index
    // would wrap around.
    bool stateChanged = true;
    // In the space of the list, innermost last.
    std::vector<Rect> outerClips;
    Rect coverArea;
    bool covered = false;
    DrawMesh mesh;
};

// These are defined here because `Content` is incomplete in the header. A list that was moved from
// holds no content, and may only be destroyed or assigned to.
DrawList::DrawList() : content(std::make_unique<Content>()) {}
DrawList::DrawList(DrawList&&) noexcept = default;
DrawList& DrawList::operator=(DrawList&&) noexcept = default;
DrawList::~DrawList() = default;

// The mesh needs no word of this: an empty list never reaches it, and the next item invalidates
// it.
void DrawList::Clear() {
    content->items.clear();
    content->states.clear();
    content->outerClips.clear();
    content->ChangeState() = {};
    content->coverArea = {};
    content->covered = false;
}

size_t DrawList::QuadCount() const {
    return content->items.size();
}

void DrawList::WatchForCover(const Rect& area) {
    content->coverArea = area;
    content->covered = false;
}

bool DrawList::IsCovered() const {
    return content->covered;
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
    // The clip is stored in list space, so a later `SetTransform` does not move it.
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
    // Only the address is kept, so the sprite has to live for as long as the list may draw it. A
    // texture, in contrast, is held by shared ownership.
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
    // A null texture must not get through, as the mesh takes null for the shared page of pictures.
    if (texture)
        content->Add({.kind = DrawItem::Kind::Texture, .rect = rect, .colors = colors, .texture = texture, .uv = uv});
}

// Each layer runs over the whole text before the next, so the outline of one glyph never covers
// the face of its neighbour.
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

// Rounds up to the next power of the square root of two, so pictures are never coarser than asked
// for: 64 stays 64, 80 becomes about 90.5 and 100 becomes 128.
void DrawList::Draw(const Mat4& listToClip, float pixelsPerUnit, bool depthTest) {
    // In steps, or the list would be rebuilt whenever the camera moves.
    const float density = std::exp2(std::ceil(2 * std::log2(pixelsPerUnit)) / 2);
    content->Draw({{density, density}}, listToClip, depthTest);
}
