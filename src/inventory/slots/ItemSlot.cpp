/*
 * Draws an item in two layers: SetTable() clears the slot and draws what the table row says, then
 * SetItemData() adds what the player's record changes, such as stars, level, count, cover and
 * lock. The members `tbl` and `itemData` hold what is shown, and the Update methods redraw single
 * parts from them, mostly returning at once when there is no row. Since Clear() wipes nearly all
 * decoration, marks such as Equip() or Select() have to follow SetTable(). Walk() follows the
 * links between slots that the owner has set.
 */
#include "inventory/slots/ItemSlot.h"

#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Image.h"
#include "flow/state/GameData.h"
#include "protocol/Enums.h"
#include "protocol/EquipSlotTool.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/Controls.h"
#include "ui/UICommon.h"
#include "ui/animated/ImageVideo.h"
#include "ui/popups/InterAttention.h"

DEFINE_TYPE(ItemSlot);

using namespace Controls;
using namespace Zelqor::Enum;
using namespace Zelqor::EquipSlotTool;
namespace Items = Zelqor::Extensions_Struct;

namespace {

/// From a soul stone's id to its pet's.
constexpr int32_t kSoulStoneToPet = 1000;
/// The rows of a slate's steps share all but the last two digits of their ids.
constexpr uint32_t kSlateSteps = 100;
/// By equip slot, from the first of the pets'.
constexpr std::string_view kPetRoleSprites[] = {"PetIcon_Attack", "PetIcon_Hit", "PetIcon_Defense"};

const Items::User& Player() {
    return GameData::Inst()->UserData();
}

ItemSlot::Row FindRow(int64_t itemID) {
    return TableManager::instance().mTableItem.Find(itemID);
}

} // namespace

void ItemSlot::Clear() {
    tbl = nullptr;
    itemData = nullptr;
    ClearControls(Bind(this, &ItemSlot::OnButton));
    // DrawPotentialGems() switches the count off, so a slot that is reused for another item has to
    // switch it back on.
    SetActive(textCount, true);
    SetText(textGradeName, "");
    SetText(textLog, "");
    SetActive(equip, false);
    SetActive(select, false);
    SetActive(flow, false);
    SetActive(btnRemove, false);
    SetActive(imageVideo, false);
    if (toggleLock)
        toggleLock->SetIsOn(false);
    if (notExist && notExist->Object()->ChildCount() == 1)
        SetActive(notExist->Object()->Find("lock"), false);
    // The flags go with the record, so reasons found for the previous item do not linger on a slot
    // whose red dot is not worked out again.
    bNew = bBetter = bOption = bStarGradeUp = bStarEnchant = false;
}

void ItemSlot::SetTable(const Row& row) {
    // `row` is a reference, and Clear() sets `tbl` to null. Without this copy, SetTable(tbl) would
    // lose its own argument and leave the slot empty.
    const Row shown = row; // It may be `tbl` itself.
    Clear();
    tbl = shown;
    if (!tbl)
        return;
    DrawRow(*tbl);
    // ClearControls() has emptied the sprite, so a null one here means that SetIcon() put nothing
    // in, not that an old picture is left.
    if (!icon->GetSprite())
        ShowLog(Format("itemID:{0} nicon:{1}", tbl->dwID, tbl->dwIconIndex));
    // The comparison takes every item type numbered between these two, so it depends on the order
    // of the enum.
    if (flow && tbl->dwItemType >= ITEMTYPE_PACK_NORM_ITEM && tbl->dwItemType <= ITEMTYPE_PACK_FIGURE_ITEM) {
        SetActive(flow, true);
        flow->SetColor(GameData::GetGradeColor(tbl->dwGradeMain));
    }
    if (textGradeName)
        textGradeName->SetText(GameData::GetGradeName(tbl->dwGradeMain));
    DrawPetRole();
}

void ItemSlot::DrawPetRole() {
    if (!type || !IsPet(tbl->dwEquipItemType))
        return;
    SetActive(type, tbl->dwItemType != ITEMTYPE_PET_SOULSTONE);
    // IsStarredPet() keeps the index within the sprite list: EQUIPSLOT_PET1_1 gives 0, and the two
    // slots after it 1 and 2. Other pets keep the sprite of the template.
    if (IsStarredPet(tbl->dwEquipItemType))
        GameData::SetAtlasImage(type, kAtlas, kPetRoleSprites[tbl->dwEquipItemType - EQUIPSLOT_PET1_1]);
}

