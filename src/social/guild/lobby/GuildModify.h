#pragma once

#include "engine/Prelude.h"
#include "protocol/Forward.h"

class GuildFlagItem;
class InputField;
class PressTicEvent;
class Text;
class UIGuildFlag;
class UIRect;

/// The founding and settings form of a guild: name, introduction, join type and level, flag and emblem.
class GuildModify : public Component {
public:
    /// The guild table's limits, from its first row: the most members a guild may have and the highest join level.
    static void SetTable();

    static inline int32_t MaxPeople = 30;
    static inline int32_t MaxLevel = 30000;
    /// The step of the level buttons.
    static constexpr int32_t kLevelStep = 100;

    /// Fills the fields from `guildBase`.
    void SetData();
    void UptedeType();
    void UptedeLevel();

    void inputName_OnValueChanged(const std::string& text);
    void inputIntro_OnValueChanged(const std::string& text);
    void inputLevel_OnValueChanged(const std::string& text);
    void textType_OnPre();
    void textType_OnNext();
    void textType_OnButton();
    bool OnPressLevelMinus();
    bool OnPressLevelPlus();
    void OnGuildFlag();

    /// Where the two fields are, for the pointer that shows which one is wrong.
    Ref<UIRect> GetinputName() const;
    Ref<UIRect> GetinputIntro() const;

    /// The level typed, as the form takes it: a decimal number clamped to 0 ... `MaxLevel`, anything else 0.
    static int32_t ParseLevel(std::string_view text);
    /// Whether the name field may keep `character`: the Latin letters and digits.
    static bool IsNameCharacter(char32_t character);
    /// Whether the introduction may keep `character`: anything but Hangul.
    static bool IsIntroCharacter(char32_t character);

    /// The values being edited.
    Shared<Zelqor::Struct::_GUILD_BASE> guildBase;

    const Ref<InputField>& InputName() const { return inputName; }
    const Ref<InputField>& InputIntro() const { return inputIntro; }
    const Ref<InputField>& InputLevel() const { return inputLevel; }
    const Ref<GuildFlagItem>& Preview() const { return guildFlagItem; }
    const Ref<UIGuildFlag>& FlagPicker() const { return uiGuildFlag; }

private:
    void OnCreate() override;
    void SetCounter(const Ref<Text>& counter, const Ref<InputField>& field, const std::string& text);

    Ref<GuildFlagItem> guildFlagItem;
    Ref<InputField> inputName;
    Ref<InputField> inputIntro;
    Ref<InputField> inputLevel;
    Ref<Text> textNameCount;
    Ref<Text> textIntroCount;
    Ref<Text> textType;
    Ref<PressTicEvent> pressLevelMinus;
    Ref<PressTicEvent> pressLevelPlus;
    Ref<UIGuildFlag> uiGuildFlag;

    REFLECT(GuildModify, Component,
            FIELDS(guildFlagItem, inputName, inputIntro, inputLevel, textNameCount, textIntroCount, textType,
                   pressLevelMinus, pressLevelPlus),
            OPERATIONS(inputName_OnValueChanged, inputIntro_OnValueChanged, inputLevel_OnValueChanged, textType_OnPre,
                       textType_OnNext, textType_OnButton, OnGuildFlag));
};
