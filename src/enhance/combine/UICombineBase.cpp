/*
 * Gathers units from an inventory grid, sends them to the server in groups and redraws the screen
 * from the reply. The grid holds the selection and the combine scroller shows that same list, so
 * changes to it are followed by a reload. A pick passes OnAddCondition, then OnSelectClicked; the
 * combine button leads through Combine, SendNextFrame and SendUnits to OnCombined. The grid's
 * current tab decides the family, and with it the request and how the grid is rebuilt.
 */
#include "enhance/combine/UICombineBase.h"

#include "battle/sound/AudioManager.h"
#include "core/GameUtils.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Text.h"
#include "enhance/combine/UIGradeSelect.h"
#include "flow/state/CardOrder.h"
#include "flow/state/GameData.h"
#include "flow/state/inventory/InventoryData.h"
#include "inventory/InterInventory.h"
#include "inventory/grids/Inventory2.h"
#include "inventory/rewards/InterReward2.h"
#include "inventory/slots/ItemSlot.h"
#include "inventory/slots/ItemSlotRowScroller.h"
#include "protocol/EquipSlotTool.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/hints/HelpPopup.h"
#include "ui/popups/InterAttention.h"
#include "ui/popups/InterWait.h"
#include "ui/popups/MessageBox.h"

DEFINE_TYPE(UICombineBase);

using namespace Zelqor;
using namespace Zelqor::EquipSlotTool;
using namespace Zelqor::Enum;

namespace {

constexpr InvenKey kEmptyPlace{};

void Notice(std::string_view key) {
    InterAttention::Set(Localize(key), /*showfx=*/true);
}

} // namespace

// Setting up

void UICombineBase::OnCreate() {
    GameUtils::SetActive(uiGradeSelect, false);
    goAuto->SetActive(false);
    textAuto->SetText("");
    scrollerCombine->items = inventory->GetSelectList();
    scrollerCombine->onClickSlot = Bind(this, &UICombineBase::OnClickCombineSlot);
    scrollerCombine->onDrawData += Bind(this, &UICombineBase::OnDrawPlace);
    inventory->type |= Inventory2::DisableCount0;
    inventory->onSelectCondition = Bind(this, &UICombineBase::OnAddCondition);
    inventory->onSelectClicked = Bind(this, &UICombineBase::OnSelectClicked);
    SetUp();
}

// The selection is cleared before the places are restored, because RestoreEmptyPlaces does nothing
// while units are picked.
void UICombineBase::OnOpen() {
    Object()->SetActive(true);
    Object()->SetAsLastSibling();
    inventory->ClearSelect();
    RestoreEmptyPlaces();
    ReloadCombineList();
    btnEnchnat->SetInteractable(false);
}

void UICombineBase::ChooseFirstTab() {
    inventory->GetInventoryTab()->SetTab(0);
    UpdateButton();
}

UICombineBase::Family UICombineBase::CurrentFamily() const {
    const int32_t kind = inventory->EquipType();
    if (IsAccessory(kind))
        return Family::Accessory;
    if (IsPet(kind))
        return Family::Pet;
    if (IsSlate(kind))
        return Family::Slate;
    if (IsFigure(kind))
        return Family::Figure;
    if (IsGoldCard(kind))
        return Family::GoldCard;
    if (IsGuardianCard(kind))
        return Family::GuardianCard;
    if (IsTrophy(kind))
        return Family::Trophy;
    return Family::None;
}

int32_t UICombineBase::Step() const {
    return scrollerCombine->Step();
}

// Drawing

void UICombineBase::UpdateButton() {
    btnEnchnat->SetInteractable(inventory->UseCount4(Step()) > 0);
}

void UICombineBase::ReloadCombineList(bool keepPosition) {
    // The selection may have been replaced by a new list.
    scrollerCombine->items = inventory->GetSelectList();
    if (keepPosition)
        scrollerCombine->ReloadDataKeepPosition();
    else
        scrollerCombine->ReloadData();
}

// An emptied selection also releases the grade lock, so the next pick may be of another grade;
// while one unit remains, list and lock stay. A ZeroCapacity of 6 gives six empty places, 0 gives
// none.
void UICombineBase::RestoreEmptyPlaces() {
    if (inventory->SelectCount() != 0)
        return;
    SharedList<InvenKey> places = inventory->GetSelectList();
    places.Clear();
    for (int32_t i = 0; i < ZeroCapacity; ++i)
        places.Add(kEmptyPlace);
    inventory->useGrade = ITEMGRADE_NONE;
}

// Picking

