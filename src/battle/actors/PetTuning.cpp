/*
 * Draws the labels and sliders for tuning pets, and writes each result straight back into the
 * field it came from.
 */
#include "battle/actors/PetTuning.h"

#include "engine/render/devgui/DevGui.h"

namespace {

/// In tenths. The name only tells the sliders apart.
void Slide(std::string_view name, float& value, float min, float max) {
    // Rounds only after a change, so a preset value keeps its exact figure until it is moved. A
    // slider at 2.437 becomes 24 / 10 = 2.4.
    if (DevGui::Slider(Format("##{0}", name), value, min, max))
        value = static_cast<float>(RoundToInt(value * 10)) / 10;
}

void LabelledSlider(std::string_view label, float& value, float min, float max) {
    // The label doubles as a format string for the text, while its raw form names the slider and
    // so stays the same as the value changes.
    DevGui::Label(Format(label, value));
    Slide(label, value, min, max);
}

/// Two sliders whose values stay in order. Each has its own range.
void SpanSliders(std::string_view label, float& low, Vec2 lowRange, float& high, Vec2 highRange) {
    DevGui::Label(Format(label, low, high));
    Slide(Format("{0} low", label), low, lowRange.x, lowRange.y);
    // The slider just moved gives way: with a span of 0.5 to 1.5, dragging the low end to 2 leaves
    // it at 1.5.
    low = std::min(low, high);
    Slide(Format("{0} high", label), high, highRange.x, highRange.y);
    high = std::max(low, high);
}

} // namespace

void PetTuning::OnGUIPetCustomize() {
    LabelledSlider("scale : {0}", petScale, 0.1f, 2);
    LabelledSlider("speed distance : {0}", petChaseDistance, 1, 6);
    LabelledSlider("speed chase : {0}", petChaseSpeed, 1, 10);
    LabelledSlider("speed Ramble : {0}", petRambleSpeed, 0, 5);
    SpanSliders("ready time : {0} - {1}", petReadyMin, {0, 5}, petReadyMax, {0, 5});
    SpanSliders("ramble time : {0} - {1}", petRambleMin, {0.1f, 5}, petRambleMax, {0, 2.5f});
    for (size_t slot = 0; slot < kSlots; ++slot) {
        DevGui::Label(Format("distance:{0}", petPosition00[slot]));
        Slide(Format("distance {0}", slot), petPosition00[slot], 0.5f, 5);
        DevGui::Label(Format("angle:{0}", petPosition01[slot]));
        // The slider needs a float, so it works on a copy that is rounded back to whole degrees.
        auto angle = static_cast<float>(petPosition01[slot]);
        Slide(Format("angle {0}", slot), angle, 0, 359);
        petPosition01[slot] = RoundToInt(angle);
    }
}
