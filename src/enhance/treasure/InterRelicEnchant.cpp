/*
 * Feeds spare relic copies to conversion items, one page per item, and previews the result before
 * anything is sent. OnCreate must run first, since it builds the pages and their thresholds from
 * the tables; OnOpen then lists the usable relics, picks the starting page and calls UpdateData,
 * which redraws the page with nothing chosen. Clicks and the automatic pick change the material
 * list, after which UpdateMaterial writes the preview to newRelicConvert, while curRelicConvert
 * stays the player's stored record. A conversion runs from OnClickEnchant through
 * Send_RelicConvert to StoreConvert and OnConverted, and what gets stored comes from the reply,
 * not from the preview.
 */
#include "enhance/treasure/InterRelicEnchant.h"

#include "battle/sound/AudioManager.h"
#include "core/GameUtils.h"
#include "engine/base/StableSort.h"
#include "engine/text/TextStyle.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/world/particles/ParticleSystem.h"
#include "enhance/combine/UIGradeSelect.h"
#include "enhance/treasure/InterTreasure.h"
#include "flow/state/GameData.h"
#include "flow/state/inventory/InventoryData.h"
#include "growth/stats/AbilityScroll.h"
#include "growth/stats/InterTakeAbility.h"
#include "inventory/slots/ItemSlot.h"
#include "inventory/slots/ItemSlotRowScroller.h"
#include "inventory/slots/ItemSlotScroller.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/enums/ItemEnums.h"
#include "protocol/packets/player/RelicPackets.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/RelicData.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "tables/rows/items/EnhanceRows.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/Controls.h"
#include "ui/StoreReply.h"
#include "ui/UICommon.h"
#include "ui/animated/ImageFillAnimation.h"
#include "ui/layout/PageIndicator.h"
#include "ui/popups/MessageBox.h"

DEFINE_TYPE(InterRelicEnchant);

using namespace Controls;
using namespace Zelqor;
using namespace Zelqor::Packet;
using Network::Packets;
using Struct::_ITEM_DATA;
using Struct::_RELIC_CONVERT;

namespace {

/// Grade 8 alone, the preset of the automatic pick.
constexpr int32_t kAutoMask = 128;
constexpr Color kWhite{1, 1, 1, 1};

// Dereferences the user data without a test, so call it only once that data exists.
Struct::_USER_DATA& Player() {
    return *GameData::Inst()->UserData();
}

// Hands back the stored record itself and not a copy, which StoreConvert relies on to change the
// player's data. Null means either that there is no relic data or that this item has no record
// yet.
Shared<_RELIC_CONVERT> ConvertOf(int32_t itemID) {
    const Shared<Struct::_RELIC_DATA>& relics = Player().RelicData;
    if (!relics)
        return nullptr;
    for (const Shared<_RELIC_CONVERT>& convert : relics->RelicConverts)
        if (convert && convert->nItemID == itemID)
            return convert;
    return nullptr;
}

// Null for a missing node as well as for a node without a record, so callers need one test.
Shared<_ITEM_DATA> OwnedRecord(const Shared<ItemNode>& node) {
    return node ? node->itemData : nullptr;
}

// The filled share of a band: 150 between 100 and 300 gives 0.25. Equal bounds give 0, which
// avoids a division by zero.
float Progress(int32_t exp, int32_t low, int32_t high) {
    return high == low ? 0 : static_cast<float>(exp - low) / static_cast<float>(high - low);
}

} // namespace

