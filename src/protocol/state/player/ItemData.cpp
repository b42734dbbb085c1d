/*
 * Works on items and their option lines: it fills gaps, reads counters out of the packed red-dot
 * word, and produces hashes and log text. Safety comes first wherever lines are used without a
 * null check, as in ToData; the counting and hashing methods cope with null lines themselves. The
 * random-line checks compare a counter in nRedDot with nExpansionLevel or with the lines actually
 * held.
 */
#include "protocol/state/player/ItemData.h"

#include "tables/TableHelper.h"

#include <bit>

namespace Zelqor::Struct {
namespace {

using Lines = SharedList<Shared<_RANDOM_ABILITY>>;

/// The small number that `mask` selects from a red-dot word.
int32_t Unpack(REDDOTMASK word, REDDOTMASK mask) {
    // Shifts the masked bits down to bit 0: word 0x25 with mask 0x30 leaves 0x20, shifted by 4,
    // which is 2. The mask must not be zero, as there would be no lowest bit to shift by.
    return ToInt(word & mask) >> std::countr_zero(static_cast<uint32_t>(mask));
}

// Wrapping arithmetic is needed because the hash outgrows 32 bits and plain signed overflow is
// undefined in C++. Fold(31, 37, 2) gives 1149.
int32_t Fold(int32_t hash, int32_t prime, int32_t value) {
    return WrappingAdd(WrappingMul(hash, prime), value);
}

int32_t FoldLines(int32_t hash, int32_t prime, const Lines& lines) {
    // A null line still takes a step with value 0, so the position of the later lines counts.
    for (const auto& line : lines)
        hash = Fold(hash, prime, line ? line->GetHashCode() : 0);
    return hash;
}

/// Pads to `count` lines, and puts empty lines where the server sent null.
void FillLines(Lines& lines, size_t count) {
    lines.Resize(std::max(lines.size(), count));
    for (auto& line : lines)
        if (!line)
            line = MakeShared<_RANDOM_ABILITY>();
}

bool HasAbility(const Shared<_RANDOM_ABILITY>& line) {
    return line && line->nIndex != 0;
}

// Needs lines without nulls.
std::string JoinLines(const Lines& lines) {
    std::vector<std::string> texts;
    for (const auto& line : lines)
        texts.push_back(line->ToString());
    return Strings::Join(texts, ",");
}

} // namespace

void _RANDOM_ABILITY::Clear() {
    *this = {};
}

void _RANDOM_ABILITY::Copy(const _RANDOM_ABILITY& source) {
    *this = source;
}

int32_t _RANDOM_ABILITY::GetHashCode() const {
    return Fold(Fold(Fold(31, 37, nGroup), 41, nGrade), 43, nLock);
}

std::string _RANDOM_ABILITY::ToString() const {
    return nIndex == 0 ? std::string() : Format("{0} {1} {2} {3:x} {4}", nGroup, nGrade, nIndex, nPoint, nLock);
}

int32_t _ITEM_DATA::AbilityGradeValue() const {
    // Zero means not worked out yet. Grades 3 and 4 give 4 * 5 = 20, and no lines give 1. Later
    // changes to the special lines do not alter a stored result.
    if (abilityGradeValue == 0) {
        abilityGradeValue = 1;
        for (const auto& line : SpecialAbility)
            if (line)
                abilityGradeValue = WrappingMul(abilityGradeValue, WrappingAdd(ToInt(line->nGrade), 1));
    }
    return abilityGradeValue;
}

int32_t _ITEM_DATA::RanAbility() const {
    return Unpack(nRedDot, REDDOTMASK::RANABILITY);
}

int32_t _ITEM_DATA::RanCost() const {
    return Unpack(nRedDot, REDDOTMASK::RANCOST);
}

int32_t _ITEM_DATA::SaveCount() const {
    return Unpack(nRedDot, REDDOTMASK::COUNT);
}

bool _ITEM_DATA::IsRanAbility() const {
    return RanAbility() >= 2;
}

bool _ITEM_DATA::IsRanBuff() const {
    // The flag alone is not enough; the counter must also match the number of open lines.
    return HasAny(nRedDot, REDDOTMASK::RANBUFF) && RanAbility() == nExpansionLevel;
}

void _ITEM_DATA::Safety() {
    // Has to run before the loop, which dereferences every line.
    FillLines(RandomAbility, kRandomLineCount);
    for (const auto& line : RandomAbility)
        if (line->nGroup != 0)
            std::tie(line->nIndex, line->nPoint) = TableHelper::GetRandomAbility(line->nGroup, line->nGrade);
    // An absent list gets two empty lines; a present one keeps its length and only has its nulls
    // replaced.
    FillLines(SpecialAbility, SpecialAbility ? 0 : kSpecialLineCount);
}

int32_t _ITEM_DATA::CountRandomAbility() const {
    // Keeps the range inside the list: level 7 with five lines counts five, and a negative level
    // counts none.
    const int32_t opened = std::clamp(nExpansionLevel, 0, RandomAbility.Count());
    return static_cast<int32_t>(std::count_if(RandomAbility.begin(), RandomAbility.begin() + opened, HasAbility));
}

bool _ITEM_DATA::IsEmptyRandomAbility() const {
    // True for level 3 with counter 3 when just two open lines hold an ability.
    return RanAbility() == nExpansionLevel && CountRandomAbility() < nExpansionLevel;
}

bool _ITEM_DATA::isAllYellowGrade() const {
    const auto isYellow = [](const auto& line) { return HasAbility(line) && line->nGrade > Enum::ITEMGRADE_PURPLE; };
    // Counts over all lines, open or not; with no yellow line and a zero counter the answer is
    // true.
    return std::ranges::count_if(RandomAbility, isYellow) == RanAbility();
}

int32_t _ITEM_DATA::GetHashCode() const {
    // Mixes the upper half into the lower, so counts that differ only above 32 bits still hash
    // differently.
    const auto countHash = static_cast<int32_t>(nCount ^ (nCount >> 32));
    const std::pair<int32_t, int32_t> steps[] = {{37, nItemID},
                                                 {41, nSlotID},
                                                 {43, countHash},
                                                 {47, nEnchant},
                                                 {53, nAbilityIndex},
                                                 {59, nExpansionLevel},
                                                 {61, nStarGradeLevel},
                                                 {67, nEquipConditionBuff},
                                                 {71, nEquipConditionSetBuff},
                                                 {73, nItemExp},
                                                 {79, nCost},
                                                 {83, ToInt(nRedDot)}};
    int32_t hash = 31;
    for (const auto& [prime, value] : steps)
        hash = Fold(hash, prime, value);
    return FoldLines(FoldLines(hash, 89, RandomAbility), 97, SpecialAbility);
}

std::string _ITEM_DATA::ToString() const {
    return Format("({0}, {1}), Lv.{2},{3},{4}, C:{5}", nItemID, nSlotID, nEnchant, nExpansionLevel, nStarGradeLevel,
                  nCount);
}

std::string _ITEM_DATA::ToData() {
    if (nItemID == 0)
        return {};
    Safety();
    // One byte each for expansion and star level, with the enchant above: 5, 3 and 2 become
    // 0x50302. The fields stay apart only while the lower two are within 0 to 255.
    const int32_t levels = nEnchant << 16 | nExpansionLevel << 8 | nStarGradeLevel;
    return Format("{0} {1} {2:x8} {3:x} {4:x} ({5})({6}) {7}", nItemID, nSlotID,
                  nCount % std::numeric_limits<uint32_t>::max(), levels, nCost, JoinLines(RandomAbility),
                  JoinLines(SpecialAbility), nRedDot);
}

} // namespace Zelqor::Struct
