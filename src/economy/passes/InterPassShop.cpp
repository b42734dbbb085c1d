/*
 * Shows one pass at a time as a strip of step rows, beside the product that sells it. Creating the
 * window works out which tabs and sub-tabs have steps; opening it picks a pass and turns its
 * toggles on, and their handlers record the choice in tabIndex and selectIndex. Choices,
 * purchases, claims and the wallet's callback mark the window dirty, and the late update rebuilds
 * once from that state. The rebuild also sets shownShopID, which the claim button sends, so a
 * claim is for the pass on screen.
 */
#include "economy/passes/InterPassShop.h"

#include "core/CoroutineAgent.h"
#include "core/GameUtils.h"
#include "economy/passes/PassReward.h"
#include "economy/passes/StoreChoices.h"
#include "economy/shop/InterShop.h"
#include "economy/shop/ShopItem.h"
#include "economy/shop/UIRefund.h"
#include "economy/wallet/WalletDeepLinkMng.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/DropDown.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/widgets/layout/Layout.h"
#include "engine/widgets/layout/UIRect.h"
#include "flow/state/GameData.h"
#include "inventory/slots/ItemSlotThin.h"
#include "protocol/Extensions_Packet.h"
#include "protocol/enums/StatEnums.h"
#include "protocol/state/player/TimedData.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ShopRows.h"
#include "ui/Controls.h"
#include "ui/hints/GreyedHint.h"

DEFINE_TYPE(InterPassShop);

using namespace Controls;

using namespace Zelqor;

namespace {

/// Sub-tabs from four on need the container's row to lay them out.
constexpr size_t kSubTabsInRow = 4;

// Keeps table order, which OnCreate relies on when it takes the first step of a group to stand for
// the pass.
std::vector<Shared<_TABLE_SHOP_PASS>> StepsOf(int32_t passType, const std::vector<int32_t>& passgroups) {
    std::vector<Shared<_TABLE_SHOP_PASS>> steps;
    for (const Shared<_TABLE_SHOP_PASS>& row : TableManager::instance().mTableShopPass.Values())
        if (row && row->dwpasstype == passType &&
            (std::ranges::find(passgroups, row->dwpassgroup) != std::ranges::end(passgroups)))
            steps.push_back(row);
    return steps;
}

} // namespace

// An index out of range gives 0 rather than failing, since SubToggleTab stores it unchecked. With
// passgroups {4, 7}, selectIndex 1 gives 7 and selectIndex 2 gives 0.
int32_t InterPassShop::ToggleGroup::PassGroup() const {
    return selectIndex >= 0 && static_cast<size_t>(selectIndex) < passgroups.size() ? passgroups[selectIndex] : 0;
}

void InterPassShop::OnCreate() {
    SetActive(btnProbabilityInfo, GameData::ShowProbabilityInfo());
    basePassReward->Object()->SetActive(false);
    for (ToggleGroup& group : toggleGroups) {
        group.selectIndex = 0;
        group.tab->SetIsOnSilently(false);
        SetActive(group.go, false);
        for (const Ref<Toggle>& sub : group.tabs)
            sub->SetIsOnSilently(false);
        const auto steps = StepsOf(group.passType, group.passgroups);
        group.tab->Object()->SetActive(!steps.empty());
        if (steps.empty())
            continue;
        // One entry for each toggle, not each pass group, so that a position in shopIDs is also a
        // position in tabs.
        group.shopIDs.assign(group.tabs.size(), 0);
        size_t shown = 0;
        for (size_t i = 0; i < group.tabs.size(); ++i) {
            // A toggle beyond the end of passgroups looks for group -1, so it is hidden unless
            // that value is itself a listed group.
            const int32_t passGroup = i < group.passgroups.size() ? group.passgroups[i] : -1;
            const auto first = std::ranges::find(steps, passGroup, &_TABLE_SHOP_PASS::dwpassgroup);
            group.tabs[i]->Object()->SetActive(first != steps.end());
            if (first == steps.end())
                continue;
            // The first step's dwopen stands for the whole pass. Rebuild reads the same field from
            // the last step, so the steps of a group need to agree on it.
            group.shopIDs[i] = (*first)->dwopen;
            ++shown;
        }
        // The container's first row is its packed layout, off in the template.
        if (shown >= kSubTabsInRow && group.go)
            if (const Ref<Row> row = group.go->GetComponent<Row>())
                row->SetEnabled(true);
    }
    shopItem->onBuyShopResponse = [self = Ref(this)](int32_t /*shopID*/) {
        // Waits a second after a purchase before asking for the redraw. The badge check runs even
        // if the window has gone by then.
        CoroutineAgent::DelaySecondsRoutine(
            [self] {
                if (self)
                    self->UpdateTable();
                BadgeManager::InstanceCheckMethodName("InterPassShop.BadgePassReward");
            },
            1);
    };
    SetActive(itemSlot1, false);
    SetActive(itemSlot2, false);
}

