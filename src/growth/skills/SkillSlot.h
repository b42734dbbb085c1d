#pragma once

#include "engine/Prelude.h"
#include "protocol/Forward.h"
#include "tables/rows/RowsFwd.h"

class Button;
class Image;
class Text;
struct OwnedSkill;

/// A skill's square. Each of its controls may be left out. In a template: `<SkillSlot/>`.
class SkillSlot : public Component {
public:
    /// Null clears it.
    void SetTable(const Shared<_TABLE_SKILL>& table);
    /// With `preset` it is a place in a deck, which shows no progress and is tapped to take the skill out.
    void SetTable(uint32_t skillID, bool preset);
    /// An owned skill with its progress. Only the skill window's list has red dots.
    void SetSkillData(const Shared<Zelqor::Struct::_SKILL_DATA>& record, bool interSkillList);
    void Clear();
    /// Shows a free place.
    void SetEmptySlot();
    void Select(bool select);
    void Equip(bool equip);
    void OnClickSlot() { onClickSlot(Ref(this)); }

    /// 0 without a row.
    uint32_t SkillID() const;

    Shared<_TABLE_SKILL> tblSkill;
    Shared<Zelqor::Struct::_SKILL_DATA> skillData;
    Callback<Ref<SkillSlot>> onClickSlot;

private:
    void ShowProgress(const OwnedSkill& skill);
    void ShowRequirement(const OwnedSkill& skill);
    void ShowStars(size_t count);
    void SetTappable(bool tappable);

    Ref<SceneObject> goSlot;
    Ref<SceneObject> goEmptySlot;
    Ref<Button> btnSkill;
    Ref<Image> imgElemental;
    Ref<Image> imgGrade;
    Ref<Image> imgIcon;
    Ref<Text> textEnchant;
    Ref<Text> textName;
    Ref<SceneObject> goMinus;
    std::vector<Ref<Image>> imgStars;
    /// Over a skill that only waits to be activated, and over one that can't be yet.
    Ref<Image> imgInactive;
    Ref<Image> imgLock;
    Ref<Text> textLock;
    Ref<Image> imgSelect;
    Ref<Image> imgEquip;
    Ref<SceneObject> goMarkNew;
    Ref<SceneObject> goFrameExceedLimit;

    REFLECT(SkillSlot, Component,
            OPTIONAL_FIELDS(goSlot, goEmptySlot, btnSkill, imgElemental, imgGrade, imgIcon, textEnchant, textName,
                            goMinus, imgStars, imgInactive, imgLock, textLock, imgSelect, imgEquip, goMarkNew,
                            goFrameExceedLimit),
            OPERATIONS(OnClickSlot));
};
