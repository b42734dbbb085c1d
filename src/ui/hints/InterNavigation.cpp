/*
 * Moves a pointer image to a button and then clicks it. OnOpen sets the end of the way, and
 * OnUpdate goes by the sign of `time`: from 1 down to 0 it glides, below 0 it waits until the
 * target can be hit.
 */
#include "ui/hints/InterNavigation.h"

#include "engine/widgets/EventSystem.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"

DEFINE_TYPE(InterNavigation);

namespace {

constexpr Vec2 kCenter{640, 360};

} // namespace

void InterNavigation::Click(const Ref<SceneObject>& target) {
    if (target)
        UGUIManager::Open<InterNavigation>(target, true);
}

void InterNavigation::OnOpen(const Ref<SceneObject>& button, bool centerFrom) {
    InterBase::OnOpen();
    target = button;
    worldTo = UIRect::Of(target)->WorldRect().Center();
    if (centerFrom)
        worldFrom = kCenter;
    image->Box().SetWorldPosition(Vec3(worldFrom));
    time = CheckRaycast() ? 1 : -1;
}

bool InterNavigation::CheckRaycast() const {
    // The first hit that belongs to a button decides, so a target covered by another button
    // doesn't count.
    for (const Ref<SceneObject>& hit : EventSystem::Cast(worldTo))
        if (const Ref<Button> button = hit->GetComponentInParent<Button>())
            return button->Object() == target;
    return false;
}

void InterNavigation::OnUpdate() {
    if (!target)
        OnClose();
    else if (time >= 0)
        Glide();
    else
        Wait();
}

void InterNavigation::Glide() {
    time = std::max(0.0f, time - Time::Delta());
    // Fast at first, then slowing: with `time` at 0.5 the sine is about 0.71, so 71% of the way is
    // done.
    image->Box().SetWorldPosition(Vec3(Lerp(worldFrom, worldTo, std::sin((1 - time) * kPi / 2))));
    if (time > 0)
        return;
    // Closed first, since the button may send the pointer on to the next one.
    OnClose();
    EventSystem::Click(Ref(target));
}

void InterNavigation::Wait() {
    time -= Time::Delta();
    const int32_t second = TruncateToInt(time);
    // Casts only when the whole second changes, as from -1.99 to -2.01, not in each frame.
    if (std::exchange(nTime, second) != second && CheckRaycast())
        time = 1;
}
