/*
 * Draws an accessory's progress towards its next star, lets the player gather materials for it,
 * and sends them off. itemNode holds the accessory, while the list in scrollerMaterial is the one
 * record of what is chosen: taps and the automatic choice change that list, and UpdateMaterial
 * then recomputes experience, bar, lamp and button from it. UpdateData is the full redraw and
 * empties the list. Nothing is consumed locally: OnClickEnchant sends the list, and the reply
 * comes back through OnGradedUp, which finds the accessory again and redraws it before judging
 * whether a star was gained.
 */
#include "enhance/stars/InterAccessoryGradeUp.h"

#include "battle/sound/AudioManager.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/world/particles/ParticleSystem.h"
#include "enhance/stars/StarEffect.h"
#include "enhance/stars/UIItemGradeUpAccessory.h"
#include "enhance/stars/UIItemUpgradeStar.h"
#include "flow/state/inventory/InventoryData.h"
#include "growth/stats/AbilityScroll.h"
#include "growth/stats/InterTakeAbility.h"
#include "inventory/InterInventory.h"
#include "inventory/details/UIItemInfo.h"
#include "inventory/grids/Inventory2.h"
#include "inventory/pages/UIInventoryAccessory.h"
#include "inventory/slots/ItemSlot.h"
#include "inventory/slots/ItemSlotScroller.h"
#include "protocol/enums/ItemEnums.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/RelicData.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/CurrentPlayer.h"
#include "tables/rows/hero/AbilityRows.h"
#include "tables/rows/items/EnhanceRows.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/Controls.h"
#include "ui/UICommon.h"
#include "ui/animated/ImageFillAnimation.h"
#include "ui/badges/BadgeManager.h"
#include "ui/popups/InterAttention.h"
#include "ui/popups/InterWait.h"

DEFINE_TYPE(InterAccessoryGradeUp);

using namespace Controls;
using namespace Zelqor::Enum;
using Zelqor::Struct::_ITEM_DATA;

namespace {

// From this many stars on, UpdateData looks up no further step, shows a full bar and disables the
// reset and automatic buttons.
constexpr int32_t kMaxStars = 6;
// OnTabCondition strips the grid of items whose main grade differs from this one, so it also
// bounds what the automatic choice is offered.
constexpr int32_t kMaterialGrade = ITEMGRADE_BLUEGREEN;

/// Sums and products of experience stop at the largest value rather than wrap.
int64_t SaturatingAdd(int64_t a, int64_t b) {
    // The test subtracts from the limit instead of adding first, because signed overflow is
    // undefined in C++. A b of 0 or less skips the test and is added plainly.
    constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
    return b > 0 && a > kMost - b ? kMost : a + b;
}

int64_t SaturatingProduct(int64_t count, int64_t each) {
    constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
    // Returning here also keeps the division below from dividing by zero.
    if (count <= 0 || each <= 0)
        return 0;
    // Dividing the limit detects the overflow without performing it: count * each passes kMost
    // exactly when count is above the rounded-down quotient.
    return count > kMost / each ? kMost : count * each;
}

// A total of 0 gives an empty bar instead of a division by zero. The result is not clamped, so
// experience of 1150 against a total of 1000 gives 1.15.
float FillOf(int64_t experience, int64_t total) {
    return total != 0 ? static_cast<float>(static_cast<double>(experience) / static_cast<double>(total)) : 0;
}

// An item that is no longer owned, or has no table row, counts as worth 0, so callers can pass the
// result of a lookup unchecked.
int64_t ExperienceOf(const Shared<ItemNode>& node) {
    return node && node->tbl ? node->tbl->dwegoexp : 0;
}

Ref<InterInventory> Window() {
    return UGUIManager::GetOpened<InterInventory>();
}

} // namespace

