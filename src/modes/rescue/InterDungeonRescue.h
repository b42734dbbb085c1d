#pragma once

#include "tables/rows/RowsFwd.h"
#include "ui/panels/InterBase.h"

class AbilityScroll;
class Image;
class Text;
class Toggle;

/// The rescue of a mercenary or a battle conjurant: who it is, what its rescue zone recommends against the player's
/// own, what it grants once freed, and the entry into that zone.
class InterDungeonRescue : public InterBase {
public:
    using InterBase::OnOpen;
    void OnOpen(const Shared<_TABLE_ITEM>& tbl);
    /// A companion's large portrait, where its atlas has one; else its icon.
    static void ShowPortrait(const Ref<Image>& image, const _TABLE_ITEM& tbl);
    void UpdateAbility();
    void EnterZone();

    void OnClickEnter();
    void OnClickEquipSkill();
    void OnClickEffect00(bool isOn);
    void OnClickEffect01(bool isOn);
    void OnClickEffect(int32_t tab);

    const Shared<_TABLE_ZONE>& Zone() const { return tblZone; }
    int32_t SelectedEffect() const { return selectedEffect; }

private:
    Ref<Text> txtMainTitle;
    Ref<Text> txtTitle;
    Ref<Text> txtButtonRescue;
    Ref<Image> imgMercenary;
    std::vector<Ref<Text>> txtRecommendations;
    Ref<AbilityScroll> abilityScroll;
    std::vector<Ref<Toggle>> tglEffect;
    std::vector<Ref<Text>> txtEffect;

    Shared<_TABLE_ITEM> tblItem;
    Shared<_TABLE_MERCENARY_ABILITY> tblMercenaryAbility;
    Shared<_TABLE_CONJURANT_ABILITY> tblConjurantAbility;
    Shared<_TABLE_ZONE> tblZone;
    int32_t selectedEffect = 0;

    REFLECT(InterDungeonRescue, InterBase,
            FIELDS(txtMainTitle, txtTitle, txtButtonRescue, imgMercenary, txtRecommendations, abilityScroll, tglEffect,
                   txtEffect),
            OPERATIONS(OnClickEnter, OnClickEquipSkill, OnClickEffect00, OnClickEffect01, OnClickEffect));
};
