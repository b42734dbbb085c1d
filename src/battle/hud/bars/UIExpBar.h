#pragma once

#include "engine/Prelude.h"

class Slider;
class Text;

/// How far the player is from the next level, or at the highest level from the next awakening level.
class UIExpBar : public Component {
public:
    void UpdateExp();

private:
    void ReadBounds(uint32_t level, bool awakened);

    Ref<Text> text;
    Ref<Slider> slider;
    // The level whose bounds these are.
    std::optional<uint32_t> lastLevel;
    bool lastAwakened = false;
    int64_t minValue = 0;
    int64_t maxValue = 1;

    REFLECT(UIExpBar, Component, FIELDS(text, slider));
};
