/*
 * Turns the count of a stepper into the amounts of an exchange, in either direction, and hands
 * them to the confirming popup. Open resets the page of a direction, which sets the stepper's
 * limit and attaches that direction's update method; from then on a change of the count recomputes
 * the amounts. The results go to the wallet manager's static _amountIn and _amountOut, which its
 * page addresses also use, while the charge stays here for the popup.
 */
#include "economy/wallet/UITokenExchange.h"

#include "core/GameUtils.h"
#include "economy/wallet/UIExchangePopup.h"
#include "economy/wallet/WalletDeepLinkMng.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "inventory/MinMaxCount.h"
#include "protocol/enums/StatEnums.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "ui/Controls.h"

DEFINE_TYPE(UITokenExchange);

using namespace Controls;
using Mng = WalletDeepLinkMng;

namespace {

int64_t RedDiamonds() {
    return GameData::Inst()->UserData()->llPoint.At(Zelqor::Enum::RED_DIAMOND);
}

/// The charge of a gross amount, as single precision gives it.
int32_t ChargeOf(int32_t gross) {
    // The cast drops the fraction: with a fee of 0.05, a gross of 30 is charged 1, not 1.5.
    return static_cast<int32_t>(static_cast<float>(gross) * static_cast<float>(Mng::FEE));
}

} // namespace

void UITokenExchange::Open(WalletType t) {
    _type = t;
    if (t == WalletType::Ruby)
        RubyClear();
    else if (t == WalletType::Token)
        TokenClear();
}

void UITokenExchange::ResetCount(int64_t max, void (UITokenExchange::*changed)()) {
    // Detached while the bounds and the count change, or the other direction's method could run on
    // half-set values and overwrite the amounts. As no update runs, the button and the texts are
    // reset by hand below.
    minMaxCount->onUpdate = {};
    minMaxCount->min = 0;
    minMaxCount->max = max;
    minMaxCount->Setcount(0);
    minMaxCount->onUpdate = Bind(this, changed);
    buttonExchange->SetInteractable(false);
    SetText(textRateToken, std::to_string(Mng::TokenRATE));
    SetText(textRateRuby, std::to_string(Mng::RubyRATE));
    SetText(textCharge, "0");
    SetText(textGainGoods, "0");
}

void UITokenExchange::RubyClear() {
    ResetCount(std::max(0, Mng::_amountToken), &UITokenExchange::updateRuby);
    SetText(textRubyNotice, Localize("UI_TokenExchange2", Mng::TokenRATE, Mng::RubyRATE));
}

void UITokenExchange::TokenClear() {
    // Division rounds down, so a remainder too small for one more step is not offered. The smaller
    // of this limit and the day's allowance is the stepper's maximum.
    const int64_t byRedDiamonds = RedDiamonds() / Mng::RubyTotalRATE;
    ResetCount(std::max<int64_t>(0, std::min<int64_t>(byRedDiamonds, Exchangeable_quantity())),
               &UITokenExchange::updateToken);
    SetText(textRubyNotice, Localize("UI_TokenExchange3", Mng::RubyRATE, Mng::TokenRATE));
    SetText(textDailyTokenCount,
            Localize("UI_TokenExchange18", GameData::Inst()->UserData()->nDailyTokenCount, Mng::EXCHANGEABLECOUNT));
}

int32_t UITokenExchange::Exchangeable_quantity() {
    // The day's count is the server's, and may be anything: outside 0 to the cap it counts as the nearer end.
    const int32_t used = std::clamp(GameData::Inst()->UserData()->nDailyTokenCount, 0, Mng::EXCHANGEABLECOUNT);
    // Since the used count is held within the cap, the result is not negative: at a cap of 100, a
    // used count of 250 counts as 100 and leaves 0.
    return (Mng::EXCHANGEABLECOUNT - used) / Mng::RubyRATE;
}

void UITokenExchange::updateRuby() {
    const int64_t count = minMaxCount->count();
    buttonExchange->SetInteractable(count >= minMaxCount->min && count > 0);
    const auto gross = static_cast<int32_t>(count * Mng::TokenToRuby);
    const int32_t charge = ChargeOf(gross);
    tmpCharge = charge;
    tmpGain = gross;
    Mng::_amountIn = static_cast<int32_t>(count);
    // The charge comes off what the player receives: at 10 red diamonds a token and a fee of 0.05,
    // 30 tokens make 300 gross, 15 charge and 285 out.
    Mng::_amountOut = gross - charge;
    ShowAmounts(charge);
}

void UITokenExchange::updateToken() {
    const int64_t count = minMaxCount->count();
    buttonExchange->SetInteractable(count >= minMaxCount->min && count > 0);
    const auto gross = static_cast<int32_t>(count * Mng::TokenToRuby);
    const int32_t charge = ChargeOf(gross);
    tmpCharge = charge;
    tmpGain = gross;
    // Here the red diamonds go in, and the charge is taken from neither amount; it is shown and
    // passed to the popup beside them.
    Mng::_amountIn = gross;
    Mng::_amountOut = static_cast<int32_t>(static_cast<float>(gross) * static_cast<float>(Mng::RubyToToken));
    ShowAmounts(charge);
}

void UITokenExchange::ShowAmounts(int32_t charge) {
    SetText(textCharge, GameUtils::GetDigitNumber(charge));
    SetText(textGainGoods, GameUtils::GetDigitNumber(Mng::_amountOut));
}

void UITokenExchange::OpenPopup(Callback<> callback) {
    // The two resets have the same type, so swapping them would compile: the token page's comes
    // first.
    _popup->Open(tmpCharge, _type, std::nullopt, std::move(callback), Bind(this, &UITokenExchange::TokenClear),
                 Bind(this, &UITokenExchange::RubyClear));
}
