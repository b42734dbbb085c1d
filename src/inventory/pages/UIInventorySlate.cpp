/*
 * Runs a page that shows one element's slates at a time and guards what each group of elements
 * lets the player do. A change of group takes two frames: UpdateRevealTab records the group in the
 * static GroupTabIndex and turns the grid's tabs off, then ChooseGroupTab picks a tab on the next
 * frame. UpdateData hands the grid its callbacks, through which the buttons, the revealed slates'
 * counts and the clicks are handled. These read GroupTabIndex, so it has to be right before the
 * grid is rebuilt.
 */
#include "inventory/pages/UIInventorySlate.h"

#include "core/CoroutineAgent.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Image.h"
#include "enhance/combine/UICombineSlate.h"
#include "enhance/combine/UISlateExchange.h"
#include "enhance/options/UIItemOption.h"
#include "flow/state/GameData.h"
#include "inventory/InterInventory.h"
#include "inventory/details/ItemInfoEquip.h"
#include "inventory/details/UIItemInfo.h"
#include "inventory/details/UISlateInfo.h"
#include "inventory/grids/Inventory.h"
#include "inventory/slots/SlateSlot.h"
#include "protocol/Enums.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"
#include "tables/rows/world/ZoneRows.h"
#include "ui/Controls.h"
#include "ui/panels/InterBase.h"
#include "ui/popups/InterAttention.h"
#include "ui/popups/MessageBox.h"

DEFINE_TYPE(UIInventorySlate);

using namespace Zelqor::Enum;
using Controls::SetActive;

namespace {

constexpr uint32_t kFusionCondition = 1014;
// Also the number of revealed elements: kFirstTab and ShowElement both rely on the two groups
// being equally long.
constexpr int32_t kBasicElements = 7;
/// The index among the grid's tabs of each group's first.
constexpr std::array<int32_t, 3> kFirstTab{0, 7, 14};
/// A revealed slate grows on copies of its basic counterpart, whose id is its own less this.
constexpr int32_t kRevealedOffset = 7000;
/// All nine slates of the element; more than three copies to combine.
constexpr int32_t kFewestForOptions = 9;
constexpr int64_t kFewestToCombine = 4;

// Null when the player has no record of the item, which callers must test.
Shared<Zelqor::Struct::_ITEM_DATA> Owned(int32_t itemID) {
    return Zelqor::Extensions_Struct::Find(GameData::Inst()->UserData()->ItemData, itemID);
}

} // namespace

// Each pair lies seven apart, as 1078 and 1071 do. The fusions' tabs have no entry, so a lookup
// must allow for a miss.
const std::map<int32_t, int32_t> UIInventorySlate::pairTabType{
    {1078, 1071}, {1079, 1072}, {1080, 1073}, {1081, 1074}, {1082, 1075}, {1083, 1076}, {1084, 1077},
};

// Rows 78 to 84 mirror rows 71 to 77: 207101 is 200101 plus kRevealedOffset, and both rows have
// summon type 20. The last value tells the two apart. The fusions, from 85 on, need five open
// lines instead of four.
const std::map<int32_t, std::array<int32_t, 4>> UIInventorySlate::dicItemID{
    {71, {200101, 20, 4, 0}}, {72, {201101, 21, 4, 0}}, {73, {202101, 22, 4, 0}}, {74, {203101, 23, 4, 0}},
    {75, {204101, 24, 4, 0}}, {76, {205101, 25, 4, 0}}, {77, {206101, 26, 4, 0}}, {78, {207101, 20, 4, 1}},
    {79, {208101, 21, 4, 1}}, {80, {209101, 22, 4, 1}}, {81, {210101, 23, 4, 1}}, {82, {211101, 24, 4, 1}},
    {83, {212101, 25, 4, 1}}, {84, {213101, 26, 4, 1}}, {85, {214101, 27, 5, 0}}, {86, {215101, 28, 5, 0}},
    {87, {216101, 29, 5, 0}}, {88, {217101, 30, 5, 0}}, {89, {218101, 31, 5, 0}},
};

int32_t UIInventorySlate::GroupTabIndex = kBase;

// Counted afresh from the player's data at each call, so RevealedOpen follows a grade-up at once.
int32_t UIInventorySlate::CompleteElements() {
    return Zelqor::Extensions_Struct::GetGradeMaxCount(GameData::Inst()->UserData()->SlateData);
}

bool UIInventorySlate::FusionOpen() {
    return TableHelper::CheckCondition(kFusionCondition);
}

// The groups

void UIInventorySlate::OnCreate() {
    for (const Ref<Toggle>& toggle : revealTab)
        toggle->SetIsOn(false);
    for (const Ref<SceneObject>& strip : tabGroup)
        strip->SetActive(false);
    // The index is static and outlives the page, so a new page sets it again instead of starting
    // in the group last shown.
    GroupTabIndex = RevealedOpen() ? kRevealed : kBase;
    if (InRange(GroupTabIndex, revealTab.size()))
        revealTab[GroupTabIndex]->SetIsOn(true);
}

