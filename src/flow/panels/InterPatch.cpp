#include "flow/panels/InterPatch.h"

#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/graphics/Text.h"

DEFINE_TYPE(InterPatch);

void InterPatch::OnCreate() {
    UpdateSlider(0);
    UpdateInfo("");
}

void InterPatch::UpdateInfo(std::string_view info) {
    textInfo->SetText(info);
}

void InterPatch::UpdateSlider(float value) {
    slider->SetValue(value);
}
