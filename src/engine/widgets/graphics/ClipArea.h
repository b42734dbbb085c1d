#pragma once

#include "engine/widgets/Widget.h"

/// What the children have outside this rectangle is neither drawn nor hit.
class ClipArea : public Widget {
public:
    bool ClipsChildren() const override { return true; }

    /// It is a scale, such as a graph's: a child that reaches past it is off the scale, and is cut where the scale
    /// ends on purpose, as a bar taller than its graph is.
    bool scale = false;

    REFLECT(ClipArea, Widget, FIELDS(scale));
};
