/*
 * Turns the summon catalogue into cards and keeps them in step with the chosen tab and the
 * player's points. Opening fills the shared catalogue first, then makes a card for each kind under
 * the scroll content, and only then decorates the slates and shows a tab, since both steps look
 * cards up in `uiSummonTypes`. A change of tab hides the cards and brings back those listed for
 * the tab, each told which cost to show. Redrawing the costs reaches the hidden cards too.
 */
#include "economy/summon/InterSummon.h"

#include "battle/hud/InterInGame.h"
#include "core/GameUtils.h"
#include "economy/summon/UISummonRate.h"
#include "economy/summon/UISummonRateRuby.h"
#include "economy/summon/UISummonRateSlate.h"
#include "economy/summon/UISummonResult.h"
#include "economy/summon/UISummonType.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/widgets/layout/UIRect.h"
#include "flow/state/GameData.h"
#include "flow/state/inventory/InventoryData.h"
#include "flow/state/inventory/ItemNode.h"
#include "inventory/pages/UIInventorySlate.h"
#include "protocol/EquipSlotTool.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/UserData.h"
#include "tables/rows/CurrentPlayer.h"
#include "tables/rows/items/ItemRows.h"
#include "tables/rows/items/ShopRows.h"
#include "ui/Controls.h"
#include "ui/rules/UICondition.h"

DEFINE_TYPE(InterSummon);

namespace {

// Paired by position with `textTickets`; the text after the last of these shows the pick power
// instead.
constexpr std::array<int32_t, 6> kTicketPoints{30, 31, 32, 33, 40, 43};
constexpr int32_t kPickPowerItem = 7;
// A position in `tabs`. Only the toggle is hidden: the catalogue still fills the list of this tab.
constexpr size_t kHiddenTab = 4;

} // namespace

void InterSummon::OnCreate() {
    if (tabs.size() > kHiddenTab)
        Controls::SetActive(tabs[kHiddenTab], false);
}

// Opening

void InterSummon::OnOpen() {
    // Must come before the loop below, which reads `TypeDatas`.
    scrollRect->Content()->SetAnchoredPosition({0, 0});
    SetTable();
    // Cards are made once for each instance; a further opening reuses them and only decorates and
    // redraws.
    if (uiSummonTypes.empty()) {
        Controls::SetActive(summonType1, false);
        Controls::SetActive(summonType2, false);
        const Ref<SceneObject> content = scrollRect->Content()->Object();
        GameUtils::DestroyActiveChild(content);
        for (const auto& [summonType, data] : TypeDatas) {
            // `listExp` has one entry for each level's row, so a kind with fewer than two levels
            // gets no card. Lookups in `uiSummonTypes` must therefore allow for a missing type.
            if (data.listExp.size() < 2)
                continue;
            const Ref<UISummonType> card = Instantiate(data.ui == 2 ? summonType2 : summonType1, content);
            card->Object()->SetName(FormatValue(summonType));
            // The templates were switched off above, so the copy has to be switched on.
            card->Object()->SetActive(true);
            card->SetData(summonType, data.index);
            uiSummonTypes.emplace(summonType, card);
            if (data.conditionID != 0)
                // The card's lock is a child of its own, over the card.
                if (const Ref<UICondition> lock = card->GetComponentInChildren<UICondition>(Inactive::Include)) {
                    lock->tableID = data.conditionID;
                    lock->CheckCondition(false);
                }
        }
        Controls::SetActive(uiSummonResult, false);
        Controls::SetActive(uiSummonRate, false);
        Controls::SetActive(uiSummonRateSlate, false);
        Controls::SetActive(uiSummonRateRuby, false);
    }
    // Runs at each opening, after the cards exist, so a slate completed since the last one is
    // moved as well.
    DecorateSlates();
    // Tab 2 shows the second cost of its kinds, as in OnTab2(); the other tabs show the first.
    OnTab(ChosenTab(), ChosenTab() == 2 ? 1 : 0);
    UpdateCost();
    InterBase::OnOpen();
    InterInGame::SetMainToggle(InterInGame::kSummon, true);
}

// A slate summon whose element the player has completed goes to the end, in a frame.
void InterSummon::DecorateSlates() {
    namespace Items = Zelqor::Extensions_Struct;
    const auto& owned = CurrentPlayer().ItemData;
    for (const auto& [equipSlot, element] : UIInventorySlate::dicItemID) {
        const auto card = uiSummonTypes.find(element[UIInventorySlate::kSummonType]);
        if (card == uiSummonTypes.end() || !card->second)
            continue;
        const auto first = Items::Find(owned, element[UIInventorySlate::kKeyItem]);
        // The level must equal the completed one exactly; a player without the key item is passed
        // over too.
        if (!first || first->nExpansionLevel != element[UIInventorySlate::kCompleteLevel])
            continue;
        card->second->Object()->SetAsLastSibling();
        const Ref<Image> frame = card->second->imageBG;
        if (!frame)
            continue;
        frame->Object()->SetActive(true);
        const bool flame = element[UIInventorySlate::kMarkStyle] == 1;
        if (const Ref<UIRect> rect = frame->Object()->GetComponent<UIRect>())
            rect->SetSizeDelta(flame ? Vec2(130, 130) : Vec2(120, 120));
        GameData::SetAtlasImage(frame, flame ? "Icon_Elemental_Tablet_01" : "UIAtlas",
                                flame ? "Deco_Flame" : "MagicPiece_Frame2");
    }
}

