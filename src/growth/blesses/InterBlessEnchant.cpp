/*
 * Draws one blessing's enchant panel and sends the request that raises its level. SetData()
 * rebuilds the view from the stored blessing and the table rows, once on opening and again after
 * each successful enchant, when the reply has already been stored. The row of the current level
 * leads to the next one, whose materials decide whether the button works. EnableEnchant() and
 * EnableOptionChange() answer from the same data without an open panel. The static list of newly
 * opened option lines is filled by BlessRequests and emptied by the option window.
 */
#include "growth/blesses/InterBlessEnchant.h"

#include "core/GameUtils.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "growth/blesses/BlessRequests.h"
#include "growth/stats/AbilityScroll.h"
#include "growth/stats/AbilityValue.h"
#include "inventory/slots/ItemSlotThin.h"
#include "protocol/Extensions_Packet.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "tables/rows/hero/GrowthRows.h"
#include "tables/rows/items/EnhanceRows.h"
#include "tables/rows/items/ItemRows.h"

DEFINE_TYPE(InterBlessEnchant);

using namespace Zelqor;

// Static, so it can gain entries while no panel is open. It lasts until OnDestroy() clears it.
std::vector<uint32_t> InterBlessEnchant::optionSlotOpened;

namespace {

/// Levels go in steps of five: four lamps, and the fifth level fills the bar.
constexpr int32_t kLevelsPerStep = 5;
// Zero-based index of the fourth lamp.
constexpr int32_t kLastLamp = 3;
constexpr uint32_t kLevelsPerBless = 100;

Shared<Struct::_BLESS_DATA> FindBless(uint32_t id) {
    return Extensions_Packet::FindBless(GameData::Inst()->UserData()->GrowthData, id);
}

// The row key is the blessing's ID times 100 plus its level: blessing 12 at level 7 reads row
// 1207. Levels must stay below 100, or they would run into the next blessing's keys. The sum is
// made in 64 bits, so a key that does not fit the table's 32-bit index gives null and does not
// wrap round to another row.
Shared<_TABLE_BLESS_INTENSION> LevelRow(const Struct::_BLESS_DATA& bless) {
    const int64_t key = int64_t{bless.nBlessID} * kLevelsPerBless + bless.nEnchant;
    return key >= 0 && key <= UINT32_MAX
               ? TableManager::instance().mTableBlessIntension.Find(static_cast<uint32_t>(key))
               : nullptr;
}

// `dwNextLevel` is the key of a row, not a level number, and 0 marks the last level. Null
// therefore means either that there is no next level or that a row is missing; SetData() tells the
// two apart.
Shared<_TABLE_BLESS_INTENSION> NextRow(const Shared<_TABLE_BLESS_INTENSION>& current) {
    return current && current->dwNextLevel != 0
               ? TableManager::instance().mTableBlessIntension.Find(current->dwNextLevel)
               : nullptr;
}

int64_t Owned(int32_t itemID) {
    return Extensions_Struct::GetItemCount(GameData::Inst()->UserData(), itemID);
}

} // namespace

void InterBlessEnchant::OnOpen(uint32_t id, OnClosed ret) {
    InterBase::OnOpen();
    // Cleared on each opening, so that a success from an earlier one is not reported when this one
    // closes.
    enchanted = false;
    blessID = id;
    SetData(id);
    retClose = std::move(ret);
}

void InterBlessEnchant::OnClose() {
    InterBase::OnClose();
    // The callback is never called with false: closing without a successful enchant calls nothing.
    if (enchanted && retClose)
        retClose(true);
}

void InterBlessEnchant::OnDestroy() {
    optionSlotOpened.clear();
}

// Drawing

void InterBlessEnchant::SetData(uint32_t id) {
    // Cleared before the lookups, so that an early return does not leave another blessing's
    // abilities on show.
    abilityEquip->Clear();
    abilityRandom->Clear();
    // The blessing's ID is also the key of its emblem row, which gives the name.
    const auto emblem = TableManager::instance().mTableEmblem.Find(id);
    const auto bless = FindBless(id);
    if (!emblem || !bless)
        return;

    txtName->SetText(emblem->Name());
    for (int32_t i = 0; i < std::ssize(imgStar); ++i)
        if (imgStar[i])
            imgStar[i]->SetColor(i < bless->nStarGrade ? Color::White() : Color::Black());

    // Level 13 gives step 3: three lamps and a bar at 3/4. Level 14 gives step 4: four lamps, a
    // full bar and the texts for the last of the five. Level 15 starts again at step 0.
    const int32_t step = bless->nEnchant % kLevelsPerStep;
    const bool lastOfStep = step == kLevelsPerStep - 1;
    txtButton->SetText(Localize(lastOfStep ? "IG_string_szText_39" : "IG_string_szText_485"));
    txtExplain->SetText(Localize(lastOfStep ? "IG_string_szText_486" : "IG_string_szText_487"));
    for (int32_t i = 0; i < std::ssize(goLamp); ++i)
        GameUtils::SetActive(goLamp[i], i < step);
    imgProgress->SetFillAmount(static_cast<float>(step) / (kLevelsPerStep - 1));

    ShowOptions(*bless);

    const auto current = LevelRow(*bless);
    const auto next = NextRow(current);
    if (next) {
        // The cost of an enchant stands in the row of the level to be reached, not in the current
        // one.
        btnEnchant->SetInteractable(SetMaterialData(next->condition));
    } else {
        for (int32_t i = 0; i < std::ssize(itemSlot); ++i) {
            GameUtils::SetActive(itemSlot[i], false);
            if (textCost[i])
                textCost[i]->SetText("");
        }
        // Only a row that says it is the last shows the finished state; a missing row just empties
        // the slots and disables the button. It has to follow the step drawing above, which would
        // otherwise set the bar by the level's remainder, 0 at level 30.
        if (current && current->dwNextLevel == 0)
            ShowLastLevel();
        btnEnchant->SetInteractable(false);
    }

    // A level without its row has no fixed abilities to show.
    if (!current)
        return;
    // The two rows are matched by position, not by ability ID, so a level's row and the next one
    // must list their abilities in the same order. Without a next row the second value is 0.
    for (int32_t i = 0; i < current->Ability.Count(); ++i) {
        const AbilityInfo& ability = current->Ability[i];
        if (ability.dwID != 0)
            abilityEquip->AddAbility(ability.dwID, ability.dwValue, next ? next->Ability.At(i).dwValue : 0);
    }
}