void InterRelicEnchant::OnCreate() {
    // The at() call throws when fewer than two bars are set, so the plain index below is in range.
    expAnimation = imageExpProgress.at(1)->GetComponent<ImageFillAnimation>();
    if (!expAnimation)
        expAnimation = imageExpProgress[1]->Object()->AddComponent<ImageFillAnimation>();
    for (const Shared<_TABLE_ITEM>& item : TableManager::instance().mTableItem.Values())
        if (item->dwItemType == Enum::ITEMTYPE_RELIC_CONVERT) {
            // Each list starts with 0, the threshold of level 0. It also keeps back() valid in
            // OnOpen and IsLocked when an item has no level rows.
            groups[static_cast<int32_t>(item->dwID)] = {0};
            groupKeys.push_back(static_cast<int32_t>(item->dwID));
        }
    // A row's id is the item id times 1000 plus the level, so 70003004 belongs to item 70003. Rows
    // without a next level add no threshold: levels 0 to 2 with 100, 300 and an end row give {0,
    // 100, 300}, where the position equals the level. Nothing sorts the list, so the rows have to
    // come in level order for back() to be the maximum.
    for (const Shared<_TABLE_RELIC_INTENSION>& row : TableManager::instance().mTableRelicIntension.Values()) {
        const auto page = groups.find(static_cast<int32_t>(row->dwID / 1000));
        if (row->dwNextLevel != 0 && page != groups.end())
            page->second.push_back(row->dwExp);
    }
    // With one page or none there is nowhere to turn to.
    if (groupKeys.size() <= 1) {
        buttonPre->Object()->SetActive(false);
        buttonNext->Object()->SetActive(false);
    }
    scrollerMaterial->onClickSlot = Bind(this, &InterRelicEnchant::OnClickChosen);
    scrollerInventory->onClickSlot = Bind(this, &InterRelicEnchant::OnClickCandidate);
    scrollerInventory->onDrawData = Bind(this, &InterRelicEnchant::DrawCandidate);
    // Allocated once and afterwards overwritten in place, so the other methods use it without a
    // null test.
    newRelicConvert = MakeShared<_RELIC_CONVERT>();
}

// This is the scroller's live list: it changes with each choice and is emptied by UpdateData.
const SharedList<Shared<_ITEM_DATA>>& InterRelicEnchant::Chosen() const {
    return scrollerMaterial->items;
}

// Gives 0 when the index has no page, as when the tables hold no conversion item.
int32_t InterRelicEnchant::GroupItemID() const {
    return groupIndex >= 0 && static_cast<size_t>(groupIndex) < groupKeys.size() ? groupKeys[groupIndex] : 0;
}

// Returns a reference, so the case without a page needs a static empty list that outlives the
// call.
const std::vector<int32_t>& InterRelicEnchant::Thresholds() const {
    static const std::vector<int32_t> none;
    const auto page = groups.find(GroupItemID());
    return page != groups.end() ? page->second : none;
}

// Gives 0 without a page, which leaves AddMaterial no gap to fill.
int32_t InterRelicEnchant::MaxExp() const {
    return Thresholds().empty() ? 0 : Thresholds().back();
}

// Opening and paging

void InterRelicEnchant::OnOpen() {
    InterBase::OnOpen();
    // A pick left open when the window was closed without the back key (a zone change closes every window) is gone.
    GameUtils::SetActive(uiGradeSelect, false);
    scrollerInventory->Clear();
    if (const Shared<Struct::_RELIC_DATA>& relics = Player().RelicData) {
        // Sorting a copy leaves the order of the player's own list alone. Null entries go first
        // because the comparison dereferences both sides.
        std::vector<Shared<Struct::_RELIC_ITEM>> sorted(relics->Relic.begin(), relics->Relic.end());
        std::erase(sorted, nullptr);
        StableSort(sorted, [](const auto& a, const auto& b) { return a->TableID() < b->TableID(); });
        for (const Shared<Struct::_RELIC_ITEM>& relic : sorted) {
            const auto row = TableManager::instance().mTableRelic.Find(relic->TableID());
            if (!row || row->dwtype != 2 || row->dwmax != 1)
                continue;
            // The copies are looked up under the relic's group, not its table id. Relics without a
            // copy left are not offered.
            const Shared<_ITEM_DATA> owned = OwnedRecord(InventoryData::FindItemNode({relic->nRelicGroup, 0}));
            if (owned && owned->nCount > 0)
                scrollerInventory->Add(owned->Key());
        }
    }
    // Clears a flag left over from an earlier opening. Send_RelicConvert still refuses while the
    // reply to an earlier request is awaited.
    sendRequest = false;
    // The last page is the fallback for when every item is full; max keeps the index at 0 when
    // there are no pages. Otherwise the loop stops at the first item that is not full, and an item
    // without a record counts as not full. With the first of three full and the second half way,
    // the window opens on index 1.
    groupIndex = std::max(0, static_cast<int32_t>(groupKeys.size()) - 1);
    for (size_t page = 0; page < groupKeys.size(); ++page) {
        const Shared<_RELIC_CONVERT> convert = ConvertOf(groupKeys[page]);
        if (!convert || convert->llExp < groups[groupKeys[page]].back()) {
            groupIndex = static_cast<int32_t>(page);
            break;
        }
    }
    pageIndicator->SetMaxPage(static_cast<int32_t>(groupKeys.size()));
    UpdateData();
}

