/*
 * Only defines the component's type; its settings live in LightSettings.
 */
#include "engine/world/Lighting.h"

DEFINE_TYPE(Lighting);
