/*
 * Decides which mercenary stage of each company can be rescued, and runs the page that shows the
 * companies. The static rules go from an equip slot to its entry in kCompanies, and from there to
 * the player's record of the company's first stage, whose expansion level tells the progress. The
 * badges, the marks on the tabs and the grid's first selection all rest on CheckEnableRescue. The
 * page adds the choice of the tab to open and the message for a stage that can't be had yet.
 */
#include "inventory/pages/UIInventoryMercenary.h"

#include "engine/widgets/controls/Toggle.h"
#include "flow/state/GameData.h"
#include "growth/training/InterMercenaryTrain.h"
#include "inventory/grids/Inventory.h"
#include "inventory/pages/CompanionRows.h"
#include "inventory/slots/ItemSlot.h"
#include "modes/rescue/InterDungeonRescue.h"
#include "protocol/Enums.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/hero/GrowthRows.h"
#include "tables/rows/items/ItemRows.h"
#include "tables/rows/world/ZoneRows.h"
#include "ui/Controls.h"
#include "ui/popups/InterAttention.h"

#include <ranges>

DEFINE_TYPE(UIInventoryMercenary);

using namespace Zelqor::Enum;
using namespace Zelqor::Struct;
namespace Struct = Zelqor::Extensions_Struct;

SharedList<Shared<_TABLE_ITEM>> UIInventoryMercenary::listMercenary;

namespace {

using CompanionRows::kLastLevel;
using CompanionRows::kNotOpen;
/// The grid's tab of the last company, which shows only once the company is open.
constexpr size_t kLastCompanyTab = 4;

struct Company {
    int32_t slot;
    int32_t baseItemID;
    uint32_t firstRescueCondition;
    /// What says that a stage of this company must be trained in full before the next.
    std::string_view trainFirst;
};

// The entries must stay in ascending order of their base item ids, because GetEquipSlot searches
// them from the end. The last entry is also the one whose tab OnCreate may hide.
constexpr std::array<Company, 5> kCompanies{{
    {EQUIPSLOT_STEEL_MERCENARY, 4001, 10009, "UI_mercenary32"},
    {EQUIPSLOT_CROSS_MERCENARY, 4101, 10010, "UI_mercenary33"},
    {EQUIPSLOT_MIRAGE_MERCENARY, 4201, 10012, "UI_mercenary34"},
    {EQUIPSLOT_RED_MERCENARY, 4301, 10033, "UI_mercenary36"},
    {EQUIPSLOT_SHADOW_MERCENARY, 4401, 10034, "UI_mercenary38"},
}};

// The pointer leads into the constant table, so it stays valid for the whole run. It is null for a
// slot that belongs to no company, which callers have to test.
const Company* FindCompany(int32_t slot) {
    const auto found = std::ranges::find(kCompanies, slot, &Company::slot);
    return found != kCompanies.end() ? &*found : nullptr;
}

TableManager& Tables() {
    return TableManager::instance();
}

const _USER_DATA& Player() {
    return *GameData::Inst()->UserData();
}

Shared<_ITEM_DATA> Owned(int32_t itemID) {
    return CompanionRows::OwnedMercenary(itemID);
}

Shared<_TABLE_MERCENARY_ABILITY> StageRow(int32_t itemID) {
    return CompanionRows::MercenaryRow(itemID);
}

bool HasTrained(int32_t itemID) {
    return CompanionRows::IsTrainedMercenary(itemID);
}

bool ZoneAhead(const _TABLE_MERCENARY_ABILITY& stage) {
    return CompanionRows::IsZoneAhead(stage.dwZoneID);
}

// Whether a company that the player hasn't begun can be started. A missing condition row counts as
// reached. The steel company needs nothing more than that condition; the others also need the
// stage named by their first stage's open condition to be trained in full. If that value names no
// item, the company stays closed.
bool FirstRescue(const Company& company) {
    const Shared<_TABLE_CONDITION> condition = Tables().mTableCondition.Find(company.firstRescueCondition);
    const bool reached = !condition || Player().nMaxZone >= condition->dwCondition_Value;
    if (company.slot == EQUIPSLOT_STEEL_MERCENARY || !reached)
        return reached;
    const Shared<_TABLE_MERCENARY_ABILITY> base = StageRow(company.baseItemID);
    return base && Tables().mTableItem.Find(base->dwOpenCondition) && HasTrained(base->dwOpenCondition);
}

} // namespace

int32_t UIInventoryMercenary::GetMercenaryItemID(int32_t slot) {
    const Company* company = FindCompany(slot);
    return company ? company->baseItemID : 0;
}

