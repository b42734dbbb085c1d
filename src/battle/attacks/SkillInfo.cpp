/*
 * Adds a cooldown, a level and projectiles to the basic attack. UpdateData() turns the player's
 * skill record into a damage factor and a level, then runs SetData(), which hands the rows and the
 * factor on to the projectiles; it needs the row that an earlier SetData() found. OnAttackStart()
 * starts the cooldown, and the fixed update counts it down and releases delayed projectiles.
 * OnTriggerLaunch() chooses the pattern in which the projectiles leave.
 */
#include "battle/attacks/SkillInfo.h"

#include "battle/actors/entities/EntityManager.h"
#include "battle/actors/entities/EntityPlayer.h"
#include "battle/attacks/SkillTrigger.h"
#include "battle/attacks/projectiles/Projectile.h"
#include "battle/stage/StageManager.h"
#include "engine/base/Random.h"
#include "protocol/state/player/SkillData.h"
#include "tables/TableManager.h"
#include "tables/rows/hero/SkillRows.h"

DEFINE_TYPE(SkillInfo);

using Zelqor::Struct::_SKILL_DATA;

namespace {

constexpr int32_t kFullEffectLevel = 30;
constexpr int32_t kGrandEffectLevel = 50;
constexpr float kPercent = 0.01f;
constexpr int64_t kWholeAbility = 10000;
constexpr float kPerAbilityPoint = 0.0001f;

/// For the elements 1 to 6.
constexpr std::array kCooldownAbilities{
    Zelqor::Enum::METAL_SKILL_COOLTIME_DECREASE,  Zelqor::Enum::FIRE_SKILL_COOLTIME_DECREASE,
    Zelqor::Enum::ICE_SKILL_COOLTIME_DECREASE,    Zelqor::Enum::LIGHTNING_SKILL_COOLTIME_DECREASE,
    Zelqor::Enum::DIVINE_SKILL_COOLTIME_DECREASE, Zelqor::Enum::DARKNESS_SKILL_COOLTIME_DECREASE};

constexpr float kRingHeadStart = 3;
constexpr float kFanHeadStart = 1;
constexpr int32_t kFanGapDegrees = 40;

} // namespace

std::string SkillInfo::GetFxNameByLevel(const std::string& file, int32_t level) {
    if (file.empty())
        return file;
    if (level < kFullEffectLevel)
        return file + "_1";
    // Levels 30 to 49 use the plain name: "fire" is "fire_1" at level 29, "fire" at 30 and
    // "fire_2" at 50.
    return level >= kGrandEffectLevel ? file + "_2" : file;
}

void SkillInfo::OnCreate() {
    if (skillType != SKILLTYPE::PROJECTILE)
        return;
    // Projectiles move through the world, not with the caster.
    for (const Ref<Projectile>& projectile : projectiles) {
        projectile->Object()->SetActive(false);
        projectile->Object()->SetParent(EntityManager::instance()->Object(), false);
    }
}

// Projectiles that were moved out from under this object would not go with it, so they are
// destroyed here. Some may already be gone.
void SkillInfo::Destroy() {
    for (const Ref<Projectile>& projectile : projectiles)
        if (projectile)
            projectile->Object()->Destroy();
}

void SkillInfo::SetData() {
    AttackInfo::SetData();
    if (!tblSkill)
        return;
    coolTime = static_cast<float>(tblSkill->dwCoolTime);
    for (const Ref<Projectile>& projectile : projectiles) {
        projectile->SetTable(tblSkill, tblSkillExceedLimits);
        projectile->playingSkillSound = skillTrigger ? skillTrigger->SetSoundName() : std::string();
    }
    // The base class leaves damageScale alone in SetData(), so this passes on the factor that was
    // last worked out.
    SetDamageScale(damageScale);
}

