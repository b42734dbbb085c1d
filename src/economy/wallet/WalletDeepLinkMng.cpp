// The partner wallet manager's state, its page visits, and the check that follows each visit once the game has the
// focus again.

#include "economy/wallet/WalletDeepLinkMng.h"

#include "engine/os/Application.h"
#include "engine/os/PseudonymousId.h"
#include "engine/os/files/Settings.h"
#include "engine/os/net/Url.h"

DEFINE_TYPE(WalletDeepLinkMng);

namespace {

const Setting kGameCode("wallet.gameCode");
const Setting kPagesUrl("wallet.pagesUrl");
const Setting kDownloadUrl("wallet.downloadUrl");
const Setting kInviteUrl("wallet.inviteUrl");
const Setting kPackage("wallet.package");
const Setting kStorePackage("wallet.storePackage");

constexpr std::string_view kDevicePurpose = "wallet device";

/// One part of a page address, as one path segment. Nothing for a part that would name no segment or another one.
std::optional<std::string> Segment(std::string_view part) {
    if (part.empty() || part == "." || part == "..")
        return std::nullopt;
    return Url::Escape(part);
}

} // namespace

const std::string& WalletDeepLinkMng::WALLET_PACKAGE() {
    return kPackage.Value();
}

const std::string& WalletDeepLinkMng::WALLET_PlayStorePACKAGE() {
    return kStorePackage.Value();
}

void WalletDeepLinkMng::Initializations() {
    if (GAME_CODE.empty())
        GAME_CODE = kGameCode.Value();
    const std::string& host = kPagesUrl.Value();
    wallet_login_link = host + "/login/";
    wallet_exchange_link = host + "/buy-point/";
    wallet_swap_link = host + "/swap/";
    wallet_burn_link = host + "/nft-burn/";
    wallet_minting_link = host + "/nft-minting/";
    wallet_shop_link = host + "/nft";
    wallet_download_url = kDownloadUrl.Value();
    wallet_ios_download_url = kInviteUrl.Value();
}

void WalletDeepLinkMng::OnFocus(bool focused) {
    if (!focused) {
        Log::Info("The game lost the focus");
        return;
    }
    const WalletState pending = std::exchange(_WalletState, WalletState::None);
    switch (pending) {
    case WalletState::None: return;
    case WalletState::Wallet: LoginVerify(); return;
    case WalletState::Exchange: ExchangeVerify(); return;
    case WalletState::Burn: CheckItemBurn({}); return;
    case WalletState::Mint: Checkmintqr(); return;
    case WalletState::Shop: CallbackShop(); return;
    }
}

void WalletDeepLinkMng::OpenPage(const std::string& link, std::initializer_list<std::string_view> parts) {
    std::string address = link;
    bool first = true;
    for (const std::string_view part : parts) {
        const std::optional<std::string> segment = Segment(part);
        if (!segment) {
            Log::Warning("A partner page was not opened: one of its parts was empty or a dot segment");
            return;
        }
        if (!std::exchange(first, false))
            address += '/';
        address += *segment;
    }
    Application::OpenUrl(address);
}

std::string WalletDeepLinkMng::GetDeviceUid() {
    return Device::PseudonymousId(kDevicePurpose);
}