// The tests run from the least progress to the most, and the first that applies decides. Without a
// record only FirstRescue counts, whatever `enableTrain` says; with one, `enableTrain` answers
// true at once, before the level or the next stage is looked at.
bool UIInventoryMercenary::CheckEnableRescue(int32_t slot, bool enableTrain) {
    const Company* company = FindCompany(slot);
    if (!company)
        return false;
    // The record of the first stage stands for the whole company: its level decides which stage is
    // next.
    const Shared<_ITEM_DATA> record = Owned(company->baseItemID);
    if (!record)
        return FirstRescue(*company);
    if (enableTrain)
        return true;
    const int32_t level = record->nExpansionLevel;
    // Neither level 0 nor the last level has a further stage to rescue.
    if (level == 0 || level == kLastLevel)
        return false;
    const int32_t next = GetNextRescueID(slot);
    if (Owned(next))
        return false;
    const Shared<_TABLE_MERCENARY_ABILITY> stage = StageRow(next);
    // A stage without an ability row has no condition that could hold it back, so it counts as
    // open.
    if (!stage)
        return true;
    return stage->dwOpenCondition != kNotOpen && !ZoneAhead(*stage);
}

int32_t UIInventoryMercenary::GetNextRescueID(int32_t slot) {
    const Company* company = FindCompany(slot);
    if (!company)
        return 0;
    const Shared<_ITEM_DATA> record = Owned(company->baseItemID);
    return record ? CompanionRows::NextStage(company->baseItemID, record->nExpansionLevel) : company->baseItemID;
}

bool UIInventoryMercenary::CheckEnableOptionChange(int32_t slot) {
    const int32_t base = GetMercenaryItemID(slot);
    const Shared<_ITEM_DATA> record = base != 0 ? Owned(base) : nullptr;
    // Without a record there are no option lines to look at, so a company not yet begun never asks
    // for a change.
    return record && CompanionRows::HasEmptyOpenLine(base, record->RandomAbility, record->nExpansionLevel);
}

SharedList<Shared<_TABLE_ITEM>> UIInventoryMercenary::GetMercenaryList(int32_t type) {
    return CompanionRows::RowsOfKind(
        listMercenary,
        [](const _TABLE_ITEM& row) {
            return row.dwItemType == ITEMTYPE_MERCENARY || row.dwItemType == ITEMTYPE_ELITE_MERCENARY;
        },
        type);
}

InvenKey UIInventoryMercenary::GetSelectMercenary(int32_t slot) {
    const int32_t base = GetMercenaryItemID(slot);
    const Shared<_ITEM_DATA> record = base != 0 ? Owned(base) : nullptr;
    // A stage that can be rescued now comes before all else, even before the missing record is
    // looked at, since a company's first stage is offered while there is no record.
    if (CheckEnableRescue(slot, false))
        return {GetNextRescueID(slot), 0};
    if (!record)
        return {0, 0};
    if (record->nExpansionLevel < kLastLevel)
        return {WrappingAdd(base, record->nExpansionLevel), 0};
    // At the last level there is no stage left to point at, so the equipped mercenary is selected,
    // or none if the slot is empty.
    const Struct::KeyList equipped = Struct::GetEquipItems(GameData::Inst()->UserData(), slot);
    return equipped.Count() > 0 ? equipped[0] : InvenKey(0, 0);
}

int32_t UIInventoryMercenary::GetEquipSlot(int32_t itemID) {
    // Going from the highest base id down, the first one not above the item id wins. 4150 is below
    // 4401, 4301 and 4201 but not below 4101, so it belongs to the cross company. Ids from 4401 up
    // all go to the shadow company, and ids below 4001 fall through to the steel one.
    for (const Company& company : kCompanies | std::views::reverse)
        if (company.baseItemID <= itemID)
            return company.slot;
    return EQUIPSLOT_STEEL_MERCENARY;
}

bool UIInventoryMercenary::BadgeCheckMercenaryRescue(const BadgeManager::Arguments& /*arguments*/) {
    // The flag is false because with true every company that has a record would light the badge,
    // even with nothing to rescue.
    return std::ranges::any_of(arMercenary, [](int32_t slot) { return CheckEnableRescue(slot, false); });
}

bool UIInventoryMercenary::BadgeCheckMercenaryOptionChange(const BadgeManager::Arguments& /*arguments*/) {
    return std::ranges::any_of(arMercenary, CheckEnableOptionChange);
}

// The page

bool UIInventoryMercenary::CheckActivateTab(int32_t slot) {
    return CheckEnableRescue(slot, false) || Owned(GetMercenaryItemID(slot));
}

