/*
 * Shows the item behind a wallet NFT and, once the player agrees, has the NFT given back to the
 * game. SetNFTItem keeps the token id and a copy of the item, fills the slot and the texts, and
 * then starts the drawing of a tab, where UpdateAbility picks the page by the item's kind. The
 * pages read the kept copy and the table row, so they depend on SetNFTItem having run. The return
 * works by token id alone: the wallet performs it, then the entry is removed and the grid
 * refreshed.
 */
#include "economy/wallet/UIItemInfoTokenTrophy.h"

#include "economy/wallet/InterCoinExchange.h"
#include "economy/wallet/UITokenTrophy.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "growth/stats/AbilityScroll.h"
#include "growth/stats/CardLines.h"
#include "protocol/EquipSlotTool.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/Controls.h"
#include "ui/badges/BadgeManager.h"
#include "ui/popups/MessageBox.h"

DEFINE_TYPE(UIItemInfoTokenTrophy);

using namespace Controls;
namespace Slots = Zelqor::EquipSlotTool;

namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kPenalised{1, 0, 0, 1};

/// The wallet's entry of this token is gone: the grid shows the others.
void AfterReturn(uint32_t token) {
    if (const Ref<WalletDeepLinkMng> wallet = WalletDeepLinkMng::Get()) {
        const WalletDeepLinkMng::NftList& held = wallet->NftItems();
        // Found by token id, since the list may have changed between the tap and the answer. If it
        // no longer holds the token, the list, the grid and the badge are left alone and just the
        // message appears.
        const int32_t index = held.FindIndex(
            [token](const Shared<WalletDeepLinkMng::nftItem>& entry) { return entry && entry->tokenId == token; });
        if (index >= 0) {
            held.RemoveAt(index);
            // The entry must be out of the wallet's list by now: Refresh rebuilds the grid from
            // that list and chooses the first NFT left, which also replaces the details of the
            // returned one.
            if (const Ref<InterCoinExchange> window = UGUIManager::GetOpened<InterCoinExchange>())
                window->nftPage()->Refresh(true);
            BadgeManager::InstanceCheck(InterCoinExchange::kBadgeNftItems);
        }
    }
    MessageBox::Set(Localize("UI_NFT_6"));
}

} // namespace

void UIItemInfoTokenTrophy::Clear() {
    UIItemInfoBase::Clear();
    // With 0 here OnItemOwner does nothing, even if it is reached while the button is disabled.
    tokenId = 0;
    btnItemOwner->SetInteractable(false);
}

void UIItemInfoTokenTrophy::SetNFTItem(const Shared<WalletDeepLinkMng::nftItem>& nftItem) {
    // Cleared first, so that a null entry, one without an item, or an item id unknown to the table
    // leaves the panel empty and the button disabled.
    Clear();
    const Shared<Zelqor::Struct::_ITEM_DATA> item = nftItem ? nftItem->TempItemData() : nullptr;
    const Shared<_TABLE_ITEM> row = item ? TableManager::instance().mTableItem.TryGetValue(item->nItemID) : nullptr;
    if (!row)
        return;
    tokenId = nftItem->tokenId;
    tempData = *item;
    SetActive(goUnselectData, false);
    SetActive(goSelectData, true);
    if (itemSlot->textType)
        SetActive(itemSlot->textType->Object()->Parent(), true);
    itemSlot->SetTableCount(row, 1);
    if (Slots::IsGuardianCard(row->dwEquipItemType)) {
        itemSlot->UpdateOptions(item->nExpansionLevel);
        itemSlot->UpdateGuardianCard(item->nItemID, row->dwGradeMain, item->nStarGradeLevel, item->nCost);
    }
    SetText(textGrade, GameData::GetGradeName(row->dwGradeMain));
    if (textGradeSub)
        SetActive(textGradeSub->Object()->Parent(), false);
    SetText(textID, Format("{0} {1}", item->nItemID, tokenId));
    btnItemOwner->SetInteractable(true);

    // A costume has one page, so it starts at page 0; other kinds keep the tab that was open. With
    // `tab` at 2, the next trophy opens its third page and a costume its first. A negative `tab`
    // is raised to 0 before the cast, which would otherwise turn it into a huge index.
    const size_t chosen = Slots::IsCostume(row->dwEquipItemType) ? 0 : static_cast<size_t>(std::max(tab, 0));
    // Without a toggle for the page nothing would start the drawing, so it is done directly.
    if (chosen >= tabs.size()) {
        UpdateAbility(static_cast<int32_t>(chosen));
        return;
    }
    // With the toggles off first, turning the chosen one on is a change even if it was already on
    // for the previous NFT. The new lines are drawn in answer to that change.
    for (const Ref<Toggle>& toggle : tabs)
        toggle->SetIsOn(false);
    tabs[chosen]->SetIsOn(true);
}

void UIItemInfoTokenTrophy::UpdateAbility(int32_t newTab) {
    tab = newTab;
    const Shared<_TABLE_ITEM>& row = tbl();
    if (!row || !TableManager::instance().mTableItemAbility.TryGetValue(row->dwItemAbilityIndex))
        return;
    abilityScroll->Clear();
    if (Slots::IsTrophy(row->dwEquipItemType))
        UpdateAbility_Trophy(tab);
    if (Slots::IsCostume(row->dwEquipItemType))
        UpdateAbility_Costume(tab);
    if (Slots::IsGuardianCard(row->dwEquipItemType))
        UpdateAbility_GuardianCard(tab);
}

