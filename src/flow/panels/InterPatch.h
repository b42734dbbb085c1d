#pragma once

#include "ui/panels/InterBase.h"

class Slider;
class Text;

/// The progress of downloading and loading the tables.
class InterPatch : public InterBase {
public:
    void UpdateInfo(std::string_view info);
    /// From 0 to 1.
    void UpdateSlider(float value);

private:
    void OnCreate() override;

    Ref<Slider> slider;
    Ref<Text> textInfo;

    REFLECT(InterPatch, InterBase, FIELDS(slider, textInfo));
};
