/*
 * Registers a component that holds two filter values and has no behaviour.
 */
#include "ui/layout/FilterComponent.h"

DEFINE_TYPE(FilterComponent);
