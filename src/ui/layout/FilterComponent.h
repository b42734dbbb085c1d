#pragma once

#include "engine/Prelude.h"

/// Says which items the tab of an item grid shows.
class FilterComponent : public Component {
public:
    int32_t filter1 = 0;
    int32_t filter2 = 0;

    REFLECT(FilterComponent, Component, FIELDS(filter1, filter2));
};
