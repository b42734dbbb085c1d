/*
 * Runs the popup around one skill, while subclasses decide what is for sale. Open stores the
 * skill's row, then draws the header and the body. UpdateData calls Clear and then Draw, so Draw
 * only has to switch on what applies. After a reply, UpdateWithSkillWindow draws the body again,
 * but the header changes only through UpdateHeader.
 */
#include "growth/skills/upgrade/SkillPopup.h"

#include "battle/sound/AudioManager.h"
#include "engine/widgets/controls/Button.h"
#include "flow/state/GameData.h"
#include "growth/skills/InterSkill.h"
#include "growth/skills/details/UISkillInfo.h"
#include "inventory/slots/ItemSlot.h"
#include "protocol/Extensions_Struct.h"
#include "tables/TableManager.h"
#include "ui/Controls.h"

DEFINE_TYPE(SkillPopup);

using Controls::SetActive;

void SkillPopup::Open(uint32_t skillID) {
    InterBase::OnOpen();
    tblSkill = TableManager::instance().mTableSkill.Find(skillID);
    UpdateHeader();
    UpdateData();
}

// Drawing

OwnedSkill SkillPopup::Skill() const {
    // Looked up again for each drawing, so that a redraw after a reply starts from the player's
    // present data. Without a row or an owned skill the result is empty, and the popup stays
    // cleared.
    return tblSkill ? OwnedSkill::Find(tblSkill->dwID) : OwnedSkill();
}

void SkillPopup::UpdateHeader() {
    if (const OwnedSkill skill = Skill())
        uiSkillInfo->SetSkillData(skill.record);
}

void SkillPopup::UpdateData() {
    Clear();
    if (const OwnedSkill skill = Skill())
        Draw(skill);
}

void SkillPopup::UpdateWithSkillWindow() {
    UpdateData();
    if (const auto skillWindow = UGUIManager::GetOpened<InterSkill>())
        skillWindow->UpdateData(false);
}

void SkillPopup::Clear() {
    txtMessage->SetText("");
    SetMaterialData(nullptr);
    // Has to follow SetMaterialData: with no materials nothing is missing, so that call leaves the
    // button enabled.
    SetPossible(false);
    SetActive(btnGoOther, false);
    SetActive(btnMaxLevel, false);
    SetActive(goToast, false);
}

void SkillPopup::SetMaterialData(const SharedList<_MATERIAL_DATA>& materials) {
    bool ownsAll = true;
    for (size_t i = 0; i < itemSlot.size(); ++i) {
        const auto [itemID, needed] = materials.At(i);
        SetActive(itemSlot[i], itemID != 0);
        SetActive(textCost.at(i), itemID != 0);
        if (itemID == 0)
            continue;
        const int64_t owned = Zelqor::Extensions_Struct::GetItemCount(GameData::Inst()->UserData(), itemID);
        itemSlot[i]->SetTable(TableManager::instance().mTableItem.Find(itemID));
        // On one line, so that "1 / 1" reads as one count and not as two.
        textCost[i]->SetText(Format(owned < needed ? "<color=\"red\">{0}</color> / {1}" : "{0} / {1}",
                                    GameUtils::GetUnitNumber(owned), needed));
        // One shortage disables the button, yet the loop goes on so that each slot is drawn. With
        // 3 owned of 5 needed, the 3 turns red.
        ownsAll &= owned >= needed;
    }
    ShowPrice(true);
    SetPossible(ownsAll);
}

void SkillPopup::ShowOtherStepFirst() {
    // Leaves the upgrade button alone and relies on Clear having disabled it, as ShowMaxLevel
    // does.
    ShowPrice(false);
    SetActive(btnGoOther, true);
    SetActive(goToast, true);
}

void SkillPopup::ShowMaxLevel() {
    ShowPrice(false);
    SetActive(btnMaxLevel, true);
}

void SkillPopup::ShowPrice(bool show) {
    goPrice->SetActive(show);
    goBaseDisableInfo->SetActive(!show);
}

void SkillPopup::SetPossible(bool possible) {
    btnUpgrade->SetInteractable(possible);
    goMarkNew->SetActive(possible);
}

// Buttons

void SkillPopup::OnClickUpgrade() {
    if (!tblSkill)
        return;
    Request(tblSkill->dwID);
    AudioManager::PlayEffect("ui_skill_01");
}

void SkillPopup::OnClickGoOther() {
    if (!tblSkill)
        return;
    OpenOther(tblSkill->dwID);
    Object()->SetActive(false);
}

void SkillPopup::OnClickPrevSkill() {
    InterSkill::SelectSkillOnPopup(InterSkill::kPrevious, tblSkill);
}

void SkillPopup::OnClickNextSkill() {
    InterSkill::SelectSkillOnPopup(InterSkill::kNext, tblSkill);
}
