#pragma once

#include "engine/Prelude.h"
#include "protocol/Forward.h"

/// The grade-up of accessories. For now it holds only the request, which the slates' grade-up sends too.
// TODO(enhance): the window itself, on UIItemUpgradeStar, and its HaveAbility() and UpdateCondition()
class UIItemGradeUpAccessory {
public:
    /// Gives an item its next star for the materials (the slates' grade-up names none). On success the reply's item,
    /// the materials' new counts, the abilities and the points are stored first; `response` hears whether it succeeded.
    /// While one is unanswered it sends nothing and gives false.
    static bool Send_GradeupItem(int32_t nItemID, const SharedList<Shared<Zelqor::Struct::_MATERIAL_DATA>>& materials,
                                 Callback<bool> response);
};