void InterPassShop::OnOpen() {
    InterBase::OnOpen();
    for (ToggleGroup& group : toggleGroups) {
        group.selectIndex = 0;
        group.tab->SetIsOnSilently(false);
        for (const Ref<Toggle>& sub : group.tabs)
            sub->SetIsOnSilently(false);
    }
    // Taken by reference, so the sort reorders the player's own list. Null entries take key 0,
    // which puts them ahead of positive IDs.
    auto& passes = GameData::Inst()->UserData()->Pass;
    std::ranges::sort(passes, {}, [](const auto& pass) { return pass ? pass->nShopID : 0; });
    Extensions_Packet::FirstTab(passes, [self = Ref(this)](int32_t shopID) {
        if (self)
            self->Activate(shopID);
    });
    // A player without passes still sees the first tab's first pass.
    if (std::ranges::none_of(passes, [](const auto& pass) { return static_cast<bool>(pass); }))
        ActivateFirstShown();
    UpdateTable();
    StoreChoices::Show(dropdownStore);
    if (const Ref<WalletDeepLinkMng> wallet = WalletDeepLinkMng::instance())
        wallet->InitPurchaseCoin(Bind(this, &InterPassShop::UpdateTable));
}

// Finds the pass by its product and turns on its tab, then its sub-tab. With shopIDs {501, 0,
// 503}, product 503 gives position 2; product 0, or one that no group holds, falls through to the
// first tab and its first sub-tab.
void InterPassShop::Activate(int32_t shopID) {
    for (ToggleGroup& group : toggleGroups) {
        // A hidden sub-tab holds 0, which names no pass.
        const auto found = shopID == 0 ? group.shopIDs.end() : std::ranges::find(group.shopIDs, shopID);
        if (found == group.shopIDs.end())
            continue;
        const auto position = static_cast<size_t>(found - group.shopIDs.begin());
        group.selectIndex = static_cast<int32_t>(position);
        group.tab->SetIsOn(true);
        if (position < group.tabs.size() && group.tabs[position]->Object()->ActiveSelf()) {
            group.tabs[position]->SetIsOn(true);
            return;
        }
        // The sub-tab before the first hidden one.
        for (size_t i = 0; i < group.tabs.size(); ++i)
            if (!group.tabs[i]->Object()->ActiveSelf()) {
                if (i > 0)
                    group.tabs[i - 1]->SetIsOn(true);
                return;
            }
    }
    if (toggleGroups.empty())
        return;
    toggleGroups[0].tab->SetIsOn(true);
    if (!toggleGroups[0].tabs.empty())
        toggleGroups[0].tabs[0]->SetIsOn(true);
}

// A shown tab has at least one step, but its first sub-tab may still be hidden when only later
// groups have steps; hence the search for the first active one.
void InterPassShop::ActivateFirstShown() {
    for (ToggleGroup& group : toggleGroups) {
        if (!group.tab->Object()->ActiveSelf())
            continue;
        group.tab->SetIsOn(true);
        for (size_t i = 0; i < group.tabs.size(); ++i)
            if (group.tabs[i]->Object()->ActiveSelf()) {
                group.selectIndex = static_cast<int32_t>(i);
                group.tabs[i]->SetIsOn(true);
                break;
            }
        return;
    }
}

