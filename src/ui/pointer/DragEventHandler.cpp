/*
 * Registers the type, whose whole behaviour is in the header.
 */
#include "ui/pointer/DragEventHandler.h"

DEFINE_TYPE(DragEventHandler);
