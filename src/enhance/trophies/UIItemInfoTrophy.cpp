/*
 * Shows one trophy, with its lines on three tabs, and starts what can be done with it: wearing,
 * enchanting, combining, options and minting. SetItemNode fills the panel and the buttons, draws
 * the tab last chosen and reports the trophy as seen. The three sub-windows are loaded into
 * InterTrophy on first use and kept. Equip replies redraw through the opened InterTrophy window,
 * if there still is one, and have the red dot checked again either way.
 */
#include "enhance/trophies/UIItemInfoTrophy.h"

#include "economy/wallet/NftMinting.h"
#include "economy/wallet/WalletDeepLinkMng.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Text.h"
#include "enhance/combine/UICombineTrophy.h"
#include "enhance/options/UIItemOption.h"
#include "enhance/trophies/InterTrophy.h"
#include "enhance/trophies/UIInventoryTrophy.h"
#include "enhance/trophies/UIItemEnchantTrophy.h"
#include "flow/state/GameData.h"
#include "flow/state/inventory/InventoryData.h"
#include "flow/state/inventory/ItemNode.h"
#include "growth/stats/AbilityScroll.h"
#include "growth/stats/CardLines.h"
#include "inventory/InterInventory.h"
#include "inventory/grids/Inventory2.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/Controls.h"
#include "ui/badges/BadgeManager.h"
#include "ui/popups/InterWait.h"
#include "ui/popups/MessageBox.h"

DEFINE_TYPE(UIItemInfoTrophy);

using namespace Controls;
namespace Items = Zelqor::Extensions_Struct;

namespace {

Ref<InterTrophy> Window() {
    return UGUIManager::GetOpened<InterTrophy>();
}

/// The place among the four that holds `slotID`, or -1; with 0, the first empty one.
int32_t PlaceOf(int32_t slotID) {
    return GameData::Inst()->UserData()->nEquipTrophy.IndexOf(slotID);
}

// Null when the item's ability row is missing; UpdateAbility checks for that before it clears the
// lines.
Shared<_TABLE_ITEM_ABILITY> AbilityRow(const _TABLE_ITEM& row) {
    return TableManager::instance().mTableItemAbility.TryGetValue(row.dwItemAbilityIndex);
}

// Shared by putting on and taking off; Send_TrophyEquip calls it only on a success.
void AfterEquipChange() {
    InterWait::Show(false);
    if (const Ref<InterTrophy> window = Window())
        window->Refresh();
    BadgeManager::InstanceCheckMethodName("InterTrophy.BadgeCheckInven");
}

} // namespace

void UIItemInfoTrophy::Clear() {
    UIItemInfoBase::Clear();
}

void UIItemInfoTrophy::SetItemNode(const Shared<ItemNode>& itemNode) {
    Clear();
    if (!itemNode)
        return;
    UIItemInfoBase::SetItemNode(itemNode);
    itemSlot->SetItemNode(itemNode);
    if (tbl())
        SetText(textGrade, GameData::GetGradeName(tbl()->dwGradeMain));
    if (textGradeSub)
        SetActive(textGradeSub->Object()->Parent(), false);
    SetText(textID, itemNode->ToString());

    const bool owned = tbl() && itemData();
    // The short circuit matters: without a row or data, itemData() is dereferenced neither here
    // nor at the enchant button below.
    const bool equipped =
        owned && Items::IsEquip(GameData::Inst()->UserData(), itemData()->nItemID, itemData()->nSlotID);
    // An owned trophy shows exactly one of these two buttons; one without a row or data shows
    // neither.
    SetActive(btnEquip, owned && !equipped);
    SetActive(btnUnequip, equipped);
    SetActive(btnEnchnat, owned && itemData()->nEnchant < tbl()->dwItemIntensionMax);
    SetActive(btnMix, true);
    SetActive(btnOption, true);
    UpdateAbility(tab);
    ReportSeen();
}

// Tells the server which dots have now been seen. The mask is worked out from the item and its
// rows; when it equals the stored one nothing is sent, so looking at an unchanged trophy again
// costs no request. After the reply the badge is checked and the grid's active cells are
// refreshed.
void UIItemInfoTrophy::ReportSeen() {
    if (!itemData() || !tbl())
        return;
    const int32_t mask = TableHelper::GetRedDotMask(itemData(), tbl(), AbilityRow(*tbl()));
    if (mask == ToInt(itemData()->nRedDot))
        return;
    InterInventory::Send_TrophyReddot(itemData()->nSlotID, mask, [] {
        BadgeManager::InstanceCheckMethodName("InterTrophy.BadgeCheckInven");
        if (const Ref<InterTrophy> window = Window())
            window->uiInventoryTrophy->inventory->RefreshActiveCellViews();
    });
}

