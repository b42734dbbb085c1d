// The partner wallet manager's state, its page visits, and the check that follows each visit once the game has the
// focus again.

#include "economy/wallet/WalletDeepLinkMng.h"

#include "battle/hud/InterInGame.h"
#include "economy/passes/InterBuffList.h"
#include "economy/passes/InterPassShop.h"
#include "economy/passes/InterPopupShop.h"
#include "economy/passes/InterSpecialShop.h"
#include "economy/shop/InterShop.h"
#include "economy/wallet/InterCoinExchange.h"
#include "economy/wallet/PartnerReplies.h"
#include "engine/os/Application.h"
#include "engine/os/PseudonymousId.h"
#include "engine/os/files/Settings.h"
#include "engine/os/java/Java.h"
#include "engine/os/net/Url.h"
#include "flow/platform/NativeManager.h"
#include "flow/state/GameData.h"
#include "net/web/Leaderboard.h"
#include "protocol/Enums.h"
#include "protocol/ErrorCode.h"
#include "protocol/ErrorCodeTool.h"
#include "protocol/Extensions_Packet.h"
#include "social/guild/InterGuildMember.h"
#include "tables/Localize.h"
#include "ui/popups/MessageBox.h"

#include <charconv>
#include <utility>

DEFINE_TYPE(WalletDeepLinkMng);

