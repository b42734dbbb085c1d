/*
 * Confirms one exchange and carries it out in either direction. For WalletType::Ruby it gets a
 * trade ID over the web and hands it to the wallet's deep link. For WalletType::Token it asks the
 * region, has the game server take the red diamonds, then requests the tokens. Replies can outlive
 * the popup, so the shared results go into statics of WalletDeepLinkMng and the player's record,
 * and the popup's own callbacks run only where they can still be reached. _isPaying spans the
 * whole token purchase and blocks a second one.
 */
#include "economy/wallet/UIExchangePopup.h"

#include "core/GameUtils.h"
#include "economy/wallet/PartnerReplies.h"
#include "economy/wallet/WalletDeepLinkMng.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "net/PacketManager.h"
#include "net/web/Leaderboard.h"
#include "protocol/Extensions_Packet.h"
#include "protocol/enums/StatEnums.h"
#include "protocol/packets/player/WalletPackets.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "ui/Controls.h"
#include "ui/UIPlayerInfo.h"

DEFINE_TYPE(UIExchangePopup);

using namespace Controls;
using Mng = WalletDeepLinkMng;
using Network::WebOutcome;
using Network::WebReply;
using Zelqor::Packet::_PACKET_RESPONSE_BUY_TOKKEN;

namespace {

/// The tokens that the accepted red diamonds paid for. The balance is stored even when the window has gone.
void PurchaseToken(Callback<> update, Callback<> clearToken) {
    // Both callbacks are captured by copy, so the reply does not touch the popup.
    Network::Leaderboard::instance()->ReqPurchaseToken([update, clearToken](WebOutcome outcome, const WebReply& reply) {
        const WebReply data = PartnerReplies::Data(reply, {}, {"balance"});
        if (PartnerReplies::Accepted(outcome, reply) && data) {
            Mng::_amountToken = PartnerReplies::Amount(data.Text("balance"));
            // The balance and its flag are set before `update` runs, since a redraw like
            // InterCoinExchange::UpdateCoinData shows no tokens until the flag is true.
            Mng::_balanceKnown = true;
            Zelqor::Extensions_Packet::UpdatePoint(GameData::Inst()->UserData(), Zelqor::Enum::ANCIENT_ESSENCE,
                                                   Mng::_amountToken);
            update();
            clearToken();
        } else {
            Log::Info("buygametoken: {0}", reply.ToString());
        }
        // Reached on success and on failure alike, so a refused purchase does not block the next
        // attempt.
        Mng::_isPaying = false;
    });
}

} // namespace

void UIExchangePopup::Open(int32_t charge, WalletType t, const std::optional<std::string>& /*icon*/, Callback<> u,
                           Callback<> token, Callback<> ruby) {
    _type = t;
    if (t == WalletType::Ruby || t == WalletType::Token) {
        // Within this block `ruby` is the flag; the callback parameter of the same name is the one
        // moved further down.
        const bool ruby = t == WalletType::Ruby;
        const std::string title = Localize(ruby ? "UI_TokenExchange16" : "UI_TokenExchange17");
        SetText(textTitle, title);
        SetText(textBtn, title);
        SetText(textPDesc, Localize(ruby ? "UI_TokenExchange2" : "UI_TokenExchange3", Mng::_amountIn, Mng::_amountOut));
    }
    // Each picture follows its own type, so a type other than these two hides both.
    SetActive(imagePopupDia, t == WalletType::Ruby);
    SetActive(imagePopupToken, t == WalletType::Token);
    SetText(textPCharge, GameUtils::GetDigitNumber(charge));
    SetText(textPGain, GameUtils::GetDigitNumber(Mng::_amountOut));
    // Each opening replaces the callbacks of the one before, and they are in place before the
    // popup can be clicked.
    _Updatecallback = std::move(u);
    _clearTokencallback = std::move(token);
    _clearRubycallback = std::move(ruby);
    Object()->SetActive(true);
}

void UIExchangePopup::Hide() {
    Object()->SetActive(false);
}

void UIExchangePopup::OnClickPopupClose() {
    Hide();
}

void UIExchangePopup::OnClose() {
    Hide();
}

void UIExchangePopup::OnClickPopupOk() {
    const Ref<Mng> wallet = Mng::instance();
    // Neither exchange starts unless the wallet passes the shop check; the popup then simply stays
    // as it is.
    if (!wallet || !wallet->CheckWalletShop())
        return;
    if (_type == WalletType::Ruby)
        ReqPurchasePoint();
    else if (_type == WalletType::Token)
        reqBuyToken();
}

void UIExchangePopup::ReqPurchasePoint() {
    // Hidden before the request goes out, so the button cannot be pressed again while the answer
    // is awaited.
    Hide();
    Network::Leaderboard::instance()->ReqPurchasePoint([self = Ref(this)](WebOutcome outcome, const WebReply& reply) {
        const WebReply data = PartnerReplies::Data(reply, {"tradeId"});
        // A status of true is not enough: without a trade ID the data is empty and there is
        // nothing to hand to the wallet.
        if (!PartnerReplies::Accepted(outcome, reply) || !data) {
            Log::Info("buygamepoint: {0}", reply.ToString());
            return;
        }
        // The trade goes on even when the popup has gone; only the callback below needs it.
        Mng::TRADEID = data.Text("tradeId");
        if (const Ref<Mng> wallet = Mng::instance())
            wallet->ExchangeDeepLink(*Mng::TRADEID);
        if (self)
            self->_clearRubycallback();
    });
}

void UIExchangePopup::reqBuyToken() {
    // The flag is static, so it also holds for a popup opened anew while a purchase is running.
    if (Mng::_isPaying)
        return;
    Mng::_isPaying = true;
    // The server takes the red diamonds as it accepts, so the region is asked first; once the red diamonds are gone
    // the tokens must follow.
    Mng::AskRegion([self = Ref(this)](bool allowed) {
        if (!allowed) {
            Mng::_isPaying = false;
            return;
        }
        // The connection is noted before sending and compared in the reply, so an answer that
        // arrives after a reconnect does not change the player's record.
        const uint32_t connection = Network::Packets().ConnectionNumber();
        Network::Packets().Send_reqBuyToken([self, connection](const _PACKET_RESPONSE_BUY_TOKKEN& reply) {
            Log::Info("_PACKET_RESPONSE_BUY_TOKKEN retValue: {0}", reply.nReturnCode);
            if (connection != Network::Packets().ConnectionNumber())
                return reply.nReturnCode;
            // Zero counts as a refusal too. No red diamonds are booked here, and the flag is
            // released for another try.
            if (reply.nReturnCode <= 0) {
                Mng::_isPaying = false;
                UIPlayerInfo::ErrorSign(1);
                return reply.nReturnCode;
            }
            Mng::_walletid = reply.nWalletId;
            const Shared<Zelqor::Struct::_USER_DATA>& record = GameData::Inst()->UserData();
            // The record takes the points and the daily count from the reply rather than working
            // them out here.
            Zelqor::Extensions_Packet::UpdatePoint(record, reply.llPoint);
            record->nDailyTokenCount = reply.nDailyTokenCount;
            // By now the red diamonds are spent, so the tokens are requested with or without the
            // popup; only the popup's callbacks are left out when it has gone.
            if (self)
                self->ReqPurchaseToken();
            else
                PurchaseToken({}, {});
            return reply.nReturnCode;
        });
    });
}

// The popup closes here, after the server has accepted, and not at the click as in
// ReqPurchasePoint.
void UIExchangePopup::ReqPurchaseToken() {
    Hide();
    PurchaseToken(_Updatecallback, _clearTokencallback);
}
