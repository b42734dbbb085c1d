#pragma once

#include "battle/attacks/AttackInfo.h"
#include "protocol/Forward.h"

class Projectile;
struct TriggerLaunchData;

/// An attack with a cooldown, a level and perhaps projectiles.
class SkillInfo : public AttackInfo {
public:
    /// Where it hits: around the caster, around the target, or wherever its projectiles go.
    NESTED_ENUM(SKILLTYPE, POSITION, TARGET, PROJECTILE);

    /// Effects grow with the skill: `file` + "_1" up to level 29, and `file` + "_2" from level 50.
    static std::string GetFxNameByLevel(const std::string& file, int32_t level);

    void SetData() override;
    void UpdateData() override;
    void Init() override { ClearCoolTime(); }
    bool CheckAvailable(const Ref<Entity>& target) const override;
    void OnAttackStart() override;
    void Clear() override;
    void OnTriggerHit(const TriggerHitData& triggerData) override;
    void OnTriggerLaunch(const TriggerLaunchData& triggerData);

    /// The whole cooldown, before any ability shortens it.
    float CoolTime() const { return coolTime; }
    /// What is left of the cooldown. The skill is ready unless this is above 0.
    float RemainTime() const { return remainTime; }
    void ReduceCoolTime(float time) { remainTime = std::max(remainTime - time, 0.0f); }
    void ClearCoolTime() { remainTime = 0; }

    // The setters pass the value on to the projectiles.
    int32_t Level() const { return level; }
    void SetLevel(int32_t value);
    void SetDamageScale(float value);

private:
    struct DelayLaunch {
        float delay = 0;
        Ref<Projectile> projectile;
    };

    void OnCreate() override;
    void OnFixedUpdate() override;
    void Destroy() override;
    bool IsSkill() const override { return true; }
    std::string EffectName(const std::string& file) const override { return GetFxNameByLevel(file, level); }

    /// In percent; nothing where a row is missing.
    std::optional<float> LimitBreakDamage(const Zelqor::Struct::_SKILL_DATA& record);
    std::optional<float> EnchantDamage(const Zelqor::Struct::_SKILL_DATA& record) const;
    float ShortenedCoolTime() const;
    /// As many projectiles as the skill's row asks for, if it has that many.
    std::span<const Ref<Projectile>> CountedProjectiles() const;
    void LaunchAskew(Projectile& projectile, int32_t degrees, float headStart);
    void LaunchRing();
    void LaunchFan();
    void LaunchVolley();

    SKILLTYPE skillType = SKILLTYPE::POSITION;
    float coolTime = 0;
    float remainTime = 0;
    std::vector<Ref<Projectile>> projectiles;
    std::vector<DelayLaunch> delayLaunch;
    int32_t level = 0;

    REFLECT(SkillInfo, AttackInfo, FIELDS(skillType), OPTIONAL_FIELDS(projectiles));
};
