#pragma once

#include "engine/widgets/Widget.h"

/// Fades an object and everything below it, and can take all of that out of use.
class FadeGroup : public Widget {
public:
    float Alpha() const { return state.alpha; }
    void SetAlpha(float value) { ChangeLook(state.alpha, Clamp01(value)); }
    /// Off: the controls below are not interactable.
    bool Interactable() const { return state.interactable; }
    void SetInteractable(bool value) { ChangeLook(state.interactable, value); }
    /// Off: the pointer passes through. Alpha alone never lets it through.
    bool BlocksPointer() const { return state.blocksPointer; }
    void SetBlocksPointer(bool value) { state.blocksPointer = value; }

    void Restyle(PaintStyle& style) const override { style.opacity *= state.alpha; }

private:
    struct State {
        float alpha = 1;
        bool interactable = true;
        bool blocksPointer = true;
    } state;

    REFLECT(FadeGroup, Widget, FIELDS(state), PROPERTY("alpha", Alpha, SetAlpha),
            PROPERTY("interactable", Interactable, SetInteractable),
            PROPERTY("blocksPointer", BlocksPointer, SetBlocksPointer));
};