void InterRelicEnchant::OnClose() {
    InterBase::OnClose();
    AfterChange();
}

// Static, so it needs no window of its own. It runs after a successful conversion and on closing,
// and refreshes the treasure window only if that one is open.
void InterRelicEnchant::AfterChange() {
    BadgeManager::InstanceCheck("InterRelicEnchant.BadgeRelicMaterial");
    if (const Ref<InterTreasure> treasure = UGUIManager::GetOpened<InterTreasure>())
        treasure->uiRelic2_UpdateData();
}

// Turning the page drops the current choice, because UpdateData empties the material list.
void InterRelicEnchant::OnClickPre() {
    if (groupIndex > 0) {
        --groupIndex;
        UpdateData();
    }
}

void InterRelicEnchant::OnClickNext() {
    // Adding 1 on the left avoids size() - 1, which would wrap to a huge number with no pages.
    if (static_cast<size_t>(groupIndex) + 1 < groupKeys.size()) {
        ++groupIndex;
        UpdateData();
    }
}

// Looks only at the page directly before; the first page is never locked. If the previous
// thresholds end at 300, a record with 299 keeps this page locked and one with 300 opens it. No
// record at all locks it too.
bool InterRelicEnchant::IsLocked() const {
    if (groupIndex <= 0 || static_cast<size_t>(groupIndex) >= groupKeys.size())
        return false;
    const int32_t previous = groupKeys[groupIndex - 1];
    const Shared<_RELIC_CONVERT> convert = ConvertOf(previous);
    return !convert || convert->llExp < groups.at(previous).back();
}

// The page

void InterRelicEnchant::UpdateData() {
    textEmpty->Object()->SetActive(true);
    const auto item = TableManager::instance().mTableItem.Find(GroupItemID());
    GameData::SetIcon(imageIcon, item ? item->dwIconIndex : 0);
    // Undoes the dark tint that an earlier page may have left on the icon.
    imageIcon->SetColor(kWhite);
    if (!Player().RelicData || !Player().RelicData->RelicConverts)
        return;
    buttonEnchant->SetInteractable(false);
    textLevel->SetText("");
    textProgress->SetText("");
    curRelicConvert = ConvertOf(GroupItemID());
    const auto& thresholds = Thresholds();
    // The preview object receives the record's values, not the record, so what UpdateMaterial
    // writes there cannot reach the player's data.
    if (curRelicConvert) {
        *newRelicConvert = _RELIC_CONVERT{curRelicConvert->nItemID, curRelicConvert->nLevel, curRelicConvert->llExp};
        textLevel->SetText(Format("Lv. {0}", curRelicConvert->nLevel));
        const int32_t exp = curRelicConvert->llExp;
        const auto band = GameUtils::GetIndex(thresholds, exp);
        // True when no threshold follows the band. With {0, 100, 300}, indices 0 and 1 still have
        // a next one and index 2 does not.
        const bool atEnd = band.index < 0 || band.index + 1 >= static_cast<int32_t>(thresholds.size());
        if (atEnd) {
            // The last index means a full item, drawn as one whole bar. Any other index that gets
            // here darkens the icon and hides both bars.
            if (band.index + 1 == static_cast<int32_t>(thresholds.size())) {
                imageExpProgress[0]->Object()->SetActive(true);
                imageExpProgress[0]->SetFillAmount(1);
                imageExpProgress[1]->Object()->SetActive(false);
                textProgress->SetText(Format("{0} / {1}", std::min(exp, band.high), band.high));
            } else {
                imageIcon->SetColor(UICommon::colorDark);
                imageExpProgress[0]->Object()->SetActive(false);
                imageExpProgress[1]->Object()->SetActive(false);
            }
            // On a full item AddMaterial would choose nothing, so neither button has work to do.
            buttonReset->SetInteractable(false);
            buttonAuto->SetInteractable(false);
        } else {
            const float progress = Progress(exp, band.low, band.high);
            for (const Ref<Image>& bar : imageExpProgress) {
                bar->Object()->SetActive(true);
                bar->SetFillAmount(progress);
            }
            // The animation's value is the level plus the share of its band: 150 in band 1, from
            // 100 to 300, is 1.25. It is set without animation here, so that a later preview
            // starts from the stored state.
            expAnimation->SetValue(static_cast<float>(band.index) + progress, /*bAni=*/false);
            textProgress->SetText(Format("{0} / {1}", std::min(exp, band.high), band.high));
            buttonReset->SetInteractable(true);
            buttonAuto->SetInteractable(true);
        }
        UpdateAbility(curRelicConvert->nLevel, 0);
    } else {
        *newRelicConvert = _RELIC_CONVERT{GroupItemID(), 0, 0};
        for (const Ref<Image>& bar : imageExpProgress)
            bar->SetFillAmount(0);
        buttonReset->SetInteractable(false);
        buttonAuto->SetInteractable(false);
        UpdateAbility(0, 0);
    }
    goDisable->SetActive(IsLocked());
    pageIndicator->SetActivePage(groupIndex);
    // The choice belongs to the page just left or to the conversion just made, so it is dropped
    // before the lists are redrawn.
    scrollerMaterial->items.Clear();
    scrollerMaterial->ReloadData(0);
    // After a conversion the stored counts may have fallen to 0, so this comes before the reload.
    scrollerInventory->RemoveCount0();
    scrollerInventory->ReloadData();
    buttonPre->SetInteractable(groupIndex > 0);
    buttonNext->SetInteractable(static_cast<size_t>(groupIndex) + 1 < groupKeys.size());
}

