/*
 * Turns the screen's safe area into fractions at creation and, after a short delay, makes them the
 * anchors of its rectangle. The area is read just once, so a later change of it is not followed.
 */
#include "ui/layout/SafeArea.h"

#include "engine/render/Screen.h"
#include "engine/widgets/layout/UIRect.h"

DEFINE_TYPE(SafeArea);

namespace {

constexpr float kSettleSeconds = 0.1f;

Vec2 ScreenFraction(Vec2 point) {
    return {point.x / Screen::Size().x, point.y / Screen::Size().y};
}

} // namespace

void SafeArea::OnCreate() {
    const Rect safe = Screen::SafeArea();
    // On a screen 2400 wide, a safe area from 120 to 2280 gives 0.05 and 0.95.
    rect = Rect::FromCorners(ScreenFraction(safe.Min()), ScreenFraction(safe.Max()));
    Invoke("Apply", kSettleSeconds);
}

void SafeArea::Apply() {
    Object()->SetLocalRotation({});
    Object()->SetLocalScale(Vec3::One());
    const Ref<UIRect> panel = UIRect::Of(Object());
    panel->SetAnchor(Anchor::Fill);
    // With no size delta and no offset, the rectangle ends exactly at its anchors.
    panel->SetSizeDelta({});
    panel->SetAnchoredPosition({});
    panel->SetAnchorMin(rect.Min());
    panel->SetAnchorMax(rect.Max());
}
