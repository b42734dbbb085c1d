#pragma once

#include "engine/widgets/Widget.h"

/// What the children have outside this rectangle is neither drawn nor hit.
class ClipArea : public Widget {
public:
    bool ClipsChildren() const override { return true; }

    REFLECT(ClipArea, Widget);
};