// Being switched off is ignored in all three handlers; otherwise the group being left could write
// its index over that of the group being entered.
void UIInventorySlate::OnToggleRevealTab0(bool isOn) {
    if (isOn)
        UpdateRevealTab(kBase);
}

void UIInventorySlate::OnToggleRevealTab1(bool isOn) {
    if (isOn)
        UpdateRevealTab(kRevealed);
}

void UIInventorySlate::OnToggleRevealTab2(bool isOn) {
    if (isOn)
        UpdateRevealTab(kFusion);
}

void UIInventorySlate::UpdateRevealTab(int32_t index) {
    // A closed group is still shown, so that the player sees what it holds; its slates open nothing.
    GroupTabIndex = index;
    // The row is fetched for its value too, from which the notice names the chapter and stage to
    // reach. Without a row there is no notice.
    const Shared<_TABLE_CONDITION> fusion = TableManager::instance().mTableCondition.Find(kFusionCondition);
    if (index == kFusion && fusion && !fusion->Enable()) {
        const auto [chapter, stage] = TableHelper::GetChapterStage(fusion->dwCondition_Value);
        InterAttention::Set(Localize("UI_ElementalTablet48", chapter, stage));
    } else if (index == kRevealed && !RevealedOpen()) {
        InterAttention::Set(Localize("UI_ElementalTablet47"));
    }
    inventory->ForgetTab();
    // Goes on before the grid's tabs go off, so that one toggle of their group is on throughout.
    inventoryTempTab->SetIsOn(true);
    for (const Ref<Toggle>& tab : inventory->tabs)
        tab->SetIsOn(false);
    // The page may be gone by the next frame, hence the test of the reference. The delay also
    // leaves room for ShowElement to choose a tab of its own first.
    CoroutineAgent::OnNextFrameRoutine([page = Ref(this)] {
        if (page)
            page->ChooseGroupTab();
    });
}

void UIInventorySlate::ChooseGroupTab() {
    if (!InRange(GroupTabIndex, kFirstTab.size()))
        return;
    // A tab that is on but belongs to another group doesn't count, and the group's first tab
    // replaces it.
    const auto chosen = std::ranges::find_if(inventory->tabs, [](const Ref<Toggle>& tab) { return tab->IsOn(); });
    if (chosen != inventory->tabs.end() && GroupShowsTab(GroupTabIndex, *chosen))
        return;
    if (const int32_t first = kFirstTab[GroupTabIndex]; InRange(first, inventory->tabs.size()))
        inventory->tabs[first]->SetIsOn(true);
}

// The revealed group covers indices 7 to 13, and the last group everything from 14 on. As it has
// no upper bound, the tab passed in must be one of the grid's.
bool UIInventorySlate::GroupShowsTab(int32_t group, const Ref<Toggle>& tab) const {
    const auto index = std::ranges::find(inventory->tabs, tab) - inventory->tabs.begin();
    const bool last = group + 1 >= std::ssize(kFirstTab);
    return index >= kFirstTab[group] && (last || index < kFirstTab[group + 1]);
}

void UIInventorySlate::ShowElement(int32_t equipSlot) {
    const int32_t element = equipSlot - EQUIPSLOT_SLATE_FIRE;
    // Counted from the fire slot, element 6 is still a base one, 7 to 13 are revealed and 14
    // onwards are fusions.
    const int32_t group = element < kBasicElements ? kBase : element < 2 * kBasicElements ? kRevealed : kFusion;
    // The group goes first, because switching it turns off the tabs and forgets the grid's choice.
    // ChooseGroupTab then finds the element's tab on in the next frame and leaves it.
    if (InRange(group, revealTab.size()) && !revealTab[group]->IsOn())
        revealTab[group]->SetIsOn(true);
    inventory->ChangeType(ITEMTYPE_EQUIP_ITEM, equipSlot);
}

// The grid

void UIInventorySlate::UpdateData() {
    // Zero means that no tab has been chosen yet. A type that ShowElement has set is kept.
    if (inventory->tabType == 0)
        inventory->tabType = TabTypes::Make(ITEMTYPE_EQUIP_ITEM, EQUIPSLOT_SLATE_FIRE);
    inventory->UpdateData(/*scrollReposition=*/true);
    inventory->onUpdateItem = Bind(this, &UIInventorySlate::UpdateButtons);
    inventory->onUpdateItemState = Bind(this, &UIInventorySlate::ShowRevealed);
    inventory->onClickItem = Bind(this, &UIInventorySlate::OnClickItem);
}

