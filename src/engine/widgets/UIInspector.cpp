#include "engine/widgets/UIInspector.h"

#include "engine/render/Screen.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/graphics/ClipArea.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/RawImage.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/world/Camera.h"

namespace UIInspector {
namespace {

/// How far a text may be pushed out of a layout before it counts, in design units.
constexpr float kPushTolerance = 2;

bool IsFadedOut(UIRect& box) {
    PaintStyle style;
    for (const Widget* widget : box.Widgets())
        widget->Restyle(style);
    return style.opacity <= 0;
}

bool IsPushedOut(Text& text) {
    const Rect own = text.Box().WorldRect();
    const float tolerance = kPushTolerance * std::abs(text.Object()->WorldScale().y);
    for (UIRect* box = &text.Box(); box->ParentRect() && !box->IsFloating(); box = box->ParentRect()) {
        if (box->ParentRect()->ClipsChildren())
            return false;
        if (!box->IsInLayout())
            continue;
        const Rect room = box->ParentRect()->WorldRect().Expanded(tolerance);
        const auto leaves = [&](const Rect& rect) {
            return rect.x < room.x || rect.y < room.y || rect.XMax() > room.XMax() || rect.YMax() > room.YMax();
        };
        // A text that its anchors hang outside of a child that fits is meant to be there.
        if (leaves(box->WorldRect()) && leaves(own))
            return true;
    }
    return false;
}

/// In screen pixels: ink that only touches, or is clipped by less than this, loses nothing that shows.
constexpr float kInkSlack = 1;
/// A picture at least this opaque hides what is behind it.
constexpr float kOpaque = 0.5f;
/// A picture above a text is a badge or an icon, rather than a window laid over it, if it is no thicker than this
/// many times the text's size.
constexpr float kBadgeEms = 4;
/// A copy of a text drawn this close to it, in ems, is its shadow.
constexpr float kShadowEms = 0.25f;
constexpr float kSizeSlack = 0.01f;

/// Something that is drawn, in the order of drawing.
struct Drawn {
    Graphic* graphic = nullptr;
    Text* text = nullptr;
    /// Where it draws on the screen, after clipping.
    Rect area;
    /// A picture's rectangle on the screen, before clipping.
    Rect whole;
    /// A text's glyphs on the screen, after clipping.
    std::vector<Rect> ink;
    /// Where a picture writes letters or numerals of its own, on the screen.
    std::vector<Rect> writing;
    float opacity = 1;
    /// The nearest of the groups above it, or else its canvas.
    const SceneObject* group = nullptr;
    /// The rectangles above it that clip it, innermost first.
    std::vector<UIRect*> clips;
};

/// Where the picture's sprite writes, on the screen: mapped from the sprite's units, y down, onto the area that it
/// paints. A sliced sprite stretches its middle, so its writing is not looked for.
std::vector<Rect> WritingOf(const Image& image, const Rect& painted, const Rect& visible) {
    const Shared<Sprite> sprite = image.GetSprite();
    if (!sprite || !sprite->Border().IsEmpty() || sprite->Size().x <= 0 || sprite->Size().y <= 0)
        return {};
    std::vector<Rect> boxes;
    const Vec2 scale{painted.width / sprite->Size().x, painted.height / sprite->Size().y};
    for (const Rect& box : sprite->Writing()) {
        const Rect onScreen{painted.x + box.x * scale.x, painted.YMax() - box.YMax() * scale.y, box.width * scale.x,
                            box.height * scale.y};
        if (const Rect shown = onScreen.Intersection(visible); !shown.IsEmpty())
            boxes.push_back(shown);
    }
    return boxes;
}

class Survey {
public:
    explicit Survey(const TextRules& rules) {
        for (const Ref<SceneObject>& group : rules.groups)
            if (group)
                groups.insert(group.Get());
        const Rect screen = Rect::FromCorners({}, Screen::Size());
        for (Canvas* canvas : Canvas::Shown())
            if (!canvas->IsWorldSpace())
                Walk(canvas->Box(), {}, screen, canvas->Object().Get(), {});
    }

