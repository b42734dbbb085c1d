/*
 * Switches the target between two size deltas. The normal one is read at creation, which must come
 * before the first UpdateActive overwrites it.
 */
#include "ui/layout/active/SizeActive.h"

#include "engine/widgets/layout/UIRect.h"

DEFINE_TYPE(SizeActive);

void SizeActive::OnCreate() {
    if (target)
        normalSize = target->SizeDelta();
}

void SizeActive::UpdateActive(bool bActive) {
    if (target)
        target->SetSizeDelta(bActive ? activeSize : normalSize);
}