// Cheap to call repeatedly: several requests in one frame, such as a tab and its sub-tab coming on
// together, end in one rebuild.
void InterPassShop::UpdateTable() {
    nDirty = true;
}

// The map is keyed by unsigned step ID, so a negative ID is refused before the cast; -1 would
// otherwise become 4294967295. Steps of a pass that is not on screen are simply not found.
void InterPassShop::UpdateData(int32_t id) {
    if (id < 0)
        return;
    if (const auto row = dicPassRewards.find(static_cast<uint32_t>(id)); row != dicPassRewards.end() && row->second)
        row->second->UpdateData();
}

// Static, so it can be connected to the push hook without a window. A closed window needs nothing,
// as opening asks for a rebuild.
void InterPassShop::PassChanged(int32_t passID) {
    if (const Ref<InterPassShop> window = UGUIManager::GetOpened<InterPassShop>())
        window->UpdateData(passID);
}

void InterPassShop::OnLateUpdate() {
    if (!nDirty)
        return;
    Rebuild();
    nDirty = false;
}

void InterPassShop::Rebuild() {
    // Emptied before the cells are destroyed, so that UpdateData cannot reach a row of the old
    // pass.
    dicPassRewards.clear();
    if (tabIndex < 0 || static_cast<size_t>(tabIndex) >= toggleGroups.size())
        return;
    const ToggleGroup& group = toggleGroups[tabIndex];
    // While inactive, the template is passed over by the sweep of active children below, should it
    // sit in the same content.
    basePassReward->Object()->SetActive(false);
    const Ref<SceneObject> content = scrollRect->Content()->Object();
    GameUtils::DestroyActiveChild(content);

    Shared<_TABLE_SHOP_PASS> last;
    std::optional<int32_t> stop;
    int32_t added = 0;
    for (const Shared<_TABLE_SHOP_PASS>& tbl : TableManager::instance().mTableShopPass.Values()) {
        if (!tbl || tbl->dwpasstype != group.passType || tbl->dwpassgroup != group.PassGroup())
            continue;
        const Ref<PassReward> row = Instantiate(basePassReward, content);
        row->Object()->SetActive(true);
        row->SetTable(tbl);
        row->Object()->SetName(std::to_string(tbl->dwID));
        // Keeps the first row that reports a stop. With ten rows of which the fourth is the first
        // to stop, the strip snaps to index 3; with no stop it snaps to 10, one past the last row.
        if (!stop && row->Stop())
            stop = added;
        dicPassRewards[tbl->dwID] = row;
        last = tbl;
        ++added;
    }
    const int32_t stopIndex = stop.value_or(added);
    StartTask(CoroutineAgent::OnNextFrame([self = Ref(this), stopIndex] {
        if (self)
            self->SnapTo(stopIndex);
    }));

    if (itemSlot1)
        itemSlot1->Clear();
    if (itemSlot2)
        itemSlot2->Clear();
    // Unbound and hidden until the shown pass's goods are found: a cell that kept the last pass's product would keep
    // its live price buttons, and buy that one.
    shopItem->SetTable(nullptr);
    shopItem->shopID = 0;
    shopItem->Object()->SetActive(false);
    shownShopID = 0;
    if (!last) {
        buttonAllReceive->SetInteractable(false);
        GreyedHint::Say(buttonAllReceive, Localize("UI_pass_nothing_to_claim"));
        return;
    }
    const auto& player = *GameData::Inst()->UserData();
    switch (last->dwpasstype) {
    // Types 2 and 3 both measure progress by stage: a zone that resolves to chapter 3, stage 12 is
    // shown as 3-12.
    case 2:
    case 3: {
        const auto [chapter, stage] = TableHelper::GetChapterStage(player.nMaxZone);
        Controls::SetText(textType, TableHelper::GetLocalization("UI_Pass_StageClear"));
        Controls::SetText(textCurrentInfo, Format("{0}-{1}", chapter, stage));
        Controls::SetText(textCurrentType, TableHelper::GetLocalization("UI_Pass_CurrentStage"));
        break;
    }
    case 1: {
        const auto level = static_cast<uint32_t>(player.llPoint.At(Enum::LEVEL));
        Controls::SetText(textType, TableHelper::GetLocalization("UI_Pass_CharacterLevel"));
        Controls::SetText(textCurrentInfo, Localize("IG_string_szText_17", level));
        Controls::SetText(textCurrentType, TableHelper::GetLocalization("UI_Pass_CurrentLevel"));
        break;
    }
    default: break;
    }
    // The steps name their pass, whether or not the product is in the table:
    // claim-all claims the pass shown.
    shownShopID = last->dwopen;
    // A product missing from the table leaves the cell hidden, while the claim button below still
    // works from the pass's ID.
    if (const Shared<_TABLE_SHOP> goods = TableManager::instance().mTableShop.Find(shownShopID)) {
        shopItem->Object()->SetActive(true);
        shopItem->SetTable(goods);
    }
    // The reward check is made with the player's real ownership first, then, if that fails on a
    // pass not owned, as if it were bought. False then true asks the player to buy; false twice
    // says there is nothing to claim.
    const bool bought = IsBought(shownShopID);
    const bool claimable = Extensions_Packet::IsPassReward(player.Pass, shownShopID, bought);
    buttonAllReceive->SetInteractable(claimable);
    // Greyed, it says whether the pass would bring rewards or no step has any yet.
    const bool forThePass = !claimable && !bought && Extensions_Packet::IsPassReward(player.Pass, shownShopID, true);
    GreyedHint::Say(buttonAllReceive, claimable
                                          ? std::string()
                                          : Localize(forThePass ? "UI_pass_buy_first" : "UI_pass_nothing_to_claim"));
}

