#pragma once

#include "engine/Prelude.h"
#include "engine/math/Rect.h"

class UIRect;

/// Places its floating rectangle over the whole canvas rather than over the parent, wherever it lies in the tree: a
/// dialog that a page opens dims and centres on the screen, not on the page.
class CanvasCover final : public Component {
public:
    /// Where the parent places a floating child: the canvas's area, in the parent's space, for a child that has this.
    static std::optional<Rect> AreaIn(UIRect& parent, const UIRect& child);

    REFLECT(CanvasCover, Component);
};
