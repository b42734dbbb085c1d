#pragma once

#include "inventory/slots/ItemSlot.h"

/// A slate's square: its number among the nine of its element and the mark of its element, and beside a revealed
/// slate the basic one that it grows on. In a template: `<SlateSlot/>`. A cover named "Off" shows the slate dimmed
/// while the player lacks it.
class SlateSlot : public ItemSlot {
public:
    void Clear() override;
    void SetTable(const Row& row) override;
    /// Shows the slate's revealed counterpart, if the player has it, with the slate's own picture beside it.
    void SetRevealSkin();

    Ref<Text> textIndex;
    Ref<SceneObject> baseIconBG;
    /// The basic slate's picture beside a revealed one.
    Ref<Image> baseIcon;
    Ref<Image> groupIcon;

    REFLECT(SlateSlot, ItemSlot, OPTIONAL_FIELDS(textIndex, baseIconBG, baseIcon, groupIcon));
};
