/*
 * Takes over the followed object's position when enabled, and does not track it afterwards.
 */
#include "ui/layout/active/FollowActive.h"

#include "engine/widgets/layout/UIRect.h"

DEFINE_TYPE(FollowActive);

void FollowActive::OnEnable() {
    if (!follow)
        return;
    const Ref<UIRect> followed = follow->GetComponent<UIRect>();
    const Vec3 place = followed ? followed->WorldPosition() : follow->Position();
    if (const Ref<UIRect> own = GetComponent<UIRect>())
        own->SetWorldPosition(place);
    else
        Object()->SetPosition(place);
    // Added to the local position, so the offset counts in the parent's units and turns with the
    // parent.
    Object()->SetLocalPosition(Object()->LocalPosition() + offset);
}
