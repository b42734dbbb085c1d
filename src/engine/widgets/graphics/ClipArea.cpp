/*
 * Defines the type, whose ClipsChildren always asks for clipping.
 */
#include "engine/widgets/graphics/ClipArea.h"

DEFINE_TYPE(ClipArea);
