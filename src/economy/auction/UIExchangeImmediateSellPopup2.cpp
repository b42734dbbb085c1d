/*
 * Sells a batch of figures, gold cards or trophies straight to the game for rewards. The inventory
 * grid holds the selection and scrollerSell shows it; each change runs ReloadChosen and
 * UpdateInfo, so that list, count and price agree. OnSell confirms and sends the slots, StoreSold
 * takes the sold pieces out of the player data and books the rewards, and OnSold clears the
 * selection. The open tab decides which kind is sold, counted and asked about.
 */
#include "economy/auction/UIExchangeImmediateSellPopup2.h"

#include "battle/hud/InterInGame.h"
#include "core/GameUtils.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "flow/state/inventory/InventoryData.h"
#include "inventory/grids/Inventory2.h"
#include "inventory/pages/UIInventoryBase.h"
#include "inventory/rewards/InterReward.h"
#include "inventory/rewards/Rewards.h"
#include "inventory/slots/ItemSlot.h"
#include "inventory/slots/ItemSlotRowScroller.h"
#include "modes/master/InterDungeonMaster.h"
#include "protocol/EquipSlotTool.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/enums/ItemEnums.h"
#include "protocol/packets/RewardItem.h"
#include "protocol/packets/player/FigurePackets.h"
#include "protocol/state/player/EquipmentSets.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/rows/items/ItemRows.h"
#include "tables/rows/world/ContestRows.h"
#include "ui/StoreReply.h"
#include "ui/hints/InterWhy.h"
#include "ui/panels/InterBase.h"
#include "ui/panels/UGUIManager.h"
#include "ui/popups/InterAttention.h"
#include "ui/popups/MessageBox.h"

DEFINE_TYPE(UIExchangeImmediateSellPopup2);

using namespace Zelqor;
using namespace Zelqor::Enum;
using Packet::_PACKET_REQUEST_FIGURE_SELL;
using Packet::_PACKET_RESPONSE_FIGURE_SELL;
using Struct::_ITEM_DATA;

namespace {

constexpr int32_t kMaxFigures = 400;
constexpr int32_t kMaxGoldCards = 400;
constexpr int32_t kMaxTrophies = 200;
constexpr int32_t kPointItemBase = 100;

const Shared<Struct::_USER_DATA>& Player() {
    return GameData::Inst()->UserData();
}

// Gives a handle on the player's own list, so a removal through it changes the inventory. Any
// other sell type falls to figures.
SharedList<Shared<_ITEM_DATA>> PiecesOf(int32_t sellType) {
    const auto& player = Player();
    if (sellType == ITEMSELL_TYPE_TROPHY)
        return player->TrophyData;
    if (sellType == ITEMSELL_TYPE_GOLDCARD)
        return player->GoldCardData;
    return player->FigureData;
}

/// The places that a tab of this kind may not sell from: the pieces worn and those locked.
std::vector<int32_t> Withheld(int32_t equipType) {
    // Pieces are withheld by slot, not by item, so a second copy of a worn piece can still be
    // sold.
    const auto& player = Player();
    std::vector<int32_t> slots;
    const auto add = [&slots](const SharedList<int32_t>& list) {
        for (const int32_t slot : list)
            if (slot != 0)
                slots.push_back(slot);
    };
    if (EquipSlotTool::IsFigure(equipType)) {
        for (int32_t i = 0; i < 3; ++i)
            if (const auto tab = player->FigureTab.At(i))
                add(tab->nEquipFigure);
        add(player->nFigureLockList);
    } else if (EquipSlotTool::IsGoldCard(equipType)) {
        for (int32_t i = 0; i < 3; ++i)
            if (const auto tab = player->GoldCardTab.At(i))
                add(tab->nEquipGoldCard);
        add(player->nGoldCardLockList);
    } else if (EquipSlotTool::IsTrophy(equipType)) {
        // Trophies have one worn list instead of tabs. The season test reads three digits of the
        // item id: 1230457 / 10 is 123045, and % 1000 leaves 45, which is compared with the
        // season's dwID.
        add(player->nEquipTrophy);
        add(player->nTrophyLockList);
        // The trophies of the contest's season, as the contest window last found it, are what its zones are entered
        // with.
        if (const auto& season = InterDungeonMaster::tblSchedule)
            for (const auto& trophy : player->TrophyData)
                if (trophy && (trophy->nItemID / 10) % 1000 == static_cast<int32_t>(season->dwID))
                    slots.push_back(trophy->nSlotID);
    }
    return slots;
}

/// The reward is shown in any case; it adds to a point only when it is a point's item.
void StoreSold(int32_t sellType, const _PACKET_RESPONSE_FIGURE_SELL& reply) {
    const SharedList<Shared<_ITEM_DATA>> pieces = PiecesOf(sellType);
    // Walks the slots that the reply names, not those that were sent, so only pieces the server
    // lists leave the inventory.
    for (const int32_t slot : reply.nSlots)
        if (Extensions_Struct::FindSlotID(pieces, slot))
            Extensions_Struct::RemoveSlotID(pieces, slot);
    auto rewards = Rewards::List::Make();
    for (const auto& entry : reply.reward) {
        if (!entry)
            continue;
        // The type is turned into a point and back; only a type that returns as itself belongs to
        // a point, and the player must have an entry for that point.
        const int32_t point = TableHelper::ItemPoint(entry->rewardtype);
        if (TableHelper::PointItem(point) == entry->rewardtype && Player()->llPoint.Has(point))
            Player()->llPoint[point] += entry->rewardvalue;
        const auto reward = MakeShared<Packet::_REWARD_ITEM>();
        reward->nItemID = entry->rewardtype;
        reward->nCount = entry->rewardvalue;
        rewards.Add(reward);
    }
    InterInGame::RefreshPoints();
    if (const Ref<InterReward> popup = UGUIManager::GetUI<InterReward>())
        popup->OpenReward(eUI_NONE, rewards);
}

} // namespace