// Reads the rows at item id times 1000 plus level: for item 70003, a step from level 1 to 3
// compares 70003001 with 70003003. When level2 is not higher than level1, the second row is that
// of level 0.
void InterRelicEnchant::UpdateAbility(int32_t level1, int32_t level2) {
    const int32_t last = static_cast<int32_t>(Thresholds().size()) - 1;
    abilityScroll->Clear();
    // Without a conversion item the window stays empty.
    if (last < 0) {
        abilityScroll->SetText(Localize("UI_NoContent"));
        return;
    }
    // A level beyond the thresholds is shown as the last one, without its preview. With {0, 100,
    // 300} the last level is 2, so a level of 5 is drawn as 2.
    if (level1 > last) {
        Log::Warning("level1:{0} level2:{1}", level1, level2);
        level1 = last;
        level2 = 0;
    }
    auto& table = TableManager::instance().mTableRelicIntension;
    const uint32_t base = static_cast<uint32_t>(GroupItemID()) * 1000;
    if (const auto row = level1 >= 0 ? table.Find(base + static_cast<uint32_t>(level1)) : nullptr) {
        const auto preview = table.Find(base + static_cast<uint32_t>(level2 > level1 ? level2 : 0));
        // Entries are paired by position. One that is empty now but filled in the second row is
        // listed with a current value of 0, so newly gained abilities show up as well.
        for (int32_t i = 0; i < row->Ability.Count(); ++i) {
            const auto& entry = row->Ability[i];
            const auto next = preview ? preview->Ability.At(i) : AbilityInfo{};
            if (entry.dwID != 0)
                abilityScroll->AddAbility(entry.dwID, entry.dwValue, next.dwValue);
            else if (preview && next.dwID != 0)
                abilityScroll->AddAbility(next.dwID, 0, next.dwValue);
        }
    }
    if (abilityScroll->GetCount() == 0)
        abilityScroll->SetText(Localize("UI_NoContent"));
}

// Materials

bool InterRelicEnchant::IsChosen(int32_t itemID) const {
    for (const Shared<_ITEM_DATA>& chosen : scrollerMaterial->items)
        if (chosen && chosen->nItemID == itemID)
            return true;
    return false;
}

