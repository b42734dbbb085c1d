/*
 * Shows the tablet of one element: the icons of its places, its grade markers, and either its set
 * effects or its options. SetItemData takes the element from the selected item and switches the
 * first toggle on, which leads to UpdateAbility; that method goes through the places for the
 * lowest star grade and fills the chosen tab. The group open in UIInventorySlate is shared static
 * state that picks both the table of grades and the markers, so it has to be right before either
 * method runs. Options are read from one key item of the element, not from the slates in its
 * places.
 */
#include "inventory/details/ItemInfoSlate.h"

#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "growth/stats/AbilityScroll.h"
#include "inventory/details/UIItemInfo.h"
#include "inventory/pages/UIInventorySlate.h"
#include "protocol/Enums.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/Controls.h"

DEFINE_TYPE(ItemInfoSlate);

using namespace Controls;
using namespace Zelqor::Enum;
namespace Items = Zelqor::Extensions_Struct;

namespace {

constexpr std::string_view kAtlas = "Icon_Elemental_Tablet_01";
constexpr int32_t kTopGrade = 7;
constexpr int32_t kPlaces = 9;
/// The number of an element in the set effects' table is its equip slot less this.
constexpr int32_t kTablets = 70;

// Must run downwards and end in 0. AddOptions reads an entry by place, while AddSetEffects takes
// neighbours as bounds, so five entries make four brackets; a change here affects both tabs.
const std::vector<int32_t> reqGrade{7, 5, 3, 1, 0};
const std::vector<int32_t> reqGradeFusion{14, 10, 6, 3, 1, 0};

const Items::User& Player() {
    return GameData::Inst()->UserData();
}

void Colour(const Ref<AbilityValue>& line, Color color) {
    line->textValue->SetColor(color);
    if (line->textGrade)
        line->textGrade->SetColor(color);
}

} // namespace

void ItemInfoSlate::Init() {
    for (const Ref<Image>& icon : icons)
        SetActive(icon, false);
    abilityScroll->Clear();
    uiItemInfo = GetComponentInParent<UIItemInfo>();
}

const std::vector<int32_t>& ItemInfoSlate::RequiredGrades() const {
    return UIInventorySlate::GroupTabIndex == UIInventorySlate::kFusion ? reqGradeFusion : reqGrade;
}

void ItemInfoSlate::SetItemData() {
    Object()->SetActive(true);
    if (!uiItemInfo || !uiItemInfo->tblItem)
        return;
    equipSlot = uiItemInfo->tblItem->dwEquipItemType;
    // Slot 71 gives tablet 1. AddSetEffects picks its rows by this number, so it has to be set
    // before the toggles below.
    tablet = equipSlot - kTablets;
    // The name is 2, the element in two digits, the place counted from 1, then 01: an element 3
    // slots after the fire slate has 203101 for its first place.
    for (int32_t place = 0; place < std::ssize(icons); ++place)
        GameData::SetAtlasImage(icons[place], kAtlas,
                                Format("2{0:00}{1}01", equipSlot - EQUIPSLOT_SLATE_FIRE, place + 1));
    // Off first, so that the set effects are drawn anew even if their tab was on.
    for (const Ref<Toggle>& toggle : toggles)
        toggle->SetIsOn(false);
    if (!toggles.empty())
        toggles.front()->SetIsOn(true);
    for (const Ref<SceneObject>& effect : goRevealFX)
        SetActive(effect, false);
    // Slots before the first revealed one give a negative index, so the range is tested as well as
    // the group.
    if (const int32_t revealed = equipSlot - EQUIPSLOT_SLATE_ON_FIRE;
        UIInventorySlate::GroupTabIndex == UIInventorySlate::kRevealed && InRange(revealed, goRevealFX.size()))
        SetActive(goRevealFX[revealed], true);
}

void ItemInfoSlate::OnToggle01(bool isOn) {
    if (isOn)
        UpdateAbility(kSetEffects);
}

void ItemInfoSlate::OnToggle02(bool isOn) {
    if (isOn)
        UpdateAbility(kOptions);
}

