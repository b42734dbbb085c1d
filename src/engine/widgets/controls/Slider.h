#pragma once

#include "engine/widgets/Control.h"

/// Picks a number from a range, left to right. `fill` and `handle` follow it within their parents.
class Slider : public Control, public DragHandler {
public:
    /// Fires within the call that changes the value.
    Event<float> changed;

    float GetValue() const { return value; }
    /// Clamps to the range, and rounds if only whole numbers are allowed.
    void SetValue(float wanted) { Set(wanted, true); }
    void SetValueSilently(float wanted) { Set(wanted, false); }
    /// 0..1 within the range; 0 when the range is a single value.
    float NormalizedValue() const { return InverseLerp(min, max, value); }
    void SetNormalizedValue(float share) { SetValue(Lerp(min, max, share)); }

    // These fire if the value has to move.
    float MinValue() const { return min; }
    void SetMinValue(float low) { SetRange(low, max); }
    float MaxValue() const { return max; }
    void SetMaxValue(float high) { SetRange(min, high); }
    void SetRange(float low, float high);
    void SetWholeNumbers(bool whole);

    void SetRangeSilently(float low, float high);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnEnable() override { SetValueSilently(value); }

private:
    void Set(float wanted, bool notify);
    void ShowValue();
    UIRect& Track();

    float min = 0;
    float max = 1;
    float value = 0;
    bool wholeNumbers = false;
    Ref<UIRect> fill;
    Ref<UIRect> handle;
    /// From the pointer to the handle, when that is what was taken hold of.
    float grip = 0;

    REFLECT(Slider, Control, FIELDS(min, max, value, wholeNumbers, changed), OPTIONAL_FIELDS(fill, handle),
            PROPERTY("value", GetValue, SetValueSilently), OPERATIONS(SetValue, SetRangeSilently));
};
