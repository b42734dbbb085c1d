#include "engine/widgets/controls/Slider.h"

DEFINE_TYPE(Slider);

void Slider::SetRange(float low, float high) {
    min = low;
    max = high;
    SetValue(value);
}

void Slider::SetRangeSilently(float low, float high) {
    min = low;
    max = high;
    SetValueSilently(value);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers = whole;
    SetValue(value);
}

void Slider::Set(float wanted, bool notify) {
    float allowed = std::isnan(wanted) ? min : Clamp(wanted, min, std::max(min, max));
    if (wholeNumbers)
        allowed = std::nearbyint(allowed);
    const bool moved = std::exchange(value, allowed) != allowed;
    ShowValue();
    if (moved && notify)
        changed(allowed);
}

// The handle first: a fill alone is placed at once, but beside a handle, which waits for the layout pass, it waits too,
// and is placed once with it. A fill's lower anchor stays at the start, so only its upper one is set at each value.
void Slider::ShowValue() {
    const float share = NormalizedValue();
    if (UIRect* knob = handle.Get()) {
        knob->SetAnchorMin({share, knob->AnchorMin().y});
        knob->SetAnchorMax({share, knob->AnchorMax().y});
    }
    if (UIRect* bar = fill.Get()) {
        if (bar->AnchorMin().x != 0)
            bar->SetAnchorMin({0, bar->AnchorMin().y});
        bar->SetAnchorMax({share, bar->AnchorMax().y});
        // With its anchors together it would take the size of its content.
        bar->SetMaxWidth(share > 0 ? kInfinity : 0);
    }
}

UIRect& Slider::Track() {
    const Ref<UIRect> part = handle ? handle : fill;
    return part && part->ParentRect() ? *part->ParentRect() : Box();
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    const Rect knob = handle ? handle->WorldRect() : Rect();
    const bool onHandle = knob.Contains(event.position);
    grip = onHandle ? handle->WorldPosition().x - event.position.x : 0;
    if (!onHandle)
        OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Rect track = Track().ContentRect();
    const std::optional<Vec2> point = Track().ToLocal(event.position + Vec2(grip, 0));
    if (point && IsUsable())
        SetNormalizedValue(InverseLerp(track.x, track.XMax(), point->x));
}