// Greedy in one pass: each offer gives as many whole units as fit in the gap left by those before
// it, so the order of the offers decides the result. With current 300, needed 1000 and five units
// worth 200, the gap of 700 takes 3 units and current becomes 900; a following item worth 150 no
// longer fits in the remaining 100.
int64_t InterAccessoryGradeUp::ChooseAutomatically(std::vector<Chosen>& chosen, const std::vector<Offer>& offers,
                                                   int64_t current, int64_t needed) {
    for (const Offer& offer : offers) {
        auto entry = std::ranges::find(chosen, offer.nItemID, &Chosen::nItemID);
        // Units already chosen by hand are part of owned, so they are taken off before the rest is
        // offered.
        const int64_t taken = entry != chosen.end() ? entry->nCount : 0;
        const int64_t available = offer.owned - taken;
        // An item worth nothing would be consumed for nothing.
        if (available <= 0 || offer.locked || offer.experience <= 0)
            continue;
        const int64_t remaining = needed - current;
        if (remaining <= 0)
            continue;
        int64_t take = available;
        int64_t gain = SaturatingProduct(available, offer.experience);
        if (remaining < gain) {
            // Integer division rounds down, which is what keeps the sum from passing needed. The
            // divisor is above 0 because worthless offers were skipped earlier.
            take = remaining / offer.experience;
            gain = take * offer.experience;
        }
        // Inserting may move the vector's storage, so entry is taken anew from what insert
        // returns.
        if (entry == chosen.end())
            entry = chosen.insert(chosen.end(), Chosen{.nItemID = offer.nItemID});
        entry->nCount += take;
        current = SaturatingAdd(current, gain);
    }
    return current;
}

void InterAccessoryGradeUp::OnCreate() {
    // The second bar is the animated one. at() throws if the layout supplies fewer than two bars,
    // so the plain index below it needs no check of its own.
    expAnimation = imageExpProgress.at(1)->GetComponent<ImageFillAnimation>();
    if (!expAnimation)
        expAnimation = imageExpProgress[1]->Object()->AddComponent<ImageFillAnimation>();
    expAnimation->baseOne = true;
    scrollerMaterial->onClickSlot = Bind(this, &InterAccessoryGradeUp::OnRemoveClicked);
    inventory->onChangeTabCondition = Bind(this, &InterAccessoryGradeUp::OnTabCondition);
    inventory->onSelectCondition = Bind(this, &InterAccessoryGradeUp::OnSelectCondition);
    inventory->onSelectClicked = Bind(this, &InterAccessoryGradeUp::OnSelectClicked);
}

void InterAccessoryGradeUp::OnOpen(int32_t nItemID) {
    // An accessory that can't be found leaves everything as it was: the base is not opened and a
    // former itemNode stays in place.
    const Shared<ItemNode> node = InventoryData::FindItemNode({nItemID, 0});
    if (!node || !node->itemData || !node->tbl)
        return;
    itemNode = node;
    InterBase::OnOpen();
    const auto draw = Bind(this, &InterAccessoryGradeUp::inventory_DrawData);
    // Removing the handler before adding it keeps it registered once, since OnOpen runs again on
    // the same window after every answered grade-up.
    inventory->GetScroller()->onDrawData -= draw;
    inventory->GetScroller()->onDrawData += draw;
    UpdateData();
}

void InterAccessoryGradeUp::OnClose() {
    InterBase::OnClose();
    // The reply arrives after this window has closed, so the callback captures nothing of it and
    // looks the inventory window up afresh. The badge check runs even when that window is gone.
    InterInventory::Send_AccInfo([] {
        if (const Ref<InterInventory> window = Window()) {
            if (window->uiInventoryAccessory)
                window->uiInventoryAccessory->UpdateData(true, true);
            if (window->uiItemInfo)
                window->uiItemInfo->ResetData();
        }
        BadgeManager::InstanceCheckMethodName("InterInventory.BadgeCheckInven");
    });
}

bool InterAccessoryGradeUp::HasAccessory() const {
    return itemNode && itemNode->itemData && itemNode->tbl;
}

// Drawing

