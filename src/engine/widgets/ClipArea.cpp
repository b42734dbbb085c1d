/*
 * Supplies the DEFINE_TYPE expansion for ClipArea, in one translation unit.
 */
#include "engine/widgets/ClipArea.h"

DEFINE_TYPE(ClipArea);
