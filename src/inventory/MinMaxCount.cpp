#include "inventory/MinMaxCount.h"

#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/controls/Slider.h"
#include "ui/Controls.h"
#include "ui/pointer/PressTicEvent.h"

#include <charconv>

DEFINE_TYPE(MinMaxCount);

namespace {

/// Rounds to the seven digits that a float is good for before cutting, so that 2.9999998 counts as 3.
int64_t TruncateSevenDigits(float value) {
    std::array<char, 32> text{};
    const char* end = std::to_chars(text.begin(), text.end(), value, std::chars_format::scientific, 6).ptr;
    return TruncateToInt64(Strings::Parse<double>({text.data(), end}).value_or(0));
}

} // namespace

void MinMaxCount::OnCreate() {
    // An owner may show it before giving it a range: it never shows an empty box.
    ShowCount();
    if (pressEvent && pressTicMinus)
        pressTicMinus->onPressTic = Bind(this, &MinMaxCount::OnPressTicMinus);
    if (pressEvent && pressTicPlus)
        pressTicPlus->onPressTic = Bind(this, &MinMaxCount::OnPressTicPlus);
}

void MinMaxCount::Setcount(int64_t value) {
    min = std::min(min, max);
    _count = std::clamp(value, min, max);
    ShowCount();
    onUpdate();
}

void MinMaxCount::ShowCount() {
    const std::string text = FormatValue(_count);
    textCount->SetText(text);
    if (slider) {
        const auto range = static_cast<double>(std::max<int64_t>(WrappingSub(max, min), 1));
        const auto share = static_cast<float>(static_cast<double>(WrappingSub(_count, min)) / range);
        slider->SetValueSilently(share * slider->MaxValue());
    }
    if (Controls::IsActive(inputCount))
        inputCount->SetTextSilently(text);
}

void MinMaxCount::SetCountText(std::string_view text) {
    textCount->SetText(text);
}

void MinMaxCount::OnCountMax() {
    Setcount(max);
    onCountMax();
}

void MinMaxCount::OnCountMinus() {
    if (!pressEvent)
        countMinus();
}

void MinMaxCount::OnCountPlus() {
    if (!pressEvent)
        countPlus();
}

void MinMaxCount::countMinus() {
    Setcount(_count > min ? _count - 1 : min);
}

void MinMaxCount::countPlus() {
    Setcount(_count < max ? _count + 1 : max);
}

bool MinMaxCount::OnPressTicMinus() {
    countMinus();
    return true;
}

bool MinMaxCount::OnPressTicPlus() {
    countPlus();
    return true;
}

void MinMaxCount::OnEndEdit(std::string_view text) {
    Setcount(std::max<int64_t>(Strings::Parse<int64_t>(text).value_or(max), 0));
}

void MinMaxCount::OnValueChanged(float rate) {
    // Seven digits can fall short of a large maximum, which the slider's end must still reach.
    if (rate >= 1)
        return Setcount(max);
    Setcount(TruncateSevenDigits(rate * static_cast<float>(WrappingSub(max, min)) + static_cast<float>(min)));
}