// The tabs

void UIItemInfoTrophy::UpdateAbility(int32_t newTab) {
    // Stored before the checks, so a tab chosen while no trophy is shown applies to the next one.
    tab = newTab;
    // A trophy whose rows are missing keeps the lines that were there.
    if (!itemData() || !tbl() || !AbilityRow(*tbl()))
        return;
    abilityScroll->Clear();
    const auto& item = *itemData();
    int32_t counted = 0;
    switch (tab) {
    case kAbilityTab:
        TableHelper::GetAbilityTrophy(item.nItemID, item.nEnchant, [&](int32_t ability, double value) {
            abilityScroll->addAbilityValue(ability, value);
            ++counted;
        });
        break;
    case kDungeonTab:
        // The same level is passed twice, since nothing is compared here; the maximum view passes
        // the current level and the target.
        counted = CardLines::AddTrophyDungeonAbilities(abilityScroll, item.nItemID, item.nEnchant, item.nEnchant);
        break;
    case kOptionTab: counted = CardLines::AddTrophyOptions(abilityScroll, item); break;
    default: return;
    }
    // This comes before the notes, which are not counted: a tab without abilities reads
    // placeholder first, then note.
    if (counted == 0)
        abilityScroll->AddString(Localize("UI_NoAbility2"));
    if (tab == kDungeonTab)
        CardLines::AddTrophyDungeonNote(abilityScroll, tbl()->dwGradeMain);
    else if (tab == kOptionTab)
        CardLines::AddNote(abilityScroll, Localize("UI_InterDungeon_016"));
}

// Wearing

void UIItemInfoTrophy::OnEquip() {
    if (!tbl() || !itemData())
        return;
    // With the places 31, 0, 44, 0 this gives 1. A full row gives -1 and nothing is sent: one must
    // be taken off first.
    const int32_t place = PlaceOf(0);
    if (place < 0)
        return;
    InterWait::Show(true);
    UIInventoryTrophy::Send_TrophyEquip(itemData()->nSlotID, place, &AfterEquipChange);
}

void UIItemInfoTrophy::OnUnequip() {
    // Slot id 0 marks an empty place, so PlaceOf would find one and a needless request would empty
    // it again.
    if (!tbl() || !itemData() || itemData()->nSlotID == 0)
        return;
    const int32_t place = PlaceOf(itemData()->nSlotID);
    if (place < 0)
        return;
    InterWait::Show(true);
    UIInventoryTrophy::Send_TrophyEquip(0, place, &AfterEquipChange);
}

// The windows it opens

Ref<UIItemEnchantTrophy> UIItemInfoTrophy::uiItemEnchantTrophy() {
    // Loaded on the first call that finds an InterTrophy to hold it. Without one the result is
    // null and the next call tries again, so callers test it before use.
    if (!_uiItemEnchantTrophy)
        if (const Ref<InterTrophy> window = UGUIManager::GetUI<InterTrophy>())
            _uiItemEnchantTrophy = window->LoadUI<UIItemEnchantTrophy>(UIItemEnchantTrophy::fileName);
    return _uiItemEnchantTrophy;
}

Ref<UICombineTrophy> UIItemInfoTrophy::uiCombineTrophy() {
    if (!_uiCombineTrophy)
        if (const Ref<InterTrophy> window = UGUIManager::GetUI<InterTrophy>())
            _uiCombineTrophy = window->LoadUI<UICombineTrophy>(UICombineTrophy::kTemplate);
    return _uiCombineTrophy;
}

Ref<UIItemOption> UIItemInfoTrophy::uiItemOption() {
    if (!_uiItemOption)
        if (const Ref<InterTrophy> window = UGUIManager::GetUI<InterTrophy>()) {
            _uiItemOption = window->LoadUI<UIItemOption>(UIItemOption::fileName);
            // Trophies buy no option lines: the other buttons close up.
            if (_uiItemOption)
                _uiItemOption->HideShop();
        }
    return _uiItemOption;
}

void UIItemInfoTrophy::OnEnchnat() {
    if (itemData() && uiItemEnchantTrophy())
        uiItemEnchantTrophy()->OnOpen(itemData());
}

void UIItemInfoTrophy::OnMix() {
    if (!tbl() || !uiCombineTrophy())
        return;
    uiCombineTrophy()->OnOpen();
    // The trophies changed under the window: it opens again on them, with their red dots.
    uiCombineTrophy()->onClosing = [] {
        InterTrophy::Reopen();
        BadgeManager::InstanceCheckMethodName("InterTrophy.BadgeCheckInven");
    };
}

