#pragma once

#include "engine/Prelude.h"
#include "ui/hints/Tooltip.h"

class Text;

/// The player's gold, diamonds and rubies. A text is rewritten only when its amount has changed.
class UIMoneyInfo : public Component {
public:
    void UpdateData(bool bAni);
    void UpdateGold(int64_t value, bool bAni = false);
    void UpdateDia(int64_t value, bool bAni = false);
    void UpdateRuby(int64_t value, bool bAni = false);
    /// Answers the tags "gold", "diamond" and "red_diamond" with the exact amount.
    void Tooltip(::Tooltip::TextArgs& textArgs);

private:
    Ref<Text> textGold;
    Ref<Text> textDia;
    Ref<Text> textRuby;
    int64_t lastGold = -1;
    int64_t lastDia = -1;
    int64_t lastRuby = -1;

    REFLECT(UIMoneyInfo, Component, FIELDS(textGold, textDia, textRuby), OPERATIONS(Tooltip));
};