void InterAccessoryGradeUp::UpdateData() {
    if (!HasAccessory())
        return;
    const Shared<_ITEM_DATA>& item = itemNode->itemData;
    // Ability rows are addressed by the base item and the star level, so the item's own table
    // identifier is first reduced to its base.
    const int32_t baseID = TableHelper::GetAccessoryBaseItem(static_cast<int32_t>(itemNode->tbl->dwID));
    itemSlot->SetItemNode(itemNode);
    // Drops whatever chosen materials had added; the list itself is emptied further down.
    expCur = item->nItemExp;

    abilityScroll->Clear();
    TableHelper::GetAbilityAccessory(baseID, item->nStarGradeLevel, item->nEnchant,
                                     Bind(abilityScroll, &AbilityScroll::addAbilityValue));
    ShowSetAbility();

    if (item->nStarGradeLevel < kMaxStars) {
        // This second pass adds no lines. It appends the next star's value to the line the first
        // pass made, so an ability of 10 that rises to 15 gains " > 15", and an ability that first
        // appears at the next star has no line and is skipped.
        TableHelper::GetAbilityAccessory(
            baseID, item->nStarGradeLevel + 1, item->nEnchant, [this](int32_t ability, double value) {
                const Ref<AbilityValue> line = abilityScroll->FindAbilityValue(ability);
                if (line && line->tbl)
                    line->AddString(Format(R"(<color="green"> > {0}</color>)", line->tbl->GetString(value)));
            });
        if (const auto next = TableHelper::GetTableStarGrade(item->nItemID, item->nStarGradeLevel + 1))
            expMax = next->dwvalue1;
        const float fill = FillOf(item->nItemExp, expMax);
        for (const Ref<Image>& bar : imageExpProgress)
            bar->SetFillAmount(fill);
        expAnimation->SetValue(fill, /*bAni=*/false);
        buttonReset->SetInteractable(true);
        buttonAuto->SetInteractable(true);
        goLamp->SetActive(expCur >= expMax);
        textProgress->SetText(Format("{0} / {1}", expCur, expMax));
        buttonEnchantMax->Object()->SetActive(false);
    } else {
        // With both ends equal the gap is 0, so OnSelectCondition refuses further units and the
        // automatic choice finds nothing to fill.
        expMax = item->nItemExp;
        // Set outright, because FillOf would show an empty bar for an accessory whose experience
        // is 0.
        for (const Ref<Image>& bar : imageExpProgress)
            bar->SetFillAmount(1);
        expAnimation->SetValue(1, /*bAni=*/false);
        buttonReset->SetInteractable(false);
        buttonAuto->SetInteractable(false);
        goLamp->SetActive(true);
        textProgress->SetText("");
        buttonEnchantMax->Object()->SetActive(true);
    }

    UIItemUpgradeStar::ShowStars(goEmptyStar, textStars, item->nStarGradeLevel);
    SetActive(textEmpty, true);
    buttonEnchant->SetInteractable(false);
    // The grid's draw handler reads this list to mark chosen items, so it has to be empty before
    // the tab is reloaded.
    scrollerMaterial->items.Clear();
    scrollerMaterial->ReloadData(0);
    inventory->ClearSelect();
    inventory->ReloadTab(Inventory2::kKeepPosition);
}

void InterAccessoryGradeUp::ShowSetAbility() {
    TableManager& tables = TableManager::instance();
    // The row is the base item plus the star level: base 5000 at 3 stars gives 5003. The sum is
    // made in 64 bits and checked against the key's range before it is narrowed, so that it can't
    // wrap onto another row.
    const int64_t rowID = int64_t{TableHelper::GetAccessoryBaseItem(static_cast<int32_t>(itemNode->tbl->dwID))} +
                          itemNode->itemData->nStarGradeLevel;
    const auto row = rowID > 0 && rowID <= std::numeric_limits<uint32_t>::max()
                         ? tables.mTableItem.Find(static_cast<uint32_t>(rowID))
                         : nullptr;
    const auto abilities = row ? tables.mTableItemAbility.Find(row->dwItemAbilityIndex) : nullptr;
    if (!abilities) {
        // Clearing as well as hiding keeps lines of an earlier star level from lingering in the
        // list.
        goAbilityScroll4->SetActive(false);
        abilityScroll4->Clear();
        return;
    }
    UIItemUpgradeStar::ShowSetAbility(goAbilityScroll4, abilityScroll4, abilities, itemNode->itemData);
}

// Starts from the accessory's own experience, so the result compares directly with expMax: 200 of
// its own and 3 units worth 150 give 650. It reads itemNode without a check; callers test
// HasAccessory first.
int64_t InterAccessoryGradeUp::ChosenExperience() const {
    int64_t experience = itemNode->itemData->nItemExp;
    for (const Shared<_ITEM_DATA>& entry : scrollerMaterial->items)
        if (entry)
            experience =
                SaturatingAdd(experience, SaturatingProduct(entry->nCount, ExperienceOf(InventoryData::FindItemNode(
                                                                               {entry->nItemID, entry->nSlotID}))));
    return experience;
}

// Gives the list's own entry, not a copy, so callers change the choice by writing to its nCount.
Shared<_ITEM_DATA> InterAccessoryGradeUp::FindChosen(int32_t nItemID) const {
    for (const Shared<_ITEM_DATA>& entry : scrollerMaterial->items)
        if (entry && entry->nItemID == nItemID)
            return entry;
    return nullptr;
}

// An absent entry and one with a count of 0 both give 0; where the difference matters, FindChosen
// has to be asked.
int64_t InterAccessoryGradeUp::ChosenCount(int32_t nItemID) const {
    const Shared<_ITEM_DATA> entry = FindChosen(nItemID);
    return entry ? entry->nCount : 0;
}

