#pragma once

#include <cstdint>

/// What a hit was. The value is also the style of its floating number.
enum class HitType : int32_t {
    /// Only pushes, and shows no number.
    Silent = -1,
    Normal,
    Critical,
    Super,
    Hiper,
    Heal,
    Miss,
    ByMonster,
    SkillNormal,
    SkillCritical,
    SkillSuper,
    SkillHiper,
    /// By the own character, while it falls short of the zone's penetration.
    Weakened
};

/// The skills' counterpart of a normal or critical hit; any other type stays.
constexpr HitType AsSkillHit(HitType type) {
    if (type < HitType::Normal || type > HitType::Hiper)
        return type;
    return static_cast<HitType>(static_cast<int32_t>(type) + static_cast<int32_t>(HitType::SkillNormal));
}
