/*
 * Shows the random option lines of one owned item and turns the player's clicks into lock and
 * reroll requests. Opening an item stores one item id plus, for most families, one further
 * identifier, and from then on the record is looked up again through these for every redraw and
 * price. Drawing is split in two: OnOpen builds the lines, the set effect and the cost once, while
 * UpdateData only refreshes what a lock or reroll can change. Requests go out through OptionFamily
 * with the family and identifier of the shown item. OnClose uses the same identifiers to find the
 * host views to refresh, so they are cleared last.
 */
#include "enhance/options/UIItemOption.h"

#include "devtools/record/PingGraph.h"
#include "economy/summon/UISummonType.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "enhance/options/OptionFamily.h"
#include "enhance/options/UIItemOptionAuto.h"
#include "enhance/options/UIItemOptionRate.h"
#include "enhance/options/UIItemOptionShop.h"
#include "enhance/treasure/InterTreasure.h"
#include "enhance/treasure/UISeal.h"
#include "enhance/trophies/InterTrophy.h"
#include "flow/panels/InterLoading.h"
#include "flow/state/GameData.h"
#include "growth/character/InterCharacter.h"
#include "growth/stats/AbilityScroll.h"
#include "growth/stats/AbilityValue.h"
#include "inventory/InterInventory.h"
#include "inventory/details/UIItemInfo.h"
#include "inventory/grids/Inventory.h"
#include "inventory/grids/Inventory2.h"
#include "inventory/pages/UIInventoryFigure.h"
#include "inventory/pages/UIInventoryGoldCard.h"
#include "inventory/pages/UIInventoryMercenary.h"
#include "inventory/slots/ItemSlot.h"
#include "mine/exchange/InterMineExchange.h"
#include "mine/exchange/UIKeeperCardManager.h"
#include "protocol/EquipSlotTool.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/enums/ItemEnums.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/InterfaceRows.h"
#include "tables/rows/hero/AbilityRows.h"
#include "tables/rows/items/EnhanceRows.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/Controls.h"
#include "ui/badges/BadgeManager.h"
#include "ui/buttons/ButtonData.h"
#include "ui/panels/UGUIManager.h"

DEFINE_TYPE(UIItemOption);

using namespace Zelqor;
using Controls::SetActive;
using Record = Shared<Struct::_ITEM_DATA>;

namespace {

/// The row of `IG_UIFix` whose text sets the gap between automatic rerolls.
constexpr uint32_t kDelayFixRow = 1;
/// The set effect of a guardian card counts its slots from these line counts on.
constexpr int32_t kSentinelFirstSlotLines = 4;
// Also the dwRanAbilityMaxCount by which ShowSetEffectCount tells that a card has a second slot to
// draw.
constexpr int32_t kSentinelSecondSlotLines = 5;

TableManager& Tables() {
    return TableManager::instance();
}

/// The stat line of the first ability of a buff row, in the colour of a set effect that is not yet active.
void AddBuffLine(const Ref<AbilityScroll>& lines, int32_t buffID) {
    // The sign is tested before the cast, because a negative id would turn into a large unsigned
    // key.
    const auto buff = buffID > 0 ? Tables().mTableItemBuff.Find(static_cast<uint32_t>(buffID)) : nullptr;
    if (!buff || !buff->dwabilityIndex.Has(0))
        return;
    const auto order = TableHelper::FindAbilityOrder(buff->dwabilityIndex[0]);
    if (!order)
        return;
    // The line starts in the inactive colour; ShowSetEffectCount recolours it once the lines of
    // the current record are counted.
    if (const Ref<AbilityValue> line = lines->AddAbility(order, buff->dwabilitycount.At(0), 0))
        line->textValue->SetColor(AbilityValue::colorPossible);
}

} // namespace

// Life cycle

void UIItemOption::OnCreate() {
    HideViews();
    SetActive(uiItemOptionShop, false);
    // A missing row, or a text that is no finite number of zero or more, leaves fDelay at its
    // earlier value. So "0.5" is taken, and so is "0", while "-1" and "abc" are ignored.
    if (const auto fix = Tables().mTableUIFix.Find(kDelayFixRow))
        if (const auto delay = Strings::Parse<float>(fix->valueText); delay && std::isfinite(*delay) && *delay >= 0)
            fDelay = *delay;
}

