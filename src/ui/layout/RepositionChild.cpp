/*
 * Hands its spacing and centring to the shared helper that places the children.
 */
#include "ui/layout/RepositionChild.h"

#include "ui/UICommon.h"

DEFINE_TYPE(RepositionChild);

void RepositionChild::RepositionWidth() {
    UICommon::RepositionWidth(Object(), spacing, center);
}