void InterPassShop::SnapTo(int32_t stopIndex, float /*marginRate*/) {
    // The strip's cells are as wide as the row template, and its layout's gap apart.
    if (cellSizeX == 0) {
        // Measured once, with a width of 0 meaning not measured yet; later changes to the
        // template's width or the gap are not picked up.
        cellSizeX = basePassReward->Object()->GetComponent<UIRect>()->Width();
        const Ref<LinearLayout> linear = scrollRect->Content()->GetComponent<LinearLayout>();
        spacingX = linear ? linear->Gap() : 0;
    }
    GameUtils::SnapHorizontal(scrollRect, cellSizeX, spacingX, stopIndex);
}

void InterPassShop::OnAllReceive() {
    // The request covers the screen until its reply; a tap while the claim is on its way sends nothing.
    Send_PassRewardAll(shownShopID, Bind(this, &InterPassShop::OnAllReceived));
}

void InterPassShop::OnAllReceived() {
    UpdateTable();
    // The product is appended to the badge's name as its argument: 501 asks for
    // InterPassShop.BadgePassReward.501.
    BadgeManager::InstanceCheck(Format("InterPassShop.BadgePassReward.{0}", shownShopID));
}

void InterPassShop::OnRefund() {
    if (!uiRefund)
        uiRefund = LoadUI<UIRefund>(UIRefund::fileName);
    if (uiRefund)
        uiRefund->OpenRefund();
}

void InterPassShop::OnProbabilityInfo() {
    GameData::OpenProbabilityInformation();
}

void InterPassShop::OnStoreChanged(int32_t index) {
    InterShop::testStore = index + 1;
    UpdateTable();
}

void InterPassShop::ToggleTab(int32_t index) {
    // Stored unchecked; Rebuild returns early on an index outside toggleGroups.
    tabIndex = index;
    UpdateTable();
}

// Changes the choice inside one group without bringing that group's tab forward, as tabIndex stays
// as it is. Only passindex is checked, because it is used as a subscript here.
void InterPassShop::SubToggleTab(int32_t passindex, int32_t index) {
    if (passindex < 0 || static_cast<size_t>(passindex) >= toggleGroups.size())
        return;
    toggleGroups[passindex].selectIndex = index;
    UpdateTable();
}

// Only coming on counts: acting on the off report too could let the tab being left overwrite the
// new choice.
void InterPassShop::OnToggle1(bool on) {
    if (on)
        ToggleTab(0);
}

void InterPassShop::OnToggle2(bool on) {
    if (on)
        ToggleTab(1);
}