// Adds an entry without looking for an existing one, so callers check IsChosen first to keep one
// entry per item. The gap counts from the preview and therefore includes earlier choices once
// UpdateMaterial has run. With 250 missing and 100 per copy, an owner of two gives both, while an
// owner of five gives three, since 2.5 is rounded up. An egoexp of 0 takes the first case and
// never reaches the division.
void InterRelicEnchant::AddMaterial(int32_t egoexp, const Shared<_ITEM_DATA>& item) {
    const int64_t gap = int64_t{MaxExp()} - newRelicConvert->llExp;
    if (gap <= 0 || !item)
        return;
    const auto owned = static_cast<int32_t>(item->nCount);
    // In 64 bits: a large stack of rich copies must not wrap round and pass for little.
    const int32_t count =
        gap >= int64_t{egoexp} * owned
            ? owned
            : static_cast<int32_t>(std::clamp<double>(std::ceil(static_cast<float>(gap) / static_cast<float>(egoexp)),
                                                      std::numeric_limits<int32_t>::min(), owned));
    // A new record is needed because its count is the number chosen; writing that to the owned
    // record would change the player's stack.
    const auto chosen = MakeShared<_ITEM_DATA>();
    chosen->nItemID = item->nItemID;
    chosen->nCount = count;
    scrollerMaterial->items.Add(chosen);
}

void InterRelicEnchant::OnClickCandidate(const Ref<ItemSlot>& slot) {
    if (IsLocked() || !slot || !slot->itemData || slot->itemData->nCount == 0)
        return;
    const int32_t itemID = slot->itemData->nItemID;
    // A second click takes back the whole choice of that item. The counts of the other chosen
    // items stay as they were sized.
    if (IsChosen(itemID)) {
        scrollerMaterial->items.RemoveIf(
            [itemID](const Shared<_ITEM_DATA>& chosen) { return chosen && chosen->nItemID == itemID; });
    } else if (const auto row = TableManager::instance().mTableItem.Find(itemID)) {
        AddMaterial(row->dwegoexp, slot->itemData);
    }
    UpdateMaterial();
}

// Takes the id from the slot's table row and removes the item's whole choice, whatever its count.
void InterRelicEnchant::OnClickChosen(const Ref<ItemSlot>& slot) {
    if (!slot || !slot->tbl || !IsChosen(static_cast<int32_t>(slot->tbl->dwID)))
        return;
    const auto itemID = static_cast<int32_t>(slot->tbl->dwID);
    scrollerMaterial->items.RemoveIf(
        [itemID](const Shared<_ITEM_DATA>& chosen) { return chosen && chosen->nItemID == itemID; });
    UpdateMaterial();
}

void InterRelicEnchant::DrawCandidate(const Ref<ItemSlot>& slot) {
    if (!slot)
        return;
    if (slot->itemData) {
        int64_t chosenCount = 0;
        for (const Shared<_ITEM_DATA>& chosen : scrollerMaterial->items)
            if (chosen && chosen->nItemID == slot->itemData->nItemID)
                chosenCount += chosen->nCount;
        const bool chosen = IsChosen(slot->itemData->nItemID);
        if (chosen)
            slot->UpdateCount(chosenCount, 0, false);
        // The mark and the tint are set for both states, so that a redrawn slot loses them once
        // its item is no longer chosen.
        slot->Select(chosen);
        if (slot->icon)
            slot->icon->SetColor(chosen ? UICommon::colorDark : kWhite);
    } else {
        slot->NotExist(true);
    }
    // The label gives the experience of one copy, not of the number chosen.
    if (slot->confirmed && slot->tbl)
        if (const Ref<Text> text = slot->confirmed->GetComponentInChildren<Text>())
            text->SetText(Format("EXP +{0}", slot->tbl->dwegoexp));
}

