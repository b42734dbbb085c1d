#include "protocol/Extensions_Packet.h"
#include "protocol/LastAbilityTool.h"
#include "protocol/enums/StatEnums.h"

namespace Zelqor::Extensions_Packet {

using namespace Enum;

namespace {

constexpr double kNeutralRate = 10000;

/// Each critical stat is the one before it, beginning with attack, times a rate of its own.
constexpr std::array kCriticalRates{CRITICAL_DAMAGE, SUPER_CRITICAL_DAMAGE, HIPER_CRITICAL_DAMAGE};

BigNumber Scale(const BigNumber& value, int64_t rate) {
    return value * static_cast<double>(rate) / kNeutralRate;
}

/// The base value belongs to its own category, and so counts as a rate too.
BigNumber Product(const SharedList<int64_t>& abilities, eLASTABILITY category, eABILITY base, eABILITY skillBuff) {
    BigNumber value = abilities.At(base);
    for (int32_t id = 0; id < TOTAL_ABILITY; ++id)
        if (LastAbilityTool::GetLastAbility(id) == category)
            value = Scale(value, abilities.At(id));
    return Scale(value, abilities.At(skillBuff));
}

} // namespace

BigNumber GetLastAbility(const SharedList<int64_t>& orig, int32_t eLastAbility) {
    if (!InRange(eLastAbility, TOTAL_LASTABILITY))
        return {};
    if (eLastAbility == LASTABILITY_HP)
        return Product(orig, LASTABILITY_HP, HP, SKILL_BUFF_HP_PERCENT);
    if (eLastAbility == LASTABILITY_DEFENCE)
        return Product(orig, LASTABILITY_DEFENCE, DEFENCE, SKILL_BUFF_DEFENCE_PERCENT);

    BigNumber value = Product(orig, LASTABILITY_ATTACK, ATTACK, SKILL_BUFF_ATTACK_PERCENT);
    for (const eABILITY rate : std::span(kCriticalRates).first(eLastAbility))
        value = Scale(value, orig.At(rate));
    return value;
}

std::array<BigNumber, 6> GetLastAbility(const SharedList<int64_t>& orig) {
    std::array<BigNumber, TOTAL_LASTABILITY> stats;
    for (int32_t stat = 0; stat < TOTAL_LASTABILITY; ++stat)
        stats[stat] = GetLastAbility(orig, stat);
    return stats;
}

} // namespace Zelqor::Extensions_Packet
