/*
 * Drives the guardian card page: a pick in the grid becomes the selection, and the equip, enchant,
 * option, mix and mint actions work on that selection. Server replies write the player record
 * first, then redraw the page from it through UpdateData, so the widgets hold no card state of
 * their own beyond the selected node. Callbacks that outlive a request keep a reference to the
 * page and test it, because the page may be gone by the time they run. The drawn type comes from
 * the grid's current tab, which also decides what the equipped row shows.
 */
#include "mine/exchange/UIKeeperCardManager.h"

#include "economy/wallet/NftMinting.h"
#include "economy/wallet/WalletDeepLinkMng.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "enhance/cards/UIItemFigureEnchnat.h"
#include "enhance/combine/UICombineKeeperCard.h"
#include "enhance/options/UIItemOption.h"
#include "flow/state/GameData.h"
#include "flow/state/inventory/InventoryData.h"
#include "flow/state/inventory/ItemNode.h"
#include "growth/stats/AbilityScroll.h"
#include "growth/stats/AbilityValue.h"
#include "inventory/InterInventory.h"
#include "inventory/grids/Inventory2.h"
#include "inventory/slots/ItemSlot.h"
#include "mine/exchange/InterMineExchange.h"
#include "net/PacketManager.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/player/GuardianCardPackets.h"
#include "protocol/state/player/EquipmentSets.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/InterfaceRows.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/StoreReply.h"
#include "ui/badges/BadgeManager.h"
#include "ui/hints/HelpPopup.h"
#include "ui/hints/InterWhy.h"
#include "ui/panels/UGUIManager.h"
#include "ui/popups/InterWait.h"
#include "ui/popups/MessageBox.h"

using namespace Zelqor::Struct;
using namespace Zelqor::Packet;
namespace Items = Zelqor::Extensions_Struct;
using GameUtils::SetActive;

DEFINE_TYPE(UIKeeperCardManager);

namespace {

constexpr std::string_view kClips = "Datas/UI/Shorts/";

_USER_DATA& Player() {
    return *GameData::Inst()->UserData();
}

/// Where `slotID` is equipped among the places of `equipType`, or -1.
int32_t PlaceOf(int32_t equipType, int32_t slotID) {
    // Each place is a pair, and only one whose first part is 0 can match. The index found here is
    // the same position number that an unequip sends to the server.
    const auto places = Items::GetEquipItems(GameData::Inst()->UserData(), equipType);
    for (size_t place = 0; place < places.size(); ++place)
        if (places[place] == std::pair(0, slotID))
            return static_cast<int32_t>(place);
    return -1;
}

/// A type or position that the player's tabs lack writes nothing.
void StoreEquipped(const _PACKET_RESPONSE_GUARDIANCARD_EQUIP& reply) {
    if (const auto tab = Player().GuardianCardTab.At(reply.nType))
        tab->nEquipGuardianCard.TrySet(reply.nEquipSlot, reply.nSlotID);
    // The abilities are refreshed even when no tab matched the reply's type.
    GameData::Inst()->UpdateAbility(reply);
}

} // namespace

void UIKeeperCardManager::Send_GuardiancardEquip(int32_t nSlotID, int32_t nType, int32_t nEquipSlot,
                                                 Callback<> response) {
    Network::Packets().Send_GuardiancardEquip(StoreReply(&StoreEquipped, IfSucceeded(response)), nSlotID, nType,
                                              nEquipSlot);
}

void UIKeeperCardManager::OnCreate() {
    inventory->onChangeTabCondition = [self = Ref(this)](auto&&) {
        if (self)
            self->UpdateData(true, false, true);
    };
    // Every card may be picked.
    inventory->onSelectCondition = [](const Ref<ItemSlot>&, InvenKey) { return true; };
    // The selected flag is ignored: a click on an already selected card runs the whole selection
    // again.
    inventory->onSelectClicked = [self = Ref(this)](const Shared<ItemNode>& node, bool /*selected*/) {
        if (self)
            self->OnSelect(node);
    };
    // `place` is captured by value, so each slot's button empties its own position whatever the
    // loop variable becomes later.
    for (size_t place = 0; place < equipSlots.size(); ++place)
        equipSlots[place]->onButton = [self = Ref(this), place](auto&&) {
            if (self)
                self->OnUnequip(static_cast<int32_t>(place));
        };
    for (const auto& slot : equipSlots)
        slot->Clear();
    itemSlot->Clear();
    abilityScroll->Clear();
    for (const auto& group : groups)
        group->SetActive(false);
    textSlotCount->SetText({});
}