void ItemSlot::SetItemData(const Item& item) {
    // An empty slot takes its row from the record. If the table has no such row, `tbl` stays null
    // and the slot ends up cleared.
    if (item && !tbl)
        SetTable(FindRow(item->nItemID));
    if (!tbl)
        return Clear();
    itemData = item;
    if (itemData) {
        DrawRecord();
        UpdateOptions(itemData->nExpansionLevel);
        // Zero used and zero needed write the plain count of the record.
        UpdateCount(0, 0, false);
        UpdateRedDot();
    } else if (IsSlate(tbl->dwEquipItemType)) {
        SetText(textGrade, Localize("UI_ElementalTablet16"));
    }
    // The cover is drawn with or without a record, since a null one is how an item that the player
    // lacks is shown.
    DrawCover();
    UpdateLock();
}

void ItemSlot::DrawRecord() {
    // The first kind that matches decides how the record is drawn. A kind that matches none gets
    // no stars or level here, only the parts that SetItemData() draws for all.
    const int32_t equipSlot = tbl->dwEquipItemType;
    if (ShowsEnchantLevel(equipSlot))
        DrawEnchanted(equipSlot, tbl->dwGradeMain, *itemData);
    else if (IsStarredAccessory(equipSlot))
        DrawStars(itemData->nStarGradeLevel, itemData->nEnchant);
    else if (equipSlot == EQUIPSLOT_POTENTIAL)
        DrawPotentialGems();
    else if (IsStarredPet(equipSlot))
        DrawPetStars();
    else if (IsSlate(equipSlot))
        DrawSlateStep();
}

void ItemSlot::DrawPotentialGems() {
    SetActive(textCount, false);
    // Level 1 is the gem itself, and has no picture. Pets need more pictures than a gem has levels.
    for (int32_t i = 0; i < std::ssize(stars); ++i) {
        // A maximum of 0 means no limit. With a maximum of 5 and `nEnchant` 3, the pictures 1 to 4
        // show, and of these 1 and 2 are lit, because picture 0 stands for level 1 and stays
        // hidden.
        SetActive(stars[i], i > 0 && (tbl->dwItemIntensionMax == 0 || i < tbl->dwItemIntensionMax));
        GameData::SetAtlasImage(stars[i], kAtlas, i < itemData->nEnchant ? "PotentialGem_on" : "potentialGem_off");
    }
}

void ItemSlot::DrawPetStars() {
    Item pet;
    if (tbl->dwItemType == ITEMTYPE_PET_SOULSTONE)
        pet = Items::Find(Player()->ItemData, WrappingAdd(itemData->nItemID, kSoulStoneToPet));
    else if (tbl->dwItemType == ITEMTYPE_EQUIP_ITEM)
        pet = itemData;
    if (pet)
        DrawStars(pet->nStarGradeLevel, pet->nEnchant);
}

void ItemSlot::DrawSlateStep() {
    // Steps count from 0 in the record but from 1 in the ids. For a slate with id 41203 and
    // `nStarGradeLevel` 4, this finds row 41205: 41200, plus 4, plus 1. If there is no such row,
    // the frame and the text stay as they were.
    if (const Row step = FindRow(tbl->dwID - tbl->dwID % kSlateSteps + int64_t{itemData->nStarGradeLevel} + 1)) {
        SetText(textGrade, SubGradeText(step->dwGradeSub));
        DrawGradeFrame(step->dwGradeMain);
    }
}

void ItemSlot::DrawCover() {
    // Only a piece with a record can count as grade-locked, so gear that the player lacks gets the
    // darker cover even if its grade is locked too.
    const bool gradeLocked = itemData && IsGear() && !tbl->IsEnableGrade();
    NotExist(!Items::IsValid(itemData) || gradeLocked);
    // Other kinds keep the cover colour that ClearControls() restored from the template.
    if (notExist && IsGear())
        notExist->SetColor(gradeLocked ? colorDisable2 : colorDisable1);
}

bool ItemSlot::IsGear() const {
    return IsEquipment(tbl->dwEquipItemType) || IsAccessory(tbl->dwEquipItemType);
}

