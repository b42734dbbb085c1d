/*
 * Registers the wallet's handlers on hooks of the flow, UI, network and push code, so that their
 * callers reach it without naming it. Each handler looks up the manager or window when it fires,
 * so neither has to exist when ConnectWallet runs.
 */
#include "economy/wallet/InterCoinExchange.h"
#include "economy/wallet/WalletDeepLinkMng.h"
#include "flow/FlowHooks.h"
#include "net/PushHooks.h"
#include "net/web/Leaderboard.h"
#include "ui/UIHooks.h"

namespace {

/// What the web calls send of the wallet: a text not known yet goes out as null.
Network::WalletState CurrentWalletState() {
    using Mng = WalletDeepLinkMng;
    const auto known = [](const std::string& text) {
        return text.empty() ? std::nullopt : std::optional<std::string>(text);
    };
    // The serial is a member of the manager, so it goes out as null without one; the other values
    // are static and need no manager.
    const Ref<Mng> manager = Mng::Get();
    return {.gameCode = known(Mng::GAME_CODE),
            .tokenName = known(Mng::TOKEN_NAME),
            .qid = Mng::QID,
            .email = known(Mng::EMAIL),
            .serial = manager ? known(manager->_serial) : std::nullopt,
            .walletId = Mng::_walletid,
            .amountIn = Mng::_amountIn,
            .amountOut = Mng::_amountOut};
}

} // namespace

void ConnectWallet() {
    FlowHooks::fetchWalletSettings.Connect([] {
        if (const Ref<WalletDeepLinkMng> wallet = WalletDeepLinkMng::instance())
            wallet->SetVornex();
    });
    UIHooks::partnerTokensHeld.Connect([] { return WalletDeepLinkMng::_amountToken; });
    Network::currentWalletState.Connect(&CurrentWalletState);
    // The serial kept here is what CurrentWalletState sends with later web calls.
    Network::nftMintingBegan.Connect([](const std::string& serial) {
        if (const Ref<WalletDeepLinkMng> wallet = WalletDeepLinkMng::instance())
            wallet->_serial = serial;
    });
    // The daily allowance of tokens starts again.
    PushHooks::tokenLimitReset.Connect([] {
        // Without an opened window there is nothing to redraw.
        if (const Ref<InterCoinExchange> window = UGUIManager::GetOpened<InterCoinExchange>())
            window->UpdateData();
    });
}