bool UIExchangeImmediateSellPopup2::Send_FigureSell(int32_t nType, const SharedList<int32_t>& nSlots,
                                                    Callback<> response) {
    // One sale at a time: while a reply is awaited nothing is sent and `response` is not called.
    if (Network::Packets().IsAwaiting<_PACKET_REQUEST_FIGURE_SELL>())
        return false;
    // Keeps the type that was sent, as another tab may be open when the reply comes.
    const auto store = [nType](const _PACKET_RESPONSE_FIGURE_SELL& reply) { StoreSold(nType, reply); };
    Network::Packets().Send_FigureSell(
        Waiting<_PACKET_RESPONSE_FIGURE_SELL>(StoreReply(store, IfSucceeded(std::move(response)))), nType, nSlots);
    return true;
}

void UIExchangeImmediateSellPopup2::OnCreate() {
    inventory->type = Inventory2::ToggleSelect;
    inventory->selectMax = MAXCOUNT;
    scrollerSell->items = inventory->GetSelectList();
    scrollerSell->onClickSlot = Bind(this, &UIExchangeImmediateSellPopup2::OnClickChosen);
    inventory->onChangeTabCondition = Bind(this, &UIExchangeImmediateSellPopup2::FilterTab);
    inventory->onSelectCondition = Bind(this, &UIExchangeImmediateSellPopup2::CanChoose);
    inventory->onSelectClicked = [self = Ref(this)](const Shared<ItemNode>&, bool) {
        if (self)
            self->OnSelectionChanged();
    };
}

void UIExchangeImmediateSellPopup2::FilterTab(InventoryTab::TabData& tabData) {
    const std::vector<int32_t> withheld = Withheld(tabData.EquipType());
    tabData.list.RemoveIf([&withheld](const InvenKey& key) {
        return std::find(withheld.begin(), withheld.end(), key.second) != withheld.end();
    });
}

bool UIExchangeImmediateSellPopup2::CanChoose(const Ref<ItemSlot>& slot, InvenKey) {
    const Shared<ItemNode> node = slot->itemNode;
    // An empty, locked or worn piece is refused without a word; only a full selection gives a
    // message.
    if (!node || !node->itemData || node->IsLock() || node->IsEquip())
        return false;
    if (inventory->SelectCount() < MAXCOUNT)
        return true;
    InterAttention::Set(Localize("IG_string_szText_432"));
    return false;
}

