#pragma once

#include "economy/wallet/InterCoinExchange.h"
#include "ui/panels/IClose.h"

/// Confirms an exchange, and sends it: tokens for red diamonds go through the partner's page, red diamonds for tokens
/// through the game server and then the partner.
class UIExchangePopup : public Component, public IClose {
public:
    using WalletType = InterCoinExchange::WalletType;

    /// `u` redraws the window; `token` and `ruby` reset the page of each direction.
    void Open(int32_t charge, WalletType t, const std::optional<std::string>& icon, Callback<> u, Callback<> token,
              Callback<> ruby);
    void OnClickPopupOk();
    void OnClickPopupClose();
    void OnClose() override;
    void ReqPurchasePoint();
    void reqBuyToken();
    void ReqPurchaseToken();

    WalletType _type = WalletType::None;

private:
    void Hide();

    Ref<Text> textPDesc;
    Ref<Text> textPCharge;
    Ref<Text> textPGain;
    Ref<Text> textTitle;
    Ref<Text> textBtn;
    Ref<Image> imagePopupDia;
    Ref<Image> imagePopupToken;
    Callback<> _Updatecallback;
    Callback<> _clearTokencallback;
    Callback<> _clearRubycallback;

    REFLECT(UIExchangePopup, Component, FIELDS(textPDesc, textPCharge, textPGain, textTitle, textBtn),
            OPTIONAL_FIELDS(imagePopupDia, imagePopupToken), OPERATIONS(OnClickPopupOk, OnClickPopupClose, OnClose));
};
