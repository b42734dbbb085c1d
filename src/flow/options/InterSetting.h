#pragma once

#include "ui/panels/InterBase.h"

class Button;
class ScrollView;
class Slider;
class Text;
class Toggle;
class UIInterlock;

/// The options and the account. An option takes effect at once, and is stored when the window closes.
class InterSetting : public InterBase {
public:
    void OnOpen() override;
    /// While the language list shows, closes only that, without applying the choice.
    void OnClose() override;
    void UpdateLanguage() override;
    void UpdateData();

    void OpenLanguage();
    /// Switches to the language that was chosen.
    void CloseLanguage();

    void OnQnA();
    void OnLogout();
    /// Asks for the account to be deleted.
    void OnUnRegist();
    /// Links a guest's account with Google.
    void OnClickInterlock();
    void OnClickAccountMove();

private:
    /// One toggle for each value of an option; for a switch, off and then on.
    using Choices = std::vector<Ref<Toggle>>;

    static constexpr int32_t kNoLanguage = -1;

    void OnCreate() override;
    void OnDisable() override;
    void AttachHandlers();
    void OnAlarmOffChanged(bool isOn);
    void OnNightAlarmChosen();
    void OnCopyUUID();
    void OnChangeServer();
    void BuildLanguageList();
    void ShowOptions();
    void ShowAccount();

    Choices toggleQuality;
    Choices toggleShadow;
    Choices toggleFPS;
    Choices toggleShowEffect;
    Choices toggleShowEventEffect;
    Choices toggleShowDamage;
    Choices toggleCameraShake;
    Choices toggleAlarm;
    Choices toggleNightAlarm;
    Ref<Slider> sliderMusicVolume;
    Ref<Slider> sliderEffectVolume;

    Ref<Text> textUUID;
    Ref<Text> textNickName;
    Ref<Text> textServerName;
    Ref<Button> btnCopyUUID;
    Ref<Button> btnServer;
    /// The marks of a guest, of Google or ONE store, and of Apple.
    std::vector<Ref<SceneObject>> goSocial;
    /// The providers that a guest might link with, Google first.
    std::vector<Ref<SceneObject>> goInterlock;
    Ref<SceneObject> goInterlockGroup;
    Ref<UIInterlock> _uiInterlock;
    /// Entries that this build withholds. A layout that offers them leaves these two unbound.
    Ref<SceneObject> goAccountMove;
    Ref<SceneObject> goChangeLanguage;

    Ref<SceneObject> goLanguage;
    Ref<ScrollView> scrollLanguage;
    Ref<Toggle> baseLanguage;
    /// By the device's number for the language.
    std::map<int32_t, Ref<Toggle>> dicLanguageToggle;
    /// A column of the string table.
    int32_t selLanguage = kNoLanguage;

    REFLECT(InterSetting, InterBase,
            FIELDS(toggleQuality, toggleShadow, toggleFPS, toggleShowEffect, toggleShowEventEffect, toggleShowDamage,
                   toggleCameraShake, toggleAlarm, toggleNightAlarm, sliderMusicVolume, sliderEffectVolume),
            FIELDS(textUUID, textNickName, textServerName, btnCopyUUID, btnServer, goSocial, goInterlock,
                   goInterlockGroup, goLanguage, scrollLanguage, baseLanguage),
            OPTIONAL_FIELDS(_uiInterlock, goAccountMove, goChangeLanguage),
            OPERATIONS(OpenLanguage, CloseLanguage, OnQnA, OnLogout, OnUnRegist, OnClickInterlock, OnClickAccountMove));
};
