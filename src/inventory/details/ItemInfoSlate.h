#pragma once

#include "engine/Prelude.h"

class AbilityScroll;
class Image;
class Toggle;
class UIItemInfo;
struct _TABLE_ITEM;

/// The details of a slate: the nine places of its element, which of them are filled, and either the element's set
/// effects, the one in force marked, or its option lines. It shows the element of the UIItemInfo above it.
class ItemInfoSlate : public Component {
public:
    enum Ability : int32_t { kSetEffects = 0, kOptions = 1 };

    /// For UIItemInfo::Init().
    void Init();
    void SetItemData();
    void UpdateAbility(int32_t type);
    void OnToggle01(bool isOn);
    void OnToggle02(bool isOn);

private:
    /// What opens the option lines, and the brackets of the set effects: tiers of the element's weakest slate.
    const std::vector<int32_t>& RequiredGrades() const;
    void AddSetEffects(int32_t shortfall);
    void AddOptions(const _TABLE_ITEM& keyRow);

    /// One for each place, hidden while it is empty.
    std::vector<Ref<Image>> icons;
    Ref<SceneObject> goGradeOn;
    std::vector<Ref<SceneObject>> goGradeBG;
    Ref<SceneObject> goGradeRevealDone;
    std::vector<Ref<Toggle>> toggles;
    Ref<AbilityScroll> abilityScroll;
    /// One for each revealed element, by its equip slot.
    std::vector<Ref<SceneObject>> goRevealFX;
    Ref<UIItemInfo> uiItemInfo;
    int32_t equipSlot = 0;
    /// The element's number in the set effects' table.
    int32_t tablet = 1;

    REFLECT(ItemInfoSlate, Component, FIELDS(icons, toggles, abilityScroll),
            OPTIONAL_FIELDS(goGradeOn, goGradeBG, goGradeRevealDone, goRevealFX), OPERATIONS(OnToggle01, OnToggle02));
};
