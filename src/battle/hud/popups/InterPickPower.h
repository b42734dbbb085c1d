#pragma once

#include "ui/panels/InterBase.h"

class Text;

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
    // TODO(social): `uiGuildBuff`, the view of the guild's buffs

    REFLECT(InterPickPower, InterBase, FIELDS(txtPickPower), OPERATIONS(OnClickConfirm, OnClickRuby));
};
