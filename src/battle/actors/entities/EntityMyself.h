#pragma once

#include "battle/actors/entities/EntityPlayer.h"

class ConjurantSummonInfo;

/// The player's own character, which lives for the whole run: `EntityManager::instance()->Myself()`. It reads the
/// client state's player record, obeys the joystick and the skill bar, and keeps the battle conjurants.
class EntityMyself : public EntityPlayer {
public:
    BigNumber GetLastAbility(Zelqor::Enum::eLASTABILITY ability) const override;
    int32_t GetEquipItem(int32_t slot) const override;
    SharedList<uint32_t> GetEquipSkill(int32_t deckIndex) const override;
    bool IsMyself() const override { return true; }

    using EntityPlayer::GetDamage;
    /// Of a normal hit.
    BigNumber GetDamage() const { return damages[0]; }

    /// The joystick is held, and released.
    void MoveTo(Vec3 direction);
    void MoveStop();

    bool AutoSkill() const { return autoSkill; }
    /// Kept in the preferences.
    void SetAutoSkill(bool value);
    /// Forces skills to automatic where players compete or team up, and restores the player's choice elsewhere.
    void ChangeAutoSkillTemp();
    /// With automatic use off, the skill to use as soon as it is available; 0 for none.
    uint32_t NextSkill() const { return nextSkill; }
    void SetNextSkill(uint32_t skillID) { nextSkill = skillID; }
    /// The share of the shared cooldown that is left, 0 to 1.
    float GetGlobalCoolPercent() const;
    /// The skill's level, transcendence or limit has changed.
    void UpdateSkillInfo(uint32_t skillID);
    void ShowLevelupMark(bool show);

    /// Follows the player record's equipped conjurant.
    void ChangeConjurantInfo();
    /// Dismisses the equipped conjurant, and forgets the others whose cooldown is over.
    void ClearConjurantInfo();
    void UpdateConjurantInfo(int32_t id);
    void DesummonConjurant();
    const Ref<ConjurantSummonInfo>& EquipedConjurantInfo() const { return equipedConjurantInfo; }

    /// For a developer's window: the chance of each kind of critical hit.
    void OnGUICriticalRate() const;

    /// When present, the final stats that count in PvP, dungeon-master and raid zones.
    SharedList<std::string> SubstituteAbility;

private:
    void OnCreate() override;
    int64_t ReadAbility(Zelqor::Enum::eABILITY ability) const override;
    SharedList<Shared<Zelqor::Struct::_SKILL_DATA>> SkillRecords() const override;
    void ShowNickName() override;
    void Move_Proc() override;
    Ref<ConjurantSummonInfo> FindOrAddConjurantInfo(int32_t id);

    bool joystickMove = false;
    Vec3 joystickDirection;
    Ref<ConjurantSummonInfo> equipedConjurantInfo;
    /// Unequipped ones stay, so that swapping does not shorten a cooldown.
    std::vector<Ref<ConjurantSummonInfo>> listConjurantInfo;

    REFLECT(EntityMyself, EntityPlayer);
};