void SkillInfo::UpdateData() {
    // Without a row, an attacker or a record, everything stays as it was.
    const Shared<_SKILL_DATA> record = tblSkill && attacker ? attacker->GetSkillData(skillID) : nullptr;
    if (!record)
        return;
    // Cleared first, so that a record without a broken limit goes back to the base row.
    // LimitBreakDamage() sets it again where there is one.
    tblSkillExceedLimits = nullptr;
    // Replaces the base class's formula: 150 percent becomes 1.5, with no ability in it. If a row
    // is missing, the old factor stays, while the level and the table values are still renewed.
    if (const std::optional<float> percent = record->nLimit != 0 ? LimitBreakDamage(*record) : EnchantDamage(*record))
        damageScale = *percent * kPercent;
    SetLevel(record->nLevel);
    // Comes last, because it reads the limit-break row through Values() and passes the new factor
    // to the projectiles.
    SetData();
}

std::optional<float> SkillInfo::LimitBreakDamage(const _SKILL_DATA& record) {
    TableManager& tables = TableManager::instance();
    tblSkillExceedLimits = tables.mTableSkillExceedLimit.Find(record.ExceedID());
    if (!tblSkillExceedLimits) {
        Log::Error("Table is Null - _TABLE_SKILL_EXCEEDLIMITS, {0}, {1}, {2}", record.nSkillID, record.nLimit,
                   record.ExceedID());
        return std::nullopt;
    }
    // An enchant row replaces the limit-break row's damage. If it is missing, the limit-break
    // row's own damage is used.
    if (record.nLimitLevel != 0)
        if (const auto enchant = tables.mTableSkillExceedEnchant.Find(record.ExceedEnchantID()))
            return static_cast<float>(enchant->dwDamage);
    return static_cast<float>(tblSkillExceedLimits->dwDamage);
}

std::optional<float> SkillInfo::EnchantDamage(const _SKILL_DATA& record) const {
    TableManager& tables = TableManager::instance();
    auto percent = static_cast<float>(tblSkill->dwDamage);
    // Level 0 keeps the skill row's own damage. Above that the enchant row replaces it, and a
    // missing row leaves no result.
    if (record.nLevel != 0) {
        const auto enchant = tables.mTableSkillEnchant.Find(record.EnchantID());
        if (!enchant)
            return std::nullopt;
        percent = enchant->fDamage;
    }
    // Applied after the enchant, so it revises the enchanted figure. A missing row here changes
    // nothing.
    if (record.nTranscend != 0)
        if (const auto transcend = tables.mTableSkillTranscend.Find(record.TranscendID()))
            transcend->ApplyDamageRevision(percent);
    return percent;
}

void SkillInfo::SetLevel(int32_t value) {
    level = value;
    for (const Ref<Projectile>& projectile : projectiles)
        projectile->SetLevel(value);
}

void SkillInfo::SetDamageScale(float value) {
    for (const Ref<Projectile>& projectile : projectiles)
        projectile->damageScale = value;
}

bool SkillInfo::CheckAvailable(const Ref<Entity>& target) const {
    return remainTime <= 0 && AttackInfo::CheckAvailable(target);
}

void SkillInfo::OnAttackStart() {
    remainTime = ShortenedCoolTime();
    AttackInfo::OnAttackStart();
    // Placed once, at the start. Later hits are not aimed again if the target moves on.
    if (skillType == SKILLTYPE::TARGET && attacker && attacker->target)
        Object()->SetPosition(attacker->target->Position());
}

float SkillInfo::ShortenedCoolTime() const {
    // The bounds also protect the array access below. Any other element keeps the full cooldown.
    if (!attacker || elemental < 1 || elemental > std::ssize(kCooldownAbilities))
        return coolTime;
    // An ability of 2500 leaves 7500 of 10000, so a cooldown of 20 becomes 15. Above 10000 the
    // share turns negative, and the skill counts as ready at once.
    const int64_t share = WrappingSub(int64_t{kWholeAbility}, attacker->GetAbility(kCooldownAbilities[elemental - 1]));
    return coolTime * static_cast<float>(share) * kPerAbilityPoint;
}

