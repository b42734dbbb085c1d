#pragma once

#include "protocol/enums/MineEnums.h"

#include <cstdint>
#include <vector>

/// The quests of one workshop, in three groups.
class UIFactoryAchievement : public Component {
public:
    /// The craft quest ids of workshop `workShop` and group `questGroup`, in table order; made once and kept.
    static const std::vector<uint32_t>& GetQuestTableList(int32_t workShop, int32_t questGroup);
    /// After quest pushes, at most once a second: the open workshop window's quest tab and red dots.
    static void LateRefresh();

    REFLECT(UIFactoryAchievement, Component);
};
