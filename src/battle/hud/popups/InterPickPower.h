#pragma once

#include "ui/panels/InterBase.h"

class Text;
class UIGuildBuff;

/// Tells how many rubies the player can still pick up.
class InterPickPower : public InterBase {
public:
    /// The number, as it is written everywhere.
    static std::string ObtainableRubies();
    /// Explains it in a message.
    static void OnClickRuby();

    void UpdateData();
    void OnClickConfirm() { OnClose(); }

private:
    void OnEnable() override { UpdateData(); }

    Ref<Text> txtPickPower;
    /// The guild's buffs that run on the player; it draws itself.
    Ref<UIGuildBuff> uiGuildBuff;

    REFLECT(InterPickPower, InterBase, FIELDS(txtPickPower, uiGuildBuff), OPERATIONS(OnClickConfirm, OnClickRuby));
};
