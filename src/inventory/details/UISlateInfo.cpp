/*
 * Shows one slate of an element with its ability at this grade and the next, lists the costs, and
 * sends the request to grade it up. A slate is known by its item id at star grade 0, and the owned
 * record adds the level. Opening, stepping and the answer to a grade-up all draw through OnOpen(),
 * which also sets the items and index that the stepping and OnGradeup() rely on. Closing requests
 * the inventory again and then updates the current grid.
 */
#include "inventory/details/UISlateInfo.h"

#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/world/particles/ParticleSystem.h"
#include "engine/world/particles/UIParticles.h"
#include "enhance/stars/UIItemGradeUpAccessory.h"
#include "flow/state/GameData.h"
#include "growth/stats/AbilityValue.h"
#include "inventory/InterInventory.h"
#include "inventory/grids/Inventory.h"
#include "inventory/pages/UIInventorySlate.h"
#include "inventory/slots/SlateSlot.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/InterfaceRows.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/Controls.h"
#include "ui/badges/BadgeManager.h"
#include "ui/popups/InterWait.h"
#include "ui/popups/MessageBox.h"

DEFINE_TYPE(UISlateInfo);

using namespace Controls;
using namespace Zelqor::Enum;
namespace Items = Zelqor::Extensions_Struct;

namespace {

// Added to the picture's name for a slate that the player does not own.
constexpr std::string_view kDimmed = "_OFF";

const Items::User& Player() {
    return GameData::Inst()->UserData();
}

// The range is checked before the cast, because 4294967301 cut down to 32 bits would become 5 and
// find another item. FindRow() does the same for table ids.
Shared<Zelqor::Struct::_ITEM_DATA> Owned(int64_t itemID) {
    return InRange(itemID, std::numeric_limits<int32_t>::max())
               ? Items::Find(Player()->ItemData, static_cast<int32_t>(itemID))
               : nullptr;
}

/// An id that no row can have finds none.
template <class Row>
Shared<Row> FindRow(TableCache<uint32_t, Row>& table, int64_t id) {
    return InRange(id, std::numeric_limits<uint32_t>::max()) ? table.Find(static_cast<uint32_t>(id)) : nullptr;
}

void ShowFirstAbility(const Ref<AbilityValue>& line, const Shared<_TABLE_ITEM_ABILITY>& row) {
    if (row)
        line->SetAbilityValue(row->dwabilityIndex.At(0), static_cast<double>(row->dwabilitycount.At(0)));
    else
        line->Clear();
}

void TellShortage() {
    MessageBox::Set(Localize("UI_summonstore_szText33"));
}

} // namespace

// Showing a slate