void UIItemOption::OnDisable() {
    // The shop is switched off here too, so that it is not still up when the window is shown
    // again. The identifiers stay as they are until OnClose or the next OnOpen.
    SetActive(uiItemOptionShop, false);
    ForgetChanges();
}

Ref<ItemSlot> UIItemOption::slot() const {
    // Falls back to slot0 for a guardian card whose layout has no slot1, which is an optional
    // field. The answer depends on guardiancardSlotID, so ask only after OnOpen has set it and
    // before ClearIdentifiers.
    return guardiancardSlotID != 0 && slot1 ? slot1 : slot0;
}

// Must run before another item's identifier is stored: FindItem and Identifier take the first one
// that is not zero, so a leftover from the last item would win over the new one.
void UIItemOption::ClearIdentifiers() {
    targetItemID = 0;
    figureSlotID = 0;
    goldcardSlotID = 0;
    guardiancardSlotID = 0;
    trophySlotID = 0;
    conjurantSlotID = 0;
    accessoryID = 0;
}

// Opening

void UIItemOption::OnOpen(int32_t nItemID) {
    const auto& player = GameData::Inst()->UserData();
    // Accessories are kept in a list of their own, so the item's equip type decides which of the
    // two is searched.
    const bool accessory = EquipSlotTool::IsAccessory(TableHelper::GetEquipItemType(nItemID));
    if (const Record owned = Extensions_Struct::Find(accessory ? player->AccData : player->ItemData, nItemID))
        OnOpen(owned);
}

void UIItemOption::OnOpen(const Record& itemData) {
    // Cleared ahead of the checks, so a null record or an item without a table row leaves no item
    // selected, and FindItem then gives null.
    ClearIdentifiers();
    const auto tbl = itemData ? Tables().mTableItem.Find(itemData->nItemID) : nullptr;
    if (!tbl)
        return;

    // The flag is static and shared by all option windows; left set, it would keep the requests of
    // this newly opened item from going out.
    bSendOptionChange = false;
    Object()->SetActive(true);
    Object()->SetAsLastSibling();
    // Both slots are emptied, not just the one about to be used, because the last item may have
    // been shown in the other.
    for (const Ref<ItemSlot>& each : {slot0, slot1}) {
        if (!each)
            continue;
        each->Clear();
        SetActive(each, false);
    }
    SetActive(image, false);
    if (abilityScroll2)
        abilityScroll2->Clear();
    targetItemID = itemData->nItemID;

    const int32_t equipSlot = tbl->dwEquipItemType;
    // At most one of the family identifiers is set here. An accessory is known by its item id
    // instead of a slot id, and a plain item needs nothing beyond targetItemID.
    switch (OptionFamily::Of(equipSlot)) {
    case OptionFamily::Figure: figureSlotID = itemData->nSlotID; break;
    case OptionFamily::GoldCard: goldcardSlotID = itemData->nSlotID; break;
    case OptionFamily::GuardianCard: guardiancardSlotID = itemData->nSlotID; break;
    case OptionFamily::Trophy: trophySlotID = itemData->nSlotID; break;
    case OptionFamily::Conjurant: conjurantSlotID = itemData->nSlotID; break;
    case OptionFamily::Accessory: accessoryID = itemData->nItemID; break;
    case OptionFamily::Item: break;
    }

    // Zero stands for "no options". If the row lookup below fails, the group stays zero, and the
    // shop and rate buttons do nothing.
    dwRanAbilityGroup = 0;
    ResetLines();

    const auto row = OptionFamily::AbilityRow(*itemData);
    if (!row)
        return;

    // From here on slot() gives the right slot, since the switch above has stored the identifier
    // it depends on.
    SetActive(slot(), true);
    slot()->SetTable(tbl);
    slot()->SetItemData(itemData);
    Controls::SetText(textAbilityScroll2, Localize("IG_string_szText_404"));

    ListLines(itemData, equipSlot);
    // Replaces the general caption set above with the one for guardian cards.
    if (EquipSlotTool::IsGuardianCard(equipSlot))
        Controls::SetText(textAbilityScroll2, Localize("IG_string_szText_2"));

    // ShowSetEffectCount compares the record with these two values, so they have to be in place
    // before UpdateData runs below.
    dwRanAbilitybuffcondition = row->dwRanAbilitybuffcondition;
    dwRanAbilityMaxCount = row->dwRanAbilityMaxCount;
    ShowSetEffect(itemData, equipSlot);

    dwRanAbilityGroup = row->dwRanAbilityGroup;
    costItem = row->dwRanAbilitycostIndex;
    costValue = row->dwRanAbilitycostvalue;
    // Without a cost item the button carries its label alone.
    if (costItem != 0)
        buttonData->SetData1(Localize("UI_configuration33"), costItem, costValue);
    else
        buttonData->SetData(Localize("UI_configuration33"));
    SetActive(pingGraph, PingGraph::bLog);

    // Comes after the lines, the set effect and costValue are in place, because the redraw works
    // on all three.
    UpdateData();

    if (EquipSlotTool::IsSlate(equipSlot)) {
        // A slate shows a picture in place of the slot. The slot is filled all the same, as
        // OnClose reads its table row to decide what to refresh.
        SetActive(slot(), false);
        SetActive(image, true);
        const auto [sprite, name] = UISummonType::GetSlateData(equipSlot);
        if (!sprite.empty()) {
            GameData::SetAtlasImage(image, "UIAtlas", sprite);
            Controls::SetText(slot()->textName, Localize(name));
        }
    }
}

