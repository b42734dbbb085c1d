#pragma once

#include "growth/skills/OwnedSkill.h"
#include "ui/badges/BadgeManager.h"
#include "ui/panels/InterBase.h"

class Button;
class SkillSlot;
class Toggle;
class UISkillInfo;
class UISkillList;

/// The skill window: all of the player's skills in three tabs, and for the selected one its details and its next step.
class InterSkill : public InterBase {
public:
    enum Direction : int32_t { kNext = 1, kPrevious = 2 };

    /// Always on the active skills.
    void OnOpen() override;
    /// On the tab of this skill.
    void OnOpen(uint32_t skillID);
    void OnOpenTab(int32_t index);
    void OnClose() override;

    void OnSkillTab(int32_t index);
    /// Redraws the list and the selected skill.
    void UpdateData(bool resetScroll);
    void CheckNewQuickSlot();

    void OnClickActivate();
    void OnClickEnchant();
    void OnClickTranscend();
    void OnClickSetting();

    /// The player's items were fetched anew: redraws what they decide in the window and its popups, if open.
    static void StockChanged();
    /// For the popups' arrows: opens the popup of the nearest skill of the same tab that can still grow, if any.
    static void SelectSkillOnPopup(Direction type, const Shared<_TABLE_SKILL>& tblSkill);

    // Red dots. The arguments are the SkillTab values to look at.
    static bool BadgeCheckSkillActive(const BadgeManager::Arguments& arguments);
    static bool BadgeCheckSkillEnchant(const BadgeManager::Arguments& arguments);
    static bool BadgeCheckSkillTranscend(const BadgeManager::Arguments& arguments);
    static bool BadgeCheckSkillExceedLimits();

private:
    void OnCreate() override;
    void OnSelectSkill(Ref<SkillSlot> skillSlot);
    void OfferNextStep(const OwnedSkill& skill);
    void OfferEnchant(const OwnedSkill& skill);
    void OfferExceed(const OwnedSkill& skill);
    void OnActivated(bool succeeded);

    Ref<UISkillInfo> uiSkillInfo;
    Ref<UISkillList> uiSkillList;
    Ref<Button> btnActivate;
    Ref<Button> btnEnchant;
    Ref<Button> btnTranscend;
    Ref<Button> btnExceedLimits;
    Ref<Button> btnExceedEnchant;
    Ref<Button> btnSetting;
    Ref<SceneObject> goMarkNewQuickSlot;
    Ref<SceneObject> goMarkNewActive;
    Ref<SceneObject> goMarkNewEnchant;
    Ref<SceneObject> goMarkNewTranscend;
    Ref<SceneObject> goMarkNewExceedLimits;
    Ref<SceneObject> goMarkNewExceedEnchant;
    /// By SkillTab.
    std::vector<Ref<Toggle>> tglTab;

    int32_t selectedTab = kActiveSkills;
    OwnedSkill::Record selectedSkill;
    /// The skill that was last selected in each tab, since the window opened.
    std::map<int32_t, uint32_t> selected;

    REFLECT(InterSkill, InterBase,
            FIELDS(uiSkillInfo, uiSkillList, btnActivate, btnEnchant, btnTranscend, btnExceedLimits, btnExceedEnchant,
                   btnSetting, goMarkNewQuickSlot, goMarkNewActive, goMarkNewEnchant, goMarkNewTranscend,
                   goMarkNewExceedLimits, goMarkNewExceedEnchant, tglTab),
            OPERATIONS(OnSkillTab, OnClickActivate, OnClickEnchant, OnClickTranscend, OnClickSetting,
                       BadgeCheckSkillActive, BadgeCheckSkillEnchant, BadgeCheckSkillTranscend,
                       BadgeCheckSkillExceedLimits));
};