// The suffixed names take places of their own, so tabs 1, 2, 2_2, 3 and 3_2 have indexes 0 to 4.
void InterPassShop::OnToggle2_2(bool on) {
    if (on)
        ToggleTab(2);
}

void InterPassShop::OnToggle3(bool on) {
    if (on)
        ToggleTab(3);
}

void InterPassShop::OnToggle3_2(bool on) {
    if (on)
        ToggleTab(4);
}

// Drops the off report for the sub-tab handlers below, which differ only in the group and position
// they pass.
void InterPassShop::SubToggle(bool on, int32_t passindex, int32_t index) {
    if (on)
        SubToggleTab(passindex, index);
}

void InterPassShop::OnSub1Toggle1(bool on) {
    SubToggle(on, 0, 0);
}

void InterPassShop::OnSub1Toggle2(bool on) {
    SubToggle(on, 0, 1);
}

void InterPassShop::OnSub1Toggle3(bool on) {
    SubToggle(on, 0, 2);
}

void InterPassShop::OnSub1Toggle4(bool on) {
    SubToggle(on, 0, 3);
}

void InterPassShop::OnSub1Toggle5(bool on) {
    SubToggle(on, 0, 4);
}

void InterPassShop::OnSub1Toggle6(bool on) {
    SubToggle(on, 0, 5);
}

void InterPassShop::OnSub2Toggle1(bool on) {
    SubToggle(on, 1, 0);
}

void InterPassShop::OnSub2Toggle2(bool on) {
    SubToggle(on, 1, 1);
}

void InterPassShop::OnSub2Toggle3(bool on) {
    SubToggle(on, 1, 2);
}

void InterPassShop::OnSub2Toggle4(bool on) {
    SubToggle(on, 1, 3);
}

void InterPassShop::OnSub2Toggle5(bool on) {
    SubToggle(on, 1, 4);
}

void InterPassShop::OnSub2Toggle6(bool on) {
    SubToggle(on, 1, 5);
}

// From 7 on, the names move to the next group and the position restarts: 7 is group 2, position 0,
// and 12 is group 2, position 5.
void InterPassShop::OnSub2Toggle7(bool on) {
    SubToggle(on, 2, 0);
}

void InterPassShop::OnSub2Toggle8(bool on) {
    SubToggle(on, 2, 1);
}

void InterPassShop::OnSub2Toggle9(bool on) {
    SubToggle(on, 2, 2);
}

void InterPassShop::OnSub2Toggle10(bool on) {
    SubToggle(on, 2, 3);
}

void InterPassShop::OnSub2Toggle11(bool on) {
    SubToggle(on, 2, 4);
}

void InterPassShop::OnSub2Toggle12(bool on) {
    SubToggle(on, 2, 5);
}

void InterPassShop::OnSub3Toggle1(bool on) {
    SubToggle(on, 3, 0);
}

void InterPassShop::OnSub3Toggle2(bool on) {
    SubToggle(on, 3, 1);
}

void InterPassShop::OnSub3Toggle3(bool on) {
    SubToggle(on, 3, 2);
}

void InterPassShop::OnSub3Toggle4(bool on) {
    SubToggle(on, 3, 3);
}

void InterPassShop::OnSub3Toggle5(bool on) {
    SubToggle(on, 3, 4);
}

void InterPassShop::OnSub3Toggle6(bool on) {
    SubToggle(on, 3, 5);
}

// The same split again: 7 to 12 give group 4, positions 0 to 5.
void InterPassShop::OnSub3Toggle7(bool on) {
    SubToggle(on, 4, 0);
}

void InterPassShop::OnSub3Toggle8(bool on) {
    SubToggle(on, 4, 1);
}

void InterPassShop::OnSub3Toggle9(bool on) {
    SubToggle(on, 4, 2);
}

void InterPassShop::OnSub3Toggle10(bool on) {
    SubToggle(on, 4, 3);
}

void InterPassShop::OnSub3Toggle11(bool on) {
    SubToggle(on, 4, 4);
}

void InterPassShop::OnSub3Toggle12(bool on) {
    SubToggle(on, 4, 5);
}