void UIItemOption::ListLines(const Record& itemData, int32_t equipSlot) {
    // For a mercenary, targetItemID moves from the opened item to the first entry of the list for
    // its equip type. FindItem and onClosing then refer to that entry, so this must happen before
    // the record is looked up below.
    if (EquipSlotTool::IsMercenary(equipSlot))
        if (const auto first = UIInventoryMercenary::GetMercenaryList(equipSlot).At(0))
            targetItemID = static_cast<int32_t>(first->dwID);

    // The shared walk hands over only the lines that stand for an option place: a closed trainee line, or the line of
    // an ability that the tables lack, gets no widget and no handler.
    const Record record = FindItem();
    // The lines are drawn from the record passed in, but each is bound to the ability at the same
    // place of the record FindItem gives, or to null when there is none.
    AbilityScroll::SetRandomAbility(abilityScroll, itemData,
                                    [&](int32_t /*equipSlot*/, int32_t place, const Ref<AbilityValue>& line) {
                                        BindLine(place, line, record ? record->RandomAbility.At(place) : nullptr);
                                    });
}

// Builds the set-effect lines without judging whether the effect is active, which
// ShowSetEffectCount does on each redraw. The caller must already have found the item's table row
// and its ability row, as both are used here untested.
void UIItemOption::ShowSetEffect(const Record& itemData, int32_t equipSlot) {
    sentinelSetEffect = false;
    if (!goAbilityScroll2 || !abilityScroll2)
        return;
    const auto row = OptionFamily::AbilityRow(*itemData);
    if (EquipSlotTool::IsGuardianCard(equipSlot)) {
        const auto tbl = Tables().mTableItem.Find(itemData->nItemID);
        // The star grade fills the last two digits and the ability index stands before them: index
        // 12 with star grade 3 gives 1203. The sum is made in 64 bits and checked against the
        // unsigned range, so a negative or oversized key finds no row instead of wrapping onto
        // another.
        const int64_t key = int64_t{itemData->nStarGradeLevel} + int64_t{tbl->dwItemAbilityIndex} * 100;
        const auto sentinel = InRange(key, std::numeric_limits<uint32_t>::max())
                                  ? Tables().mTableItemSentinelAbility.Find(static_cast<uint32_t>(key))
                                  : nullptr;
        const int32_t first = sentinel ? sentinel->dwSlotBuff.At(0) : 0;
        const int32_t second = sentinel ? sentinel->dwSlotBuff.At(1) : 0;
        const bool shown = first > 0 || second > 0;
        // The active state doubles as a signal: UpdateData skips the set-effect count while this
        // object is off.
        goAbilityScroll2->SetActive(shown);
        if (!shown)
            return;
        // Makes ShowSetEffectCount judge each slot by itself instead of the whole effect at once.
        sentinelSetEffect = true;
        abilityScroll2->Clear();
        const auto addSlot = [&](int32_t buffID, std::string_view gradeKey) {
            if (buffID <= 0)
                return;
            // The count before adding is the index of the new line. AddBuffLine adds nothing when
            // the buff or its ability is missing from the tables, so the grade label is set only
            // if the count grew.
            const int32_t before = abilityScroll2->GetCount();
            AddBuffLine(abilityScroll2, buffID);
            if (abilityScroll2->GetCount() > before)
                abilityScroll2->GetAbilityValue(before)->SetGrade(Localize(gradeKey));
        };
        addSlot(first, "UI_Sentinel_016");
        addSlot(second, "UI_Sentinel_017");
        return;
    }
    // Other families have a single buff, with zero for none, and a text that names the grade it
    // asks for.
    const bool shown = row->dwRanAbilitybuff != 0;
    goAbilityScroll2->SetActive(shown);
    if (!shown)
        return;
    abilityScroll2->Clear();
    AddBuffLine(abilityScroll2, row->dwRanAbilitybuff);
    abilityScroll2->SetText(Localize("IG_string_szText_152", GameData::GetGradeName(row->dwRanAbilitybuffcondition)));
    abilityScroll2->SetTextToggle(false, false);
}