// Has to run after every change to the chosen list, since expCur, which OnSelectCondition relies
// on, is brought up to date here.
void InterAccessoryGradeUp::UpdateMaterial() {
    if (!HasAccessory())
        return;
    scrollerMaterial->ReloadData(1);
    inventory->ReloadTab(Inventory2::kKeepPosition);
    expCur = ChosenExperience();
    // Compares experience instead of looking for entries, so a list holding just entries with a
    // count of 0 leaves the grade-up button disabled.
    const bool nothingAdded = expCur == itemNode->itemData->nItemExp;
    SetActive(textEmpty, nothingAdded);
    buttonEnchant->SetInteractable(!nothingAdded);
    expAnimation->SetValue(FillOf(expCur, expMax), /*bAni=*/true);
    goLamp->SetActive(expCur >= expMax);
    textProgress->SetText(Format("{0} / {1}", expCur, expMax));
}

// The grid of materials

void InterAccessoryGradeUp::OnTabCondition(InventoryTab::TabData& tabData) {
    // Walks backwards because RemoveAt shifts the later entries down; going forwards, the entry
    // after a removed one would be skipped.
    for (int32_t i = tabData.list.Count() - 1; i >= 0; --i) {
        const Shared<ItemNode> node = InventoryData::FindItemNode(tabData.list[i]);
        if (!node || !node->tbl || node->tbl->dwGradeMain != kMaterialGrade)
            tabData.list.RemoveAt(static_cast<size_t>(i));
    }
}

void InterAccessoryGradeUp::inventory_DrawData(const Ref<ItemSlot>& slot) {
    if (!slot->itemData) {
        slot->NotExist(true);
    } else if (const int64_t chosen = ChosenCount(slot->itemData->nItemID); FindChosen(slot->itemData->nItemID)) {
        // This branch is chosen by the entry's presence, not its count, so an entry of 0 is still
        // drawn as selected.
        slot->UpdateCount(chosen, 0, false);
        slot->Select(true);
        // Dark once every owned unit is chosen, as with 5 of 5. The branch below sets selection
        // and colour too, so a slot redrawn for another item keeps neither from before.
        slot->icon->SetColor(slot->itemData->nCount - chosen <= 0 ? UICommon::colorDark : Color::White());
    } else {
        slot->Select(false);
        slot->icon->SetColor(Color::White());
    }
    if (slot->confirmed)
        if (const Ref<Text> label = slot->confirmed->GetComponentInChildren<Text>())
            label->SetText(Format("EXP +{0}", slot->tbl ? slot->tbl->dwegoexp : 0));
}

// Decides whether one more unit may be chosen. The bar merely has to be short of full, so a unit
// chosen by hand may overshoot: at 950 of 1000 a unit worth 200 is accepted and brings 1150, which
// the automatic choice would not do.
bool InterAccessoryGradeUp::OnSelectCondition(const Ref<ItemSlot>& slot, InvenKey /*key*/) {
    if (!slot->itemData || !HasAccessory())
        return false;
    if (slot->itemData->nCount - ChosenCount(slot->itemData->nItemID) <= 0) {
        InterAttention::Set(Localize("UI_mercenary_Message1"), true);
        return false;
    }
    if (slot->toggleLock && slot->toggleLock->IsOn()) {
        InterAttention::Set(Localize("IG_string_szText_102"), true);
        return false;
    }
    // A full bar takes no more, and needs no word.
    return expCur < expMax;
}

// Adds one unit for each call. Deselection is ignored here, as units are given back through
// OnRemoveClicked, and the owned count is tested in OnSelectCondition, not here.
void InterAccessoryGradeUp::OnSelectClicked(const Shared<ItemNode>& node, bool selected) {
    if (!node || !node->itemData || !selected)
        return;
    Shared<_ITEM_DATA> entry = FindChosen(node->itemData->nItemID);
    if (!entry) {
        entry = MakeShared<_ITEM_DATA>();
        entry->nItemID = node->itemData->nItemID;
        scrollerMaterial->items.Add(entry);
    }
    ++entry->nCount;
    UpdateMaterial();
}

void InterAccessoryGradeUp::OnRemoveClicked(const Ref<ItemSlot>& slot) {
    if (!slot->itemData)
        return;
    if (const Shared<_ITEM_DATA> entry = FindChosen(slot->itemData->nItemID)) {
        // The comparison includes negatives because the automatic choice can leave an entry of 0,
        // which this decrement takes to -1 and which must go as well.
        if (--entry->nCount <= 0)
            scrollerMaterial->items.Remove(entry);
    }
    UpdateMaterial();
}

// Controls

