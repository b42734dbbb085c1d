#pragma once

#include "battle/actors/ActorTest.h"
#include "battle/attacks/SkillInfo.h"
#include "battle/attacks/projectiles/Projectile.h"
#include "protocol/state/player/SkillData.h"

/// The hero deals 10 a hit and stands still, and a test starts its skills by hand. Their rows deal 100 % and push
/// nobody.
class AttackTest : public ActorTest {
protected:
    static constexpr double kDummyHp = 100;

    AttackTest() {
        using namespace Zelqor::Enum;
        for (int ability = METAL_SKILL_DAMAGE_INCREASE; ability <= DARKNESS_SKILL_DAMAGAE_INCREASE; ability += 2)
            player->llAbility[ability] = 10000;
        for (const Shared<_TABLE_SKILL>& row : tables.mTableSkill.Values()) {
            row->dwDamage = 100;
            row->fKnockBack = 0;
        }
    }

    _TABLE_SKILL& Row(uint32_t skillID) const { return *tables.mTableSkill.Find(skillID); }
    Zelqor::Struct::_SKILL_DATA& Record(uint32_t skillID) const { return *hero->GetSkillData(skillID); }

    Ref<SkillInfo> Load(uint32_t skillID) const {
        const Ref<SkillInfo> skill = hero->FindLoadedSkillInfo(skillID);
        skill->UpdateData();
        return skill;
    }

    Ref<SkillInfo> Cast(uint32_t skillID, const Ref<Entity>& target = {}) const {
        const Ref<SkillInfo> skill = Load(skillID);
        hero->target = target;
        skill->OnAttackStart();
        return skill;
    }

    /// Casts, and steps until the first projectile is out.
    Ref<SceneObject> Launch(uint32_t skillID, const Ref<Entity>& target = {}) const {
        Cast(skillID, target);
        EXPECT_TRUE(StepUntil([&] { return !Flying().empty(); }, 1));
        return Flying().at(0)->Object();
    }

    /// Leaves the hero open to healing, with 100 of its 500 hit points, and still unwilling to fight.
    void Wound() const {
        hero->Ready();
        Stun();
        hero->Sethp(100);
    }

    std::vector<Ref<Projectile>> Flying() const { return registry->GetComponentsInChildren<Projectile>(); }
    /// Rounded, since damage factors are floats.
    static int Lost(const Ref<Entity>& dummy) { return RoundToInt(kDummyHp - Hp(dummy)); }
};
