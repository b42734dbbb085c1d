/*
 * Fills the three ability lists of a card's details from the record and table row that the base
 * class holds. Each method sorts the row into a family, lets TableHelper or CardLines add the
 * lines for the record's enchant, and uses the number of lines added to decide on the "no ability"
 * text. Lines are added here but never cleared. A list that is not visible is left alone, and so
 * is one without a record or row.
 */
#include "enhance/cards/ItemFigureInfo.h"

#include "growth/stats/AbilityScroll.h"
#include "growth/stats/CardLines.h"
#include "protocol/EquipSlotTool.h"
#include "protocol/state/player/ItemData.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/Controls.h"

DEFINE_TYPE(ItemFigureInfo);

using namespace Zelqor::EquipSlotTool;

namespace {

// Separate from the enchant code's families because trophies are shown here as well.
enum class Family { kNone, kFigure, kGoldCard, kGuardianCard, kTrophy };

Family FamilyOf(const _TABLE_ITEM& row) {
    const int32_t slot = row.dwEquipItemType;
    if (IsFigure(slot))
        return Family::kFigure;
    if (IsGoldCard(slot))
        return Family::kGoldCard;
    if (IsGuardianCard(slot))
        return Family::kGuardianCard;
    if (IsTrophy(slot))
        return Family::kTrophy;
    return Family::kNone;
}

// False also when a parent of the list is inactive, so no lines are built for a list that nobody
// can see.
bool Shown(const Ref<AbilityScroll>& lines) {
    return lines && lines->Object()->ActiveInHierarchy();
}

void NoAbility(const Ref<AbilityScroll>& lines) {
    lines->AddString(Localize("UI_NoAbility2"));
}

} // namespace

void ItemFigureInfo::EquipAbility() {
    const Item record = itemData();
    if (!Shown(abilityScroll1) || !record || !tblItem)
        return;
    int32_t counted = 0;
    // Handed to the table helpers as their callback. It counts the lines as it adds them, and the
    // count tells afterwards whether the list stayed empty.
    const auto add = [&](int32_t ability, double value) {
        abilityScroll1->addAbilityValue(ability, value);
        ++counted;
    };
    const auto id = static_cast<int32_t>(tblItem->dwID);
    switch (FamilyOf(*tblItem)) {
    case Family::kFigure: TableHelper::GetAbilityFigure(id, record->nEnchant, add); break;
    case Family::kGoldCard: TableHelper::GetAbilityGoldCard(id, record->nEnchant, add); break;
    case Family::kGuardianCard:
        TableHelper::GetAbilityGuardianCard(id, record->nStarGradeLevel, record->nEnchant, add);
        break;
    case Family::kTrophy:
        // A trophy line pairs two values, for the present enchant and the next: at enchant 4 the
        // levels asked for are 4 and 5.
        TableHelper::GetAbilityTrophy(record->nItemID, record->nEnchant, record->nEnchant + 1,
                                      [&](int32_t ability, double value, double next) {
                                          abilityScroll1->addAbilityValueNext(ability, value, next);
                                          ++counted;
                                      });
        break;
    case Family::kNone: break;
    }
    // An item of no family ends here too, with a count of 0.
    if (counted == 0)
        NoAbility(abilityScroll1);
}

void ItemFigureInfo::SpecialAbility() {
    // A guardian card has no enchant effects: their holder gives its room to the other lists, and comes back for a
    // card that has them.
    if (goAbilityScroll2 && tblItem) {
        // The holder is touched only on a change that concerns guardian cards. A guardian card
        // hides it and sets the flag; the next figure finds the flag, shows it again and clears
        // the flag; a second figure changes nothing. A holder that something else has hidden
        // therefore stays hidden.
        const bool guardian = FamilyOf(*tblItem) == Family::kGuardianCard;
        if (guardian || hidEffects)
            goAbilityScroll2->SetActive(!guardian);
        hidEffects = guardian;
    }
    // A trophy's second list is what it grants in the contest, a card's what enchanting opens.
    if (tblItem)
        Controls::SetText(textAbilityScroll2, Localize(FamilyOf(*tblItem) == Family::kTrophy ? "UI_trophy_tab_contest"
                                                                                             : "UI_card_tab_enchant"));
    const Item record = itemData();
    // This check has to follow the switching above: it asks whether the list is visible, and a
    // holder just brought back must already be active for the list to be filled.
    if (!Shown(abilityScroll2) || !record || !tblItem || !tblItemAbility)
        return;
    switch (const Family family = FamilyOf(*tblItem)) {
    case Family::kFigure:
    case Family::kGoldCard:
        if (CardLines::AddEnchantEffects(abilityScroll2, *record, *tblItemAbility, family == Family::kFigure) == 0)
            NoAbility(abilityScroll2);
        return;
    case Family::kTrophy:
        if (CardLines::AddTrophyDungeonAbilities(abilityScroll2, record->nItemID, record->nEnchant,
                                                 record->nEnchant + 1) == 0)
            NoAbility(abilityScroll2);
        // The note follows in either case, below the abilities or below the "no ability" line.
        CardLines::AddTrophyDungeonNote(abilityScroll2, tblItem->dwGradeMain);
        return;
    // No "no ability" line is needed here, as the holder of this list is hidden for guardian
    // cards.
    case Family::kGuardianCard:
    case Family::kNone: return;
    }
}

void ItemFigureInfo::RandomAbility() {
    const Item record = itemData();
    if (!Shown(abilityScroll3) || !record || !tblItem || !tblItemAbility)
        return;
    int32_t counted = 0;
    switch (FamilyOf(*tblItem)) {
    case Family::kFigure: counted = CardLines::AddFigureOptions(abilityScroll3, *record, *tblItemAbility); break;
    case Family::kGoldCard: counted = CardLines::AddGoldCardOptions(abilityScroll3, *record, *tblItemAbility); break;
    // Trophies return before the count is looked at, because their closing note means that the
    // list is never blank.
    case Family::kTrophy:
        CardLines::AddTrophyOptions(abilityScroll3, *record);
        CardLines::AddNote(abilityScroll3, Localize("UI_InterDungeon_016"));
        return;
    // Unlike in SpecialAbility, these leave the count at 0 and get the "no ability" line.
    case Family::kGuardianCard:
    case Family::kNone: break;
    }
    if (counted == 0)
        NoAbility(abilityScroll3);
}
