/*
 * Defines the type, whose alpha multiplies the style's opacity.
 */
#include "engine/widgets/graphics/FadeGroup.h"

DEFINE_TYPE(FadeGroup);
