/*
 * Draws a deck on the active squares followed by the rune squares and passes their taps on, so an
 * index in the deck is also an index in Cells.
 */
#include "growth/skills/decks/UISkillPreset.h"

#include "growth/skills/SkillSlot.h"

DEFINE_TYPE(UISkillPreset);

namespace {

void Show(SkillSlot& cell, uint32_t skillID) {
    if (skillID != 0)
        cell.SetTable(skillID, true);
    else
        cell.SetEmptySlot();
}

} // namespace

void UISkillPreset::OnCreate() {
    for (const Ref<SkillSlot>& cell : Cells())
        cell->onClickSlot = Bind(this, &UISkillPreset::OnClickSlot);
}

void UISkillPreset::SetPreset(std::span<const uint32_t> skills) {
    const auto cells = Cells();
    // Squares beyond the end of a shorter deck are drawn as free, which clears what they showed
    // before.
    for (size_t i = 0; i < cells.size(); ++i)
        Show(*cells[i], i < skills.size() ? skills[i] : 0);
}

void UISkillPreset::Equip(size_t index, uint32_t skillID) {
    if (const auto cells = Cells(); index < cells.size())
        Show(*cells[index], skillID);
}

std::vector<Ref<SkillSlot>> UISkillPreset::Cells() const {
    std::vector<Ref<SkillSlot>> cells = skillSlots;
    cells.insert(cells.end(), runeSlots.begin(), runeSlots.end());
    return cells;
}
