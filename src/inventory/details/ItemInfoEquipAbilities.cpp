// The stat lines of an ItemInfoEquip.

#include "flow/state/GameData.h"
#include "growth/stats/AbilityScroll.h"
#include "inventory/details/ItemInfoEquip.h"
#include "protocol/EquipSlotTool.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/enums/SlotEnums.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/Controls.h"

using namespace Zelqor::Enum;
using namespace Zelqor::EquipSlotTool;

namespace {

/// The id of a piece of equipment is its equip slot times this, plus the number of its set.
constexpr int32_t kIdsPerSlot = 10000;
/// What each piece needs for a blue-green set to count.
constexpr int32_t kSetEnchant = 250;
constexpr int32_t kNoStep = std::numeric_limits<int32_t>::max();
/// The lines of a miracle set replace one another at these levels of its weakest piece.
constexpr std::array kMiracleSteps{100, 150, 200, 250};

// Past the last level this gives the largest int, so the top step of a miracle set has no upper
// end and needs no case of its own.
int32_t MiracleStep(int32_t index) {
    return InRange(index, kMiracleSteps.size()) ? kMiracleSteps[index] : kNoStep;
}

const Zelqor::Struct::_USER_DATA& Player() {
    return *GameData::Inst()->UserData();
}

// Keeps the set number of the given piece and swaps its slot: for slot 3, a member with the id
// 10025 gives 30025.
int32_t SetPiece(const _TABLE_ITEM& member, int32_t equipSlot) {
    return equipSlot * kIdsPerSlot + static_cast<int32_t>(member.dwID % kIdsPerSlot);
}

/// 0 while a piece is missing.
int32_t LowestSetEnchant(const _TABLE_ITEM& member) {
    // Starts at the largest int so that the first piece sets the value. The pieces are looked up
    // among the owned items, so they count here whether or not they are worn.
    int32_t lowest = kNoStep;
    for (int32_t slot = EQUIPSLOT_WEAPON; slot <= EQUIPSLOT_HELMET; ++slot) {
        const auto piece = Zelqor::Extensions_Struct::Find(Player().ItemData, SetPiece(member, slot));
        lowest = std::min(lowest, piece ? piece->nEnchant : 0);
    }
    return lowest;
}

// Each slot from weapon to helmet must hold this set's own piece, so a single piece of another set
// is enough to fail. After that the weakest piece decides by its enchant.
bool IsSetWorn(const _TABLE_ITEM& member) {
    for (int32_t slot = EQUIPSLOT_WEAPON; slot <= EQUIPSLOT_HELMET; ++slot)
        if (Player().nEquipItem.At(slot) != SetPiece(member, slot))
            return false;
    return LowestSetEnchant(member) >= kSetEnchant;
}

Color ColorOf(bool inEffect) {
    return inEffect ? AbilityValue::colorActivated : AbilityValue::colorPossible;
}

/// The mercenaries' companies, without the elite ones.
bool IsCompany(int32_t equipSlot) {
    return IsMercenary(equipSlot) && equipSlot < EQUIPSLOT_ELITE_STEEL_MERCENARY;
}

} // namespace

void ItemInfoEquip::UpdateAbility(int32_t type) {
    // Cleared before the checks, so a panel without an item shows an empty list and not the lines
    // of the item before.
    abilityScroll->Clear();
    if (!uiItemInfo || !tbl())
        return;
    if (type == kBaseTab && tbl()->dwItemAbilityIndex != 0)
        AddBaseAbilities();
    else if (type == kSetTab && tbl()->dwGradeMain == ITEMGRADE_BLUEGREEN)
        AddSetAbilities();
    else if (type == kSetTab && tbl()->dwGradeMain == ITEMGRADE_MIRACLE)
        AddMiracleSetAbilities();
    if (abilityScroll->GetCount() == 0)
        abilityScroll->SetText(Localize(IsCostume(equipSlot) ? "UI_NoAbility2" : "UI_NoAbility"));
}

void ItemInfoEquip::AddBaseAbilities() {
    const auto id = static_cast<int32_t>(tbl()->dwID);
    const UIItemInfo::Item& item = itemData();
    const bool accessory = equipSlot >= EQUIPSLOT_COMB1 && equipSlot <= EQUIPSLOT_NEKLACE1;
    const TableHelper::AbilityReport addLine = Bind(abilityScroll, &AbilityScroll::AddAbilityInven);
    // The order matters. The first two branches read the owned item's enchant and stars, so they
    // need an item; equipment or an accessory that is not owned drops through to the last branch,
    // which works from the id alone.
    if (item && IsEquipment(equipSlot))
        TableHelper::GetAbilityWeapon(id, item->nEnchant, addLine);
    else if (item && accessory)
        TableHelper::GetAbilityAccessory(id, item->nStarGradeLevel, item->nEnchant, addLine);
    else if (IsCostume(equipSlot))
        TableHelper::GetAbilityBuff(id, addLine);
    else if (IsEquipment(equipSlot) || accessory || IsSkin(equipSlot) || IsCompany(equipSlot))
        TableHelper::GetAbility(id, addLine);
}

void ItemInfoEquip::AddSetAbilities() {
    // The set counts as a whole, so this one result colours every line and sets the toggle, and
    // the step is ignored.
    const bool worn = IsSetWorn(*tbl());
    TableHelper::GetSetAbility(static_cast<int32_t>(tbl()->dwID), [&](int32_t /*step*/, int32_t ability, double value) {
        abilityScroll->AddAbilityInven(ability, value)->textValue->SetColor(ColorOf(worn));
    });
    abilityScroll->SetText(Localize("IG_string_szText_246", tbl()->dwGradeSub));
    abilityScroll->SetTextToggle(true, worn);
}

void ItemInfoEquip::AddMiracleSetAbilities() {
    const int32_t lowest = itemData() ? LowestSetEnchant(*tbl()) : 0;
    TableHelper::GetSetAbility(static_cast<int32_t>(tbl()->dwID), [&](int32_t step, int32_t ability, double value) {
        // At most one step is in effect. With the weakest piece at 180, step 1 passes (150 <= 180
        // < 200) and step 0 fails because 180 is not below 150. At 260 step 3 passes, and below
        // 100 none does.
        const bool reached = MiracleStep(step) <= lowest && lowest < MiracleStep(step + 1);
        const Ref<AbilityValue> line = abilityScroll->AddAbilityInven(ability, value);
        line->SetGrade(Localize("IG_string_szText_481", MiracleStep(step)));
        line->textValue->SetColor(ColorOf(reached));
        if (line->textGrade)
            line->textGrade->SetColor(ColorOf(reached));
        if (reached)
            line->Select(true);
    });
}