void UIKeeperCardManager::UpdateData(bool bUpdateEquip, bool bInventory, bool bSlotCount) {
    // Without a selection the detail part is left as it is, so code that drops the selection has
    // to clear that part itself with SetSelectItemData, as the mint reply does.
    if (bUpdateEquip) {
        UpdateEquip(inventory->ItemType(), inventory->EquipType());
        if (SelectedCard())
            RedrawSelection();
    }
    if (bInventory)
        inventory->ReloadTab(Inventory2::kKeepPosition);
    if (bSlotCount) {
        // Counts entries, not copies: three cards with nCount 1, 3 and 0 give 2. Null entries and
        // those without an item or slot id are passed over.
        const auto count = std::ranges::count_if(Player().GuardianCardData, [](const Shared<_ITEM_DATA>& card) {
            return card && card->nItemID != 0 && card->nSlotID != 0 && card->nCount > 0;
        });
        textSlotCount->SetText(Format("{0} / {1}", count, kCardPlaces));
    }
}

void UIKeeperCardManager::UpdateEquip(int32_t /*itemType*/, int32_t equipType) {
    // The page shows its equipped row and its selection part once a type has been drawn.
    for (const auto& group : groups)
        group->SetActive(true);
    const auto places = Items::GetEquipItems(GameData::Inst()->UserData(), equipType);
    // Every slot is cleared and its button, new mark and rank hidden before a card is looked up,
    // so nothing of the previously drawn type stays behind. With 5 slots and 3 places, slots 3 and
    // 4 get slot id 0 and remain empty.
    for (size_t i = 0; i < equipSlots.size(); ++i) {
        const Ref<ItemSlot>& slot = equipSlots[i];
        slot->Clear();
        SetActive(slot->button, false);
        SetActive(slot->goNew, false);
        SetActive(slot->rank, false);
        const int32_t slotID = i < places.size() ? places[i].second : 0;
        // A slot id that is no longer among the player's cards gives null and leaves the slot
        // empty, the same as an unequipped place.
        const auto card = slotID != 0 ? Items::FindSlotID(Player().GuardianCardData, slotID) : nullptr;
        if (!card)
            continue;
        slot->SetTableCount(card->nItemID, 0);
        slot->SetItemData(card);
        SetActive(slot->button, true);
        SetActive(slot->rank, true);
    }
}

Shared<_ITEM_DATA> UIKeeperCardManager::SelectedCard() const {
    return selectItem ? selectItem->itemData : nullptr;
}

Shared<_TABLE_ITEM> UIKeeperCardManager::SelectedRow() const {
    return selectItem ? selectItem->tbl : nullptr;
}

void UIKeeperCardManager::RedrawSelection() {
    SetSelectItemData(SelectedRow(), SelectedCard());
}

// Both the row and the data are needed; if either is null, the detail part and both equip buttons
// are hidden. Otherwise the whole part is rebuilt, and the card is reported as seen at the end.
void UIKeeperCardManager::SetSelectItemData(const Shared<_TABLE_ITEM>& tbl, const Shared<_ITEM_DATA>& itemData) {
    if (!tbl || !itemData) {
        goSelectData->SetActive(false);
        SetActive(btnEquip, false);
        SetActive(btnUnequip, false);
        return;
    }
    // The search uses the card's own equip type, not the grid's tab. Exactly one of the two
    // buttons shows, depending on whether the card holds a place.
    const bool equipped = PlaceOf(tbl->dwEquipItemType, itemData->nSlotID) >= 0;
    SetActive(btnEquip, !equipped);
    SetActive(btnUnequip, equipped);
    goSelectData->SetActive(true);
    itemSlot->SetTableCount(itemData->nItemID, 0);
    itemSlot->SetItemData(itemData);
    // Only icons whose name ends in "_t" get a clip, and the suffix is cut off: "abc_t" plays
    // "Datas/UI/Shorts/abc". The row stays alive for the length of the `if`, which the string view
    // into its name relies on.
    if (const auto iconRow = TableManager::instance().mTableIcon.Find(tbl->dwIconIndex))
        if (const std::string_view name = iconRow->szName; name.ends_with("_t"))
            itemSlot->SetImageVideo(Format("{0}{1}", kClips, name.substr(0, name.size() - 2)));
    textEnchant->SetText(Localize("IG_string_szText_17", itemData->nEnchant));
    // The star level is shown counting down: level 1 reads as 10, level 4 as 7 and level 10 as 1.
    textGrade->SetText(Format("{0} {1}", GameData::GetGradeTier(tbl->dwGradeMain), 11 - itemData->nStarGradeLevel));
    abilityScroll->Clear();
    // Counts the abilities reported by the table, including one for which the scroll returned no
    // line. Zero puts the "no ability" text in the list instead of leaving it blank.
    int32_t lines = 0;
    TableHelper::GetAbilityGuardianCard(itemData->nItemID, itemData->nStarGradeLevel, itemData->nEnchant,
                                        [&](int32_t ability, double value) {
                                            if (const auto line = abilityScroll->AddAbility(ability, value, 0))
                                                line->SetBackgroundColor(Color::White());
                                            ++lines;
                                        });
    if (lines == 0)
        abilityScroll->AddString(Localize("UI_NoAbility2"));
    ReportSeen(tbl, itemData);
}

