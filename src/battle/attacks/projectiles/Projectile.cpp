/*
 * Supplies what the projectiles share: values from the skill tables, the search for victims, the
 * roll of a blow and its delivery. SetTable comes first, Launch then activates the object, and
 * Clear deactivates it for the next launch. Searches leave their result in listTarget, which
 * Strike reads, so a search must come before each strike.
 */
#include "battle/attacks/projectiles/Projectile.h"

#include "battle/actors/entities/EntityManager.h"
#include "battle/actors/entities/EntityPlayer.h"
#include "battle/attacks/SkillInfo.h"
#include "battle/sound/AudioManager.h"
#include "tables/rows/hero/SkillRows.h"

DEFINE_TYPE(Projectile);

namespace {

constexpr float kPercent = 0.01f;
/// To an enemy's body.
constexpr float kSightRange = 15;

} // namespace

void Projectile::SetTable(const Shared<_TABLE_SKILL>& tbl, const Shared<_TABLE_SKILL_EXCEEDLIMITS>& tbl2) {
    tblSkill = tbl;
    tblExceedLimits = tbl2;
    const SkillValues values = Values();
    SetDamageRange(values.applyRange, values.applyDegree);
    speed = values.speed;
    interval = values.applyInterval;
    // The table holds percent: 150 becomes a scale of 1.5.
    damageScale = static_cast<float>(values.damage) * kPercent;
    // Knockback and element come from the skill's own row even when its limit is broken, so tbl
    // must not be null.
    knockback = tbl->fKnockBack;
    elemental = tbl->dwElemental;
}

void Projectile::SetDamageRange(float range, float angle) {
    damageRange = range;
    damageAngle = angle;
}

void Projectile::Launch(const Ref<EntityPlayer>& caster) {
    attacker = caster;
    Object()->SetActive(true);
}

void Projectile::Clear() {
    listTarget.clear();
    attackFX.Release();
    Object()->SetActive(false);
}

void Projectile::PlayVariant(CarriedEffect& effect, const std::string& file) const {
    effect.Play(SkillInfo::GetFxNameByLevel(file, level), Object());
}

bool Projectile::FindVictims() {
    EntityManager::instance()->GetList(attacker, Object(), damageRange, damageAngle, listTarget);
    return !listTarget.empty();
}

Ref<Entity> Projectile::FindNearestEnemy() const {
    return EntityManager::instance()->FindTarget(attacker, Object());
}

bool Projectile::IsInSight(const Ref<Entity>& enemy) const {
    // Measured to the edge of the body: an enemy with a body of 0.5 is in sight below 15.5.
    return enemy && Distance(enemy->Position(), Position()) < enemy->body + kSightRange;
}

Blow Projectile::RollRawBlow() const {
    // A caster's projectiles outlive it by a frame.
    const EntityPlayer::Hit hit = attacker ? attacker->GetDamage(elemental) : EntityPlayer::Hit();
    return {.damage = hit.damage, .damageType = AsSkillHit(hit.type), .knockback = knockback, .hitFX = hitFX};
}

Blow Projectile::RollBlow() const {
    // Rolled once for a whole strike, so everyone in listTarget is dealt the same blow.
    Blow blow = RollRawBlow();
    blow.damage *= damageScale;
    return blow;
}

void Projectile::Strike(const Blow& blow) {
    if (listTarget.empty())
        return;
    blow.Deal(listTarget, Object(), attacker);
    PlayHitSound();
}

void Projectile::PlayHitSound() const {
    AudioManager::PlayEffect(tblSkill->szSndHitName);
}
