#pragma once

#include "growth/skills/OwnedSkill.h"
#include "ui/panels/InterBase.h"

class Button;
class ItemSlot;
class Text;
class UISkillInfo;

/// What the enchant and the transcend popup share: a skill with arrows to its neighbours, and below it either a price
/// with a button, or the reason why there is none. Their templates paste Datas/UI/Skills/Popup*.
class SkillPopup : public InterBase {
public:
    template <class Popup>
    static void OpenFor(uint32_t skillID) {
        if (const Ref<Popup> popup = UGUIManager::GetUI<Popup>())
            popup->Open(skillID);
    }

    void Open(uint32_t skillID);
    void UpdateData();

    void OnClickPrevSkill();
    void OnClickNextSkill();

protected:
    /// Empties all but the header, and offers nothing.
    virtual void Clear();
    virtual void Draw(const OwnedSkill& skill) = 0;
    virtual void Request(uint32_t skillID) = 0;
    /// Opens the popup of the step that must come first.
    virtual void OpenOther(uint32_t skillID) = 0;

    void UpdateHeader();
    /// After a reply: this popup, and the skill window behind it.
    void UpdateWithSkillWindow();

    // Draw() ends with one of these.
    /// The button works if the player owns the materials.
    void SetMaterialData(const SharedList<_MATERIAL_DATA>& materials);
    void ShowOtherStepFirst();
    void ShowMaxLevel();

    Shared<_TABLE_SKILL> tblSkill;
    Ref<Text> txtMessage;
    Ref<Button> btnUpgrade;

private:
    OwnedSkill Skill() const;
    void OnClickUpgrade();
    void OnClickGoOther();
    void ShowPrice(bool show);
    void SetPossible(bool possible);

    Ref<UISkillInfo> uiSkillInfo;
    Ref<SceneObject> goPrice;
    std::vector<Ref<ItemSlot>> itemSlot;
    std::vector<Ref<Text>> textCost;
    Ref<SceneObject> goMarkNew;
    /// In place of the price.
    Ref<SceneObject> goBaseDisableInfo;
    Ref<Button> btnGoOther;
    Ref<Button> btnMaxLevel;
    /// Says why the other step comes first.
    Ref<SceneObject> goToast;

    REFLECT(SkillPopup, InterBase,
            FIELDS(uiSkillInfo, txtMessage, goPrice, itemSlot, textCost, btnUpgrade, goMarkNew, goBaseDisableInfo,
                   btnGoOther, btnMaxLevel, goToast),
            OPERATIONS(OnClickPrevSkill, OnClickNextSkill, OnClickUpgrade, OnClickGoOther));
};