void InterBlessEnchant::ShowOptions(const Struct::_BLESS_DATA& bless) const {
    const auto emblem = TableManager::instance().mTableEmblem.Find(bless.nBlessID);
    const auto row = emblem ? TableManager::instance().mTableItemAbility.Find(emblem->dwitemability) : nullptr;
    if (!row)
        return;
    row->GetRandomAbilityCondition([&](int32_t place, int32_t need) {
        // With a star grade of 2, a place that needs 3 shows the required grade in place of an
        // ability.
        if (bless.nStarGrade < need) {
            abilityRandom->SetAbilityNeedLevel(Localize("IG_string_szText_308", need));
            return;
        }
        // A place that is open but has no option yet is drawn with index and value 0, and gets no
        // grade.
        const auto option = bless.RandomAbility.At(place);
        const Ref<AbilityValue> line =
            abilityRandom->AddAbility(option ? option->nIndex : 0, option ? option->nPoint : 0, 0);
        // An ability without its order row gets no line.
        if (line && option && option->nIndex != 0)
            line->SetGrade(option->nGrade);
    });
}

void InterBlessEnchant::ShowLastLevel() {
    imgProgress->SetFillAmount(1);
    if (kLastLamp < std::ssize(goLamp))
        GameUtils::SetActive(goLamp[kLastLamp], true);
    txtExplain->SetText(Localize("IG_string_szText_429"));
}

bool InterBlessEnchant::SetMaterialData(const SharedList<_MATERIAL_DATA>& materials) {
    bool enough = true;
    // Goes on after a shortage, so that every used slot still gets its icon and amounts.
    for (int32_t i = 0; i < std::ssize(itemSlot); ++i) {
        const _MATERIAL_DATA material = materials.At(i);
        GameUtils::SetActive(itemSlot[i], material.dwItemID != 0);
        if (material.dwItemID == 0 || !itemSlot[i])
            continue;
        itemSlot[i]->SetTable(material.dwItemID, 0);
        // The amounts go below the slot.
        GameUtils::SetActive(itemSlot[i]->textCount, false);
        const int64_t owned = Owned(material.dwItemID);
        // Owning exactly the needed count is enough. With 3 owned of 5, the 3 turns red and the
        // result becomes false.
        const bool short_ = owned < material.dwCount;
        enough = enough && !short_;
        if (textCost[i])
            textCost[i]->SetText(Format(short_ ? "<color=\"red\">{0}</color>\n/ {1}" : "{0}\n/ {1}",
                                        GameUtils::GetUnitNumber(owned), material.dwCount));
    }
    return enough;
}

// Enchanting

void InterBlessEnchant::OnClickEnchant() {
    // The result is ignored: a tap while an enchant is unanswered sends nothing and changes
    // nothing on the panel.
    BlessRequests::Send_EnchantBless(blessID, Bind(this, &InterBlessEnchant::OnEnchanted));
}

void InterBlessEnchant::OnEnchanted(bool succeeded) {
    // A refusal stored nothing, so the drawn state still holds.
    if (!succeeded)
        return;
    enchanted = true;
    SetData(blessID);
}

bool InterBlessEnchant::EnableEnchant(const Shared<Struct::_BLESS_DATA>& blessData) {
    if (!blessData)
        return false;
    const auto next = NextRow(LevelRow(*blessData));
    if (!next)
        return false;
    // Entries with item ID 0 are unused and count as met, and so does an empty list: a next level
    // without materials can be enchanted.
    return std::ranges::all_of(next->condition, [](const _MATERIAL_DATA& material) {
        return material.dwItemID == 0 || Owned(material.dwItemID) >= material.dwCount;
    });
}

bool InterBlessEnchant::EnableOptionChange(const Shared<Struct::_BLESS_DATA>& blessData) {
    return blessData && std::ranges::find(optionSlotOpened, blessData->nBlessID) != optionSlotOpened.end();
}