namespace {

const Setting kGameCode("wallet.gameCode");
const Setting kPagesUrl("wallet.pagesUrl");
const Setting kDownloadUrl("wallet.downloadUrl");
const Setting kInviteUrl("wallet.inviteUrl");
const Setting kPackage("wallet.package");
const Setting kStorePackage("wallet.storePackage");

constexpr std::string_view kDevicePurpose = "wallet device";

using Network::Leaderboard;
using Network::WebOutcome;
using Network::WebReply;
using Zelqor::ErrorCode::ERROR_CAN_NOT_USE_REGION;

Ref<Leaderboard> Web() {
    return Leaderboard::instance();
}

/// The wallet window's balances, and those of every shop that shows the partner tokens.
void RefreshTokenWindows() {
    if (const Ref<InterShop> shop = UGUIManager::GetOpened<InterShop>())
        shop->UpdateData(true, false);
    if (const Ref<InterCoinExchange> wallet = UGUIManager::GetOpened<InterCoinExchange>())
        wallet->UpdateCoinData();
    if (const Ref<InterSpecialShop> special = UGUIManager::GetOpened<InterSpecialShop>())
        special->UpdateTable();
    if (const Ref<InterBuffList> buffs = UGUIManager::GetOpened<InterBuffList>())
        buffs->UpdateTable();
    if (const Ref<InterPassShop> passes = UGUIManager::GetOpened<InterPassShop>())
        passes->UpdateTable();
    if (const Ref<InterPopupShop> popup = UGUIManager::GetOpened<InterPopupShop>())
        popup->UpdateShopItem();
    if (const Ref<InterGuildMember> guild = InterGuildMember::Opened())
        guild->UpdateData();
}

/// One part of a page address, as one path segment. Nothing for a part that would name no segment or another one.
std::optional<std::string> Segment(std::string_view part) {
    // Escaping leaves dots as they are, so "." and ".." would still act as path steps and change
    // which page is addressed. A slash inside a part is no such problem: it is escaped and stays
    // within its segment.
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
    // A code that is already there, such as one fetched by SetVornex, is kept; the setting just
    // fills the gap.
    if (GAME_CODE.empty())
        GAME_CODE = kGameCode.Value();
    const std::string& host = kPagesUrl.Value();
    // The links that OpenPage extends end in a slash, because it puts none before the first part.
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
    // Taken and reset in one step, so that a visit is checked once: a later change of focus finds
    // None. Resetting after the switch could wipe out a new visit begun by one of the checks.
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

bool WalletDeepLinkMng::OpenPage(WalletState visit, const std::string& link,
                                 std::initializer_list<std::string_view> parts) {
    // Joins the escaped parts to the link with slashes: a link ending in "/swap/" with the parts A
    // and B ends in "/swap/A/B". One unusable part stops the whole call, before a visit is noted,
    // since a dropped part would shift those after it.
    std::string address = link;
    bool first = true;
    for (const std::string_view part : parts) {
        const std::optional<std::string> segment = Segment(part);
        if (!segment) {
            Log::Warning("A partner page was not opened: one of its parts was empty or a dot segment");
            return false;
        }
        if (!std::exchange(first, false))
            address += '/';
        address += *segment;
    }
    // Noted before the page opens, since the game may lose and regain the focus within the call.
    if (visit != WalletState::None)
        _WalletState = visit;
    Application::OpenAppLink(address);
    return true;
}

std::string WalletDeepLinkMng::GetDeviceUid() {
    return Device::PseudonymousId(kDevicePurpose);
}

// Settings and identity

void WalletDeepLinkMng::SetVornex() {
    // The flag is set on a complete answer alone, so after a failure the next call asks again.
    if (settingsFetched)
        return;
    Web()->GetVornexdata([self = Ref(this)](WebOutcome outcome, const WebReply& reply) {
        // An empty code would leave every page address without its first part for the rest of the run.
        const bool complete = static_cast<bool>(PartnerReplies::Members(reply, {"gcd", "currency"}));
        if (outcome == WebOutcome::OK && reply.ReturnCode() > 0 && complete) {
            GAME_CODE = reply.Text("gcd");
            TOKEN_NAME = reply.Text("currency");
            if (self)
                self->settingsFetched = true;
            return;
        }
        // The message names either the server's code or the kind of failure: an answer that
        // arrived with code -3 reads "Vornexdata -3".
        const std::string reason = outcome == WebOutcome::OK ? std::to_string(reply.ReturnCode()) : EnumName(outcome);
        MessageBox::Set(Format("Vornexdata {0}", reason));
    });
}

void WalletDeepLinkMng::GetWalletEmail() {
    Web()->GetWalletEmail([](WebOutcome outcome, const WebReply& reply) {
        // A failure is silent and leaves EMAIL as it was. A known e-mail matters beyond display:
        // it lets the unforced CheckWallet pass without looking for the app or a log-in.
        if (outcome == WebOutcome::OK && reply.Succeeded() && reply.Has("email"))
            EMAIL = reply.Text("email");
    });
}

// The app and the log-in

bool WalletDeepLinkMng::IsAppInstalled(const std::string& bundleID) {
    JavaObject packages;
    JavaObject intent;
    try {
        packages = Java::CurrentActivity().Call<JavaObject>("getPackageManager");
        // Android gives null here for a package that is not installed, and also for one that has
        // nothing to launch. An exception on the way counts as not installed too.
        intent = packages.Call<JavaObject>("getLaunchIntentForPackage", bundleID);
    } catch (const JavaException&) {
        intent = {};
    }
    if (!intent)
        return false;
    // From here on it is about the log line: the answer is already settled, so an exception while
    // reading the version does not change it.
    try {
        const auto info = packages.Call<JavaObject>("getPackageInfo", bundleID, 0);
        const auto versionName = info.Get<std::string>("versionName");
        int64_t versionCode = 0;
        try {
            versionCode = info.Get<int64_t>("longVersionCode");
        } catch (const JavaException&) {
            versionCode = info.Get<int32_t>("versionCode");
        }
        Log::Info("패키지명: {0}, 버전 이름: {1}, 버전 코드: {2}", bundleID, versionName, versionCode);
    } catch (const JavaException& error) {
        Log::Info("exception{0}", error.what());
    }
    return true;
}

bool WalletDeepLinkMng::CheckWallet() {
    // Either package is enough. Otherwise the result is false at once, while the popup is still
    // waiting for its answer, so the caller has to drop its action rather than wait.
    if (IsAppInstalled(WALLET_PACKAGE()) || IsAppInstalled(WALLET_PlayStorePACKAGE()))
        return true;
    MessageBox::Set(
        Localize("UI_TokenExchange11"),
        [self = Ref(this)](bool ok) {
            if (ok && self)
                Application::OpenUrl(self->wallet_download_url);
        },
        0, MessageBox::BS_OKCANCEL);
    return false;
}

bool WalletDeepLinkMng::CheckWallet(Callback<> callback, bool force) {
    // Without `force`, a known e-mail is enough, and neither the app nor a log-in of this run is
    // looked for. The callback is then dropped uncalled, as the caller can go on by itself.
    if (!force && !EMAIL.empty())
        return true;
    return CheckWalletShop(std::move(callback));
}

bool WalletDeepLinkMng::CheckWalletShop(Callback<> callback) {
    if (!CheckWallet())
        return false;
    if (_InitWallet)
        return true;
    // This callback runs when the request that begins the log-in has been answered, whether or not
    // it succeeded. It does not mean that the player is logged in; for that there is
    // CheckWalletOrLogIn.
    OfferLogIn(std::move(callback));
    return false;
}

bool WalletDeepLinkMng::CheckWalletOrLogIn(Callback<> afterLogIn) {
    if (!CheckWallet())
        return false;
    if (_InitWallet)
        return true;
    // What is passed here waits until LoginVerify has accepted the log-in, and is dropped if the
    // log-in fails or no page opens.
    OfferLogIn({}, std::move(afterLogIn));
    return false;
}

void WalletDeepLinkMng::OfferLogIn(Callback<> callback, Callback<> afterLogIn) {
    // Only the player's OK starts the log-in: a zone change or the back key closes every popup, and would otherwise
    // open a partner page that nobody asked for. The close button lets such a close vanish without an answer, and
    // what waited for this log-in goes with the popup.
    MessageBox::Set({.message = Localize("UI_TokenExchange10"),
                     .callback =
                         [self = Ref(this), callback, afterLogIn](bool ok) {
                             if (ok && self)
                                 self->OnClickWalletLogin(callback, afterLogIn);
                         },
                     .close = true});
}

void WalletDeepLinkMng::OnClickWalletLogin(Callback<> callback, Callback<> afterLogIn) {
    // While the request for a log-in is under way, a second one is ignored along with its
    // callbacks, so the first one's resume is not overwritten.
    if (isWalletLoging)
        return;
    isWalletLoging = true;
    // Whatever waited for an earlier log-in is not this one's to resume.
    _afterLogIn = std::move(afterLogIn);
    Web()->ReqQid([self = Ref(this), callback](WebOutcome outcome, const WebReply& reply) {
        const WebReply data = PartnerReplies::Data(reply, {"qid"});
        const bool begun = PartnerReplies::Accepted(outcome, reply) && data;
        if (begun) {
            // Stored before LoginDeepLink, which puts it into the page's address.
            QID = data.Text("qid");
            if (self)
                self->LoginDeepLink();
        } else {
            Log::Info("The wallet log-in was not begun: {0}", reply.ToString());
        }
        // No page, no check on the return: nothing would come of the wait but a resume at some later log-in.
        if (self && (!begun || _WalletState != WalletState::Wallet))
            self->_afterLogIn = {};
        // Released once the request is answered and not when the player returns, so a log-in
        // abandoned on the partner's page can be started again.
        if (self)
            self->isWalletLoging = false;
        callback();
    });
}

void WalletDeepLinkMng::LoginDeepLink() {
    if (!CheckWallet())
        return;
    // The parts are ordered by position. A missing QID becomes an empty part, on which OpenPage
    // refuses, so no page opens with its parts shifted.
    OpenPage(WalletState::Wallet, wallet_login_link,
             {GAME_CODE, GetPlatform(), GetBrowser(), QID.value_or(""), GetDeviceUid()});
}

void WalletDeepLinkMng::LoginVerify() {
    Web()->LoginVerifyCheck([self = Ref(this)](WebOutcome outcome, const WebReply& reply) {
        const WebReply data = PartnerReplies::Data(reply, {"email"});
        // An accepted answer with an empty e-mail counts as a failure, because an empty EMAIL
        // stands for an unknown one in the checks above.
        if (PartnerReplies::Accepted(outcome, reply) && data && !data.Text("email").empty()) {
            EMAIL = data.Text("email");
            NICKNAME = data.Text("nickname");
            // Set before the resume, since an action that checks the wallet again would otherwise
            // be offered another log-in.
            _InitWallet = true;
            if (self) {
                self->TokenInquiry();
                // Emptied before it is called, so it runs once, and an action that itself waits
                // for a log-in can store a new one without losing it.
                if (const Callback<> resume = std::exchange(self->_afterLogIn, {}))
                    resume();
            }
            return;
        }
        if (self)
            self->_afterLogIn = {};
        // The exchange window closes whichever way the popup is answered, if it is open by then.
        MessageBox::Set(Localize("UI_TokenExchange12"), [](bool /*ok*/) {
            if (const Ref<InterCoinExchange> window = UGUIManager::GetOpened<InterCoinExchange>())
                window->OnClose();
        });
    });
}

// Tokens

void WalletDeepLinkMng::TokenInquiry() {
    // With no e-mail known, a missing app or log-in leads to the popup for it, and the balance is
    // not asked for. A log-in of this run lets the request through.
    if (EMAIL.empty() && !CheckWalletShop())
        return;
    Web()->TokenInquiry([self = Ref(this)](WebOutcome outcome, const WebReply& reply) {
        const WebReply data = PartnerReplies::Data(reply, {}, {"balance"});
        // A refused or incomplete answer leaves the last balance in place and _balanceKnown
        // unchanged.
        if (!PartnerReplies::Accepted(outcome, reply) || !data)
            return;
        _amountToken = PartnerReplies::Amount(data.Text("balance"));
        _balanceKnown = true;
        if (self)
            self->_UpdateDataCallback();
        // The balance is also kept among the player's points. The windows are refreshed last, so
        // that they draw from the new values.
        Zelqor::Extensions_Packet::UpdatePoint(GameData::Inst()->UserData(), Zelqor::Enum::ANCIENT_ESSENCE,
                                               _amountToken);
        RefreshTokenWindows();
    });
}

void WalletDeepLinkMng::InitPurchaseCoin(Callback<> callback) {
    _isPaying = false;
    // A wallet that the check finds unusable is one without a known e-mail and without a log-in of this run, which the
    // balance would check again and offer the same app or log-in a second time: a shop asks once as it opens.
    if (CheckWallet(std::move(callback), false))
        TokenInquiry();
}

void WalletDeepLinkMng::ExchangeDeepLink(const std::string& tradeId) {
    if (!CheckWallet())
        return;
    // _amountIn has to hold the tokens of this trade by now, as the page is told that number.
    OpenPage(WalletState::Exchange, wallet_exchange_link,
             {GAME_CODE, GetPlatform(), GetBrowser(), TOKEN_NAME, std::to_string(_amountIn), tradeId});
}

void WalletDeepLinkMng::ExchangeVerify() {
    Web()->PurchaseVerifyCheck(TRADEID.value_or(""), [self = Ref(this)](WebOutcome outcome, const WebReply& reply) {
        const WebReply data = PartnerReplies::Data(reply, {}, {"tokenBalance", "usedToken"});
        if (!PartnerReplies::Accepted(outcome, reply) || !data)
            return;
        // Kept as decimals so that the fraction is cut once, after the subtraction: 100.2 less
        // 30.5 leaves 69, while cutting both first would leave 70.
        const double tokenBalance = PartnerReplies::Decimal(data.Text("tokenBalance"));
        const double usedToken = PartnerReplies::Decimal(data.Text("usedToken"));
        // Compared with the balance known before the trade. With 100 held and 30 used, an answer
        // of 100 is still the old balance and becomes 70, while an answer of 70 differs and is
        // taken as it is.
        const int32_t balance = PartnerReplies::Amount(data.Text("tokenBalance"));
        // The partner may answer before it has taken the tokens of this trade: then the balance is still the old one.
        _amountToken = _amountToken == balance ? PartnerReplies::Truncate(tokenBalance - usedToken) : balance;
        _balanceKnown = true;
        if (self)
            self->_UpdateDataCallback();
    });
}

void WalletDeepLinkMng::SwapDeepLink() {
    if (!CheckWallet())
        return;
    // No visit is noted, so the return from this page starts no check, and a visit already pending
    // stays pending.
    OpenPage(WalletState::None, wallet_swap_link, {GAME_CODE, GetPlatform(), GetBrowser(), TOKEN_NAME});
}

// The region

void WalletDeepLinkMng::AskRegion(Callback<bool> allowed) {
    Web()->CheckRegion([allowed](WebOutcome outcome, const WebReply& reply) {
        if (outcome == WebOutcome::OK && reply.Succeeded()) {
            allowed(true);
            return;
        }
        // The web layer has shown its own popup for a region refusal that came as an error.
        const bool shown = outcome == WebOutcome::Error && reply.ReturnCode() == ERROR_CAN_NOT_USE_REGION;
        const std::string text = Zelqor::ErrorCodeTool::GetMessage(ERROR_CAN_NOT_USE_REGION);
        if (!shown && !text.empty())
            MessageBox::Set({.message = text, .blame = 1});
        allowed(false);
    });
}

void WalletDeepLinkMng::CheckRegion(RegionAction func, std::optional<std::string> arg) {
    // The action and its text are moved into the callback, because the answer comes after this
    // call has returned.
    AskRegion([func = std::move(func), arg = std::move(arg)](bool allowed) {
        if (!allowed)
            return;
        // An action that takes a text runs only if one was given; without it the action is skipped
        // with the warning below.
        if (const auto* action = std::get_if<Callback<>>(&func))
            (*action)();
        else if (const auto* withText = std::get_if<Callback<const std::string&>>(&func); withText && arg)
            (*withText)(*arg);
        else
            Log::Warning("Unsupported function type.");
    });
}

// The rest of the partner's surface

bool WalletDeepLinkMng::isPossibleDeepLink() {
    return CheckWallet();
}

void WalletDeepLinkMng::SetCallback(Callback<> callback) {
    // There is one such callback: a new one replaces the last. It is called after a balance answer
    // or an accepted exchange has updated _amountToken.
    _UpdateDataCallback = std::move(callback);
}

void WalletDeepLinkMng::UpdateDownloadUrl(const std::string& url) {
    wallet_download_url = url;
}

int32_t WalletDeepLinkMng::CompareVersionName(std::string_view v1, std::string_view v2) {
    const std::vector<std::string_view> parts1 = Strings::Split(v1, '.');
    const std::vector<std::string_view> parts2 = Strings::Split(v2, '.');
    // A part that is absent or does not start with a number counts as 0, as from_chars then leaves
    // the value untouched; of "3b" it reads the 3.
    const auto number = [](const std::vector<std::string_view>& parts, size_t index) {
        int64_t value = 0;
        if (index < parts.size())
            std::from_chars(parts[index].data(), parts[index].data() + parts[index].size(), value);
        return value;
    };
    // Compared as numbers and not as text, from the left, so "1.10" is above "1.9" and gives 1.
    // The longer version sets the number of steps: "1.2" and "1.2.0" come out equal.
    for (size_t index = 0; index < std::max(parts1.size(), parts2.size()); ++index) {
        const int64_t a = number(parts1, index);
        const int64_t b = number(parts2, index);
        if (a != b)
            return a > b ? 1 : -1;
    }
    return 0;
}

bool WalletDeepLinkMng::CheckWalletIos() {
    const Ref<NativeManager> native = NativeManager::instance();
    // Without a native manager the wallet counts as not installed, and the player is offered the
    // link to get it.
    if (native && native->IsWallet())
        return true;
    MessageBox::Set(
        Localize("UI_TokenExchange11"),
        [self = Ref(this)](bool ok) {
            if (ok && self)
                Application::OpenUrl(self->wallet_ios_download_url);
        },
        0, MessageBox::BS_OKCANCEL);
    return false;
}