// Drawing

Record UIItemOption::FindItem() const {
    const auto& player = GameData::Inst()->UserData();
    if (figureSlotID != 0)
        return Extensions_Struct::FindSlotID(player->FigureData, figureSlotID);
    if (goldcardSlotID != 0)
        return Extensions_Struct::FindSlotID(player->GoldCardData, goldcardSlotID);
    if (guardiancardSlotID != 0)
        return Extensions_Struct::FindSlotID(player->GuardianCardData, guardiancardSlotID);
    if (trophySlotID != 0)
        return Extensions_Struct::FindSlotID(player->TrophyData, trophySlotID);
    if (conjurantSlotID != 0)
        return OptionFamily::ConjurantRecord(targetItemID, conjurantSlotID);
    if (accessoryID != 0)
        return Extensions_Struct::Find(player->AccData, accessoryID);
    return targetItemID != 0 ? Extensions_Struct::Find(player->ItemData, targetItemID) : nullptr;
}

int32_t UIItemOption::Identifier() const {
    // Follows the order of FindItem, so the request names the record on screen. A figure with item
    // id 500 in slot 7 gives 7, while a plain item with id 500 gives 500.
    for (const int32_t id :
         {figureSlotID, goldcardSlotID, guardiancardSlotID, trophySlotID, conjurantSlotID, accessoryID})
        if (id != 0)
            return id;
    return targetItemID;
}

// True when the locks among the opened lines are as many as the opened lines, which leaves nothing
// to reroll. Needs a current record; UpdateData tests for one before calling.
bool UIItemOption::AllOpenedLocked() const {
    const Record itemData = FindItem();
    const int32_t opened = TableHelper::GetRandomAbilityCount(itemData);
    return Extensions_Struct::GetLockCount(itemData->RandomAbility, opened) == opened;
}

int64_t UIItemOption::RerollCost() const {
    const Record itemData = FindItem();
    const int32_t opened = TableHelper::GetRandomAbilityCount(itemData);
    const int32_t locked = Extensions_Struct::GetLockCount(itemData->RandomAbility, opened);
    // Each locked line adds the base price once more: at a base of 100, no locks cost 100 and two
    // locks cost 300. The sum is widened to 64 bits before multiplying. A current record is
    // required here as well.
    return costValue * (1 + int64_t{locked});
}

SharedList<int32_t> UIItemOption::Qualifying(int32_t grade, const SharedList<int32_t>& abilities) const {
    const Record itemData = FindItem();
    // Without a record the result is an empty list, not null, so nothing counts as a hit.
    return itemData ? Extensions_Struct::IndexOfRandomAbilities(itemData, grade, abilities) : SharedList<int32_t>();
}

