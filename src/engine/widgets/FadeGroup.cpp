/*
 * Supplies the DEFINE_TYPE expansion for FadeGroup, in one translation unit.
 */
#include "engine/widgets/FadeGroup.h"

DEFINE_TYPE(FadeGroup);
