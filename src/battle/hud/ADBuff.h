#pragma once

#include "engine/Prelude.h"
#include "protocol/Forward.h"

class Text;

/// The hub's button for one of the timed buffs that watching an ad earns.
class ADBuff : public Component {
public:
    /// Redraws every button.
    static void ADBuffUpdate();
    /// As if that buff's button had been tapped.
    static void OpenADBuff(int32_t buffID);

    /// Of the five that a day allows.
    static int32_t ViewsLeft(int32_t buffID);
    static bool HoldsPermanentForm(int32_t buffID);

    void UpdateData();
    void OnClick();

private:
    void OnEnable() override;
    void OnDestroy() override;
    void OnUpdate() override;

    bool IsRunning() const;
    void CountDown();
    void CheckMarks();

    static inline std::vector<Ref<ADBuff>> ADBuffs;

    int32_t buffID = 0;
    Ref<SceneObject> goOn;
    Ref<Text> textTime;
    /// Shows while an ad can be watched for it.
    Ref<SceneObject> _new;
    Ref<SceneObject> _infinity;
    bool bPermanent = false;
    Shared<Zelqor::Struct::_BUFF_DATA> buffData;
    /// Stands for the time that is shown, so that the text is built only when that changes.
    int32_t lastTime = 0;
    /// The second in which the marks were last checked.
    int32_t lastTimeNew = -1;

    REFLECT(ADBuff, Component, FIELDS(buffID, goOn, textTime, _new, _infinity), OPERATIONS(OnClick));
};