void SkillInfo::OnFixedUpdate() {
    const float step = StageManager::FixedDeltaTime();
    if (remainTime > 0)
        ReduceCoolTime(step);

    for (auto pending = delayLaunch.begin(); pending != delayLaunch.end(); ++pending) {
        pending->delay -= step;
        if (pending->delay > 0)
            continue;
        // Copied before the erase, which destroys the entry. The entry is gone before Launch()
        // runs.
        const Ref<Projectile> due = pending->projectile;
        delayLaunch.erase(pending);
        due->Launch(attacker);
        // The erase has invalidated the iterator, so the loop must not go on. At most one delayed
        // projectile leaves in a step.
        return;
    }
}

void SkillInfo::Clear() {
    // Otherwise a projectile still waiting could be launched after the clearing.
    delayLaunch.clear();
    AttackInfo::Clear();
    for (const Ref<Projectile>& projectile : projectiles)
        if (projectile)
            projectile->Clear();
}

void SkillInfo::OnTriggerHit(const TriggerHitData& triggerData) {
    AttackInfo::OnTriggerHit(triggerData);
    // Skills sound their hits twice.
    PlayHitSound();
}

void SkillInfo::OnTriggerLaunch(const TriggerLaunchData& triggerData) {
    if (!tblSkill || !attacker)
        return;
    // The trigger's type goes before the skill's ID. Skills without a pattern of their own launch
    // all their projectiles at once, whatever the row's count says.
    if (triggerData.type == TriggerLaunchData::TYPE::RADIATE)
        LaunchRing();
    else if (tblSkill->dwID == SpecialSkill::kFan)
        LaunchFan();
    else if (SpecialSkill::IsVolley(tblSkill->dwID))
        LaunchVolley();
    else
        for (const Ref<Projectile>& projectile : projectiles)
            projectile->Launch(attacker);
}

std::span<const Ref<Projectile>> SkillInfo::CountedProjectiles() const {
    // A count of 5 with 3 projectiles gives 3, and a negative count gives none.
    return std::span(projectiles).first(Clamp<int64_t>(Values().applyCount, 0, std::ssize(projectiles)));
}

void SkillInfo::LaunchAskew(Projectile& projectile, int32_t degrees, float headStart) {
    // Launched first, so that the turn and the head start build on the pose it leaves. The move
    // follows the turn, as it goes along the turned direction.
    projectile.Launch(attacker);
    SceneObject& object = *projectile.Object();
    object.Rotate({0, static_cast<float>(degrees), 0});
    object.SetPosition(object.Position() + object.Forward() * headStart);
}

void SkillInfo::LaunchRing() {
    const std::span<const Ref<Projectile>> ring = CountedProjectiles();
    if (ring.empty())
        return;
    int32_t degrees = Random::Range(0, 180);
    for (const Ref<Projectile>& projectile : ring) {
        LaunchAskew(*projectile, degrees, kRingHeadStart);
        // Whole degrees: 4 projectiles stand 90 apart, while 7 stand 51 apart and leave a last gap
        // of 54.
        degrees += 360 / static_cast<int32_t>(ring.size());
    }
}

void SkillInfo::LaunchFan() {
    const std::span<const Ref<Projectile>> fan = CountedProjectiles();
    // Centres the fan on the launch direction: 3 projectiles go at -40, 0 and 40 degrees, and 4 at
    // -60, -20, 20 and 60.
    int32_t degrees = (1 - static_cast<int32_t>(fan.size())) * kFanGapDegrees / 2;
    for (const Ref<Projectile>& projectile : fan) {
        LaunchAskew(*projectile, degrees, kFanHeadStart);
        degrees += kFanGapDegrees;
    }
}

void SkillInfo::LaunchVolley() {
    // What is left of an earlier volley is dropped, so that the two don't mix.
    delayLaunch.clear();
    const float interval = Values().applyInterval;
    float place = 0;
    for (const Ref<Projectile>& projectile : CountedProjectiles()) {
        // With an interval of 0.2 the delays are 0, 0.2 and 0.4, so the first projectile leaves
        // now. An interval of 0 sends them all at once.
        if (const float delay = interval * place++; delay != 0)
            delayLaunch.push_back({delay, projectile});
        else
            projectile->Launch(attacker);
        if (tblSkill->dwID == SpecialSkill::kShower)
            projectile->Object()->SetRotation(Quat::Identity());
    }
}