void UIKeeperCardManager::ReportSeen(const Shared<_TABLE_ITEM>& tbl, const Shared<_ITEM_DATA>& itemData) {
    // The mask is worked out anew from the card, its row and its ability row. If it equals the one
    // already stored on the card there is nothing to report, so picking the same card again sends
    // no packet.
    const auto ability = TableManager::instance().mTableItemAbility.TryGetValue(tbl->dwItemAbilityIndex);
    const int32_t mask = TableHelper::GetRedDotMask(itemData, tbl, ability);
    if (mask == ToInt(itemData->nRedDot))
        return;
    // The tab is remembered at the time of sending, since the player may have switched tabs before
    // the answer. The badge check then still concerns the tab the card was picked in, and runs
    // even if the page is gone.
    const int32_t tabType = inventory->tabType();
    InterInventory::Send_GuardiancardReddot(itemData->nSlotID, mask, [self = Ref(this), tabType] {
        BadgeManager::InstanceCheck(Format("InterInventory.BadgeCheckInven.{0}", tabType));
        if (self)
            self->inventory->ReloadTab(Inventory2::kKeepPosition);
    });
}

// A null node is accepted and clears the detail part. If the picked card is also in the equipped
// row, the hint is shown on that slot; item id and slot id must both match. Before the first type
// is drawn the groups are hidden, and no hint is shown.
void UIKeeperCardManager::OnSelect(const Shared<ItemNode>& node) {
    selectItem = node;
    RedrawSelection();
    if (groups.empty() || !groups[0]->ActiveSelf() || !node || !node->itemData)
        return;
    const InvenKey key{node->itemData->nItemID, node->itemData->nSlotID};
    for (const auto& slot : equipSlots)
        if (slot->itemData && slot->Key() == key) {
            InterWhy::Show(slot->Object());
            break;
        }
}

// Equipping

void UIKeeperCardManager::OnEquip() {
    const auto card = SelectedCard();
    const auto tbl = SelectedRow();
    if (!card || !tbl)
        return;
    // The packet takes a guardian card type, not the table's equip type, so it is converted first.
    // The position follows from the main grade: grade 2 goes to position 0, grade 5 to position 3.
    const int32_t type = Items::GetGuardianCardType(tbl->dwEquipItemType);
    InterWait::Show(true, false, 2);
    // A card's grade decides its position.
    Send_GuardiancardEquip(card->nSlotID, type, tbl->dwGradeMain - 2, [self = Ref(this)] {
        InterWait::Show(false);
        if (self)
            self->UpdateData(true, true, false);
    });
}

void UIKeeperCardManager::OnUnequip(int32_t index) {
    const auto card = SelectedCard();
    if (!card)
        return;
    // The equipped row shows the grid's current type, so a position given by a slot button belongs
    // to that type. With -1 the card is searched for in the same type, and nothing is sent if it
    // is not there.
    const int32_t equipType = inventory->EquipType();
    if (index == -1)
        index = PlaceOf(equipType, card->nSlotID);
    if (index < 0)
        return;
    InterWait::Show(true, false, 2);
    // Slot id 0 tells the server to empty the position.
    Send_GuardiancardEquip(0, Items::GetGuardianCardType(equipType), index, [self = Ref(this)] {
        InterWait::Show(false);
        if (self)
            self->UpdateData(true, true, false);
    });
}

// The card windows

template <class Window>
Ref<Window> UIKeeperCardManager::LoadWindow(Ref<Window>& kept, std::string_view path) {
    // `kept` refers to the page's own member, so a loaded window is reused on the next call. If
    // the exchange window is not found, null is returned and the next call tries again.
    if (!kept)
        if (const auto exchange = UGUIManager::GetUI<InterMineExchange>())
            kept = exchange->LoadUI<Window>(path);
    return kept;
}