bool UICombineBase::OnAddCondition(const Ref<ItemSlot>& slot, InvenKey key) {
    const Shared<ItemNode> node = slot->itemNode;
    // Units already picked count against the stack: with nCount 3 and 3 in use, 3 - 3 = 0 and the
    // pick is refused without a message.
    if (!node || !node->tbl || !node->itemData || node->itemData->nCount - inventory->GetUseCount(key) <= 0)
        return false;
    if (node->IsLock()) {
        Notice("IG_string_szText_102");
        return false;
    }
    if (inventory->useGrade != ITEMGRADE_NONE && inventory->useGrade != node->tbl->dwGradeMain) {
        Notice("IG_string_szText_103");
        return false;
    }
    const int32_t enchant = node->itemData->nEnchant;
    // An EnchantLevel of 5 refuses 4 and 6 alike; -1 skips this test and the next, whatever the
    // unit's level.
    if (EnchantLevel > 0 && enchant != EnchantLevel) {
        Notice("UI_InterDungeon_020");
        return false;
    }
    if (EnchantLevel == 0 && enchant > 0) {
        // The answer comes later, so this pick is refused now and AddConfirmed puts the unit in on
        // a yes. The captured Ref lets the answer be dropped if the screen is gone.
        MessageBox::Confirm(Localize("IG_string_szText_472"), [self = Ref(this), key] {
            if (self)
                self->AddConfirmed(key);
        });
        return false;
    }
    if (onAddCondition && !onAddCondition(key)) {
        Notice("UI_InterDungeon_020");
        return false;
    }
    return true;
}

// Adds the unit itself, since OnAddCondition has already refused the pick, and then redraws grid,
// combine list and button. The node is looked up afresh by key because the clicked slot may show
// something else by now.
void UICombineBase::AddConfirmed(InvenKey key) {
    // The answer may come after the unit was used up or the grade changed.
    const Shared<ItemNode> node = InventoryData::FindItemNode(key);
    if (!node || !node->tbl || !node->itemData || node->itemData->nCount - inventory->GetUseCount(key) <= 0 ||
        (inventory->useGrade != ITEMGRADE_NONE && inventory->useGrade != node->tbl->dwGradeMain))
        return;
    inventory->AddSelect(key, true);
    inventory->RefreshActiveCellViews();
    ReloadCombineList(true);
    UpdateButton();
}

void UICombineBase::OnSelectClicked(const Shared<ItemNode>& /*node*/, bool selected) {
    if (!selected)
        inventory->RemoveEmptyStep(Step());
    RestoreEmptyPlaces();
    ReloadCombineList(true);
    UpdateButton();
}

void UICombineBase::OnDrawPlace(const Ref<ItemSlot>& slot) const {
    // A place holds one unit, whatever the stack.
    if (slot->textCount)
        slot->textCount->SetText("");
}

void UICombineBase::OnClickCombineSlot(const Ref<ItemSlot>& slot) {
    if (!inventory->RemoveSelect(slot->index, /*zeroSet=*/true))
        return;
    AfterRemoval();
}

// Follows the deselect path of OnSelectClicked, and also refreshes the grid cells, because the
// click came from the combine list.
void UICombineBase::AfterRemoval() {
    inventory->RemoveEmptyStep(Step());
    inventory->RefreshActiveCellViews();
    RestoreEmptyPlaces();
    ReloadCombineList(true);
    UpdateButton();
}

// Combining

void UICombineBase::OnCombine() {
    // Combine takes the selection when it runs, so after a confirmation it sends what is picked at
    // that moment, not at the button press.
    if (inventory->useGrade == ITEMGRADE_BLUEGREEN)
        MessageBox::Confirm(Localize("IG_string_szText_247"), Bind(this, &UICombineBase::Combine));
    else
        Combine();
}

void UICombineBase::Combine() {
    const SharedList<InvenKey> units = inventory->PopSelects(Step());
    if (units.empty())
        return;
    btnEnchnat->SetInteractable(false);
    InterWait::Show(true);
    StopAllTasks();
    StartTask(SendNextFrame(units));
}

// The list is taken by value because the coroutine outlives Combine's local variable; a reference
// would dangle after the wait. If nothing went out, no reply will come, so OnCombined is called
// with code 0 to take down the wait popup.
Task UICombineBase::SendNextFrame(SharedList<InvenKey> units) {
    co_await NextFrame();
    if (!SendUnits(CurrentFamily(), units, Bind(this, &UICombineBase::OnCombined)))
        OnCombined(0, Rewards::Make());
}

