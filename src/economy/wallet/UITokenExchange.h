#pragma once

#include "economy/wallet/InterCoinExchange.h"

class Button;
class MinMaxCount;
class UIExchangePopup;

/// One direction of the exchange: how many tokens, what that costs and gives, and the button that asks to confirm.
class UITokenExchange : public Component {
public:
    using WalletType = InterCoinExchange::WalletType;

    /// The page of that direction, anew.
    void Open(WalletType t);
    /// Tokens for red diamonds: up to the tokens held.
    void RubyClear();
    /// Red diamonds for tokens: up to what the red diamonds and today's allowance give.
    void TokenClear();
    void updateRuby();
    void updateToken();
    /// The tokens that today's allowance still gives; below 0 once it is spent beyond.
    static int32_t Exchangeable_quantity();
    void OpenPopup(Callback<> callback);

    WalletType _type = WalletType::None;
    int32_t tmpCharge = 0;
    int32_t tmpGain = 0;

private:
    /// The stepper at 0 of at most `max`, with `changed` attached after the change.
    void ResetCount(int64_t max, void (UITokenExchange::*changed)());
    void ShowAmounts(int32_t charge);

    Ref<Text> textRubyNotice;
    Ref<Text> textRateToken;
    Ref<Text> textRateRuby;
    Ref<Text> textCharge;
    Ref<Text> textGainGoods;
    Ref<Image> imageToken;
    Ref<Image> imageRuby;
    Ref<Image> imageCharge;
    Ref<Image> imageGain;
    Ref<Button> buttonExchange;
    Ref<MinMaxCount> minMaxCount;
    Ref<UIExchangePopup> _popup;
    Ref<Text> textDailyTokenCount;

    REFLECT(UITokenExchange, Component,
            FIELDS(textRubyNotice, textRateToken, textRateRuby, textCharge, textGainGoods, buttonExchange, minMaxCount,
                   _popup),
            OPTIONAL_FIELDS(imageToken, imageRuby, imageCharge, imageGain, textDailyTokenCount));
};
