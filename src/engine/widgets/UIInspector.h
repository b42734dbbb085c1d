#pragma once

#include "engine/widgets/layout/LayoutTypes.h"

class Text;

/// What a player would see, for scenarios and the gallery. See also EventSystem::TopAt().
namespace UIInspector {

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

/// The shown texts that reach out of their rectangle, or that a row, column or grid pushed out of its own.
/// Below `root`, or else on every canvas.
std::vector<Ref<Text>> OverflowingTexts(const Ref<SceneObject>& root = {});

} // namespace UIInspector
