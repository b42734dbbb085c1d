/*
 * Holds only the type's definition, since Restyle is inline.
 */
#include "ui/buttons/KeepColors.h"

DEFINE_TYPE(KeepColors);