void UISlateInfo::OnOpen(int32_t itemID) {
    TableManager& tables = TableManager::instance();
    const Shared<Zelqor::Struct::_ITEM_DATA> rec = Owned(itemID);
    const int32_t level = rec ? rec->nStarGradeLevel : 0;
    Object()->SetActive(true);
    goMax->SetActive(false);
    if (particle)
        particle->Clear();
    FindPlace(itemID);

    // The grades of a slate are consecutive rows: id 7000 at level 2 shows row 7002. The sum is
    // made in 64 bits, so a large id cannot overflow.
    const Shared<_TABLE_ITEM> row = FindRow(tables.mTableItem, int64_t{itemID} + level);
    const auto next = TableHelper::GetTableStarGrade(itemID, WrappingAdd(level, 1));
    // At the top grade there is no next row, so the current grade's row serves to find the item
    // whose copies are counted below.
    const auto step = next ? next : TableHelper::GetTableStarGrade(itemID, level);
    if (!row) {
        // No row for the grade that the record claims: there is nothing to show, and nothing to grade up.
        itemSlot->Clear();
        abilityValue0->Clear();
        abilityValue1->Object()->SetActive(false);
        for (const auto& [icon, text] : {Cost{iconCost1, textCost1}, {iconCost2, textCost2}, {iconCost3, textCost3}})
            ShowCost(false, 0, 0, {icon, text});
        button->SetInteractable(false);
        return;
    }

    itemSlot->SetTable(row);
    itemSlot->SetItemData(rec);
    Shared<_TABLE_ITEM_ABILITY> thisGrade;
    Shared<_TABLE_ITEM_ABILITY> nextGrade;
    if (rec) {
        // The ability row of the next grade directly follows this one's. For a slate not owned
        // there is no current value, and the row's own ability is shown as the one to come.
        thisGrade = FindRow(tables.mTableItemAbility, row->dwItemAbilityIndex);
        nextGrade = FindRow(tables.mTableItemAbility, int64_t{row->dwItemAbilityIndex} + 1);
    } else {
        if (const auto picture = tables.mTableIcon.Find(row->dwIconIndex))
            GameData::SetAtlasImage(itemSlot->icon, picture->szAtlasName, picture->szName + std::string(kDimmed));
        nextGrade = FindRow(tables.mTableItemAbility, row->dwItemAbilityIndex);
    }

    const bool hasNext = static_cast<bool>(next);
    // The first two costs are paid in points, the third in copies of an item. At the top grade the
    // id 0 hides all three lines, and goMax shows instead.
    ShowCost(true, next ? next->Material.At(0).dwItemID : 0, next ? next->Material.At(0).dwCount : 0,
             {iconCost1, textCost1});
    ShowCost(true, next ? next->Material.At(1).dwItemID : 0, next ? next->Material.At(1).dwCount : 0,
             {iconCost2, textCost2});
    ShowCost(false, next ? next->dwitem_id : 0, next ? next->dwvalue1 : 0, {iconCost3, textCost3});
    goMax->SetActive(!hasNext);

    // The base tab needs no unlocking, the revealed and fusion tabs must be open, and on any other
    // tab the button stays off.
    bool usable = hasNext;
    if (usable && UIInventorySlate::GroupTabIndex != UIInventorySlate::kBase)
        usable = (UIInventorySlate::GroupTabIndex == UIInventorySlate::kRevealed && UIInventorySlate::RevealedOpen()) ||
                 (UIInventorySlate::GroupTabIndex == UIInventorySlate::kFusion && UIInventorySlate::FusionOpen());
    int64_t count = 0;
    if (rec) {
        count = rec->nCount;
        // A revealed slate counts the copies of what it grows on.
        if (const auto food = step ? Owned(step->dwitem_id) : nullptr; food && step->dwitem_id != itemID)
            count = food->nCount;
    }
    // A shortage does not disable the button; OnGradeup() checks the amounts and tells the player.
    button->SetInteractable(usable && rec);
    SetText(itemSlot->textCount,
            Format("{0} : {1}", Localize("UI_ElementalTablet20"), GameUtils::GetUnitNumber(count)));

    ShowFirstAbility(abilityValue0, thisGrade);
    abilityValue1->Object()->SetActive(static_cast<bool>(nextGrade));
    if (nextGrade)
        ShowFirstAbility(abilityValue1, nextGrade);

    if (rec)
        if (const int32_t mask = TableHelper::GetRedDotMask(rec, row, thisGrade); mask != ToInt(rec->nRedDot))
            InterInventory::Send_Reddot(itemID, mask, {});
}

// Keeps the list while the slate is in it, so stepping does not scan the item table again.
// Otherwise the element is read from the id, where 503004 / 1000 % 100 gives 3, and its grade 0
// rows are collected in table order. An id that is not among them leaves index at -1.
void UISlateInfo::FindPlace(int32_t itemID) {
    auto found = std::ranges::find(items, itemID);
    if (found == items.end()) {
        const int32_t equipSlot = EQUIPSLOT_SLATE_FIRE + itemID / 1000 % 100;
        items.clear();
        for (const Shared<_TABLE_ITEM>& row : TableManager::instance().mTableItem.Values())
            if (row->dwEquipItemType == equipSlot && row->dwStarGrade == 0)
                items.push_back(static_cast<int32_t>(row->dwID));
        found = std::ranges::find(items, itemID);
    }
    index = found != items.end() ? static_cast<int32_t>(found - items.begin()) : -1;
}

