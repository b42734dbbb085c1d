/*
 * Fills a pool of cells with the player's skills in slot order and passes taps on to the owner
 * through onClickSlot. SetList comes first, as Select, Equip and RedrawCells work on the cells
 * that it filled. The flag it stores, selectable, decides whether a tapped cell is also
 * highlighted.
 */
#include "growth/skills/UISkillList.h"

#include "engine/base/StableSort.h"
#include "engine/widgets/controls/ScrollView.h"
#include "growth/skills/OwnedSkill.h"
#include "growth/skills/SkillSlot.h"
#include "ui/Controls.h"

DEFINE_TYPE(UISkillList);

namespace {

std::vector<OwnedSkill> ListedSkills(int32_t type, bool withInactive) {
    const bool isTab = type >= kActiveSkills && type <= kRuneSkills;
    std::vector<OwnedSkill> skills = OwnedSkill::All();
    std::erase_if(skills, [&](const OwnedSkill& skill) {
        return (isTab && skill.Tab() != type) || (!withInactive && !skill.IsActivated());
    });
    // Rows that share a dwSlot keep the order in which OwnedSkill::All gave them.
    StableSort(skills, [](const OwnedSkill& a, const OwnedSkill& b) { return a.row->dwSlot < b.row->dwSlot; });
    return skills;
}

} // namespace

void UISkillList::SetList(int32_t type, uint32_t selected, bool isInterSkill, bool resetScroll) {
    selectable = isInterSkill;
    cells.Fill(baseSkill, ListedSkills(type, isInterSkill), [&](SkillSlot& cell, const OwnedSkill& skill) {
        cell.Object()->SetName(std::to_string(skill.row->dwID));
        cell.SetSkillData(skill.record, isInterSkill);
        cell.onClickSlot = Bind(this, &UISkillList::OnClickSlot);
    });
    // Select acts as a tap and so reaches the listener. The deck editor passes false, since there
    // a tap would change the deck.
    if (selectable)
        Select(selected);
    Controls::SetActive(textNone, cells.Shown().empty());
    if (resetScroll)
        scrollRect->SetScrollOffset(Vec2{});
}

void UISkillList::RedrawCells() {
    for (const Ref<SkillSlot>& cell : cells.Shown())
        cell->SetSkillData(cell->skillData, selectable);
    if (selectedSkill)
        selectedSkill->Select(selectable);
}

void UISkillList::OnClickSlot(Ref<SkillSlot> skillSlot) {
    if (selectedSkill)
        selectedSkill->Select(false);
    // The old cell is unmarked before the new one is marked, so a second tap on the same cell
    // leaves it highlighted.
    selectedSkill = skillSlot;
    skillSlot->Select(selectable);
    onClickSlot(skillSlot);
}

void UISkillList::Select(uint32_t skillID) {
    if (const Ref<SkillSlot> cell = FindCell(skillID))
        OnClickSlot(cell);
    else if (!cells.Shown().empty())
        OnClickSlot(cells.Shown().front());
}

void UISkillList::Equip(uint32_t skillID, bool equip) {
    if (const Ref<SkillSlot> cell = FindCell(skillID))
        cell->Equip(equip);
}

void UISkillList::Equip(std::span<const uint32_t> skillIDs) {
    // Cells not in the list are unmarked too, so no mark of an earlier deck stays.
    for (const Ref<SkillSlot>& cell : cells.Shown())
        cell->Equip(std::ranges::count(skillIDs, cell->SkillID()) != 0);
}

Ref<SkillSlot> UISkillList::FindCell(uint32_t skillID) const {
    for (const Ref<SkillSlot>& cell : cells.Shown())
        if (cell->SkillID() == skillID)
            return cell;
    return nullptr;
}