void InterRelicEnchant::UpdateMaterial() {
    // Both lists are redrawn before the early return, so the choice also shows where no preview
    // can be worked out. In that case the convert button stays disabled, as UpdateData left it.
    scrollerMaterial->ReloadData(1);
    scrollerInventory->ReloadDataKeepPosition();
    if (IsLocked() || !curRelicConvert)
        return;
    // Wraps round as the server's own sum does.
    uint32_t total = static_cast<uint32_t>(curRelicConvert->llExp);
    // Starts from the stored experience each time, so removing a material takes its share away
    // again. A record at 150 with three copies of 100 and one of 50 comes to 500. An item without
    // a node or a table row adds nothing.
    for (const Shared<_ITEM_DATA>& chosen : scrollerMaterial->items) {
        const Shared<ItemNode> node = chosen ? InventoryData::FindItemNode({chosen->nItemID, 0}) : nullptr;
        if (node && node->tbl)
            total += static_cast<uint32_t>(node->tbl->dwegoexp) * static_cast<uint32_t>(chosen->nCount);
    }
    newRelicConvert->llExp = static_cast<int32_t>(total);
    // Compares experience instead of looking at the list, so materials worth 0 do not enable the
    // button.
    const bool none = newRelicConvert->llExp == curRelicConvert->llExp;
    textEmpty->Object()->SetActive(none);
    buttonEnchant->SetInteractable(!none);
    const auto band = GameUtils::GetIndex(Thresholds(), newRelicConvert->llExp);
    // The index can serve as the level because the threshold list starts with the 0 of level 0.
    newRelicConvert->nLevel = band.index;
    // The first bar shows the stored progress within the stored level's band, so it is hidden once
    // the preview reaches a higher level.
    imageExpProgress[0]->Object()->SetActive(curRelicConvert->nLevel >= band.index);
    imageExpProgress[1]->Object()->SetActive(true);
    expAnimation->SetValue(static_cast<float>(band.index) + Progress(newRelicConvert->llExp, band.low, band.high),
                           /*bAni=*/true, {}, Bind(this, &InterRelicEnchant::OnPreviewEnd));
    // The first number is capped at the band's upper end: 350 in a band ending at 300 reads 300 /
    // 300.
    textProgress->SetText(Format("{0} / {1}", std::min(newRelicConvert->llExp, band.high), band.high));
    textLevel->SetText(band.index > curRelicConvert->nLevel
                           ? Format("Lv. {0} <color=green>> {1}</color>", curRelicConvert->nLevel, band.index)
                           : Format("Lv. {0}", curRelicConvert->nLevel));
    UpdateAbility(curRelicConvert->nLevel, band.index);
}

void InterRelicEnchant::OnPreviewEnd() {
    // The animation may end after the player has turned to a page without a record.
    if (!curRelicConvert)
        return;
    imageExpProgress[0]->Object()->SetActive(curRelicConvert->nLevel >= newRelicConvert->nLevel);
    if (newRelicConvert->llExp == MaxExp())
        imageExpProgress[1]->SetFillAmount(1);
}

// Buttons

void InterRelicEnchant::OnClickReset() {
    UpdateData();
}

void InterRelicEnchant::OnClickAuto() {
    uiGradeSelect->ShowBlueGreen(false);
    const std::string title = Localize("UI_mercenary18");
    // The answer comes later through the callback, by which time the window may be gone; hence the
    // test of self.
    uiGradeSelect->OnOpen(title, "", title, kAutoMask,
                          [self = Ref(this)](const std::vector<uint8_t>& flags, int32_t /*mask*/) {
                              if (!self)
                                  return;
                              self->uiGradeSelect->OnClose();
                              // Each is sized against the gap before the pick, so the pick may pass the maximum.
                              self->scrollerInventory->GetItemNode([&](const Shared<ItemNode>& node) {
                                  if (!node || !node->tbl || !node->itemData)
                                      return;
                                  // Grade 1 is at position 0, so grade 8 is at position 7,
                                  // matching bit 7 of the preset mask. Grade 0 would give -1 and
                                  // is skipped.
                                  const int32_t flag = node->tbl->dwGradeMain - 1;
                                  if (flag < 0 || static_cast<size_t>(flag) >= flags.size() || flags[flag] != 1 ||
                                      self->IsChosen(node->itemData->nItemID))
                                      return;
                                  self->AddMaterial(node->tbl->dwegoexp, node->itemData);
                              });
                              // Only this call moves the gap on. With 250 missing, two stacks of
                              // five copies worth 100 each have both given three, 600 in all.
                              self->UpdateMaterial();
                          });
}

void InterRelicEnchant::OnHelp() {
    MessageBox::Set(MessageBox::MessageData{.title = Localize("UI_Info_szText_1"),
                                            .message = Localize("IG_string_szText_510"),
                                            .state = MessageBox::BS_NONE,
                                            .alignment = TextAlign::Left});
}

