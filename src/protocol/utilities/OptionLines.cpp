/*
 * Counts and finds an item's option lines by lock, grade and ability. Some questions concern just
 * the opened lines, which `Opened()` cuts from the front of the list, while the searches for
 * changeable lines go through the whole list. Null lines are never counted or matched.
 */
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/utilities/Search.h"

namespace Zelqor::Extensions_Struct {

using namespace Struct;

namespace {

using Line = Shared<_RANDOM_ABILITY>;

// Clamps the count to the list: of 5 lines, a count of 8 gives 5 and -1 gives none. The span only
// views the list, so it must not outlive it or a change of its size.
std::span<const Line> Opened(const OptionLines& lines, int32_t count) {
    return {lines.begin(), static_cast<size_t>(std::clamp(count, 0, lines.Count()))};
}

bool IsChangeable(const Line& line, int32_t grade) {
    return line && line->nLock == 0 && line->nGrade >= grade;
}

bool HasAbility(const Line& line) {
    return line && line->nIndex != 0;
}

} // namespace

bool IsValid(const OptionLines& lines, int32_t index) {
    return lines.Has(index) && lines[index];
}

int32_t GetLockCount(const OptionLines& lines, int32_t countOpened) {
    return CountIf(Opened(lines, countOpened), Having(&_RANDOM_ABILITY::nLock, 1));
}

int32_t GetChangeableRandomAbility(const OptionLines& lines, int32_t baseGrade) {
    return CountIf(lines, [&](const Line& line) { return IsChangeable(line, baseGrade); });
}

SharedList<int32_t> GetLockArray(const OptionLines& lines) {
    auto locks = SharedList<int32_t>::Make();
    // A null line adds a 0, so the result keeps the indexes of `lines`.
    for (const Line& line : lines)
        locks.Add(line ? line->nLock : 0);
    return locks;
}

Line FindAbilityID(const OptionLines& lines, int32_t abilityID) {
    return lines.Find(Having(&_RANDOM_ABILITY::nIndex, abilityID));
}

int32_t IndexOfRandomAbility(const Item& item, int32_t grade, const SharedList<int32_t>& wanted) {
    return IndexOfRandomAbilities(item, grade, wanted).At(0, -1);
}

SharedList<int32_t> IndexOfRandomAbilities(const Item& item, int32_t grade, const SharedList<int32_t>& wanted) {
    return IndexOfRandomAbilities(item->RandomAbility, grade, wanted);
}

// An empty `wanted` accepts every changeable line, but one holding only zeros accepts none. With
// abilities 7, 3 and 7 on changeable lines, a `wanted` of {0, 7} gives indexes 0 and 2. An ability
// listed twice adds its indexes twice.
SharedList<int32_t> IndexOfRandomAbilities(const OptionLines& lines, int32_t grade, const SharedList<int32_t>& wanted) {
    auto indexes = SharedList<int32_t>::Make();
    for (int32_t i = 0; i < lines.Count(); ++i) {
        const Line& line = lines[i];
        if (!IsChangeable(line, grade))
            continue;
        if (wanted.empty())
            indexes.Add(i);
        for (const int32_t ability : wanted)
            if (ability != 0 && ability == line->nIndex)
                indexes.Add(i);
    }
    return indexes;
}

int32_t LowGradeRandomAbility(const Item& item) {
    // Starts above the real grades, so an unchanged value at the end means that no opened line has
    // an ability.
    Enum::eITEMGRADE lowest = Enum::TOTAL_ITEMGRADE;
    for (const Line& line : Opened(item->RandomAbility, item->nExpansionLevel))
        if (HasAbility(line))
            lowest = std::min(lowest, line->nGrade);
    return lowest == Enum::TOTAL_ITEMGRADE ? Enum::ITEMGRADE_NONE : lowest;
}

int32_t GradeCountRandomAbility(const Item& item, int32_t grade) {
    return CountIf(Opened(item->RandomAbility, item->nExpansionLevel),
                   [&](const Line& line) { return HasAbility(line) && line->nGrade >= grade; });
}

} // namespace Zelqor::Extensions_Struct
