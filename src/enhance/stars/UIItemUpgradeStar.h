#pragma once

#include "engine/Prelude.h"
#include "protocol/Forward.h"
#include "ui/panels/IClose.h"

class AbilityScroll;
class AbilityValue;
class Button;
class ButtonText;
class ItemNode;
class ItemSlot;
class ParticleSystem;
class Text;
struct _TABLE_ITEM;
struct _TABLE_ITEM_ABILITY;
struct _TABLE_ITEM_BUFF;

/// Base of the panels that show and change the stars of an accessory: its abilities at its star and enchant levels,
/// the option lines that the stars open, its own buff and its set's. The grade-up, the star enchant and the read-only
/// star information derive from it, and so do the pets' grade-up panels.
///
/// It works on a copy of the record, so that it never shares the one in the client state.
class UIItemUpgradeStar : public Component, public IClose {
public:
    UIItemUpgradeStar();

    /// The way in for every opener: the player's record of the item, or an empty one (star and enchant 0).
    void OnOpen(int32_t nItemID);
    /// Shows the table row of the item at `starGrade`; without that row, or its ability row, the panel stays as it was.
    virtual void OnOpen(int32_t nItemID, int32_t starGrade, int32_t enchant);
    /// Hides the panel, and has the inventory behind it show the item's new state.
    void OnClose() override;
    /// To the owned accessory before or after it in the accessory page's grid, past miracle-grade ones.
    virtual void OnPre();
    virtual void OnNext();
    virtual void OnStarInfo() {}
    virtual void OnOption() {}
    virtual void OnGradeup() {}
    virtual void OnEnchnat() {}

    /// Whether the slot's or node's item has a row and is below the miracle grade.
    static bool IsGradeMiracle(const Ref<ItemSlot>& n);
    static bool IsGradeMiracle(const Shared<ItemNode>& n);
    /// The mark of an item without stars, or else, in `count`, how many it has: the slot's own stars are small. The
    /// count's row, with its star, comes and goes with it.
    static void ShowStars(const Ref<SceneObject>& none, const Ref<Text>& count, int32_t stars);
    /// The star information button and the previous and next parts, for items that have them.
    void ShowMiracleType(bool bShow);
    /// The set buff of the item's family into the list, in colour where the equipped accessories complete the set.
    static void ShowSetAbility(const Ref<SceneObject>& goList, const Ref<AbilityScroll>& list,
                               const Shared<_TABLE_ITEM_ABILITY>& abilities,
                               const Shared<Zelqor::Struct::_ITEM_DATA>& item);

    const Shared<Zelqor::Struct::_ITEM_DATA>& itemNode() const { return _itemNode; }
    /// Copies the record into the panel's own.
    void itemNode(const Shared<Zelqor::Struct::_ITEM_DATA>& value);

protected:
    /// The abilities at the star and enchant levels of the copy.
    virtual void EquipAbility();
    /// The option lines that the star levels open.
    virtual void EnchnatAbility();
    /// The item's own buff line. Every concrete panel replaces it.
    virtual void HaveAbility();
    /// The buff of the item's set.
    virtual void EquipSetAbility();
    /// The state of the panel's buttons; nothing in the base.
    virtual void UpdateCondition() {}

    /// Shows the row `rowID` of the item `nItemID`, which the panel is then opened with, and brings the panel to the
    /// front; false, with no row kept, when the row or its ability row is missing.
    bool ShowRow(int64_t rowID, int32_t nItemID);
    /// Fills the lists and the buttons from the row and the copy.
    void ShowLists();
    /// The mark of an item without stars, or else how many it has: the slot's own stars are small.
    void ShowStars(bool none);

    /// The option lines that the ability row `topMember`, the family's member with every star, opens: those the
    /// copy's stars have opened, and a line that names the stars each other one needs.
    void ShowRandomLines(int64_t topMember);

    /// A set buff as the list shows it, before the set is counted.
    struct SetBuff {
        Shared<_TABLE_ITEM_BUFF> buff;
        Ref<AbilityValue> line;
    };
    /// The set buff `key` into the list, out of effect, with the text that names the set's base item. Gives no buff
    /// where the list stops short of that: no key, no buff row or no base item.
    static SetBuff ShowSetBuff(const Ref<SceneObject>& goList, const Ref<AbilityScroll>& list, int32_t key);

    Ref<Text> textTitle;
    Ref<ItemSlot> itemSlot;
    Ref<SceneObject> goEmptyStar;
    Ref<Text> textStars;
    Ref<AbilityScroll> abilityScroll1;
    Ref<SceneObject> goAbilityScroll2;
    Ref<AbilityScroll> abilityScroll2;
    Ref<SceneObject> goAbilityScroll3;
    Ref<AbilityScroll> abilityScroll3;
    Ref<SceneObject> goAbilityScroll4;
    Ref<AbilityScroll> abilityScroll4;
    Ref<SceneObject> goInfo;
    Ref<SceneObject> goPre;
    Ref<SceneObject> goNext;
    Ref<ButtonText> buttonOption;
    Ref<ButtonText> buttonGradeup;
    Ref<ButtonText> buttonEnchnat;
    Ref<SceneObject> goOptionNew;
    Ref<SceneObject> goGradeUpNew;
    Ref<Text> textMaxGradeup;
    Ref<Text> textMaxEnchnat;
    Ref<ParticleSystem> particle;
    Ref<Button> preBtn;
    Ref<Button> nextBtn;

    /// The item id that the panel was last opened with.
    int32_t baseItemID = 0;
    /// The row of the base id plus the star level; none while closed or after a failed open.
    Shared<_TABLE_ITEM> tblItem;
    Shared<_TABLE_ITEM_ABILITY> tblItemAbility;

private:
    /// The previous or next accessory of the inventory's accessory grid, if any.
    Shared<ItemNode> FindNeighbour(int32_t direction) const;
    void ShowNeighbours();

    const Shared<Zelqor::Struct::_ITEM_DATA> _itemNode;

    REFLECT(UIItemUpgradeStar, Component,
            FIELDS(itemSlot, goEmptyStar, abilityScroll1, goAbilityScroll2, abilityScroll2, goAbilityScroll3,
                   abilityScroll3, goAbilityScroll4, abilityScroll4, buttonOption, buttonGradeup, buttonEnchnat, preBtn,
                   nextBtn),
            OPTIONAL_FIELDS(textTitle, textStars, goInfo, goPre, goNext, goOptionNew, goGradeUpNew, textMaxGradeup,
                            textMaxEnchnat, particle),
            OPERATIONS(OnClose, OnPre, OnNext, OnStarInfo, OnOption, OnGradeup, OnEnchnat));
};
