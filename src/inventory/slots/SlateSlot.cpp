#include "inventory/slots/SlateSlot.h"

#include "engine/widgets/graphics/Image.h"
#include "flow/state/GameData.h"
#include "flow/state/inventory/InventoryData.h"
#include "protocol/Enums.h"
#include "protocol/state/player/ItemData.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "tables/rows/InterfaceRows.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/Controls.h"

DEFINE_TYPE(SlateSlot);

using namespace Controls;

namespace {

constexpr std::string_view kCoverName = "Off";
constexpr std::string_view kDimmed = "_OFF";
/// A revealed slate's id is its basic one's and this.
constexpr int64_t kRevealed = 7000;
/// The rows of a slate's stars share all but the last two digits of their ids, which count from 01.
constexpr int64_t kStarRows = 100;
/// The slot numbers that the table counts down from.
constexpr int32_t kPlaces = 10;

/// By equip slot from the fire slates': the marks of the elements, grey for the basic ones and their revealed kin.
constexpr std::array<std::string_view, 19> kElementMarks{
    "summon_item06_Gray", "summon_item07_Gray", "summon_item08_Gray", "summon_item09_Gray", "summon_item10_Gray",
    "summon_item11_Gray", "summon_item12_Gray", "summon_item06_Gray", "summon_item07_Gray", "summon_item08_Gray",
    "summon_item09_Gray", "summon_item10_Gray", "summon_item11_Gray", "summon_item12_Gray", "summon_item20",
    "summon_item21",      "summon_item22",      "summon_item23",      "summon_item24",
};

ItemSlot::Row FindRow(int64_t itemID) {
    return InRange(itemID, std::numeric_limits<uint32_t>::max())
               ? TableManager::instance().mTableItem.Find(static_cast<uint32_t>(itemID))
               : nullptr;
}

} // namespace

void SlateSlot::Clear() {
    ItemSlot::Clear();
    SetText(textIndex, "");
    SetActive(baseIconBG, false);
    SetActive(baseIcon, false);
}

void SlateSlot::SetTable(const Row& row) {
    ItemSlot::SetTable(row);
    if (!tbl)
        return;
    SetText(textIndex, FormatValue(kPlaces - tbl->dwslotIndex));
    if (notExist && notExist->Object()->Name() == kCoverName)
        if (const auto picture = TableManager::instance().mTableIcon.Find(tbl->dwIconIndex))
            GameData::SetAtlasImage(notExist, picture->szAtlasName, picture->szName + std::string(kDimmed));
    const int32_t element = tbl->dwEquipItemType - Zelqor::Enum::EQUIPSLOT_SLATE_FIRE;
    if (groupIcon && InRange(element, kElementMarks.size()))
        GameData::SetAtlasImage(groupIcon, kAtlas, kElementMarks[element]);
}

void SlateSlot::SetRevealSkin() {
    if (!tbl)
        return;
    const int64_t revealedID = int64_t{tbl->dwID} + kRevealed;
    const Shared<ItemNode> revealed = InventoryData::FindItemNode({static_cast<int32_t>(revealedID), 0});
    if (!revealed || !revealed->itemData)
        return;
    const Row shown = FindRow(revealedID - revealedID % kStarRows + 1 + revealed->itemData->nStarGradeLevel);
    if (!shown)
        return;
    SetText(textGrade, Localize("IG_string_szText_9", shown->dwGradeSub));
    GameData::SetIcon(icon, shown->dwIconIndex);
    DrawGradeFrame(shown->dwGradeMain);
    GameData::SetIcon(baseIcon, tbl->dwIconIndex);
    SetActive(baseIcon, true);
    SetActive(baseIconBG, true);
}