bool UICombineBase::SendUnits(Family family, const SharedList<InvenKey>& units, Response response) const {
    auto ids = SharedList<int32_t>::Make();
    // Pieces are named by key.second, their slot id; the other families go by key.first, the item
    // id, so two units of item 70 are sent as 70, 70.
    const bool bySlot = family == Family::Figure || family == Family::GoldCard || family == Family::GuardianCard ||
                        family == Family::Trophy;
    for (const InvenKey& key : units)
        ids.Add(bySlot ? key.second : key.first);
    switch (family) {
    case Family::Accessory: return Send_MixAccItem(ids, MixType, GradeSlots, std::move(response));
    case Family::Pet:
    // Both families share this request; MixType tells them apart, 3 from UICombinePet and 4 from
    // UICombineSlate.
    case Family::Slate: return Send_MixItem(ids, MixType, GradeSlots, std::move(response));
    case Family::Figure: return Send_MixFigure(ids, GradeSlots, std::move(response));
    case Family::GoldCard: return Send_MixGoldcard(ids, GradeSlots, std::move(response));
    case Family::GuardianCard: return Send_MixGuardiancard(ids, GradeSlots, std::move(response));
    case Family::Trophy: return Send_MixTrophy(ids, GradeSlots, std::move(response));
    case Family::None: break;
    }
    return false;
}

void UICombineBase::SortPieces(Family family) {
    Struct::_USER_DATA& player = *GameData::Inst()->UserData();
    const auto sort = [](const SharedList<Shared<Struct::_ITEM_DATA>>& pieces, CardOrder::Comparer* order) {
        Extensions_Struct::Safety(pieces);
        CardOrder::Sort(pieces, order);
    };
    switch (family) {
    case Family::Figure: return sort(player.FigureData, CardOrder::ComparerFigure);
    case Family::GoldCard: return sort(player.GoldCardData, CardOrder::ComparerGoldCard);
    case Family::GuardianCard: return sort(player.GuardianCardData, CardOrder::ComparerGuardianCard);
    case Family::Trophy: return sort(player.TrophyData, CardOrder::ComparerTrophy);
    default: return;
    }
}

// Sorting comes first so that the reloaded tab lists the pieces in their new order. Accessories,
// pets and slates are not sorted and just redraw their active cells.
void UICombineBase::RebuildAfterCombine(Family family) {
    SortPieces(family);
    if (family == Family::Figure || family == Family::GoldCard || family == Family::GuardianCard ||
        family == Family::Trophy)
        inventory->ReloadTab(Inventory2::kKeepPosition);
    else
        inventory->RefreshActiveCellViews();
    RestoreEmptyPlaces();
    ReloadCombineList(true);
    UpdateButton();
}

// Also runs after a refusal or an unsent request. Combine has already popped the units from the
// selection, so the lists are rebuilt before the code is looked at; 0 or less shows no reward.
void UICombineBase::OnCombined(int32_t code, const Rewards& rewards) {
    InterWait::Show(false);
    RebuildAfterCombine(CurrentFamily());
    if (code <= 0)
        return;
    UGUIManager::GetUI<InterReward2>()->OpenReward(rewards);
    AudioManager::PlayEffect("ui_message_01");
}

void UICombineBase::OnAutoLineup() {
    // A grade locked by earlier picks wins; otherwise the grid proposes one for this enchant level
    // and group size. ITEMGRADE_NONE from both means nothing can be lined up.
    int32_t grade = inventory->useGrade;
    if (grade == ITEMGRADE_NONE)
        grade = inventory->GetGradeType(EnchantLevel, Step());
    if (grade == ITEMGRADE_NONE) {
        Notice("IG_string_szText_100");
        AudioManager::PlayEffect("ui_message_02");
        UpdateButton();
        return;
    }
    inventory->UseAddGrade(grade, EnchantLevel, onAddCondition);
    inventory->RefreshActiveCellViews();
    ReloadCombineList();
    UpdateButton();
}

// Clearing must precede RestoreEmptyPlaces, which returns early while units are picked, and
// sorting must precede ReloadTab, which lists the pieces anew.
void UICombineBase::OnReset() {
    SortPieces(CurrentFamily());
    inventory->ClearSelect();
    inventory->ReloadTab(Inventory2::kKeepPosition);
    RestoreEmptyPlaces();
    ReloadCombineList();
    UpdateButton();
}

void UICombineBase::OnHelp() {
    ShowHelpPopup(HelpKey);
}

// Closing

void UICombineBase::OnClose() {
    Object()->SetActive(false);
    CloseWithInventoryRefresh();
}

void UICombineBase::CloseWithInventoryRefresh() {
    // The reply flag is ignored, so onClosing runs even when the fetch failed. The screen may be
    // gone by then, hence the test.
    InterInventory::Send_InventoryInfo([self = Ref(this)](bool /*arrived*/) {
        if (self)
            self->onClosing();
    });
}

void UICombineBase::OnDisable() {
    GameUtils::SetActive(uiGradeSelect, false);
    inventory->ClearSelect();
    goAuto->SetActive(false);
    textAuto->SetText("");
    StopAllTasks();
    // The manager may already be gone at shutdown. A reward popup that is still open loses its
    // onCancel, so cancelling it later does not call back into a hidden screen.
    if (UGUIManager::Inst())
        if (const Ref<InterReward2> popup = UGUIManager::GetOpened<InterReward2>())
            popup->onCancel = {};
}