void UIKeeperCardManager::OnEnchnat() {
    const auto card = SelectedCard();
    // The selection is tested before LoadWindow, so without a card no window is loaded.
    if (const auto window = card ? LoadWindow(uiItemFigureEnchnat, UIItemFigureEnchnat::fileNameKeeperCard) : nullptr)
        window->OnOpen(card, false);
}

void UIKeeperCardManager::OnOption() {
    const auto card = SelectedCard();
    if (const auto window = card ? LoadWindow(uiItemOption, UIItemOption::fileNameKeeperCard) : nullptr) {
        window->OnOpen(card);
        window->onClosing = {};
    }
}

void UIKeeperCardManager::OnMix() {
    if (const auto window = SelectedCard() ? LoadWindow(uiCombineKeeperCard, UICombineKeeperCard::kTemplate) : nullptr)
        window->OnOpen();
}

void UIKeeperCardManager::OnHelp() {
    ShowHelpPopup("UI_Sentinel_020");
}

// The card as a token of the partner wallet

void UIKeeperCardManager::OnCreateNFT() {
    if (const auto card = SelectedCard())
        AskToMintNft(*card, Callback<>([self = Ref(this)] {
            if (self)
                self->RunCreateNFT();
        }));
}

// Reads the selection afresh on each run, because it is entered both from the confirmation and
// again after a wallet log-in.
void UIKeeperCardManager::RunCreateNFT() {
    const auto card = SelectedCard();
    const Ref<WalletDeepLinkMng> wallet = WalletDeepLinkMng::instance();
    if (!card)
        return;
    // Both lists go out as ready display text. Empty texts are dropped, and so are option entries
    // that are null or have index 0.
    auto abilities = SharedList<std::string>::Make();
    auto options = SharedList<std::string>::Make();
    const auto addLine = [](SharedList<std::string>& lines, std::string line) {
        if (!line.empty())
            lines.Add(std::move(line));
    };
    TableHelper::GetAbilityGuardianCard(
        card->nItemID, card->nStarGradeLevel, card->nEnchant,
        [&](int32_t ability, double value) { addLine(abilities, TableHelper::AbilityNameValue(ability, value)); });
    for (const auto& option : card->RandomAbility)
        if (option && option->nIndex != 0)
            addLine(options, TableHelper::AbilityNameValue(option->nIndex, option->nPoint));
    // A mint that waits for the wallet's log-in goes on after it, while that card is still the one chosen.
    const Callback<> again([self = Ref(this), slot = card->nSlotID] {
        if (self && self->SelectedCard() && self->SelectedCard()->nSlotID == slot)
            self->RunCreateNFT();
    });
    if (!wallet || !wallet->CheckWalletOrLogIn(again))
        return;
    // The key is copied before sending because the reply removes the card and still needs its ids
    // afterwards.
    const InvenKey key{card->nItemID, card->nSlotID};
    InterWait::Show(true);
    const bool sent = WalletDeepLinkMng::Send_reqNFTCreate(
        card->nSlotID, 1, abilities, SharedList<std::string>::Make(), options,
        [self = Ref(this), key](int32_t code, int32_t serial) {
            // The wait is closed for success and failure alike; a code of 0 or less then leaves
            // the card with the player.
            InterWait::Show(false);
            if (code <= 0)
                return;
            // The partner holds the card now: it leaves the player's cards, and the selection with it.
            InventoryData::Remove(key);
            Items::RemoveSlotID(Player().GuardianCardData, key.second);
            if (self) {
                // The player may have picked another card while waiting. Only a selection that is
                // still the minted card is dropped; the detail part is cleared in either case, and
                // UpdateData draws the other card again.
                if (self->SelectedCard() && self->SelectedCard()->nSlotID == key.second)
                    self->selectItem = nullptr;
                self->SetSelectItemData(nullptr, nullptr);
                self->UpdateData(true, true, true);
            }
            // Stands outside the page test, so the mint continues even when the page has been
            // closed.
            ContinueMint(serial, [slot = key.second] {
                InterMineExchange::ReloadGuardianCards([slot] { GivenBack(Player().GuardianCardData, slot); });
            });
            MessageBox::Set(Localize("UI_NFT_3"));
        });
    // A request that was not sent gets no reply to close the wait, so it is closed here.
    if (!sent)
        InterWait::Show(false);
}
