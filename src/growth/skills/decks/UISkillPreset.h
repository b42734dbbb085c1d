#pragma once

#include "engine/Prelude.h"

class SkillSlot;

/// A deck as a row of squares.
class UISkillPreset : public Component {
public:
    void SetPreset(std::span<const uint32_t> skills);
    /// Shows a skill, or for 0 a free place, at an index of the deck.
    void Equip(size_t index, uint32_t skillID);
    size_t GetActiveSkillNum() const { return skillSlots.size(); }

    Callback<Ref<SkillSlot>> onClickSlot;

private:
    void OnCreate() override;
    void OnClickSlot(Ref<SkillSlot> cell) { onClickSlot(cell); }
    /// In the order of the deck.
    std::vector<Ref<SkillSlot>> Cells() const;

    std::vector<Ref<SkillSlot>> skillSlots;
    std::vector<Ref<SkillSlot>> runeSlots;

    REFLECT(UISkillPreset, Component, FIELDS(skillSlots, runeSlots));
};