// The node must not be null. Its row goes first, because SetItemData() draws on top of it, and the
// equip mark comes after both, because SetTable() hides it.
void ItemSlot::SetItemNode(const Shared<ItemNode>& node) {
    itemNode = node;
    SetTable(itemNode->tbl);
    SetItemData(itemNode->itemData);
    Equip(itemNode->IsEquip());
    // The node's own lock state has the last word over what UpdateLock() has just set.
    if (toggleLock && itemNode->itemData)
        toggleLock->SetIsOn(itemNode->IsLock());
}

void ItemSlot::SetTableCount(int32_t itemID, int64_t count) {
    if (const Row row = FindRow(itemID))
        return SetTableCount(row, count);
    // Clearing comes first, as it would also empty the log text.
    Clear();
    ShowLog(Format("itemID:{0} count:{1}", itemID, count));
}

void ItemSlot::SetTableCount(const Row& row, int64_t count) {
    SetTable(row);
    SetCount(count);
}

void ItemSlot::UpdateUserData() {
    if (!tbl)
        return;
    const bool figure = IsFigure(tbl->dwEquipItemType);
    // Most items are found again by item id. Figures and gold cards are found by slot id in lists
    // of their own, so a slot without a record has nothing to look for and stays "not owned".
    if (!figure && !IsGoldCard(tbl->dwEquipItemType))
        return SetItemData(Items::Find(Player()->ItemData, static_cast<int32_t>(tbl->dwID)));
    const Items::ItemList& pieces = figure ? Player()->FigureData : Player()->GoldCardData;
    SetItemData(itemData ? Items::FindSlotID(pieces, itemData->nSlotID) : nullptr);
}

void ItemSlot::ShowLog(std::string_view text) {
    SetActive(textLog, true);
    SetText(textLog, text);
}

void ItemSlot::SetCount(int64_t count) {
    if (tbl)
        SetText(textCount, CountText(*tbl, count));
}

// With 10 held, 3 used and 5 needed, the text is "7 / 5", and the 7 is coloured as enough. A
// missing record counts as 0.
void ItemSlot::UpdateCount(int64_t useCount, int64_t needCount, bool bZeroDisable) {
    if (!tbl)
        return;
    const int64_t left = itemData ? WrappingSub(itemData->nCount, useCount) : 0;
    std::string text = CountText(*tbl, left);
    if (needCount != 0)
        text = Format("{0} / {1}", UICommon::ColorHeld(text, left >= needCount), needCount);
    // Gear of the miracle grade shows no count, not even against a need.
    SetText(textCount, IsGear() && tbl->dwGradeMain == ITEMGRADE_MIRACLE ? "" : text);
    // This replaces the decision of DrawCover(): the cover comes off whenever something is left,
    // and so does the one for a locked grade.
    if (bZeroDisable)
        NotExist(left == 0);
}

void ItemSlot::UpdateSealCount(int64_t needCount) {
    if (!tbl)
        return;
    // Enchant stones are counted from the player's points, not from an item record, so they show
    // the right number even when `itemData` is null.
    const int64_t held = tbl->dwItemType == ITEMTYPE_ENCHANT_STONE ? Player()->llPoint.At(ENCHANT_STONE) : GetCount();
    std::string text = GameUtils::GetUnitNumber(held);
    if (needCount != 0)
        text = Format("{0} \n/ {1}", UICommon::ColorHeld(text, held >= needCount), GameUtils::GetUnitNumber(needCount));
    SetText(textCount, text);
}

void ItemSlot::UpdateOptions(int32_t nExpansionLevel) {
    if (!tbl)
        return;
    const int32_t equipSlot = tbl->dwEquipItemType;
    // Only figures and guardian cards have option lines. For all other kinds, a count of 0 hides
    // every pip.
    if (IsFigure(equipSlot) || IsGuardianCard(equipSlot))
        DrawOptions(GameData::GetFigureMaxOption(equipSlot, tbl->dwGradeMain), nExpansionLevel);
    else
        DrawOptions(0, 0);
}

