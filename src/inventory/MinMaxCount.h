#pragma once

#include "engine/Prelude.h"

class InputField;
class PressTicEvent;
class Slider;
class Text;

/// Picks a quantity. Set `min` and `max`, then the count. In a template: `<MinMaxCount bind="picker"/>`.
class MinMaxCount : public Component {
public:
    int64_t count() const { return _count; }
    /// Clamps it, after lowering a `min` that is above `max`.
    void Setcount(int64_t value);

    void OnCountMin() { Setcount(std::min(min, max)); }
    void OnCountMax();
    /// For the buttons' clicks, which don't count while the repeaters do the stepping.
    void OnCountMinus();
    void OnCountPlus();
    void countMinus();
    void countPlus();
    bool OnPressTicMinus();
    bool OnPressTicPlus();
    /// In place of the bare number, until the count is shown again.
    void SetCountText(std::string_view text);
    /// What is no number picks the maximum.
    void OnEndEdit(std::string_view text);
    void OnValueChanged(float rate);

    int64_t min = 0;
    int64_t max = 0;
    /// After every Setcount(), changed or not.
    Callback<> onUpdate;
    Callback<> onCountMax;

private:
    void OnCreate() override;
    void ShowCount();

    Ref<Text> textCount;
    Ref<InputField> inputCount;
    Ref<Slider> slider;
    Ref<PressTicEvent> pressTicMinus;
    Ref<PressTicEvent> pressTicPlus;
    /// Whether minus and plus repeat while held.
    bool pressEvent = false;
    int64_t _count = 0;

    REFLECT(MinMaxCount, Component, FIELDS(textCount, pressEvent),
            OPTIONAL_FIELDS(inputCount, slider, pressTicMinus, pressTicPlus),
            OPERATIONS(OnCountMin, OnCountMax, OnCountMinus, OnCountPlus, countMinus, countPlus, OnEndEdit,
                       OnValueChanged));
};