void UISlateInfo::ShowCost(bool isPoint, int32_t itemID, int64_t needed, const Cost& cost) {
    const Ref<SceneObject> line = cost.text->Object()->Parent();
    if (itemID == 0) {
        SetActive(line, false);
        cost.icon->SetSprite(nullptr);
        cost.text->SetText("");
        return;
    }
    SetActive(line, true);
    GameData::SetIcon(cost.icon, TableHelper::ItemIconID(itemID));
    const int64_t owned =
        isPoint ? Player()->llPoint.At(TableHelper::ItemPoint(itemID)) : Items::GetItemCount(Player(), itemID);
    // The owned amount is red below the need, so 7 of 8 is red and 8 of 8 is white.
    const std::string ownedText =
        Format("<color=\"{0}\">{1}</color>", owned < needed ? "red" : "white", GameUtils::GetUnitNumber(owned));
    cost.text->SetText(Format("{0} / {1}", ownedText, GameUtils::GetDigitNumber(needed)));
}

// Stepping through the element

void UISlateInfo::OnPre() {
    // Stops at the first slate, which is then simply opened again. An index of -1 also leads to
    // the first one.
    index = std::max(index - 1, 0);
    if (InRange(index, items.size()))
        OnOpen(items[index]);
}

void UISlateInfo::OnNext() {
    // The size is made signed before 1 is taken off, so an empty list gives -1, which the range
    // check rejects, instead of a huge number.
    index = std::min(index + 1, static_cast<int32_t>(items.size()) - 1);
    if (InRange(index, items.size()))
        OnOpen(items[index]);
}

// Grading up

void UISlateInfo::OnGradeup() {
    // Reads the record afresh instead of trusting what OnOpen() drew, as the amounts may have
    // changed while the popup was open.
    const Shared<Zelqor::Struct::_ITEM_DATA> rec = InRange(index, items.size()) ? Owned(items[index]) : nullptr;
    if (!rec)
        return TellShortage();
    const auto next = TableHelper::GetTableStarGrade(rec->nItemID, WrappingAdd(rec->nStarGradeLevel, 1));
    const auto food = next ? Owned(next->dwitem_id) : nullptr;
    if (!food)
        return;
    // A material place with id 0 is unused and is passed over.
    const bool pointsShort = std::ranges::any_of(next->Material, [](const _MATERIAL_DATA& material) {
        return material.dwItemID != 0 &&
               Player()->llPoint.At(TableHelper::ItemPoint(material.dwItemID)) < material.dwCount;
    });
    if (food->nCount < next->dwvalue1 || pointsShort)
        return TellShortage();
    InterWait::Show(true);
    // The slate that was sent, which need not be the one shown once the wait has given up.
    const auto answered = [popup = Ref(this), itemID = rec->nItemID](bool succeeded) {
        InterWait::Show(false);
        if (popup)
            popup->OnGradedUp(itemID, succeeded);
    };
    // If the request is refused here, the wait is taken down at once; otherwise the answer does
    // it.
    if (!UIItemGradeUpAccessory::Send_GradeupItem(rec->nItemID, {}, answered))
        InterWait::Show(false);
}

void UISlateInfo::OnGradedUp(int32_t itemID, bool succeeded) {
    // Draws the slate again even after a failure, and returns to it if the player has stepped on.
    // It has to come before the effect, because OnOpen() clears the particles.
    OnOpen(itemID);
    if (!succeeded)
        return;
    if (particle && itemSlot->textGrade)
        if (const Ref<UIParticles> effect = particle->GetComponentInParent<UIParticles>()) {
            // The effect moves to the grade label of the slot, keeping its local pose, so it plays
            // there.
            effect->Object()->SetParent(itemSlot->textGrade->Object(), /*keepWorldPose=*/false);
            effect->Object()->SetActive(true);
            particle->Clear();
            particle->Play();
        }
    // Only the slot of this slate is updated in the grid, if a grid is open and contains it.
    if (const Ref<Inventory> grid = InterInventory::CurrentGrid())
        if (const Ref<ItemSlot> slot = grid->GetItemSlot(itemID)) {
            slot->UpdateUserData();
            grid->onUpdateItemState(slot);
        }
}

void UISlateInfo::OnClose() {
    Object()->SetActive(false);
    // The callback captures nothing of the popup and looks the grid up when the answer arrives, so
    // it does not depend on either still being there. The badges are checked even if no data
    // arrived.
    InterInventory::Send_InventoryInfo([](bool arrived) {
        if (const Ref<Inventory> grid = InterInventory::CurrentGrid(); grid && arrived)
            grid->UpdateData(/*scrollReposition=*/false);
        BadgeManager::InstanceCheckMethodName("InterInventory.BadgeCheckInven");
    });
}