void UIItemOption::UpdateData() {
    const Record itemData = FindItem();
    // Leaves before the cost is worked out, because RerollCost and AllOpenedLocked read the record
    // without a test.
    if (!itemData)
        return DisableButtons();
    ShowCost(RerollCost(), AllOpenedLocked());
    if (goAbilityScroll2 && goAbilityScroll2->ActiveSelf())
        ShowSetEffectCount(itemData);
    ShowLines(itemData->RandomAbility);
}

// Recolours the lines that ShowSetEffect built, from the number of option lines that meet the
// grade condition.
void UIItemOption::ShowSetEffectCount(const Record& itemData) {
    const int32_t count = Extensions_Struct::GradeCountRandomAbility(itemData, dwRanAbilitybuffcondition);
    if (sentinelSetEffect) {
        const auto showSlot = [&](int32_t index, int32_t needs, std::string_view closedKey) {
            const Ref<AbilityValue> line = abilityScroll2->GetAbilityValue(index);
            if (!line)
                return;
            // The expansion level decides whether the slot is open at all, and the count decides
            // whether an open one is active. At level 4 the first slot is open and the second,
            // which needs 5, shows its closed text, loses its mark and grade, and gets the hidden
            // background.
            if (itemData->nExpansionLevel < needs) {
                line->SetAbilityValue(line->tbl, Localize(closedKey));
                SetActive(line->goMark, false);
                line->SetBackgroundColor(AbilityValue::colorHide);
                line->SetGrade(std::string_view{});
            }
            // Each slot has its own threshold: with four matching lines the first is activated
            // while the second is still only possible.
            line->textValue->SetColor(count >= needs ? AbilityValue::colorActivated : AbilityValue::colorPossible);
        };
        showSlot(0, kSentinelFirstSlotLines, "UI_Sentinel_018");
        if (dwRanAbilityMaxCount == kSentinelSecondSlotLines)
            showSlot(1, kSentinelSecondSlotLines, "UI_Sentinel_019");
        return;
    }
    // Here the effect is all or nothing: with a maximum of 3, two matching lines leave it inactive
    // and the third switches on the line, the info text and the toggle together.
    const bool active = count >= dwRanAbilityMaxCount;
    const Color color = active ? AbilityValue::colorActivated : AbilityValue::colorPossible;
    if (const Ref<AbilityValue> line = abilityScroll2->GetAbilityValue(0))
        line->textValue->SetColor(color);
    abilityScroll2->textInfo->SetColor(color);
    abilityScroll2->SetTextToggle(false, active);
}

// Locks

bool UIItemOption::SendLocks(const Locks& locks, Response response) {
    // The family comes from the item's equip type and picks the kind of request; Identifier then
    // supplies the id which that kind expects. False means that nothing was sent and the response
    // will not be called.
    const OptionFamily::Family family = OptionFamily::Of(TableHelper::GetEquipItemType(targetItemID));
    auto sent = SharedList<int32_t>::Make(kLines);
    for (int32_t i = 0; i < kLines; ++i)
        sent[i] = locks[static_cast<size_t>(i)];
    return OptionFamily::SendLock(family, Identifier(), sent, std::move(response));
}

void UIItemOption::RequestLock(const std::vector<int32_t>& indexs) {
    // The widgets flip first, since LockArray collects the state to send, and the request carries
    // all lines, not just the changed ones. The response ignores its result code because the
    // redraw from the record is right for either outcome. The window may be gone by the time it
    // arrives, hence the test of self.
    OptionLine::FlipLocks(randomDatas, indexs);
    // A refused lock, and one that never went out, leave the record as it was: the redraw takes the toggles back.
    if (!SendLocks(LockArray(), [self = Ref(this)](int32_t /*ret*/) {
            if (self)
                self->UpdateData();
        }))
        UpdateData();
}

// Rerolls

bool UIItemOption::SendReroll(int32_t automatic, int32_t grade, const Selects& select, Response response) {
    const OptionFamily::Family family = OptionFamily::Of(TableHelper::GetEquipItemType(targetItemID));
    auto sent = SharedList<int32_t>::Make(kSelects);
    for (int32_t i = 0; i < kSelects; ++i)
        sent[i] = select[static_cast<size_t>(i)];
    return OptionFamily::SendChange(family, Identifier(), automatic, grade, sent, std::move(response));
}

