/*
 * Each request method packs its arguments into a record, which WebBody turns into JSON, and posts
 * it through one cookie-less SessionService to a fixed path. The answer goes to the caller's
 * callback in a later frame. Setup() has to run before the first request, since it gives the
 * service the address from the settings.
 */
#include "net/web/WalletService.h"

#include "engine/os/PseudonymousId.h"
#include "engine/os/files/Settings.h"

namespace Network {

DEFINE_TYPE(WalletService);

namespace {

const Setting kServiceUrl("wallet.serviceUrl");
const Setting kGameCode("wallet.gameCode");

} // namespace

void WalletService::Setup() {
    m_Service.Setup(kServiceUrl.Value(), false);
}

void WalletService::WalletLogin(const std::string& id, const std::string& pw, const std::string& email,
                                WebResult result) {
    m_Service.Request("auth/gameLogin", WalletAuth{kGameCode.Value(), id, pw, email}, std::move(result));
}

void WalletService::WalletQid(WebResult result) {
    m_Service.Request("game/get-qr-login", Walletqid{kGameCode.Value()}, std::move(result));
}

void WalletService::WalletQRLogin(const std::string& id, const std::string& /*pw*/, const std::string& /*deviceid*/,
                                  WebResult result) {
    // Qualified because inside this class the bare name means the method. The values follow the
    // record's field order.
    const Network::WalletQRLogin body{
        "login", kGameCode.Value(), id, "Chrome", "web", Device::PseudonymousId(kDevicePurpose)};
    m_Service.Request("auth/gameLogin", body, std::move(result));
}

void WalletService::WalletBuyPoint(WebResult result) {
    m_Service.Request("game/buy-point-qr", Network::WalletBuyPoint{}, std::move(result));
}

void WalletService::WalletGain(WebResult result) {
    m_Service.Request("game/gain", Network::WalletGain{}, std::move(result));
}

} // namespace Network