    std::vector<Drawn> drawn;

private:
    void Walk(UIRect& box, PaintStyle style, Rect visible, const SceneObject* group, std::vector<UIRect*> clips) {
        for (const Widget* widget : box.Widgets())
            widget->Restyle(style);
        if (style.opacity <= 0)
            return;
        if (groups.contains(box.Object().Get()))
            group = box.Object().Get();
        for (Widget* widget : box.Widgets())
            if (auto* graphic = dynamic_cast<Graphic*>(widget))
                Add(*graphic, style, visible, group, clips);
        if (box.ClipsChildren()) {
            visible = visible.Intersection(box.WorldRect());
            clips.insert(clips.begin(), &box);
        }
        for (UIRect* child : box.ShownChildren())
            Walk(*child, style, visible, group, clips);
    }

    void Add(Graphic& graphic, const PaintStyle& style, const Rect& visible, const SceneObject* group,
             const std::vector<UIRect*>& clips) {
        Drawn entry{.graphic = &graphic,
                    .opacity = style.opacity * style.tint.a * graphic.GetColor().a,
                    .group = group,
                    .clips = clips};
        const Mat4 transform = graphic.Object()->LocalToWorld();
        if (auto* text = dynamic_cast<Text*>(&graphic)) {
            if (text->GetText().empty())
                return;
            entry.text = text;
            for (const Rect& glyph : text->Arranged().InkBoxes())
                if (const Rect ink = TransformedBounds(transform, glyph).Intersection(visible); !ink.IsEmpty())
                    entry.ink.push_back(ink);
            if (entry.ink.empty())
                return;
            for (const Rect& ink : entry.ink)
                entry.area = entry.area.IsEmpty() ? ink : entry.area.Union(ink);
        } else if (auto* image = dynamic_cast<Image*>(&graphic)) {
            entry.area = TransformedBounds(transform, image->PaintedArea(graphic.Box().LocalRect()));
            entry.writing = WritingOf(*image, entry.area, visible);
        } else if (auto* raw = dynamic_cast<RawImage*>(&graphic); raw && raw->GetTexture()) {
            entry.area = graphic.Box().WorldRect();
        }
        if (!entry.text)
            entry.whole = entry.area;
        entry.area = entry.area.Intersection(visible);
        if (!entry.area.IsEmpty() && entry.opacity > 0)
            drawn.push_back(std::move(entry));
    }