void UIExchangeImmediateSellPopup2::OnSelectionChanged() {
    ReloadChosen();
    UpdateInfo();
}

void UIExchangeImmediateSellPopup2::ReloadChosen() {
    scrollerSell->items = inventory->GetSelectList();
    scrollerSell->ReloadData(/*lastPosition=*/true);
}

void UIExchangeImmediateSellPopup2::OnClickChosen(const Ref<ItemSlot>& slot) {
    // The slot's index is its place in the chosen list. When nothing was removed, there is nothing
    // to redraw.
    if (!inventory->RemoveSelect(slot->index, /*zeroSet=*/false))
        return;
    inventory->RefreshActiveCellViews();
    OnSelectionChanged();
}

void UIExchangeImmediateSellPopup2::OpenFor(UIInventoryBase& page, Ref<UIExchangeImmediateSellPopup2>& popup,
                                            std::string_view layout) {
    // `popup` belongs to the caller and is filled on the first call, so later calls reuse the
    // loaded popup. Without a parent window or a loaded layout nothing opens.
    if (!popup) {
        const Ref<InterBase> window = page.GetComponentInParent<InterBase>();
        if (!window)
            return;
        popup = window->LoadUI<UIExchangeImmediateSellPopup2>(layout);
        if (!popup)
            return;
    }
    popup->onCloseUpdate = [page = Ref(&page)] {
        if (page)
            page->ReloadTab(Inventory2::kKeepPosition);
    };
    popup->OnOpen();
}

void UIExchangeImmediateSellPopup2::OnOpen() {
    // A frame still pointing at something of the page behind would lie over the popup.
    if (const Ref<InterWhy> why = UGUIManager::GetLoaded<InterWhy>())
        why->Invoke_Hide();
    Object()->SetActive(true);
    Object()->SetAsLastSibling();
    // Comes before OnReset, which reloads the current tab and reads its kind for the texts.
    inventory->GetInventoryTab()->SetTab(0);
    OnReset();
    // Only sales of this opening should reach the page on closing.
    dirty = false;
}

void UIExchangeImmediateSellPopup2::OnReset() {
    inventory->GetSelectList().Clear();
    ReloadChosen();
    inventory->UseClear();
    inventory->ReloadTab(Inventory2::kToStart);
    UpdateInfo();
}

int32_t UIExchangeImmediateSellPopup2::SellType() const {
    const int32_t kind = inventory->EquipType();
    if (EquipSlotTool::IsGoldCard(kind))
        return ITEMSELL_TYPE_GOLDCARD;
    if (EquipSlotTool::IsTrophy(kind))
        return ITEMSELL_TYPE_TROPHY;
    return ITEMSELL_TYPE_FIGURE;
}

void UIExchangeImmediateSellPopup2::UpdateInfo() {
    const SharedList<InvenKey> chosen = inventory->GetSelectList();
    // Every chosen key counts; only those whose item is still known add to the price.
    const auto count =
        static_cast<int32_t>(std::ranges::count_if(chosen, [](InvenKey key) { return key != InvenKey{}; }));
    int64_t total = 0;
    int32_t priceType = 0;
    // Empty keys and items no longer found add nothing. A trophy with a quick price of 100 and a
    // material count of 20 adds 120.
    for (const InvenKey& key : chosen) {
        const Shared<ItemNode> node = key == InvenKey{} ? nullptr : InventoryData::FindItemNode(key);
        if (!node)
            continue;
        const auto [type, price] = TableHelper::GetQuickPrice(node->tbl);
        total += price;
        if (node->tbl && EquipSlotTool::IsTrophy(node->tbl->dwEquipItemType) && node->itemData)
            total += TableHelper::GetTrophyMaterialCount(node->tbl->dwID, node->itemData->nEnchant);
        priceType = type;
    }
    textTotalCount->SetText(Format("{0}/{1}", count, MAXCOUNT));
    textTotalPrice->SetText(GameUtils::GetDigitNumber(total));
    // A price type of 105 asks for the icon of point 5. With nothing chosen the icon stays as it
    // was.
    if (count > 0)
        GameData::SetIcon(iconTotalCost, TableHelper::PointIconID(priceType - kPointItemBase));
    buttonSell->SetInteractable(count > 0);

    // The count is taken from the player's whole list, so worn and locked pieces that the tab
    // leaves out are in it.
    const int32_t kind = inventory->EquipType();
    const auto& player = Player();
    if (EquipSlotTool::IsFigure(kind))
        textInventoryCount->SetText(
            Format("{0} / {1}", Extensions_Struct::GetSlotIDCount(player->FigureData), kMaxFigures));
    else if (EquipSlotTool::IsGoldCard(kind))
        textInventoryCount->SetText(
            Format("{0} / {1}", Extensions_Struct::GetSlotIDCount(player->GoldCardData), kMaxGoldCards));
    else if (EquipSlotTool::IsTrophy(kind))
        textInventoryCount->SetText(
            Format("{0} / {1}", Extensions_Struct::GetSlotIDCount(player->TrophyData), kMaxTrophies));
    else
        textInventoryCount->SetText("");
}