void UIInventorySlate::OnOption() {
    const auto element = dicItemID.find(inventory->EquipType());
    if (element == dicItemID.end())
        return;
    const int32_t itemID = element->second[0];
    const bool owned = Zelqor::Extensions_Struct::Find(GameData::Inst()->UserData()->ItemData, itemID) != nullptr;
    // The first slate stands for the whole element: for slot 71 that is item 200101. The revealed
    // group skips the test, so its options can be looked at without owning anything.
    if (GroupTabIndex != kRevealed && !owned) {
        MessageBox::Set(Localize("UI_ElementalTablet25"));
        return;
    }
    const auto window = UGUIManager::GetUI<InterInventory>();
    const Ref<UIItemOption> options = window ? window->uiItemInfo->itemInfoEquip->uiItemOption() : nullptr;
    if (!options)
        return;
    options->OnOpen(itemID);
    // Closing the options rebuilds the grid, provided that the page still exists.
    options->onClosing = [self = Ref(this)](int32_t /*itemID*/) {
        if (self)
            self->UpdateData();
    };
}

// In the revealed group both buttons are on whatever is owned. Elsewhere, eight slates with one
// copy each allow combining but not the options, and four copies of a single slate are enough to
// combine.
void UIInventorySlate::UpdateButtons() {
    bool optionReady = GroupTabIndex == kRevealed;
    bool mixReady = optionReady;
    if (!optionReady) {
        int32_t owned = 0;
        int64_t copies = 0;
        inventory->GetItemSlot([&](const Ref<ItemSlot>& slot) {
            // Slots without item data are slates that the player lacks; they add to neither count.
            if (slot->itemData) {
                ++owned;
                copies = WrappingAdd(copies, slot->itemData->nCount);
            }
        });
        optionReady = owned >= kFewestForOptions;
        mixReady = copies >= kFewestToCombine;
    }
    if (btnOption)
        btnOption->SetInteractable(optionReady);
    if (btnMix)
        btnMix->SetInteractable(mixReady);
}

// Replaces a revealed slate's own count with that of its base slate, on which it grows: 207101
// shows the copies of 200101. A slate that isn't owned, or whose base isn't, stays as the grid
// drew it.
void UIInventorySlate::ShowRevealed(const Ref<ItemSlot>& slot) const {
    if (GroupTabIndex != kRevealed || !slot->tbl || !slot->itemData)
        return;
    const int32_t baseID = static_cast<int32_t>(slot->tbl->dwID) - kRevealedOffset;
    const Shared<Zelqor::Struct::_ITEM_DATA> base = Owned(baseID);
    if (!base)
        return;
    // Set before the lookups below, so the count is right even where the base icon can't be drawn.
    slot->SetCount(base->nCount);
    const Ref<SlateSlot> slate = slot->GetComponent<SlateSlot>();
    const auto baseRow = TableManager::instance().mTableItem.Find(baseID);
    if (!slate || !baseRow)
        return;
    GameData::SetIcon(slate->baseIcon, baseRow->dwIconIndex);
    SetActive(slate->baseIcon, true);
    SetActive(slate->baseIconBG, true);
}

void UIInventorySlate::OnClickItem(const Ref<ItemSlot>& slot) {
    // Tested at the click and not when the grid is built, so a group that opens while the page is
    // up needs no rebuild. The base group is open from the start.
    const bool opens = GroupTabIndex == kBase || (GroupTabIndex == kRevealed && RevealedOpen()) ||
                       (GroupTabIndex == kFusion && FusionOpen());
    if (opens && slot->tbl)
        if (const Ref<UISlateInfo> popup = uiSlateInfo())
            popup->OnOpen(static_cast<int32_t>(slot->tbl->dwID));
}

void UIInventorySlate::OnCombine() {
    bool owned = false;
    inventory->GetItemSlot([&](const Ref<ItemSlot>& slot) { owned = owned || slot->itemData; });
    // One owned slate is enough here, which is less than UpdateButtons asks before it enables the
    // button.
    if (!owned) {
        InterAttention::Set(Localize("UI_ElementalTablet25"));
        return;
    }
    const Ref<InterBase> window = GetComponentInParent<InterBase>();
    // Loaded once and kept. If loading fails the reference stays null, and the next click tries
    // again.
    if (!uiCombineSlate && window)
        uiCombineSlate = window->LoadUI<UICombineSlate>(UICombineSlate::kTemplate);
    if (uiCombineSlate)
        uiCombineSlate->OnOpen(inventory->tabType);
}

// Unlike combining, this asks for no owned slate.
void UIInventorySlate::OnExchange() {
    const Ref<InterBase> window = GetComponentInParent<InterBase>();
    if (!uiSlateExchange && window)
        uiSlateExchange = window->LoadUI<UISlateExchange>(UISlateExchange::kTemplate);
    if (uiSlateExchange)
        uiSlateExchange->OnOpen(inventory->tabType);
}

// Null while the page has no window above it, so callers test the result.
Ref<UISlateInfo> UIInventorySlate::uiSlateInfo() {
    if (!_uiSlateInfo)
        if (const Ref<InterBase> window = GetComponentInParent<InterBase>())
            _uiSlateInfo = window->LoadUI<UISlateInfo>(UISlateInfo::kTemplate);
    return _uiSlateInfo;
}
