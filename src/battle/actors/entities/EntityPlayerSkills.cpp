/*
 * Picks the player's next attack and manages the skills it can pick from. Loaded skills are
 * children of one object, and the active deck is a list of references to some of them. A skill can
 * therefore leave the deck and stay loaded, which ClearSkill() allows while it cools down.
 */
#include "battle/actors/entities/EntityBase.h"
#include "battle/actors/entities/EntityPlayer.h"
#include "battle/attacks/SkillInfo.h"
#include "engine/resources/Resources.h"

Ref<AttackInfo> EntityPlayer::GetAvailableAttack() {
    // Skills go before basic attacks. While the shared cooldown runs, the search is not started,
    // so a requested skill stays requested and the basic chain fills the gap.
    if (const int32_t index = remainGlobalCool <= 0 ? GetNextSkillIndex() : -1; index >= 0) {
        nextSkillIndex = index;
        return listSkill[index];
    }
    if (!listAttack.empty() && listAttack[nextAttackIndex]->CheckAvailable(target))
        return listAttack[nextAttackIndex];
    return {};
}

int32_t EntityPlayer::GetNextSkillIndex() {
    if (!autoSkill && nextSkill == 0)
        return -1;
    // The deck may have become shorter since the index was stored. With an empty deck the loop
    // below does not run, so its modulo never divides by zero.
    if (nextSkillIndex >= listSkill.size())
        nextSkillIndex = 0;
    // Starts at the stored index and wraps: with three skills and index 2, the order is 2, 0, 1.
    // Without autoSkill, the request is cleared only once its skill is available.
    for (size_t tried = 0; tried < listSkill.size(); ++tried) {
        const size_t index = (nextSkillIndex + tried) % listSkill.size();
        const Ref<SkillInfo>& skill = listSkill[index];
        if ((!autoSkill && skill->skillID != nextSkill) || !skill->CheckAvailable(target))
            continue;
        if (!autoSkill)
            nextSkill = 0;
        return static_cast<int32_t>(index);
    }
    return -1;
}

void EntityPlayer::ResetSkillPreset(int32_t deckIndex) {
    listSkill.clear();
    for (const uint32_t skillID : GetEquipSkill(deckIndex))
        if (const Ref<SkillInfo> skill = skillID != 0 ? FindLoadedSkillInfo(skillID) : nullptr)
            listSkill.push_back(skill);
}

std::vector<Ref<SkillInfo>> EntityPlayer::LoadedSkills() const {
    return skillInfos->GetComponentsInChildren<SkillInfo>(Inactive::Include);
}

Ref<SkillInfo> EntityPlayer::FindSkillInfo(uint32_t skillID) const {
    for (const Ref<SkillInfo>& skill : LoadedSkills())
        if (skill->skillID == skillID)
            return skill;
    return {};
}

Ref<SkillInfo> EntityPlayer::FindLoadedSkillInfo(uint32_t skillID) {
    if (const Ref<SkillInfo> loaded = FindSkillInfo(skillID))
        return loaded;
    const Ref<SkillInfo> original =
        Resources::Load<SkillInfo>(Format("Datas/Character/Skill_PF/SkillInfo_{0}", skillID));
    if (!original) {
        Log::Info("Skill {0} has no template", skillID);
        return {};
    }
    const Ref<SkillInfo> skill = Instantiate(original, skillInfos);
    skill->SetData();
    skill->UpdateData();
    return skill;
}

void EntityPlayer::ClearSkill() {
    entityBase->StopAction();
    for (const Ref<AttackInfo>& attack : listAttack)
        attack->Clear();
    for (const Ref<SkillInfo>& skill : LoadedSkills()) {
        skill->Clear();
        // A cooling skill stays loaded outside the deck, so that equipping it again finds the
        // remaining time instead of a fresh copy.
        if (skill->RemainTime() > 0 || std::ranges::find(listSkill, skill) != listSkill.end())
            continue;
        // Detached, so that a change of deck in this same frame does not pick it up again.
        skill->Object()->SetParent({});
        skill->Object()->Destroy();
    }
}

void EntityPlayer::ClearSkillCool() {
    for (const Ref<SkillInfo>& skill : LoadedSkills())
        skill->ClearCoolTime();
}

void EntityPlayer::ReduceSkillCooltime(uint32_t skillID, float time) {
    for (const Ref<SkillInfo>& skill : listSkill)
        if (skill->skillID == skillID)
            skill->ReduceCoolTime(time);
}