void UIItemOption::OnButtonAuto() {
    // Counts the locks shown on the widgets, not those in the record.
    const auto locked = std::ranges::count_if(randomDatas, [](const RandomData& widget) { return widget.nLock == 1; });
    OpenAutoSettings(dwRanAbilityGroup, static_cast<int64_t>(locked));
}

void UIItemOption::OnAutoCondition(int32_t grade, const SharedList<int32_t>& abilities, bool allSlots) {
    // A condition confirmed while the loading overlay is up is dropped, not kept for later.
    if (!InterLoading::bLoading)
        OptionWindow::OnAutoCondition(grade, abilities, allSlots);
}

// The other views

void UIItemOption::OnButtonShop() {
    if (dwRanAbilityGroup == 0 || !uiItemOptionShop)
        return;
    if (const Record itemData = FindItem())
        uiItemOptionShop->OnOpen(itemData);
}

void UIItemOption::HideShop() {
    Controls::SetActive(buttonShop, false);
}

void UIItemOption::OnOptionRate() {
    if (dwRanAbilityGroup != 0)
        uiItemOptionRate->OnOpen(dwRanAbilityGroup);
}

// Closing

void UIItemOption::OnClose() {
    Object()->SetActive(false);
    // The callback is taken out of the member before it is called, so one that sets onClosing anew
    // does not have its value wiped afterwards.
    if (onClosing)
        std::exchange(onClosing, {})(targetItemID);

    const Ref<ItemSlot> shown = slot();
    // With no table row in the slot there is no item to refresh hosts for, and only the
    // identifiers are cleared.
    if (shown && shown->tbl) {
        const auto tbl = shown->tbl;
        if (const auto inventory = UGUIManager::GetOpened<InterInventory>()) {
            InterInventory::BadgeAllCheck(tbl->TabType());
            inventory->uiItemInfo->ResetData();
            const bool itemFamily = figureSlotID == 0 && goldcardSlotID == 0 && guardiancardSlotID == 0 &&
                                    trophySlotID == 0 && accessoryID == 0;
            if (itemFamily)
                if (const Ref<Inventory> grid = InterInventory::CurrentGrid())
                    if (const Ref<ItemSlot> gridSlot = grid->GetItemSlot(targetItemID))
                        gridSlot->UpdateRedDot();
            // Mercenaries and conjurants are told apart by item type, each with a badge check of
            // its own. The rest go by the stored identifier, and what matches none of them, such
            // as a trophy, refreshes the whole inventory.
            switch (tbl->dwItemType) {
            case Enum::ITEMTYPE_MERCENARY:
            case Enum::ITEMTYPE_ELITE_MERCENARY:
                inventory->UpdateData();
                BadgeManager::InstanceCheck("UIInventoryMercenary.BadgeCheckMercenaryOptionChange");
                break;
            case Enum::ITEMTYPE_BATTLE_CONJURANT:
                inventory->UpdateData();
                BadgeManager::InstanceCheck("UIInventoryConjurant.BadgeCheckConjurantOptionChange");
                break;
            default:
                if (figureSlotID != 0)
                    inventory->uiInventoryFigure->ReloadTab(Inventory2::kKeepPosition);
                else if (goldcardSlotID != 0)
                    inventory->uiInventoryGoldCard->ReloadTab(Inventory2::kKeepPosition);
                else if (guardiancardSlotID != 0) {
                    // A guardian card is refreshed in the exchange, and only if that is open.
                    if (const auto exchange = InterMineExchange::Opened())
                        exchange->GetKeeperCardManager()->UpdateData(false, true, false);
                } else
                    inventory->UpdateInventory();
            }
        }
        // These hosts are tested apart from the inventory, as they can be open without it.
        if (const auto treasure = UGUIManager::GetOpened<InterTreasure>())
            treasure->uiSeal->uiItemInfo->ResetData();
        if (trophySlotID != 0)
            if (const Ref<InterTrophy> trophies = UGUIManager::GetOpened<InterTrophy>())
                trophies->Refresh();
    }
    // Last, because slot() and the family tests above still read the identifiers.
    ClearIdentifiers();
}