void ItemInfoSlate::UpdateAbility(int32_t type) {
    if (!uiItemInfo)
        Init();
    if (equipSlot == 0 && uiItemInfo && uiItemInfo->tblItem)
        equipSlot = uiItemInfo->tblItem->dwEquipItemType;
    const auto keyItem = UIInventorySlate::dicItemID.find(equipSlot);
    const auto keyRow = keyItem != UIInventorySlate::dicItemID.end()
                            ? TableManager::instance().mTableItem.Find(keyItem->second[UIInventorySlate::kKeyItem])
                            : nullptr;
    // Returns before anything is cleared, so an element without a key item keeps the icons and
    // lines already shown.
    if (!keyRow)
        return;

    // The weakest slate of the element, where an empty place counts as none at all.
    const int32_t topTier = keyRow->dwGradeSub;
    int32_t lowest = topTier;
    int32_t complete = 0;
    for (const Ref<Image>& icon : icons)
        SetActive(icon, false);
    const Items::KeyList places = Items::GetEquipItems(Player(), equipSlot);
    for (int32_t place = 0; place < std::min(places.Count(), kPlaces); ++place) {
        const auto [itemID, slotID] = places[place];
        // A pair of zeros is an empty place: it skips the lookup and ends in the branch that sets
        // the lowest grade to 0.
        const auto owned = itemID != 0 || slotID != 0 ? Items::Find(Player()->ItemData, itemID) : nullptr;
        if (owned) {
            // Stars out of range from the server count as none.
            const int32_t stars = InRange(owned->nStarGradeLevel, kTopGrade + 1) ? owned->nStarGradeLevel : 0;
            lowest = std::min(lowest, stars);
            complete += owned->nStarGradeLevel == kTopGrade;
        } else {
            lowest = 0;
        }
        if (InRange(place, icons.size()))
            SetActive(icons[place], itemID != 0);
    }
    // Both ends are left out: with a top tier of 7 this shows for a lowest grade of 1 to 6.
    SetActive(goGradeOn, lowest > 0 && lowest != topTier);
    switch (UIInventorySlate::GroupTabIndex) {
    case UIInventorySlate::kBase:
        SetActive(goGradeRevealDone, false);
        for (const Ref<SceneObject>& background : goGradeBG)
            SetActive(background, false);
        if (goGradeBG.size() > 1)
            SetActive(goGradeBG[1], true);
        break;
    // Needs the top grade in all nine places, so a single empty one is enough to hide it.
    case UIInventorySlate::kRevealed: SetActive(goGradeRevealDone, complete == kPlaces); break;
    default: SetActive(goGradeRevealDone, false);
    }

    abilityScroll->Clear();
    if (type != kSetEffects)
        AddOptions(*keyRow);
    else
        AddSetEffects(topTier - lowest);
}

void ItemInfoSlate::AddOptions(const _TABLE_ITEM& keyRow) {
    const auto abilities = TableManager::instance().mTableItemAbility.Find(keyRow.dwItemAbilityIndex);
    const int32_t places = abilities ? std::clamp(abilities->dwRanAbilityMaxCount, 0, kPlaces) : 0;
    if (places == 0) {
        abilityScroll->AddString(Localize("UI_NoAbility2"));
        return;
    }
    // The options of the whole element sit on the owned key item. Without it each place is drawn
    // as closed.
    const Shared<Zelqor::Struct::_ITEM_DATA> keeper =
        Items::Find(Player()->ItemData, static_cast<int32_t>(keyRow.dwID));
    const std::vector<int32_t>& grades = RequiredGrades();
    for (int32_t place = 0; place < places; ++place) {
        const auto option = keeper ? keeper->RandomAbility.At(place) : nullptr;
        const int32_t ability = option ? option->nIndex : 0;
        const Ref<AbilityValue> line = abilityScroll->AddAbility(ability, option ? option->nPoint : 0, 0);
        if (!line)
            continue;
        // A place with an option shows its grade, a place from nExpansionLevel on tells what opens
        // it, and an open place without an option keeps its line as added. At level 2, places 0
        // and 1 are open and place 2 shows the third entry of the table, which is 3 in reqGrade.
        if (ability != 0) {
            line->SetGrade(option->nGrade);
        } else if (!keeper || place >= keeper->nExpansionLevel) {
            // A place past the table of tiers says nothing of what opens it.
            line->SetString(InRange(place, grades.size()) ? Localize("UI_ElementalTablet19", grades[place]) : "");
            line->textValue->SetColor(AbilityValue::colorPossible);
        }
    }
}

void ItemInfoSlate::AddSetEffects(int32_t shortfall) {
    std::vector<Ref<AbilityValue>> lines;
    for (const auto& effect : TableManager::instance().mTableElementalTablet.Values()) {
        if (effect->dwTablet != tablet)
            continue;
        const Ref<AbilityValue> line =
            abilityScroll->AddAbility(effect->dwAbilityIndex.At(0), effect->dwAbilityCount.At(0), 0);
        // Null is stored too, so that a line's index stays that of its row among the element's
        // effects.
        lines.push_back(line);
        if (!line)
            continue;
        line->SetGrade(Localize("UI_ElementalTablet15", effect->dwNeedGrade));
        Colour(line, AbilityValue::colorPossible);
    }
    if (lines.empty()) {
        abilityScroll->AddString(Localize("UI_NoAbility2"));
        return;
    }
    if (shortfall == 0)
        return;
    const std::vector<int32_t>& grades = RequiredGrades();
    for (size_t bracket = 0; bracket + 1 < grades.size(); ++bracket) {
        // The upper bound belongs to the bracket and the lower does not: with 7, 5, 3, 1, 0 a
        // shortfall of 4 lies in bracket 1, between 5 and 3, and picks the second line.
        if (grades[bracket] >= shortfall && shortfall > grades[bracket + 1]) {
            if (bracket < lines.size() && lines[bracket]) {
                lines[bracket]->Select(true);
                Colour(lines[bracket], AbilityValue::colorActivated);
            }
            return;
        }
    }
}
