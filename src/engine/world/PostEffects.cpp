/*
 * Defines the reflected type that the header's REFLECT line declares.
 */
#include "engine/world/PostEffects.h"

DEFINE_TYPE(PostEffects);
