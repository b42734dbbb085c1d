/*
 * Registers a component that holds a list of filter values and has no behaviour.
 */
#include "ui/layout/FilterComponent2.h"

DEFINE_TYPE(FilterComponent2);
