#pragma once

#include "engine/widgets/layout/LayoutTypes.h"

class Text;

/// What a player would see, for scenarios and the gallery. See also EventSystem::TopAt().
namespace UIInspector {

/// What is wrong with a text, as a player sees it.
enum class TextFaultKind {
    /// Glyphs are lost: cut short, or clipped by a mask, a scroll view that can't bring them into view, or the screen.
    /// Or a word too long for its line is broken in two.
    Cut,
    /// It is drawn smaller than the least size that reads, shrunk by auto-size or set so.
    Shrunk,
    /// It reaches out of its rectangle, or a layout pushed it out of its own.
    Overflows,
    /// Its glyphs meet those of another text, or a picture that is not its own background: a badge or an icon above
    /// or below it, or one in a neighbouring cell of a layout.
    Overlaps,
};

struct TextFault {
    TextFaultKind kind = TextFaultKind::Cut;
    Ref<Text> text;
    /// What it overlaps.
    Ref<SceneObject> other;
    /// Such as `overlaps Root/Slot/Dot: Root/Slot/Level "Lv. 1"`.
    std::string Describe() const;
};

struct TextRules {
    /// The least size at which a text reads; 0 for any.
    float leastFontSize = 0;
    /// Overlaps are sought only between what has the same nearest of these above it (or else the same canvas), so
    /// that a window may cover another.
    std::vector<Ref<SceneObject>> groups;
    /// A text that runs across a picture that it is not written on, such as an icon or a numeral's disc, is lost on
    /// it unless it is outlined.
    bool outlineOverPictures = false;
};

/// The object's bounds in screen pixels; nothing unless it is below a canvas.
std::optional<Rect> ScreenRect(const Ref<SceneObject>& object);
/// What the screen's edges and the clipping ancestors leave of that; nothing if it is hidden or faded out.
std::optional<Rect> VisibleRect(const Ref<SceneObject>& object);
/// Whether any of it is drawn. It may still be covered.
bool IsVisible(const Ref<SceneObject>& object);

/// Scrolls the views above the object until it shows.
void ScrollIntoView(const Ref<SceneObject>& object);

/// Why a tap at the centre of what shows of the object would not reach it, such as "is covered by Root/Wait".
/// Nothing if it would. With `greyedToo`, a control that is greyed out counts as reached, as it is by the pointer.
std::optional<std::string> TapObstacle(const Ref<SceneObject>& object, bool greyedToo = false);

/// A picture or a control of which a part is lost, though the rest shows.
struct WidgetFault {
    /// The picture, or the control that it draws.
    Ref<SceneObject> object;
    /// The mask or the frame that cuts it; nothing for the screen's edge.
    Ref<SceneObject> by;
    /// Such as `is cut by Root/Grid/Mask: Root/Grid/Mask/Cell4`.
    std::string Describe() const;
};

/// The pictures that lose a side to the screen's edge, to a mask that no scrolling moves over them, or to the frame
/// that a layout placed them in: what sticks out of one side only, for one that reaches out on both sides, as a
/// background does, is meant to be larger. Grouped as for TextFaults(); a control counts once.
std::vector<WidgetFault> WidgetFaults(const TextRules& rules = {});

/// The shown texts that reach out of their rectangle, or that a row, column or grid pushed out of its own.
/// Below `root`, or else on every canvas.
std::vector<Ref<Text>> OverflowingTexts(const Ref<SceneObject>& root = {});

/// The faults of the texts shown on the screen canvases, in drawing order; also those that OverflowingTexts() finds.
/// Ink is where the glyphs are drawn, so letters that merely come close are no fault, nor is a text over its own
/// button, nor a shadow drawn as a copy of the text, nor what a window lays over another.
std::vector<TextFault> TextFaults(const TextRules& rules = {});

} // namespace UIInspector
