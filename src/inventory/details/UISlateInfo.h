#pragma once

#include "engine/Prelude.h"
#include "protocol/Forward.h"
#include "ui/panels/IClose.h"

class AbilityValue;
class Button;
class Image;
class ParticleSystem;
class SlateSlot;
class Text;
struct _TABLE_ITEM;

/// The grade-up of one slate: what it grants at its grade and at the next, what the next costs, and the way to the
/// other slates of its element. The slate page opens it, and keeps it between uses.
class UISlateInfo : public Component, public IClose {
public:
    /// For InterBase::LoadUI().
    static constexpr std::string_view kTemplate = "Datas/UI/Inventory/UISlateInfo";

    /// Shows the slate by the id of its first grade, whether the player has it or not.
    void OnOpen(int32_t itemID);
    /// The slate before and after it in its element, if any; else the same one again.
    void OnPre();
    void OnNext();
    void OnGradeup();
    /// Hides the popup, and refreshes the inventory behind it.
    void OnClose() override;

private:
    struct Cost {
        Ref<Image> icon;
        Ref<Text> text;
    };

    /// The base ids of the element's slates, in the order of the table, and where the one shown stands among them.
    void FindPlace(int32_t itemID);
    static void ShowCost(bool isPoint, int32_t itemID, int64_t needed, const Cost& cost);
    void OnGradedUp(int32_t itemID, bool succeeded);

    Ref<SlateSlot> itemSlot;
    Ref<AbilityValue> abilityValue0;
    Ref<AbilityValue> abilityValue1;
    Ref<Button> button;
    Ref<Image> iconCost1;
    Ref<Text> textCost1;
    Ref<Image> iconCost2;
    Ref<Text> textCost2;
    Ref<Image> iconCost3;
    Ref<Text> textCost3;
    Ref<ParticleSystem> particle;
    Ref<SceneObject> goMax;
    int32_t index = 0;
    std::vector<int32_t> items;

    REFLECT(UISlateInfo, Component,
            FIELDS(itemSlot, abilityValue0, abilityValue1, button, iconCost1, textCost1, iconCost2, textCost2,
                   iconCost3, textCost3, goMax),
            OPTIONAL_FIELDS(particle), OPERATIONS(OnOpen, OnPre, OnNext, OnGradeup, OnClose));
};
