#pragma once

#include "engine/Prelude.h"

class Image;
class Text;
class UILevelInfo;

/// The player's picture, name and level on the hub. Its static side counts log messages and failed requests for the
/// developers, on any thread.
class UIPlayerInfo : public Component {
public:
    void UpdateData();
    void UpdateProfile();
    bool ShowFPS() const { return showFPS; }
    void SetShowFPS(bool value);
    void OnCharacter();

    /// The first five are the log's levels.
    static constexpr int32_t kCounterCount = 13;

    /// Every reply handler counts a refusal with `ErrorSign(1)`.
    static void ErrorSign(int32_t index);
    /// Counts a log message and passes it on to the console.
    static void ErrorSign(LogLevel type, std::string_view condition, std::string_view stackTrace = {});
    /// Leaves the summary as it is until the next count.
    static void ErrorSignInit();

    /// 0 for a slot that does not exist.
    static int32_t ErrorCount(int32_t slot);
    /// Empty until the first count.
    static std::string ErrorSummary();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void ShowErrorSign();

    Ref<Image> profile;
    Ref<UILevelInfo> uiLevelInfo;
    Ref<Text> textName;
    Ref<Text> textTitle;
    Ref<Text> textFPS;
    Ref<Image> errorSign;
    /// Turned like a clock's hand, to point at the first counter that is not zero.
    Ref<SceneObject> parentSign;
    bool showFPS = false;
    /// A running average.
    float deltaTime = 0;
    float fps = 0;

    REFLECT(UIPlayerInfo, Component, FIELDS(profile, uiLevelInfo, textName, textTitle, textFPS, errorSign, parentSign),
            OPERATIONS(OnCharacter));
};
