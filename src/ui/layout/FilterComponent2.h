#pragma once

#include "engine/Prelude.h"

/// Says, by any number of values, which items a tab shows.
class FilterComponent2 : public Component {
public:
    std::vector<int32_t> filter;

    REFLECT(FilterComponent2, Component, FIELDS(filter));
};
