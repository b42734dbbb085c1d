#pragma once

#include "engine/Prelude.h"

/// Lines its active children up from left to right, on request.
class RepositionChild : public Component {
public:
    void RepositionWidth();

private:
    float spacing = 0;
    bool center = false;

    REFLECT(RepositionChild, Component, FIELDS(spacing, center), OPERATIONS(RepositionWidth));
};
