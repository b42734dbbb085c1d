#pragma once

#include "engine/Prelude.h"

class ConjurantSummonInfo;
class Image;
class SkillInfo;
class Text;
class UICondition;

/// The HUD's skill bar: the deck in use with its cooldowns, the presets, the auto switch and the battle conjurant.
/// It only shows and asks; the hero decides when a skill is cast.
class UISkillQuickSlot : public Component {
public:
    /// Why the deck changes, as the server is told.
    enum ChangeType : int32_t { kByZone, kByPlayer };

    /// A slot was unlocked, and the player has not opened the deck editor since.
    static inline bool OpenQuickSlot = false;

    /// Empty while there is no HUD.
    static Ref<UISkillQuickSlot> Get() { return uiQuickSlot; }
    static bool BadgeCheckOpenQuickSlot() { return OpenQuickSlot; }

    /// Makes the hero fight with this deck, shows it and tells the server.
    void ChangeSkillPreset(int32_t deck, int32_t type);
    /// Shows a deck, with its skills packed to the front.
    void SkillPreset(int32_t index);
    void SetSkillAuto(bool isAuto);
    /// Empty for none.
    void SummonConjurant(const Ref<ConjurantSummonInfo>& conjurantInfo);
    /// Takes the marks off the slots that are new.
    void ResetOpenSlot();

    void OnClickPreset(int32_t index);
    void OnClickSkill(int32_t index);
    void OnClickSkillAuto();
    void OnClickSummonConjurant();

private:
    struct QuickSlot {
        /// 0 empties it.
        void Show(uint32_t skillID);
        void Update(float globalCoolPercent) const;
        void InitCondition() const;
        void ResetCondition() const;

        Ref<Image> icon;
        Ref<SceneObject> iconNone;
        Ref<Image> globalCool;
        /// Marks the skill that the player asked for.
        Ref<SceneObject> imgSkillUse;
        Ref<Text> coolTime;
        Ref<UICondition> uiCondition;
        Ref<SceneObject> goMarkNew;
        Ref<SkillInfo> skillInfo;

        RECORD(QuickSlot, FIELDS(icon, iconNone, globalCool, imgSkillUse, coolTime, goMarkNew),
               OPTIONAL_FIELDS(uiCondition));
    };

    struct ConjurantSlot {
        void Show(const Ref<ConjurantSummonInfo>& info);
        void Update() const;

        Ref<Image> icon;
        Ref<Image> globalCool;
        Ref<Text> coolTime;
        Ref<ConjurantSummonInfo> summonInfo;

        RECORD(ConjurantSlot, FIELDS(icon, globalCool, coolTime));
    };

    static void RequestPresetChange(int32_t index, int32_t type);

    void OnCreate() override;
    void OnUpdate() override;
    /// Shows the mark on this slot alone; on none for -1.
    void MarkQueued(int32_t index) const;

    static inline Ref<UISkillQuickSlot> uiQuickSlot;

    /// The last preset shown; a zone's own deck leaves it as it is.
    int32_t currentPreset = -1;
    std::vector<Ref<SceneObject>> goPreset;
    Ref<SceneObject> goPresetDeck;
    Ref<SceneObject> goSkillAutoOn;
    std::vector<QuickSlot> quickSlot;
    ConjurantSlot conjurantSlot;

    REFLECT(UISkillQuickSlot, Component, FIELDS(goPreset, goPresetDeck, goSkillAutoOn, quickSlot, conjurantSlot),
            OPERATIONS(OnClickPreset, OnClickSkill, OnClickSkillAuto, OnClickSummonConjurant, BadgeCheckOpenQuickSlot));
};