// Clears the toggles silently, so that no tab handler runs for them, then switches on the one that
// fits the item's equip slot. If the item or a fitting tab is not found, all stay off and
// ChosenTab() falls back to 0.
void InterSummon::OnOpen(int32_t itemID) {
    for (const Ref<Toggle>& tab : tabs)
        tab->SetIsOnSilently(false);
    if (const auto node = InventoryData::FindItemNode({itemID, 0}); node && node->tbl) {
        const auto equipSlot = static_cast<int32_t>(node->tbl->dwEquipItemType);
        // The size of `tabs` stands for no choice; the check further down also covers a page with
        // fewer toggles.
        size_t tab = tabs.size();
        if (Zelqor::EquipSlotTool::IsAccessory(equipSlot))
            tab = 2;
        else if (Zelqor::EquipSlotTool::IsSlate(equipSlot))
            tab = 3;
        else if (Zelqor::EquipSlotTool::IsGoldCard(equipSlot))
            tab = 5;
        if (tab < tabs.size())
            tabs[tab]->SetIsOn(true);
    }
    // Draws the tab itself: before the first opening there are no cards, so OnTab() would have
    // returned early for the toggle set above.
    OnOpen();
}

// The tab whose toggle is on: the one that an item chose, or else the first.
int32_t InterSummon::ChosenTab() const {
    for (size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i] && tabs[i]->IsOn())
            return static_cast<int32_t>(i);
    return 0;
}

// Tabs

void InterSummon::OnTab0(bool bToggle) {
    // A toggle also reports being switched off; acting only on true keeps the tab being left from
    // drawing itself.
    if (bToggle)
        OnTab(0, 0);
}
void InterSummon::OnTab1(bool bToggle) {
    if (bToggle)
        OnTab(1, 0);
}
void InterSummon::OnTab2(bool bToggle) {
    // Cost index 1, because the catalogue puts a kind on this tab for its second cost item.
    if (bToggle)
        OnTab(2, 1);
}
void InterSummon::OnTab3(bool bToggle) {
    if (bToggle)
        OnTab(3, 0);
}
void InterSummon::OnTab4(bool bToggle) {
    if (bToggle)
        OnTab(4, 0);
}
void InterSummon::OnTab5(bool bToggle) {
    if (bToggle)
        OnTab(5, 0);
}

// Refuses a tab outside `listTabs`, which it indexes, and does nothing before the cards are made.
void InterSummon::OnTab(int32_t tab, int32_t costIndex) {
    scrollRect->Content()->SetAnchoredPosition({0, 0});
    if (uiSummonTypes.empty() || tab < 0 || tab >= kTabCount)
        return;
    for (const auto& [summonType, card] : uiSummonTypes)
        Controls::SetActive(card, false);
    // A kind can stand on several tabs with one card, so the cost index and the video flag are set
    // again at each showing. A kind on tabs 0, 1 and 2 shows its first cost, its video and its
    // second cost in turn.
    for (const int32_t summonType : listTabs[static_cast<size_t>(tab)]) {
        const auto found = uiSummonTypes.find(summonType);
        if (found == uiSummonTypes.end() || !found->second)
            continue;
        const Ref<UISummonType>& card = found->second;
        card->Object()->SetActive(true);
        card->SetcostIndex(costIndex);
        card->SetbAD(tab == 1);
        card->UpdateData();
    }
}

// Drawing

void InterSummon::UpdateCost() {
    const auto& points = CurrentPlayer().llPoint;
    // Stops at the shorter of the two lists, so a layout with fewer texts is allowed.
    for (size_t i = 0; i < kTicketPoints.size() && i < textTickets.size(); ++i)
        textTickets[i]->SetText(GameUtils::GetDigitNumber(points.At(kTicketPoints[i])));
    if (textTickets.size() > kTicketPoints.size())
        textTickets[kTicketPoints.size()]->SetText(GameUtils::GetDigitNumber(HavePoint(kPickPowerItem)));
    if (uiSummonTypes.empty())
        return;
    // Includes inactive cards, so those of the other tabs are up to date too.
    for (const Ref<UISummonType>& card :
         scrollRect->Content()->Object()->GetComponentsInChildren<UISummonType>(Inactive::Include))
        card->UpdateData();
}

void InterSummon::LimitsReset() {
    // Does nothing while no store is open.
    if (const auto store = UGUIManager::GetOpened<InterSummon>())
        store->UpdateCost();
}

// Closing

void InterSummon::OnClose() {
    InterBase::OnClose();
    InterInGame::SetMainToggle(InterInGame::kSummon, false);
    // Last, since it gives up this instance.
    UGUIManager::RemoveUI<InterSummon>();
}

void InterSummon::CancelSummoning() {
    if (uiSummonResult)
        uiSummonResult->CancelSummoning();
}

void InterSummon::OnOpenSummonRate(const Ref<UISummonType>& card) {
    // The popup opens on the level of the card's row, so a card without one has nothing to show.
    if (!card || !card->tbl)
        return;
    const TypeData* data = FindType(card->summonType);
    // A summon type that is not in the catalogue counts as ordinary.
    const int32_t kind = data ? data->type : 0;
    const int32_t type = card->tbl->dwsummontype;
    const int32_t level = card->tbl->dwsummonLv;
    if (kind == 3) {
        if (uiSummonRateRuby)
            uiSummonRateRuby->OnOpen(card->summonIndex, type, level);
        return;
    }
    if (kind == 1 && uiSummonRateSlate)
        uiSummonRateSlate->OnOpen(card->summonIndex, type, level);
    if (uiSummonRate)
        uiSummonRate->OnOpen(card->summonIndex, type, level);
}