// Collects the abilities of all the player's conversion records at their stored levels, not just
// this page's, and leaves the preview out.
void InterRelicEnchant::OnClickGetAbility() {
    InterTakeAbility::Abilities totals;
    if (const Shared<Struct::_RELIC_DATA>& relics = Player().RelicData)
        for (const Shared<_RELIC_CONVERT>& convert : relics->RelicConverts)
            if (const auto row =
                    convert ? TableManager::instance().mTableRelicIntension.Find(convert->TableID()) : nullptr)
                for (const auto& entry : row->Ability)
                    if (entry.dwID != 0)
                        totals.Add(entry.dwID, entry.dwValue);
    InterTakeAbility::SetData(totals, "", Ref<InterBase>(this));
}

void InterRelicEnchant::OnClickEnchant() {
    if (scrollerMaterial->items.Count() == 0)
        return;
    SharedList<Shared<Struct::_RELIC_MATERIAL>> materials = SharedList<Shared<Struct::_RELIC_MATERIAL>>::Make();
    for (const Shared<_ITEM_DATA>& chosen : scrollerMaterial->items)
        if (chosen)
            materials.Add(MakeShared<Struct::_RELIC_MATERIAL>(
                Struct::_RELIC_MATERIAL{chosen->nItemID, static_cast<int32_t>(chosen->nCount)}));
    // Only ids and counts are sent; the previewed experience and level stay on this side.
    Send_RelicConvert(GroupItemID(), materials, Bind(this, &InterRelicEnchant::OnConverted));
}

void InterRelicEnchant::Send_RelicConvert(int32_t nItemID, const SharedList<Shared<Struct::_RELIC_MATERIAL>>& materials,
                                          Callback<bool> response) {
    // The packet check also covers a window reopened during a request, as OnOpen clears the flag.
    // A refused call returns without ever calling response.
    if (sendRequest || Packets().IsAwaiting<_PACKET_REQUEST_RELIC_CONVERT>())
        return;
    sendRequest = true;
    const auto answered = [self = Ref(this), response](const _PACKET_RESPONSE_RELIC_CONVERT& reply) {
        // Cleared on failure too, so the player can try again.
        if (self)
            self->sendRequest = false;
        const bool succeeded = reply.nReturnCode > 0;
        // Storing comes before response, because OnConverted redraws the page from the player's
        // record. It does not depend on self, so the result is kept even if the window is gone.
        if (succeeded)
            StoreConvert(reply);
        else
            UIPlayerInfo::ErrorSign(1);
        response(succeeded);
    };
    Packets().Send_RelicConvert(HandleReply(answered), nItemID, materials);
}

void InterRelicEnchant::StoreConvert(const _PACKET_RESPONSE_RELIC_CONVERT& reply) {
    if (reply.RelicConvert) {
        // An existing record is changed in place, so curRelicConvert sees the new values as well.
        // A first conversion adds a copy of the reply's record.
        if (const Shared<_RELIC_CONVERT> convert = ConvertOf(reply.RelicConvert->nItemID)) {
            convert->nLevel = reply.RelicConvert->nLevel;
            convert->llExp = reply.RelicConvert->llExp;
        } else if (Player().RelicData) {
            Player().RelicData->RelicConverts.Add(MakeShared<_RELIC_CONVERT>(*reply.RelicConvert));
        }
    }
    for (const Shared<Struct::_RELIC_MATERIAL>& material : reply.MaterialItems) {
        const Shared<_ITEM_DATA> owned =
            material ? Extensions_Struct::Find(Player().ItemData, material->nItemID) : nullptr;
        if (!owned)
            continue;
        // The reply's count replaces the owned one and is not subtracted: with five owned, a reply
        // of 2 leaves two.
        owned->nCount = material->nCount;
        InventoryData::UpdateItemData(owned);
    }
    GameData::Inst()->UpdateAbility(reply);
}

// After a failure the choice stays as it was; the error has already been shown by the sender.
void InterRelicEnchant::OnConverted(bool succeeded) {
    if (!succeeded)
        return;
    // Empties the choice and shows the stored level and the remaining copies, so it must follow
    // StoreConvert.
    UpdateData();
    if (fxSuccess)
        fxSuccess->Play();
    AudioManager::PlayEffect("ui_treasure_01");
    AfterChange();
}
