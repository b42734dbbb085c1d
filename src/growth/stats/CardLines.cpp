/*
 * Appends the stat lines of figures, gold cards and trophies to a list that the caller has
 * prepared; nothing here clears it. Options and effects come from the item's record, while the
 * ability row says which places exist and at which level they open. The counts returned are of
 * places, effects or reported abilities, so they can exceed the lines really added when an ability
 * has no row.
 */
#include "growth/stats/CardLines.h"

#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "growth/stats/AbilityScroll.h"
#include "protocol/state/player/ItemData.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/rows/hero/AbilityRows.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/Controls.h"

using Controls::SetActive;
using Zelqor::Struct::_RANDOM_ABILITY;

namespace {

constexpr float kLockedAlpha = 0.5f;
/// The value of a dungeon-master ability that the season's penalty cuts.
constexpr Color kPenalised{1, 0, 0, 1};
constexpr Color kWhole{1, 1, 1, 1};

/// The line of an option, with its grade where it has one; an entry that the record lacks is an empty line. Null for
/// an ability without a row, which then has no line to decorate.
Ref<AbilityValue> AddOption(const Ref<AbilityScroll>& lines, const SharedList<Shared<_RANDOM_ABILITY>>& options,
                            int32_t place) {
    const Shared<_RANDOM_ABILITY> option = options.At(place);
    const int32_t ability = option ? option->nIndex : 0;
    const Ref<AbilityValue> line = lines->AddAbility(ability, option ? option->nPoint : 0.0, 0.0);
    // An empty line is left without a grade, because SetGrade() would also recolour its text.
    if (line && ability != 0)
        line->SetGrade(option->nGrade);
    return line;
}

} // namespace

namespace CardLines {

void AddNote(const Ref<AbilityScroll>& lines, std::string_view text) {
    lines->AddString2(text)->SetColor(AbilityValue::colorPossible);
}

int32_t AddEnchantEffects(const Ref<AbilityScroll>& lines, const Item& item, const _TABLE_ITEM_ABILITY& abilities,
                          bool figure) {
    int32_t counted = 0;
    std::string levels;
    for (int32_t i = 0; i < abilities.SpAbility.Count(); ++i) {
        const _TABLE_ITEM_ABILITY::SpecialAbility& effect = abilities.SpAbility[i];
        // Unused entries are skipped without ending the loop, since `i` also picks the matching
        // entry of the item's SpecialAbility.
        if (effect.dwRanID == 0)
            continue;
        // Counted before the line is made, so an effect whose ability has no row still counts and
        // still has its level in the note.
        ++counted;
        levels += Format("[{0}], ", effect.dwConditionLv);
        const Shared<_RANDOM_ABILITY> special = item.SpecialAbility.At(i);
        const int32_t index = special ? special->nIndex : 0;
        const Ref<AbilityValue> line =
            lines->AddAbility(TableHelper::FindAbilityOrder(index), special ? special->nPoint : 0.0, 0.0);
        // Past this check `special` cannot be null, because only a present entry gives an index
        // other than 0.
        if (!line || index == 0)
            continue;
        line->SetGrade(special->nGrade);
        // The level itself is enough: an effect at 5 is locked at enchant 4 and open at 5. The
        // fade follows SetGrade(), which sets the text's colour.
        if (item.nEnchant < effect.dwConditionLv) {
            SetActive(line->imageLock, true);
            if (line->textGrade)
                line->textGrade->SetAlpha(kLockedAlpha);
            line->textValue->SetAlpha(kLockedAlpha);
        }
    }
    if (!levels.empty()) {
        // Cuts the last comma and space: "[5], [10], " becomes "[5], [10]".
        levels.resize(levels.size() - 2);
        AddNote(lines, Localize(figure ? "UI_FigureEnchantEffectCondition" : "UI_GoldenCard09", levels));
    }
    return counted;
}

int32_t AddFigureOptions(const Ref<AbilityScroll>& lines, const Item& item, const _TABLE_ITEM_ABILITY& abilities) {
    // Keeps the row's count within the places that an item can have; a negative count gives none.
    const int32_t places = std::clamp(abilities.dwRanAbilityMaxCount, 0, Zelqor::Struct::_ITEM_DATA::kRandomLineCount);
    for (int32_t i = 0; i < places; ++i) {
        const Shared<_RANDOM_ABILITY> option = item.RandomAbility.At(i);
        const Ref<AbilityValue> line = AddOption(lines, item.RandomAbility, i);
        // With an expansion level of 2, empty places 0 and 1 stay blank and an empty place 2 gets
        // the text below. A place that holds an option shows it whatever the expansion level.
        if (!line || (option && option->nIndex != 0) || i < item.nExpansionLevel)
            continue;
        line->SetString(Localize("IG_string_szText_430"));
        line->textValue->SetColor(AbilityValue::colorImpossible);
    }
    return places;
}

int32_t AddGoldCardOptions(const Ref<AbilityScroll>& lines, const Item& item, const _TABLE_ITEM_ABILITY& abilities) {
    int32_t counted = 0;
    const int32_t enchant = item.nEnchant;
    // The enchant that opens the next place; a place at exactly that enchant still waits for its expansion.
    const int32_t maxLevel = abilities.GetExpansionLevel(item.nExpansionLevel);
    abilities.GetRandomAbilityCondition([&](int32_t place, int32_t required) {
        ++counted;
        // At enchant 10, a place that requires 10 stays locked while the next expansion also asks
        // for 10, and shows its option once that expansion is done and `maxLevel` has moved on.
        if (enchant < required || (enchant == required && maxLevel == enchant))
            lines->SetAbilityNeedLevel(Localize("UI_GoldenCard16", required));
        else
            AddOption(lines, item.RandomAbility, place);
    });
    return counted;
}

int32_t AddTrophyOptions(const Ref<AbilityScroll>& lines, const Item& item) {
    // The expansion level alone gives the number of open places, so no ability row is needed and
    // closed places get no line.
    const int32_t places = std::clamp(item.nExpansionLevel, 0, Zelqor::Struct::_ITEM_DATA::kRandomLineCount);
    for (int32_t i = 0; i < places; ++i)
        AddOption(lines, item.RandomAbility, i);
    return places;
}

int32_t AddTrophyDungeonAbilities(const Ref<AbilityScroll>& lines, int32_t itemID, int32_t enchant,
                                  int32_t enchantNext) {
    int32_t counted = 0;
    TableHelper::GetAbilityTrophyDG(
        itemID, enchant, enchantNext, [&](bool penalised, int32_t ability, double value, double next) {
            const auto row = TableHelper::FindAbilityOrder(ability);
            const Ref<AbilityValue> line = lines->AddAbility(row, value, penalised ? kPenalised : kWhole);
            ++counted;
            // The row is tested because it formats the second value too. Equal enchants suppress
            // the green part even when `next` is not 0.
            if (line && row && enchantNext != enchant && next != 0)
                line->AddString(Format("<color=\"green\"> > {0}</color>", row->GetString(next)));
        });
    return counted;
}

void AddTrophyDungeonNote(const Ref<AbilityScroll>& lines, int32_t gradeMain) {
    // Main grades of 1 and below share the second note.
    AddNote(lines, Localize(gradeMain > 1 ? "UI_InterDungeon_015" : "UI_InterDungeon_027"));
}

} // namespace CardLines