void UIItemInfoTokenTrophy::ShowTab(size_t index, std::string_view key) {
    // The bounds are tested apart, because the toggles and their labels are separate lists.
    if (index < tabs.size())
        SetActive(tabs[index], !key.empty());
    if (index < texTabs.size())
        SetText(texTabs[index], key.empty() ? "" : Localize(key));
}

int32_t UIItemInfoTokenTrophy::AddRandomAbilities() {
    int32_t counted = 0;
    for (const Shared<Zelqor::Struct::_RANDOM_ABILITY>& line : tempData.RandomAbility) {
        if (!line || line->nIndex == 0)
            continue;
        if (const Ref<AbilityValue> value = abilityScroll->AddAbility(line->nIndex, line->nPoint, 0))
            value->SetGrade(ToInt(line->nGrade));
        // Counted even when AddAbility gave back no line to grade, so that a result of 0 tells the
        // callers that the item has no random ability.
        ++counted;
    }
    return counted;
}

void UIItemInfoTokenTrophy::UpdateAbility_Trophy(int32_t page) {
    ShowTab(0, "IG_string_szText_2");
    ShowTab(1, "UI_InterDungeon_014");
    ShowTab(2, "IG_string_szText_452");
    int32_t counted = 0;
    switch (page) {
    case 0:
        // The callback counts through a reference to a local, so it has to run within this call;
        // the count is read right after it.
        TableHelper::GetAbilityTrophy(tempData.nItemID, tempData.nEnchant, [&](int32_t ability, double value) {
            abilityScroll->AddAbility(ability, value, 0);
            ++counted;
        });
        if (counted == 0)
            abilityScroll->AddString(Localize("UI_NoAbility2"));
        return;
    case 1:
        TableHelper::GetAbilityTrophyDG(tempData.nItemID, tempData.nEnchant,
                                        [&](bool penalised, int32_t ability, double value) {
                                            abilityScroll->AddAbility(TableHelper::FindAbilityOrder(ability), value,
                                                                      penalised ? kPenalised : kWhite);
                                            ++counted;
                                        });
        if (counted == 0)
            abilityScroll->AddString(Localize("UI_NoAbility2"));
        // The dungeon note for the trophy's grade follows even when the page has no ability to
        // list.
        CardLines::AddTrophyDungeonNote(abilityScroll, tbl()->dwGradeMain);
        return;
    case 2:
        if (AddRandomAbilities() == 0) {
            abilityScroll->AddString2(Localize("UI_NFT_12"));
            return;
        }
        CardLines::AddNote(abilityScroll, Localize("UI_InterDungeon_016"));
        return;
    default: return;
    }
}

void UIItemInfoTokenTrophy::UpdateAbility_Costume(int32_t page) {
    ShowTab(0, "IG_string_szText_404");
    ShowTab(1, "");
    ShowTab(2, "");
    int32_t counted = 0;
    // A page other than 0 leaves the count at 0 and so ends with the line for no ability.
    if (page == 0)
        TableHelper::GetAbilityBuff(static_cast<int32_t>(tbl()->dwID), [&](int32_t ability, double value) {
            abilityScroll->AddAbilityInven(ability, value);
            ++counted;
        });
    if (counted == 0)
        abilityScroll->AddString(Localize("UI_NoAbility2"));
}

void UIItemInfoTokenTrophy::UpdateAbility_GuardianCard(int32_t page) {
    ShowTab(0, "IG_string_szText_2");
    // Page 1 has no tab for a card. The random abilities stay on page 2, the same number as for
    // trophies, so a remembered tab 2 shows them for either kind.
    ShowTab(1, "");
    ShowTab(2, "IG_string_szText_62");
    int32_t counted = 0;
    if (page == 0)
        TableHelper::GetAbilityGuardianCard(static_cast<int32_t>(tbl()->dwID), tempData.nStarGradeLevel,
                                            tempData.nEnchant, [&](int32_t ability, double value) {
                                                if (const Ref<AbilityValue> line =
                                                        abilityScroll->AddAbility(ability, value, 0))
                                                    line->SetBackgroundColor(kWhite);
                                                ++counted;
                                            });
    else if (page == 2)
        counted = AddRandomAbilities();
    if (counted == 0)
        abilityScroll->AddString(Localize("UI_NoAbility2"));
}

void UIItemInfoTokenTrophy::OnItemOwner() {
    if (tokenId == 0)
        return;
    // A list that comes meanwhile may show another NFT here: the one shown at the tap is given back.
    const uint32_t token = tokenId;
    MessageBox::Set(
        Localize("UI_NFT_5"),
        [token](bool ok) {
            if (!ok)
                return;
            // The callback holds the token and not this panel, so the entry is removed even if the
            // window has been closed or shows another NFT by then.
            if (const Ref<WalletDeepLinkMng> wallet = WalletDeepLinkMng::instance())
                wallet->ItemOwner(std::to_string(token), [token] { AfterReturn(token); });
        },
        0, MessageBox::BS_OKCANCEL);
}