void UIItemInfoTrophy::OnOption() {
    const Ref<UIItemOption> options = itemData() ? uiItemOption() : nullptr;
    if (!options)
        return;
    options->OnOpen(itemData());
    options->onClosing = [self = Ref(this)](int32_t /*itemID*/) {
        // Option lines appear on one tab only, so another tab needs no redraw; the size test
        // guards the index.
        if (self && self->tabs.size() > kOptionTab && self->tabs[kOptionTab]->IsOn())
            self->UpdateAbility(kOptionTab);
    };
}

// The token in the partner wallet

void UIItemInfoTrophy::OnCreateNFT() {
    if (itemData())
        AskToMintNft(*itemData(), Callback<>([self = Ref(this)] {
            if (self)
                self->RunCreateNFT();
        }));
}

void UIItemInfoTrophy::RunCreateNFT() {
    const Shared<Zelqor::Struct::_ITEM_DATA> item = itemData();
    if (!item)
        return;
    // The lines that the token shows, each a name and a value: abilities, contest abilities and the option lines
    // opened. A line whose ability has no name gives none.
    auto abilities = SharedList<std::string>::Make();
    auto dungeonAbilities = SharedList<std::string>::Make();
    auto options = SharedList<std::string>::Make();
    const auto addLine = [](SharedList<std::string>& lines, std::string line) {
        if (!line.empty())
            lines.Add(std::move(line));
    };
    TableHelper::GetAbilityTrophy(item->nItemID, item->nEnchant, [&](int32_t ability, double value) {
        addLine(abilities, TableHelper::AbilityNameValue(ability, value));
    });
    // The flag is not used: penalised abilities are listed like the others.
    TableHelper::GetAbilityTrophyDG(item->nItemID, item->nEnchant,
                                    [&](bool /*penalised*/, int32_t ability, double value) {
                                        addLine(dungeonAbilities, TableHelper::AbilityNameValue(ability, value));
                                    });
    for (int32_t i = 0; i < item->nExpansionLevel; ++i)
        if (const auto option = item->RandomAbility.At(i))
            addLine(options, TableHelper::AbilityNameValue(option->nIndex, option->nPoint));

    // A mint that waits for the wallet's log-in goes on after it, while the panel still shows that trophy.
    const Callback<> again([self = Ref(this), slot = item->nSlotID] {
        if (self && self->itemData() && self->itemData()->nSlotID == slot)
            self->RunCreateNFT();
    });
    const Ref<WalletDeepLinkMng> wallet = WalletDeepLinkMng::instance();
    // A false answer ends this attempt; `again` starts RunCreateNFT from the top and collects the
    // lines anew.
    if (!wallet || !wallet->CheckWalletOrLogIn(again))
        return;
    // Copied before the request, since the callback needs the ids when the panel may already show
    // another trophy.
    const InvenKey key{item->nItemID, item->nSlotID};
    InterWait::Show(true);
    const bool sent = WalletDeepLinkMng::Send_reqNFTCreate(
        key.second, 0, abilities, dungeonAbilities, options, [self = Ref(this), key](int32_t code, int32_t serial) {
            InterWait::Show(false);
            // A refusal leaves the trophy in the client's data; only the overlay has been taken
            // down.
            if (code <= 0)
                return;
            // The server has taken the trophy: it is the partner's now, until it is given back.
            InventoryData::Remove(key);
            // The trophy is held twice, in the inventory data and in the player's list; both drop
            // it before the reload, or the grid could show it again.
            Items::RemoveSlotID(GameData::Inst()->UserData()->TrophyData, key.second);
            if (const Ref<InterTrophy> window = Window())
                window->uiInventoryTrophy->ReloadTab(Inventory2::kKeepPosition);
            if (self)
                self->Refresh();
            BadgeManager::InstanceCheckMethodName("InterTrophy.BadgeCheckInven");
            // The slot id travels on so that GivenBack gets it together with the reloaded list.
            ContinueMint(serial, [slot = key.second] {
                // A wait overlay that times out answers too, before the bag has come.
                InterInventory::Send_InventoryInfo([slot](bool arrived) {
                    // Without the bag the old list tells nothing new about the slot, so neither
                    // the redraw nor GivenBack runs.
                    if (!arrived)
                        return;
                    if (const Ref<InterTrophy> window = Window()) {
                        window->uiInventoryTrophy->ReloadTab(Inventory2::kKeepPosition);
                        window->uiItemInfoTrophy->Refresh();
                    }
                    BadgeManager::InstanceCheckMethodName("InterTrophy.BadgeCheckInven");
                    GivenBack(GameData::Inst()->UserData()->TrophyData, slot);
                });
            });
            MessageBox::Set(Localize("UI_NFT_3"));
        });
    // Nothing was sent, so no callback will come to take the overlay down.
    if (!sent)
        InterWait::Show(false);
}