void InterAccessoryGradeUp::OnClickReset() {
    // The full redraw empties the chosen list and takes the experience back to the accessory's
    // own; nothing is sent.
    UpdateData();
}

void InterAccessoryGradeUp::OnClickAuto() {
    if (!HasAccessory())
        return;
    // Existing choices go in first, so that the automatic choice builds on them and counts their
    // units as taken.
    std::vector<Chosen> chosen;
    for (const Shared<_ITEM_DATA>& entry : scrollerMaterial->items)
        if (entry)
            chosen.push_back({.nItemID = entry->nItemID, .nCount = entry->nCount});
    std::vector<Offer> offers;
    inventory->GetScroller()->GetItemNode([&](const Shared<ItemNode>& node) {
        if (node && node->itemData)
            offers.push_back({.nItemID = node->itemData->nItemID,
                              .owned = node->itemData->nCount,
                              .experience = ExperienceOf(node),
                              .locked = node->IsLock()});
    });
    // The experience it returns is not needed, since UpdateMaterial works it out again from the
    // list.
    ChooseAutomatically(chosen, offers, ChosenExperience(), expMax);
    for (const Chosen& each : chosen) {
        Shared<_ITEM_DATA> entry = FindChosen(each.nItemID);
        if (!entry) {
            entry = MakeShared<_ITEM_DATA>();
            entry->nItemID = each.nItemID;
            scrollerMaterial->items.Add(entry);
        }
        // Assigned, not added, because the count already includes the earlier units: 2 chosen by
        // hand and 3 more arrive here as 5.
        entry->nCount = each.nCount;
    }
    UpdateMaterial();
}

void InterAccessoryGradeUp::OnClickEnchant() {
    if (!HasAccessory() || scrollerMaterial->items.Count() == 0)
        return;
    auto materials = SharedList<Shared<Zelqor::Struct::_MATERIAL_DATA>>::Make();
    for (const Shared<_ITEM_DATA>& entry : scrollerMaterial->items) {
        const auto material = MakeShared<Zelqor::Struct::_MATERIAL_DATA>();
        material->nItemID = entry ? entry->nItemID : 0;
        material->nCount = entry ? entry->nCount : 0;
        materials.Add(material);
    }
    // Identifier and star level are copied before sending, because itemNode may point to another
    // record by the time the reply compares them.
    const int32_t id = itemNode->itemData->nItemID;
    const int32_t starBefore = itemNode->itemData->nStarGradeLevel;
    InterWait::Show(true);
    const auto answered = [window = Ref(this), id, starBefore](bool succeeded) {
        // The wait display is lifted before the window is checked, so it goes away even if the
        // window no longer exists.
        InterWait::Show(false);
        if (window)
            window->OnGradedUp(id, starBefore, succeeded);
    };
    // A second tap while the first is unanswered sends nothing.
    if (!UIItemGradeUpAccessory::Send_GradeupItem(id, materials, answered))
        InterWait::Show(false);
}

// Reopening finds the record anew and redraws it, after a refusal too, which also discards the
// chosen materials.
void InterAccessoryGradeUp::OnGradedUp(int32_t nItemID, int32_t starBefore, bool succeeded) {
    OnOpen(nItemID);
    if (!succeeded || !itemNode || !itemNode->itemData)
        return;
    UpdateData();
    // Materials may add experience without completing a step; sound, effect and list refresh are
    // kept for a changed star level.
    if (itemNode->itemData->nStarGradeLevel == starBefore)
        return;
    AudioManager::PlayEffect("ui_enchant_01");
    // Comes after the redraw, so that the last star asked for is the one just gained.
    StarEffect::PlayOn(fxSuccess, itemSlot->GetStar_LastGrade());
    if (const Ref<InterInventory> window = Window(); window && window->uiInventoryAccessory)
        window->uiInventoryAccessory->UpdateData(false, true);
}

void InterAccessoryGradeUp::OnClickGetAbility() {
    InterTakeAbility::Abilities sums;
    if (const auto& relics = CurrentPlayer().RelicData)
        for (const auto& convert : relics->RelicConverts) {
            // Null entries and those without a table row are passed over, and so are ability slots
            // with an identifier of 0. Without relic data the window still opens, on an empty
            // collection.
            const auto row = convert ? TableManager::instance().mTableRelicIntension.Find(convert->TableID()) : nullptr;
            if (!row)
                continue;
            for (const AbilityInfo& ability : row->Ability)
                if (ability.dwID != 0)
                    sums.Add(ability.dwID, ability.dwValue);
        }
    InterTakeAbility::SetData(sums, "", Ref<InterBase>(this));
}
