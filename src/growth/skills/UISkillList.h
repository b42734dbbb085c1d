#pragma once

#include "engine/Prelude.h"
#include "ui/lists/ClonePool.h"

class ScrollView;
class SkillSlot;
class Text;

/// The player's skills of one kind, in a grid that scrolls. Each cell is named by its skill id.
class UISkillList : public Component {
public:
    /// `type` is a SkillTab; any other lists all. For the skill window (`isInterSkill`) it also lists what is not
    /// activated yet, and selects the skill `selected`, or the first for 0.
    void SetList(int32_t type, uint32_t selected, bool isInterSkill, bool resetScroll);
    /// Draws the listed skills anew, keeping the selection, and tells nobody.
    void RedrawCells();
    void OnClickSlot(Ref<SkillSlot> skillSlot);
    /// As a tap on that skill, or else on the first.
    void Select(uint32_t skillID);
    /// Marks one skill as being in the deck, or exactly these.
    void Equip(uint32_t skillID, bool equip);
    void Equip(std::span<const uint32_t> skillIDs);

    Callback<Ref<SkillSlot>> onClickSlot;

private:
    Ref<SkillSlot> FindCell(uint32_t skillID) const;

    Ref<ScrollView> scrollRect;
    Ref<SkillSlot> baseSkill;
    Ref<Text> textNone;
    ClonePool<SkillSlot> cells;
    bool selectable = false;
    Ref<SkillSlot> selectedSkill;

    REFLECT(UISkillList, Component, FIELDS(scrollRect, baseSkill), OPTIONAL_FIELDS(textNone));
};