void UIInventoryMercenary::OnCreate() {
    const Shared<_TABLE_MERCENARY_ABILITY> last = StageRow(kCompanies.back().baseItemID);
    // The scene may have fewer tabs than there are companies, so the size is tested first. A
    // missing row hides the tab just as a closed company does.
    if (inventory->tabs.size() > kLastCompanyTab)
        inventory->tabs[kLastCompanyTab]->Object()->SetActive(last && last->dwOpenCondition != kNotOpen);
    inventory->onClickItem = Bind(this, &UIInventoryMercenary::OnClickItem);
}

void UIInventoryMercenary::OnEnable() {
    Controls::SetActive(goReveal, false);
}

void UIInventoryMercenary::OnDisable() {
    // The rescue and training windows may still be open when the page goes, so they are closed
    // along with it.
    if (const Ref<InterDungeonRescue> rescue = UGUIManager::GetOpened<InterDungeonRescue>())
        rescue->OnClose();
    if (const Ref<InterMercenaryTrain> training = UGUIManager::GetOpened<InterMercenaryTrain>())
        training->OnClose();
}

void UIInventoryMercenary::UpdateData() {
    inventory->UpdateData(/*scrollReposition=*/true);
    // The marks are optional and may be fewer than the companies, so the loop stops at the shorter
    // of the two lists.
    for (size_t i = 0; i < std::min(goMarkNew.size(), arMercenary.size()); ++i)
        Controls::SetActive(goMarkNew[i],
                            CheckEnableRescue(arMercenary[i], false) || CheckEnableOptionChange(arMercenary[i]));
}

void UIInventoryMercenary::OnToggleRevealTab0(bool isOn) {
    if (isOn)
        UpdateRevealTab(0);
}

void UIInventoryMercenary::OnToggleRevealTab1(bool /*isOn*/) {}

void UIInventoryMercenary::UpdateRevealTab(int32_t index) {
    if (index != 0)
        return;
    // The first match wins, so the order decides: with both the mirage and the cross company
    // active, the grid goes to mirage. The steel company isn't listed because it is the fallback
    // when none of these is active.
    constexpr std::array kFurthestFirst{EQUIPSLOT_SHADOW_MERCENARY, EQUIPSLOT_RED_MERCENARY, EQUIPSLOT_MIRAGE_MERCENARY,
                                        EQUIPSLOT_CROSS_MERCENARY};
    const auto* furthest = std::ranges::find_if(kFurthestFirst, CheckActivateTab);
    inventory->ChangeType(ITEMTYPE_EQUIP_ITEM,
                          furthest != kFurthestFirst.end() ? *furthest : EQUIPSLOT_STEEL_MERCENARY);
}

std::string UIInventoryMercenary::WhyNotYet(const _TABLE_ITEM& row) {
    const Shared<_TABLE_MERCENARY_ABILITY> stage = StageRow(static_cast<int32_t>(row.dwID));
    if (!stage)
        return {};
    // The field is checked before the training, so a stage held back by both reports the field.
    if (const Shared<_TABLE_ZONE> zone = Tables().mTableZone.Find(stage->dwZoneID);
        zone && Player().nMaxZone < zone->dw_Condition) {
        const auto [chapter, number] = TableHelper::GetChapterStage(zone->dw_Condition);
        return Localize("IG_string_szText_177", chapter, number);
    }
    // An open condition of 0 means that no other stage has to come first, and then there is
    // nothing to report.
    const Shared<_TABLE_ITEM> prerequisite =
        stage->dwOpenCondition != 0 ? Tables().mTableItem.Find(stage->dwOpenCondition) : nullptr;
    if (!prerequisite || HasTrained(stage->dwOpenCondition))
        return {};
    // The text is chosen by the company of the stage that must be trained, not by that of the
    // clicked row. A red stage that waits for a mirage one would show the mirage company's text. A
    // prerequisite outside the five companies gives an empty reason.
    const auto company = std::ranges::find(kCompanies, prerequisite->dwEquipItemType, &Company::slot);
    return company != kCompanies.end() ? Localize(company->trainFirst, prerequisite->ItemName()) : std::string();
}

void UIInventoryMercenary::OnClickItem(const Ref<ItemSlot>& slot) {
    // Item data means that the player already has the stage, so there is nothing to explain.
    if (!slot || !slot->tbl || slot->itemData)
        return;
    if (const std::string reason = WhyNotYet(*slot->tbl); !reason.empty())
        InterAttention::Set(reason);
}
