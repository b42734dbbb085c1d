#pragma once

#include "ui/panels/InterBase.h"

class Button;
class Text;

/// Describes an ad buff, plays the ad and asks the server for the buff.
class InterBuffPopup : public InterBase {
public:
    /// `response` gets the return code, after the player record was brought up to date.
    static void Send_GetAdBuff(int32_t buffIndex, Callback<int32_t> response);

    /// `isBuff` is whether it is running. `callback` comes with the server's answer, whatever that is.
    void OpenBuffPopup(int32_t buffID, bool isBuff, Callback<> callback);
    /// The views that are left today.
    int32_t GetAdCount() const;
    void OnClickADWatch();

private:
    Ref<Text> textType;
    Ref<Text> textDayUse;
    Ref<Button> btnWatch;
    Ref<Button> btnUnlimited;
    std::vector<Ref<SceneObject>> objBuff;
    Callback<> _callback;
    bool _isBuff = false;
    int32_t _buffIndex = 0;

    REFLECT(InterBuffPopup, InterBase, FIELDS(textType, textDayUse, btnWatch, btnUnlimited, objBuff),
            OPERATIONS(OnClickADWatch));
};