void ItemSlot::UpdateRedDot() {
    if (!goNew)
        return;
    if (!itemData)
        return goNew->SetActive(false);
    // The call works out the five flags from the record. Without `goNew` it is not reached, and
    // the flags keep their former values.
    const bool any = TableHelper::isRedDot(itemData, bNew, bBetter, bOption, bStarGradeUp, bStarEnchant);
    // Where the template has the second mark, a possible star enchant shows there and does not
    // light the red dot by itself. Without it, the red dot stands for every reason.
    goNew->SetActive(goIsSomething ? bNew || bBetter || bOption || bStarGradeUp : any);
    SetActive(goIsSomething, bStarEnchant);
}

void ItemSlot::UpdateLock() {
    if (!tbl || !toggleLock)
        return;
    const int32_t equipSlot = tbl->dwEquipItemType;
    toggleLock->SetIsOn(Items::IsLockItem(Player(), Key(), IsFigure(equipSlot), IsGoldCard(equipSlot),
                                          IsTrophy(equipSlot), IsGuardianCard(equipSlot)));
}

void ItemSlot::UpdateGuardianCard(int32_t nItemID, int32_t itemGrade, int32_t starGradeLevel, int32_t nCost) {
    if (tbl)
        DrawGuardianCard(nItemID, itemGrade, starGradeLevel, nCost);
}

void ItemSlot::Equip(bool bEquip) {
    SetActive(equip, bEquip);
}

void ItemSlot::Select(bool bSelect) {
    SetActive(select, bSelect);
}

void ItemSlot::NotExist(bool bShow) {
    // An empty slot ignores the call, so its cover stays as Clear() left it: hidden.
    if (tbl)
        SetActive(notExist, bShow);
}

void ItemSlot::ButtonRemove(bool bRemove) {
    SetActive(btnRemove, bRemove);
}

void ItemSlot::SetImageVideo(std::string_view fileName) {
    SetActive(imageVideo, true);
    if (imageVideo)
        imageVideo->LoadAsync(std::string(fileName));
}

void ItemSlot::PlaySkip() {
    SetAlpha(1);
    StopParticle();
}

InvenKey ItemSlot::Key() const {
    // Within the class, `InvenKey` names the method and hides the type of that name. That is why
    // the type is written `::InvenKey` in the method below.
    return itemData ? itemData->Key() : this->InvenKey();
}

InvenKey ItemSlot::InvenKey() const {
    if (itemData)
        return itemData->InvenKey();
    return tbl ? tbl->ItemKey() : ::InvenKey();
}

int64_t ItemSlot::GetCount() const {
    return itemData ? itemData->nCount : 0;
}

bool ItemSlot::IsEquip() const {
    return IsActive(equip);
}

bool ItemSlot::IsSelect() const {
    return IsActive(select);
}

Ref<Image> ItemSlot::GetStar_LastGrade() const {
    return StarAt(itemData ? itemData->nStarGradeLevel : 0);
}

Ref<Image> ItemSlot::GetStar_LastEnchant() const {
    return StarAt(itemData ? itemData->nEnchant : 0);
}

Ref<Image> ItemSlot::StarAt(int32_t level) const {
    // Levels count from 1 and the list from 0, so level 3 gives stars[2]. Level 0, or one beyond
    // the template's stars, gives a null reference.
    return level >= 1 && level <= std::ssize(stars) ? stars[level - 1] : Ref<Image>();
}

// `link` picks the direction, `next` or `pre`. Slots that fail the condition are passed over, but
// one that is empty or has a locked grade ends the search, even if a suitable slot lies behind it.
// Without a condition, the direct neighbour is the only candidate.
Ref<ItemSlot> ItemSlot::Walk(Ref<ItemSlot> ItemSlot::* link, const Condition& condition) const {
    for (Ref<ItemSlot> slot = this->*link; slot && slot->tbl && slot->tbl->IsEnableGrade(); slot = (*slot).*link)
        if (!condition || condition(slot))
            return slot;
    return {};
}

void ItemSlot::OnClickSlot() {
    if (onClickSlot)
        return onClickSlot(this);
    const Ref<::Tooltip> tooltip = GetComponent<::Tooltip>();
    // Letting go after a long press also counts as a click, and the name has then been shown by
    // the tooltip already.
    if (tbl && !(tooltip && tooltip->WasShown()))
        InterAttention::Set(tbl->ItemName());
}

void ItemSlot::Tooltip(::Tooltip::TextArgs& textArgs) const {
    if (tbl)
        textArgs.text = tbl->ItemName();
}