void UIExchangeImmediateSellPopup2::OnToggleGrade5(bool isOn) {
    // Read by the next OnAutoRegister and by OnSell; the present selection is left as it is.
    bGrade5 = isOn;
}

void UIExchangeImmediateSellPopup2::OnAutoRegister() {
    // Fills what room is left, in tab order: with MAXCOUNT - 2 already chosen, at most two more
    // are added.
    const SharedList<InvenKey> keys = inventory->GetInventoryTab()->currentTabData().list;
    for (const InvenKey& key : keys) {
        if (inventory->SelectCount() >= MAXCOUNT)
            break;
        if (inventory->IsSelect(key))
            continue;
        const Shared<ItemNode> node = InventoryData::FindItemNode(key);
        // An enchanted piece is never picked automatically, though CanChoose lets the player pick
        // it by hand.
        if (!node || !node->tbl || !node->itemData || node->itemData->nEnchant != 0 || node->IsLock() ||
            node->IsEquip())
            continue;
        // Without the toggle, dwGradeMain 4 is still taken and 5 is not.
        if (!bGrade5 && node->tbl->dwGradeMain > 4)
            continue;
        inventory->AddSelect(key, true);
    }
    ReloadChosen();
    inventory->RefreshActiveCellViews();
    UpdateInfo();
}

void UIExchangeImmediateSellPopup2::OnSell() {
    // A list of its own, so a later change of the selection does not alter the slots that were
    // confirmed.
    auto slots = SharedList<int32_t>::Make();
    bool highGrade = false;
    for (const InvenKey& key : inventory->GetSelectList()) {
        if (key == InvenKey{})
            continue;
        slots.Add(key.second);
        // Looks at the tens digit of the key's first number: 12345 / 10 is 1234, and % 10 gives 4,
        // which counts; 12335 gives 3 and does not.
        if (bGrade5 && (key.first / 10) % 10 >= 4)
            highGrade = true;
    }
    if (slots.empty())
        return;
    const auto send = [self = Ref(this), slots] {
        if (self)
            self->Send(slots);
    };
    // Trophies have their own question and skip the second one.
    if (SellType() == ITEMSELL_TYPE_TROPHY) {
        MessageBox::Confirm(Localize("UI_InterDungeon_029"), send);
        return;
    }
    if (!highGrade) {
        MessageBox::Confirm(Localize("IG_Auction_31"), send);
        return;
    }
    // The second question is asked only after the first is accepted, and the sale goes out after
    // both.
    MessageBox::Confirm(Localize("IG_Auction_31"), [send] { MessageBox::Confirm(Localize("IG_Auction_32"), send); });
}

void UIExchangeImmediateSellPopup2::Send(const SharedList<int32_t>& slots) {
    Send_FigureSell(SellType(), slots, Bind(this, &UIExchangeImmediateSellPopup2::OnSold));
}

void UIExchangeImmediateSellPopup2::OnSold() {
    // The slots just sold must leave the selection, or they could be sent again.
    OnReset();
    dirty = true;
}

void UIExchangeImmediateSellPopup2::OnClose() {
    Object()->SetActive(false);
    // Without a sale the page behind has nothing new to show and is not reloaded.
    if (dirty && onCloseUpdate)
        onCloseUpdate();
}
