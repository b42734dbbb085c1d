#pragma once

#include "growth/skills/decks/SkillDecks.h"
#include "protocol/enums/BattleEnums.h"
#include "ui/panels/InterBase.h"

class SkillSlot;
class Text;
class Toggle;
class UICondition;
class UISkillList;
class UISkillPreset;

/// The deck editor. It works on copies, which are dropped unless the player saves.
class InterSkillSetting : public InterBase, public IOldLoad {
public:
    /// Edits the three presets of the field.
    void OnOpen() override;
    /// The same, on the list of active skills or of runes. Any other SkillTab keeps the last list.
    void OnOpen(int32_t tab);
    /// Edits the deck of one kind of zone. `callback` runs once the player has saved, without waiting for the server.
    void Open(Zelqor::Enum::eZONETYPE type, Callback<> callback = {});
    void OnClose() override;

    /// Chooses the preset to edit, not the one to fight with.
    void OnPresetTab(int32_t index, bool skipEquip);
    void OnSkillTab(int32_t index);
    void OnClickSave();

private:
    /// By deck number.
    using Decks = std::map<int32_t, SkillDecks::Deck>;

    /// Sends those that differ from the stored ones, each after the reply to the last.
    static Task SaveDeck(Decks decks);

    void OnCreate() override;
    void BeginEditing(Callback<> saved);
    void GetSkillNum();
    void SetSkillList(int32_t deck);
    void ChooseSkillTab(int32_t index);
    void SetSkillEquip();

    void SelectInList(Ref<SkillSlot> skillSlot);
    void SelectInPreset(Ref<SkillSlot> skillSlot);
    /// Gives whether the skill was in the deck.
    bool TakeOut(uint32_t skillID);
    void PutIn(uint32_t skillID, bool isRune);
    /// Replaces the first `from` among the entries `first` to `last` (exclusive), and gives whether there was one.
    bool Replace(uint32_t from, uint32_t to, size_t first, size_t last);

    Ref<UISkillPreset> uiSkillPreset;
    Ref<UISkillList> uiSkillList;
    /// Under the active skills and under the runes: whether the list feeds that part of the deck.
    std::vector<Ref<SceneObject>> goLineOn;
    std::vector<Ref<SceneObject>> goLineOff;
    Ref<SceneObject> goPresetGroup;
    Ref<Text> textDeco;
    std::vector<Ref<Toggle>> togglePreset;
    /// Active skills, runes.
    std::vector<Ref<Toggle>> toggleTab;
    /// The locks of the last places for active skills.
    std::vector<Ref<UICondition>> uiCondition;

    int32_t selectedSkillTab = 0;
    int32_t currentDeck = 0;
    size_t numActiveSkill = 0;
    /// How many of those are unlocked.
    size_t numEnableSkill = 0;
    Decks skillList;
    Callback<> _dungeonCallback;

    REFLECT(InterSkillSetting, InterBase,
            FIELDS(uiSkillPreset, uiSkillList, goLineOn, goLineOff, goPresetGroup, textDeco, togglePreset, toggleTab,
                   uiCondition),
            OPERATIONS(OnPresetTab, OnSkillTab, OnClickSave));
};
