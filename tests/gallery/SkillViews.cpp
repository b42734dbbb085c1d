/*
 * Stages the skill window, its deck setting and the enchant and transcend popups with skills at
 * chosen stages. Grown writes a progress into the skill's record and returns the ID, so a view can
 * nest it in the call that needs the skill. GiveEnchantCost reads that record, so it has to run
 * after Grown and before the window opens.
 */
#include "gallery/Gallery.h"
#include "growth/skills/InterSkill.h"
#include "growth/skills/decks/InterSkillSetting.h"
#include "growth/skills/upgrade/UISkillEnchant.h"
#include "growth/skills/upgrade/UISkillTranscend.h"
#include "support/Items.h"
#include "tables/TableManager.h"

namespace {

constexpr uint32_t kCleave = 1000;
constexpr uint32_t kFrostField = 5000;
constexpr uint32_t kRuneOfFury = 41000;

/// Activates the skill with this progress.
uint32_t Grown(uint32_t skillID, int32_t level, int32_t transcends = 0, int32_t limit = 0, int32_t limitLevel = 0) {
    *OwnedSkill::Find(skillID).record = {.nSkillID = skillID,
                                         .nLevel = level,
                                         .nTranscend = transcends,
                                         .nLimitLevel = limitLevel,
                                         .nLimit = limit,
                                         .nState = 1};
    return skillID;
}

} // namespace

GALLERY_OPENS(InterSkill) {
    // The arguments run level, transcends, limit, limitLevel: this is level 50 with 5 transcends,
    // nLimit 2 and nLimitLevel 7.
    Grown(kCleave, 50, 5, 2, 7);
    Grown(kFrostField, 24, 2);
    UGUIManager::Open<InterSkill>();
}

GALLERY_VIEW(InterSkill_Bonuses) {
    Grown(kCleave, 17, 1);
    Gallery::Choose(UGUIManager::Open<InterSkill>()->Object(), "tabBonuses");
}

namespace {

/// Whatever it costs to enchant the skill once more.
void GiveEnchantCost(uint32_t skillID) {
    // The cost is on the row after the skill's present EnchantID. That row must exist, so the
    // skill passed in has to be short of its last enchant.
    const auto next =
        TableManager::instance().mTableSkillEnchant.Find(OwnedSkill::Find(skillID).record->EnchantID() + 1);
    SampleItems::Give({.nItemID = static_cast<int32_t>(next->dwResourceID), .nCount = next->dwResourceCount});
}

} // namespace

GALLERY_VIEW(InterSkill_ReadyToEnchant) {
    // Grown is evaluated first, so the cost is looked up for level 1 and not for whatever the
    // record held before.
    GiveEnchantCost(Grown(kCleave, 1));
    GiveEnchantCost(Grown(kFrostField, 24, 2));
    UGUIManager::Open<InterSkill>();
}

GALLERY_VIEW(UISkillEnchant_Affordable) {
    GiveEnchantCost(Grown(kFrostField, 1));
    SkillPopup::OpenFor<UISkillEnchant>(kFrostField);
}

GALLERY_VIEW(InterSkill_Runes) {
    UGUIManager::Open<InterSkill>(kRuneOfFury);
}

GALLERY_VIEW(InterSkillSetting_Zone) {
    UGUIManager::GetUI<InterSkillSetting>()->Open(Zelqor::Enum::ZONETYPE_RAID);
}

GALLERY_OPENS(UISkillEnchant) {
    SkillPopup::OpenFor<UISkillEnchant>(Grown(kFrostField, 24, 2));
}

GALLERY_VIEW(UISkillEnchant_Rune) {
    SkillPopup::OpenFor<UISkillEnchant>(Grown(kRuneOfFury, 12));
}

GALLERY_VIEW(UISkillEnchant_Exceed) {
    SkillPopup::OpenFor<UISkillEnchant>(Grown(kFrostField, 50, 5, 1, 10));
}

GALLERY_VIEW(UISkillEnchant_TranscendFirst) {
    // Transcends are left at 0, unlike in the frost field's views at levels 24 and 50, which pass
    // 2 and 5.
    SkillPopup::OpenFor<UISkillEnchant>(Grown(kCleave, 10));
}

GALLERY_OPENS(UISkillTranscend) {
    SkillPopup::OpenFor<UISkillTranscend>(Grown(kFrostField, 30, 2));
}