    std::set<const SceneObject*> groups;
};

bool Meet(const Rect& a, const Rect& b) {
    const Rect common = a.Intersection(b);
    return common.width > kInkSlack && common.height > kInkSlack;
}

std::optional<Rect> InkMeeting(const Drawn& text, const Rect& area) {
    if (!Meet(text.area, area))
        return std::nullopt;
    for (const Rect& glyph : text.ink)
        if (Meet(glyph, area))
            return glyph.Intersection(area);
    return std::nullopt;
}

bool Contains(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x - kInkSlack && inner.y >= outer.y - kInkSlack &&
           inner.XMax() <= outer.XMax() + kInkSlack && inner.YMax() <= outer.YMax() + kInkSlack;
}

/// The scroll view that shows its content through `clip`, if any.
ScrollView* ViewThrough(UIRect& clip) {
    for (Ref<SceneObject> object = clip.Object(); object; object = object->Parent())
        if (const Ref<ScrollView> view = object->GetComponent<ScrollView>(); view && view->Viewport().Get() == &clip)
            return view.Get();
    return nullptr;
}

/// Whether scrolling brings what `ink` has outside `room` into view.
bool CanReveal(UIRect& clip, const Rect& room, const Rect& ink) {
    ScrollView* view = ViewThrough(clip);
    if (!view)
        return false;
    // Offsets grow rightwards and downwards, and y is up.
    const Vec2 offset = view->ScrollOffset();
    const Vec2 range = view->ScrollRange();
    const float slack = kInkSlack;
    const bool left = ink.x<room.x - slack, right = ink.XMax()> room.XMax() + slack;
    const bool below = ink.y<room.y - slack, above = ink.YMax()> room.YMax() + slack;
    return (!left || (view->Horizontal() && offset.x > slack)) &&
           (!right || (view->Horizontal() && offset.x < range.x - slack)) &&
           (!below || (view->Vertical() && offset.y < range.y - slack)) &&
           (!above || (view->Vertical() && offset.y > slack));
}

bool IsCut(const Drawn& entry) {
    Text& text = *entry.text;
    if (text.Arranged().IsTruncated() || text.Arranged().SplitsWord())
        return true;
    const Mat4 transform = text.Object()->LocalToWorld();
    std::vector<Rect> glyphs;
    Rect whole;
    for (const Rect& glyph : text.Arranged().InkBoxes()) {
        glyphs.push_back(TransformedBounds(transform, glyph));
        whole = glyphs.size() == 1 ? glyphs.back() : whole.Union(glyphs.back());
    }
    // From the innermost clip outwards: a glyph that a scroll view can bring into view is not lost, whatever lies
    // outside the view. A text that is out of view as a whole is not cut, only hidden.
    const Rect screen = Rect::FromCorners({}, Screen::Size());
    const auto lost = [&](const Rect& glyph) {
        for (UIRect* clip : entry.clips) {
            const Rect room = clip->WorldRect();
            if (!Contains(room, glyph))
                return whole.Overlaps(room) && !CanReveal(*clip, room, glyph);
        }
        return whole.Overlaps(screen) && !Contains(screen, glyph);
    };
    return std::ranges::any_of(glyphs, lost);
}

/// Shrunk by auto-size, or set so small.
bool IsTooSmall(Text& text, float leastFontSize) {
    return text.Arranged().FontSize() < leastFontSize - kSizeSlack;
}

/// Whether a picture fills its rectangle, rather than framing it as a selection does. Judged by its middle.
bool IsSolid(const Graphic& graphic) {
    const auto* image = dynamic_cast<const Image*>(&graphic);
    const Shared<Sprite> sprite = image ? image->GetSprite() : nullptr;
    if (!sprite)
        return true;
    static std::map<const Sprite*, bool> known;
    if (const auto found = known.find(sprite.Get()); found != known.end())
        return found->second;
    constexpr float kPixelsAcross = 16;
    const Bitmap painted = sprite->Paint(kPixelsAcross / std::max(1.0f, std::max(sprite->Size().x, sprite->Size().y)));
    const bool solid = !painted.pixels.empty() && painted.At(painted.width / 2, painted.height / 2).a >= 128;
    return known.emplace(sprite.Get(), solid).first->second;
}

/// Whether an opaque picture drawn between the two hides the lower one where they meet.
bool IsCoveredBetween(const std::vector<Drawn>& drawn, size_t lower, size_t upper, const Rect& meeting) {
    for (size_t i = lower + 1; i < upper; ++i)
        if (!drawn[i].text && drawn[i].opacity >= kOpaque && Contains(drawn[i].area, meeting) &&
            IsSolid(*drawn[i].graphic))
            return true;
    return false;
}

bool IsShadow(const Drawn& a, const Drawn& b) {
    const float size = a.text->Arranged().FontSize();
    const Vec2 apart = a.area.Center() - b.area.Center();
    return a.text->GetText() == b.text->GetText() && std::abs(size - b.text->Arranged().FontSize()) < kSizeSlack &&
           std::abs(apart.x) <= kShadowEms * size && std::abs(apart.y) <= kShadowEms * size;
}

/// The children of the objects' nearest common ancestor on the way down to each of them.
std::pair<SceneObject*, SceneObject*> Branches(SceneObject* a, SceneObject* b) {
    std::vector<SceneObject*> aboveA;
    for (SceneObject* object = a; object; object = object->Parent().Get())
        aboveA.push_back(object);
    for (SceneObject *fromB = b, *child = nullptr; fromB; child = fromB, fromB = fromB->Parent().Get()) {
        if (const auto found = std::ranges::find(aboveA, fromB); found != aboveA.end())
            return {found == aboveA.begin() ? nullptr : *(found - 1), child};
    }
    return {};
}

/// The text's own cell, when the picture lies in another cell of the same row, column or grid.
Ref<UIRect> CellApart(const Drawn& text, const Drawn& picture) {
    const auto [ownCell, otherCell] = Branches(text.graphic->Object().Get(), picture.graphic->Object().Get());
    const auto laidOut = [](SceneObject* cell) {
        const Ref<UIRect> box = cell ? cell->GetComponent<UIRect>() : nullptr;
        return box && box->IsInLayout() ? box : nullptr;
    };
    const Ref<UIRect> own = laidOut(ownCell);
    return own && laidOut(otherCell) ? own : nullptr;
}

/// Whether a picture under a text is a badge that the text was laid over, such as a red dot, rather than what the text
/// is written on: a small solid one that is not the text's own, and that lies off the middle of the text.
bool IsBadgeUnder(const Drawn& picture, const Drawn& text) {
    const float thickness = std::min(picture.area.width, picture.area.height);
    return thickness <= kBadgeEms * text.text->Arranged().FontSize() && !picture.area.Contains(text.area.Center()) &&
           !text.graphic->Object()->IsChildOf(picture.graphic->Object()) && IsSolid(*picture.graphic);
}

/// Whether a picture under a text is one that the text was written over, rather than on: an icon or a numeral's disc
/// beside it, that holds only part of the text, which is not outlined.
bool IsPictureUnder(const Drawn& picture, const Drawn& text) {
    const float thickness = std::min(picture.area.width, picture.area.height);
    return text.text->OutlineWidth() <= 0 && thickness <= kBadgeEms * text.text->Arranged().FontSize() &&
           !Contains(picture.area, text.area) && !text.graphic->Object()->IsChildOf(picture.graphic->Object()) &&
           IsSolid(*picture.graphic);
}

/// Whether the lower of two things drawn, at least one of which is a text, is spoilt by the upper.
std::optional<Rect> Spoils(const Drawn& lower, const Drawn& upper, bool outlineOverPictures) {
    if (lower.group != upper.group)
        return std::nullopt;
    if (lower.text && upper.text) {
        if (!Meet(lower.area, upper.area) || IsShadow(lower, upper))
            return std::nullopt;
        for (const Rect& glyph : upper.ink)
            if (const std::optional<Rect> meeting = InkMeeting(lower, glyph))
                return meeting;
        return std::nullopt;
    }
    if (lower.text) {
        // A picture over the whole text covers it on purpose; one as large as a window is a window over it.
        const float thickness = std::min(upper.area.width, upper.area.height);
        const float size = lower.text->Arranged().FontSize();
        if (upper.opacity < kOpaque || Contains(upper.area, lower.area) || thickness > kBadgeEms * size ||
            upper.graphic->Object()->IsChildOf(lower.graphic->Object()))
            return std::nullopt;
        return InkMeeting(lower, upper.area);
    }
    // A text over a picture of its own is a caption, one over a badge hides it, and one without an outline may be
    // lost on the picture that it is written over. Over a picture in another cell it
    // has strayed where it leaves its own cell: a picture that reaches out of its cell, as a glow does, may lie behind
    // a neighbour.
    if (lower.opacity < kOpaque)
        return std::nullopt;
    // Over what a picture writes, such as a slate's numeral, a text clashes with it however it is outlined.
    for (const Rect& writing : lower.writing)
        if (const std::optional<Rect> meeting = InkMeeting(upper, writing))
            return meeting;
    if (const Ref<UIRect> cell = CellApart(upper, lower)) {
        const std::optional<Rect> meeting = InkMeeting(upper, lower.area);
        return meeting && !Contains(cell->WorldRect(), *meeting) ? meeting : std::nullopt;
    }
    return IsBadgeUnder(lower, upper) || (outlineOverPictures && IsPictureUnder(lower, upper))
               ? InkMeeting(upper, lower.area)
               : std::nullopt;
}

/// Whether `whole` reaches out of `room` on one side only, in either direction.
bool LosesOneSide(const Rect& whole, const Rect& room) {
    const bool left = whole.x<room.x - kInkSlack, right = whole.XMax()> room.XMax() + kInkSlack;
    const bool below = whole.y<room.y - kInkSlack, above = whole.YMax()> room.YMax() + kInkSlack;
    return left != right || below != above;
}

/// The solid picture around the box, when a layout placed the box: what a row or a column pushes out of its frame.
UIRect* FrameAround(UIRect& box) {
    if (!box.IsInLayout())
        return nullptr;
    for (UIRect* inner = &box; inner->ParentRect() && !inner->IsFloating(); inner = inner->ParentRect()) {
        UIRect* outer = inner->ParentRect();
        if (outer->ClipsChildren())
            return nullptr;
        for (const Widget* widget : outer->Widgets())
            if (const auto* image = dynamic_cast<const Image*>(widget);
                image && image->GetSprite() && image->GetColor().a >= kOpaque && IsSolid(*image))
                return outer;
    }
    return nullptr;
}

/// Whether the mask is a scale, past which what it holds is off the scale and cut on purpose.
bool IsScale(const UIRect& clip) {
    const Ref<ClipArea> area = clip.Object()->GetComponent<ClipArea>();
    return area && area->scale;
}

/// What cuts a picture: a mask (or a scroll view that can't bring the rest into view), the screen, or its frame.
std::optional<Ref<SceneObject>> CutBy(const Drawn& entry) {
    for (UIRect* clip : entry.clips) {
        const Rect room = clip->WorldRect();
        if (!Contains(room, entry.whole))
            return LosesOneSide(entry.whole, room) && !CanReveal(*clip, room, entry.whole) && !IsScale(*clip)
                       ? std::optional(clip->Object())
                       : std::nullopt;
    }
    const Rect screen = Rect::FromCorners({}, Screen::Size());
    if (!Contains(screen, entry.whole))
        return LosesOneSide(entry.whole, screen) ? std::optional(Ref<SceneObject>()) : std::nullopt;
    if (UIRect* frame = FrameAround(entry.graphic->Box());
        frame && !Contains(frame->WorldRect(), entry.whole) && LosesOneSide(entry.whole, frame->WorldRect()))
        return frame->Object();
    return std::nullopt;
}

} // namespace

std::optional<Rect> ScreenRect(const Ref<SceneObject>& object) {
    const Ref<Canvas> canvas = Canvas::Of(object);
    if (!canvas)
        return std::nullopt;
    const Ref<UIRect> box = UIRect::Of(object);
    if (!canvas->IsWorldSpace())
        return box->WorldRect();

    const Ref<Camera> camera = canvas->GetCamera();
    if (!camera)
        return std::nullopt;
    const Rect local = box->LocalRect();
    const Vec2 a = camera->WorldToScreen(object->TransformPoint(Vec3(local.Min()))).Xy();
    const Vec2 b = camera->WorldToScreen(object->TransformPoint(Vec3(local.Max()))).Xy();
    return Rect::FromCorners(Min(a, b), Max(a, b));
}

std::optional<Rect> VisibleRect(const Ref<SceneObject>& object) {
    const Ref<Canvas> canvas = Canvas::Of(object);
    const std::optional<Rect> whole = ScreenRect(object);
    if (!whole || !object->ActiveInHierarchy() || !canvas->Enabled())
        return std::nullopt;
    Rect visible = whole->Intersection(Rect::FromCorners({}, Screen::Size()));
    for (UIRect* box = UIRect::Of(object).Get(); box; box = box->ParentRect()) {
        if (IsFadedOut(*box))
            return std::nullopt;
        if (box->ClipsChildren())
            visible = visible.Intersection(ScreenRect(box->Object()).value_or(Rect()));
    }
    return visible.IsEmpty() ? std::nullopt : std::optional(visible);
}

bool IsVisible(const Ref<SceneObject>& object) {
    return VisibleRect(object).has_value();
}

void ScrollIntoView(const Ref<SceneObject>& object) {
    for (Ref<SceneObject> above = object->Parent(); above; above = above->Parent())
        if (const Ref<ScrollView> view = above->GetComponent<ScrollView>())
            if (const Ref<UIRect> content = view->Content(); content && object->IsChildOf(content->Object()))
                view->Reveal(*UIRect::Of(object));
}

std::optional<std::string> TapObstacle(const Ref<SceneObject>& object, bool greyedToo) {
    const std::optional<Rect> visible = VisibleRect(object);
    if (!visible)
        return "is not visible";
    const Ref<Control> control = object->GetComponentInParent<Control>();
    const Ref<SceneObject> top = EventSystem::TopAt(visible->Center());
    if (!top)
        return "does not take the pointer";
    if (EventSystem::Withholds(visible->Center()))
        return "is not to be seen yet, has only just come up by itself, or has just come out from under what went away";

    // A label is reached through its control, whichever part of that is on top.
    const Ref<SceneObject> owner = control ? control->Object() : object;
    if (!top->IsChildOf(owner) && !object->IsChildOf(top))
        return "is covered by " + top->Path();
    if (control && !control->IsUsable() && !greyedToo)
        return "is disabled";
    if (!EventSystem::FindHandler<ClickHandler>(top) && !EventSystem::FindHandler<PressHandler>(top) &&
        !EventSystem::FindHandler<DragHandler>(top))
        return "does not take the pointer";
    return std::nullopt;
}

std::vector<Ref<Text>> OverflowingTexts(const Ref<SceneObject>& root) {
    std::vector<Ref<SceneObject>> roots;
    if (root)
        roots.push_back(root);
    else
        for (const Canvas* canvas : Canvas::Shown())
            roots.push_back(canvas->Object());

    std::vector<Ref<Text>> found;
    for (const Ref<SceneObject>& object : roots)
        for (const Ref<Text>& text : object->GetComponentsInChildren<Text>())
            if (text->IsActiveAndEnabled() && !text->GetText().empty() && (text->Overflows() || IsPushedOut(*text)))
                found.push_back(text);
    return found;
}

std::string TextFault::Describe() const {
    constexpr std::string_view kVerbs[] = {"is cut", "is drawn at", "overflows", "overlaps"};
    std::string verb(kVerbs[size_t(kind)]);
    if (kind == TextFaultKind::Shrunk)
        verb += Format(" {0:0.#}", text->Arranged().FontSize());
    if (other)
        verb += ' ' + other->Path();
    return Format("{0}: {1} \"{2}\"", verb, text->Object()->Path(), text->GetText());
}

std::string WidgetFault::Describe() const {
    return Format("is cut by {0}: {1}", by ? by->Path() : std::string("the screen's edge"), object->Path());
}

std::vector<WidgetFault> WidgetFaults(const TextRules& rules) {
    std::vector<WidgetFault> faults;
    std::set<const SceneObject*> counted;
    for (const Drawn& entry : Survey(rules).drawn) {
        if (entry.text || entry.opacity < kOpaque || !IsSolid(*entry.graphic))
            continue;
        const std::optional<Ref<SceneObject>> by = CutBy(entry);
        if (!by)
            continue;
        const Ref<Control> control = entry.graphic->Object()->GetComponentInParent<Control>();
        const Ref<SceneObject> object = control ? control->Object() : entry.graphic->Object();
        if (counted.insert(object.Get()).second)
            faults.push_back({object, *by});
    }
    return faults;
}

std::vector<TextFault> TextFaults(const TextRules& rules) {
    std::vector<TextFault> faults;
    // One that was cut short as a last resort counts as cut.
    for (const Ref<Text>& text : OverflowingTexts())
        if (text->Arranged().Overflows() || IsPushedOut(*text))
            faults.push_back({TextFaultKind::Overflows, text});

    const std::vector<Drawn> drawn = Survey(rules).drawn;
    for (size_t i = 0; i < drawn.size(); ++i) {
        if (!drawn[i].text)
            continue;
        if (IsCut(drawn[i]))
            faults.push_back({TextFaultKind::Cut, drawn[i].text});
        if (IsTooSmall(*drawn[i].text, rules.leastFontSize))
            faults.push_back({TextFaultKind::Shrunk, drawn[i].text});
    }
    for (size_t lower = 0; lower < drawn.size(); ++lower) {
        for (size_t upper = lower + 1; upper < drawn.size(); ++upper) {
            if (!drawn[lower].text && !drawn[upper].text)
                continue;
            const std::optional<Rect> meeting = Spoils(drawn[lower], drawn[upper], rules.outlineOverPictures);
            if (!meeting || IsCoveredBetween(drawn, lower, upper, *meeting))
                continue;
            const Drawn& text = drawn[lower].text ? drawn[lower] : drawn[upper];
            const Drawn& other = &text == &drawn[lower] ? drawn[upper] : drawn[lower];
            faults.push_back({TextFaultKind::Overlaps, text.text, other.graphic->Object()});
        }
    }
    return faults;
}

} // namespace UIInspector
