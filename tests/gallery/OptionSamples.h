/*
 * Prepares the option window that several views start from. OpenOptions has GiveSword put the
 * sword among the player's items, opens the inventory, and then opens the option window by the
 * sword's item ID, so the item must be there first.
 */
#pragma once

#include "enhance/options/UIItemOption.h"
#include "flow/state/GameData.h"
#include "inventory/InterInventory.h"
#include "inventory/details/ItemInfoEquip.h"
#include "inventory/details/UIItemInfo.h"
#include "protocol/Enums.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/UserData.h"
#include "support/Frames.h"
#include "ui/popups/InterWait.h"

namespace Gallery {

inline constexpr int32_t kMythicSword = 10021;

/// A sword with four opened lines: a locked red one and three plainer ones.
inline void GiveSword() {
    using namespace Zelqor;
    const auto sword = MakeShared<Struct::_ITEM_DATA>();
    sword->nItemID = kMythicSword;
    sword->nCount = 1;
    sword->nEnchant = 200;
    sword->nExpansionLevel = 4;
    // Each row is group, grade, lock: {101, 6, 1} is group 101 at grade 6, locked.
    const std::array<std::array<int32_t, 3>, 4> lines{{{101, 6, 1}, {102, 4, 0}, {103, 3, 0}, {105, 2, 0}}};
    for (const auto& [group, grade, lock] : lines) {
        const auto line = MakeShared<Struct::_RANDOM_ABILITY>();
        line->nGroup = group;
        line->nGrade = static_cast<Enum::eITEMGRADE>(grade);
        line->nLock = lock;
        sword->RandomAbility.Add(line);
    }
    // Comes after the last field is set and before the record joins the player's items.
    sword->Safety();
    const auto& player = GameData::Inst()->UserData();
    Extensions_Struct::UpdateItemData(player->ItemData, sword);
    player->llPoint.TrySet(Enum::OPTION_SMITHING_STONE, 12345);
}

/// The inventory's option window over that sword.
inline Ref<UIItemOption> OpenOptions() {
    GiveSword();
    const auto inventory = UGUIManager::Open<InterInventory>();
    // Takes the wait popup away by hand, so that it does not cover the window in the picture.
    InterWait::Show(false);
    StepFrames(2);
    const Ref<UIItemOption> window = inventory->uiItemInfo->itemInfoEquip->uiItemOption();
    window->OnOpen(kMythicSword);
    StepFrames();
    return window;
}

} // namespace Gallery
