#pragma once

#include "core/singletons/MonoSingleton.h"
#include "net/web/SessionService.h"

namespace Network {

// The bodies of the partner's methods. `gcd` is the game's code at the partner.

struct WalletAuth {
    std::string gcd, nickname, password, email;
    RECORD(WalletAuth, FIELDS(gcd, nickname, password, email));
};

struct Walletqid {
    std::string gcd;
    RECORD(Walletqid, FIELDS(gcd));
};

struct WalletQRLogin {
    std::string type, gcd, qid, browser, platform, deviceid;
    RECORD(WalletQRLogin, FIELDS(type, gcd, qid, browser, platform, deviceid));
};

struct WalletBuyPoint {
    std::string gcd, email, amountIn, amountOut, rate;
    RECORD(WalletBuyPoint, FIELDS(gcd, email, amountIn, amountOut, rate));
};

struct WalletGain {
    std::string gcd, email, currency, num;
    RECORD(WalletGain, FIELDS(gcd, email, currency, num));
};

/// The partner wallet's own web API. The game reaches the partner through Leaderboard instead.
class WalletService : public MonoSingleton<WalletService> {
public:
    /// What Device::PseudonymousId() is asked for wherever the partner wants a "deviceid": it must never hold the
    /// device id, which signs the player in.
    static constexpr std::string_view kDevicePurpose = "wallet device";

    void Setup();
    const std::string& GetUrl() const { return m_Service.GetUrl(); }

    void WalletLogin(const std::string& id, const std::string& pw, const std::string& email, WebResult result);
    void WalletQid(WebResult result);
    /// Sends neither `pw` nor `deviceid`, but this device's pseudonymous id for the wallet.
    void WalletQRLogin(const std::string& id, const std::string& pw, const std::string& deviceid, WebResult result);
    // These two send every field empty.
    void WalletBuyPoint(WebResult result);
    void WalletGain(WebResult result);

private:
    SessionService m_Service{SessionService::Cookie::None};

    REFLECT(WalletService, Component);
};

} // namespace Network
