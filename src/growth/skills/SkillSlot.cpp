/*
 * Draws one skill in a cell. SetTable() lays the ground with what the row alone decides, and
 * SetSkillData() adds the player's progress, the lock and the mark for a possible step. `tblSkill`
 * is the row on show and `skillData` the record behind it, which the skill window reads when the
 * slot is tapped. Marks for selection and equipment are reset by each drawing, so Select() and
 * Equip() belong after it.
 */
#include "growth/skills/SkillSlot.h"

#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "flow/state/GameData.h"
#include "growth/skills/OwnedSkill.h"
#include "protocol/Extensions_Struct.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "ui/Controls.h"

DEFINE_TYPE(SkillSlot);

using namespace Controls;
using namespace Zelqor::Extensions_Struct;

namespace {

// Icon ids, to which the grade and the element are added.
constexpr int32_t kFrameIcons = 40;
constexpr int32_t kElementIcons = 50;
/// What a rune's stone id exceeds the number of the text that asks for it by.
constexpr int32_t kStoneTextOffset = 2976;

void SetIcon(const Ref<Image>& image, int32_t iconID) {
    if (image)
        GameData::SetIcon(image, iconID);
}

// Runes are judged by their own enchant alone; for other skills a transcend or an enchant will do.
bool CanGrow(const OwnedSkill& skill) {
    if (EnableSkillActivate(skill.record))
        return true;
    if (skill.IsRune())
        return EnableSkillEnchantRS(skill.record);
    return EnableSkillTranscend(skill.record) || EnableSkillEnchant(skill.record);
}

// For a rune the required level field holds a stone's id: 2980 leads to the text UI_Skill_String4.
// Other skills put the level itself into one common text.
std::string RequirementText(const OwnedSkill& skill) {
    const int32_t required = skill.row->dwRequireLevel;
    return skill.IsRune() ? Localize(Format("UI_Skill_String{0}", int64_t{required} - kStoneTextOffset))
                          : Localize("UI_Skill_String9", required);
}

} // namespace

// A null row empties the cell through Clear(), which also drops the record.
void SkillSlot::SetTable(const Shared<_TABLE_SKILL>& table) {
    if (!table) {
        Clear();
        return;
    }
    tblSkill = table;
    SetActive(goSlot, true);
    SetActive(goEmptySlot, false);
    SetIcon(imgElemental, kElementIcons + table->dwElemental);
    SetIcon(imgGrade, kFrameIcons + table->dwGrade);
    SetIcon(imgIcon, table->dwIcon);
    SetText(textName, table->Name());
    for (const Ref<Image>& mark : {imgLock, imgInactive, imgSelect, imgEquip})
        SetActive(mark, false);
    SetTappable(true);
}

// A preset cell shows the minus and neither level nor stars; otherwise all stars are shown. An
// unknown id leaves the cell cleared, so the rest is skipped.
void SkillSlot::SetTable(uint32_t skillID, bool preset) {
    SetTable(TableManager::instance().mTableSkill.Find(skillID));
    if (!tblSkill)
        return;
    SetActive(imgElemental, true);
    SetActive(textEnchant, !preset);
    ShowStars(preset ? 0 : imgStars.size());
    SetActive(goMinus, preset);
}

void SkillSlot::SetSkillData(const Shared<Zelqor::Struct::_SKILL_DATA>& record, bool interSkillList) {
    const OwnedSkill skill = OwnedSkill::Of(record);
    // Must come before SetTable(), whose Clear() takes the record away again if the skill has no
    // row.
    skillData = record;
    SetTable(skill.row);
    if (!skill)
        return;
    ShowProgress(skill);
    // Has to follow SetTable(), which hides both the lock and the inactive mark.
    if (!skill.IsActivated())
        ShowRequirement(skill);
    SetActive(goMarkNew, interSkillList && CanGrow(skill));
}

// The number of stars shows the transcends, their picture the limits: with 5 transcends and limit
// 2, five stars are lit and the first two use the other picture.
void SkillSlot::ShowProgress(const OwnedSkill& skill) {
    SetActive(textEnchant, skill.ShownLevel() != 0);
    SetText(textEnchant, Localize("IG_string_szText_17", skill.ShownLevel()));
    // A negative count would turn into a huge unsigned number and light all stars, hence the floor
    // of 0.
    ShowStars(std::max(skill.record->nTranscend, 0));
    for (int32_t i = 0; i < std::ssize(imgStars); ++i)
        GameData::SetAtlasImage(imgStars[i], "UIAtlas", i < skill.record->nLimit ? "ui_skill_03" : "ui_skill_01");
    SetActive(goFrameExceedLimit, skill.record->nLimit > 0);
}

void SkillSlot::ShowRequirement(const OwnedSkill& skill) {
    // Just one of the two marks is shown: inactive if the skill can be activated now, the lock
    // with its text if not.
    const bool isMet = EnableSkillActivate(skill.record);
    SetActive(imgInactive, isMet);
    SetActive(imgLock, !isMet);
    if (!isMet)
        SetText(textLock, RequirementText(skill));
}

void SkillSlot::ShowStars(size_t count) {
    for (size_t i = 0; i < imgStars.size(); ++i)
        SetActive(imgStars[i], i < count);
}

void SkillSlot::Clear() {
    tblSkill = nullptr;
    skillData = nullptr;
    for (const Ref<Image>& picture : {imgElemental, imgGrade, imgIcon})
        if (picture)
            picture->SetSprite(nullptr);
    SetText(textName, "");
    SetText(textEnchant, "");
    ShowStars(0);
    for (const Ref<SceneObject>& mark : {goEmptySlot, goMinus, goMarkNew, goFrameExceedLimit})
        SetActive(mark, false);
    Select(false);
    Equip(false);
    SetTappable(false);
}

// SkillID() gives 0 from here on, until SetTable() with a row swaps the two objects back and makes
// the cell tappable.
void SkillSlot::SetEmptySlot() {
    tblSkill = nullptr;
    SetActive(goSlot, false);
    SetActive(goEmptySlot, true);
    SetTappable(false);
}

void SkillSlot::Select(bool select) {
    SetActive(imgSelect, select);
}

void SkillSlot::Equip(bool equip) {
    SetActive(imgEquip, equip);
}

uint32_t SkillSlot::SkillID() const {
    return tblSkill ? tblSkill->dwID : 0;
}

void SkillSlot::SetTappable(bool tappable) {
    if (btnSkill)
        btnSkill->SetInteractable(tappable);
}
