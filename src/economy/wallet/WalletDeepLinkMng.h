#pragma once

#include "core/singletons/MonoSingleton.h"
#include "net/web/SessionService.h"

#include <variant>

namespace Zelqor::Struct {
struct _ITEM_DATA;
}

/// The one way to the partner wallet app: whether it is installed, the log-in of the game account into it, the wallet's
/// e-mail and token balance, the player's NFTs, and every visit to a partner page. A visit is a web call that gives
/// the operation's id, the page opened with the kind of visit noted, and the check of that kind when the game has the
/// focus again. Most of the state lasts the run and is read by the shops without the instance.
class WalletDeepLinkMng : public MonoSingleton<WalletDeepLinkMng> {
public:
    NESTED_ENUM(WalletState, None, Wallet, Exchange, Burn, Mint, Shop);

    /// The whole answer of the partner settings.
    struct VornexData {
        int32_t returncode = 0;
        std::string gcd;
        std::string currency;
        RECORD(VornexData, FIELDS(returncode, gcd, currency));
    };
    struct WalletLoginVerify {
        std::string email;
        std::string nickname;
        RECORD(WalletLoginVerify, FIELDS(email, nickname));
    };
    struct WalletTokenInquiry {
        /// A decimal number.
        std::string balance;
        RECORD(WalletTokenInquiry, FIELDS(balance));
    };
    struct WalletExchangeVerify {
        std::string tradeId;
        std::string email;
        std::string tokenBalance;
        std::string usedToken;
        std::string txHash;
        RECORD(WalletExchangeVerify, FIELDS(tradeId, email, tokenBalance, usedToken, txHash));
    };
    /// One NFT of the player's, as the partner knows it.
    struct nftItem {
        uint32_t tokenId = 0;
        std::string name;
        std::string imageUrl;
        std::string tokenUrl;
        std::string owner;
        std::string serviceName;
        /// The JSON of the item that was minted.
        std::string externalData;

        /// The item that `externalData` holds, read on first use; null (and logged) when it holds none, and tried
        /// again next time.
        const Shared<Zelqor::Struct::_ITEM_DATA>& TempItemData() const;
        int32_t ItemID() const;

        RECORD(nftItem, FIELDS(tokenId, name, imageUrl, tokenUrl, owner, serviceName, externalData));

    private:
        mutable Shared<Zelqor::Struct::_ITEM_DATA> itemData;
    };
    using NftList = SharedList<Shared<nftItem>>;
    struct nftItems {
        NftList items;
        RECORD(nftItems, FIELDS(items));
    };
    struct createNFTData {
        std::string imageHash;
        std::string itemName;
        std::string metaHash;
        std::string tradeId;
        RECORD(createNFTData, FIELDS(imageHash, itemName, metaHash, tradeId));
    };
    struct checknftItem {
        std::string myMintItemTotal;
        std::string tokenId;
        std::string txHash;
        RECORD(checknftItem, FIELDS(myMintItemTotal, tokenId, txHash));
    };
    /// What the region check lets through: an action, or one that takes the text given beside it.
    using RegionAction = std::variant<Callback<>, Callback<const std::string&>>;

    // Of the exchange of tokens and red diamonds.
    static constexpr int32_t EXCHANGEABLECOUNT = 2000; ///< Red diamonds a day.
    static constexpr int32_t TokenRATE = 1;
    static constexpr int32_t RubyRATE = 100;
    static constexpr int32_t RubyTotalRATE = 105;
    static constexpr int32_t TokenToRuby = 100;
    static constexpr double RubyToToken = 0.01;
    static constexpr double FEE = 0.05;

    /// The partner app's two package ids, from the settings.
    static const std::string& WALLET_PACKAGE();
    static const std::string& WALLET_PlayStorePACKAGE();

    // Class-wide state: it lasts the run.

    /// The game's code at the partner, first in every page address; the partner settings replace the build's.
    static inline std::string GAME_CODE;
    static inline std::string TOKEN_NAME = "vxt";
    /// The wallet's identity: known from the game server at the hub's start, or from a log-in.
    static inline std::string EMAIL;
    static inline std::optional<std::string> NICKNAME;
    /// The log-in in progress.
    static inline std::optional<std::string> QID;
    /// Of the exchange of tokens for red diamonds in progress.
    static inline std::optional<std::string> TRADEID;
    /// The page visit whose check is due when the game has the focus again.
    static inline WalletState _WalletState = WalletState::None;
    /// A log-in was confirmed in this run.
    static inline bool _InitWallet = false;
    /// The token balance last known.
    static inline int32_t _amountToken = 0;
    /// `_amountToken` came from the partner in this run; before, the record's point is the game server's.
    static inline bool _balanceKnown = false;
    static inline int32_t _amountIn = 0;
    static inline int32_t _amountOut = 0;
    static inline int32_t _walletid = 0;
    /// An exchange is on its way.
    static inline bool _isPaying = false;
    /// The region check before a mint is on its way.
    static inline bool _mintRegionAsked = false;

    // Settings and identity.

    /// The partner settings, once a run.
    void SetVornex();
    void GetWalletEmail();

    // The app and the log-in.

    bool IsAppInstalled(const std::string& bundleID);
    /// The app is installed; else offers its download and gives false.
    bool CheckWallet();
    /// The wallet can be used: a known e-mail (unless `force`), else the app and a log-in of this run; else offers
    /// what is missing (the log-in then runs `callback`) and gives false.
    bool CheckWallet(Callback<> callback, bool force);
    /// The app and a log-in of this run; a known e-mail is not enough.
    bool CheckWalletShop(Callback<> callback = {});
    /// As CheckWallet(no callback, force): when it is the log-in that is missing, `afterLogIn` runs once the log-in
    /// that this prompt starts is confirmed on the player's return, so that what the player asked for goes on. It is
    /// forgotten when the prompt is declined or closed, when that log-in cannot begin or fails, and when another
    /// log-in starts.
    bool CheckWalletOrLogIn(Callback<> afterLogIn);
    /// Starts a log-in; `afterLogIn` (none for a log-in of its own) is what its confirmation resumes.
    void OnClickWalletLogin(Callback<> callback, Callback<> afterLogIn = {});
    /// The message that asks for the log-in; its OK starts it, with `afterLogIn` to resume.
    void OfferLogIn(Callback<> callback, Callback<> afterLogIn = {});
    void LoginDeepLink();
    void LoginVerify();

    // Tokens.

    void TokenInquiry();
    /// As every shop opens: the wallet check and the balance.
    void InitPurchaseCoin(Callback<> callback);
    void ExchangeDeepLink(const std::string& tradeId);
    void ExchangeVerify();
    void SwapDeepLink();

    // NFTs.

    /// Reloads the NFT list; `callback` runs after any answer, but not when the wallet may not be asked.
    void GetNFTItems(Callback<> callback);
    /// Takes an answer of the NFT list: the list becomes its entries whose item can be read. Any other answer leaves
    /// the list, and gives false.
    bool TakeNftItems(Network::WebOutcome outcome, const Network::WebReply& reply);
    /// Holds an NFT of one of these items.
    bool FindNFTItem(const SharedList<int32_t>& findID) const;
    void nftShopLink();
    void CallbackShop();
    /// Sends the mint of an owned item. `response` gets the code (0 for a mint refused this season) and the serial.
    /// False, sending nothing, while another mint's region check or request is on its way.
    static bool Send_reqNFTCreate(int32_t nSlotID, int32_t nType, const SharedList<std::string>& Equip,
                                  const SharedList<std::string>& DEquip, const SharedList<std::string>& Extra,
                                  Callback<int32_t, int32_t> response);
    /// Opens the partner's mint page for the item of `serial`; should its check then fail, `unfinished` runs once.
    void CreateNFT(const std::string& serial, Callback<> unfinished = {});
    void nftMintDeepLink(const createNFTData& item);
    void Checkmintqr();
    void Finishmintqr(const std::string& tradeid, const std::string& tokenid);
    void ItemOwner(const std::string& tokenid, Callback<> callbackSuccess);
    void nftBurnDeepLink(const std::string& tokenid);
    void CheckItemBurn(Callback<> callback);
    void FinishItemBurn(const std::string& tokenid, const std::string& serial);
    const NftList& NftItems() const { return _nftItemlist; }

    /// Runs `func` if the player's region may use the wallet; else says why.
    void CheckRegion(RegionAction func, std::optional<std::string> arg = {});
    /// The same check, whose refusal the caller hears of too, once it has been shown.
    static void AskRegion(Callback<bool> allowed);

    // The rest of the partner's surface.

    bool isPossibleDeepLink();
    static std::string GetPlatform() { return "mobile"; }
    static std::string GetBrowser() { return "chrome"; }
    /// What stands for the device in the partner's pages: derived one way from the device's id, which signs the
    /// player in, and never that id itself.
    static std::string GetDeviceUid();
    /// The wallet window's redraw; a window that is gone is skipped.
    void SetCallback(Callback<> callback);
    void UpdateDownloadUrl(const std::string& url);
    /// 1, -1 or 0 as `v1` is later, earlier or the same, by the numbers between its dots.
    static int32_t CompareVersionName(std::string_view v1, std::string_view v2);
    bool CheckWalletIos();

    std::string wallet_login_link;
    std::string wallet_exchange_link;
    std::string wallet_swap_link;
    std::string wallet_burn_link;
    std::string wallet_minting_link;
    std::string wallet_shop_link;
    std::string wallet_download_url;
    std::string wallet_ios_download_url;
    bool isWalletLoging = false;
    Callback<> _UpdateDataCallback;
    /// What waits for the log-in in progress, from the prompt that started it.
    Callback<> _afterLogIn;
    /// What the check of the mint page in progress runs when the page did not mint.
    Callback<> _mintUnfinished;
    std::string _serial;
    std::string mintTrardid;
    std::string burnTokenId;

private:
    void Initializations() override;
    /// The check of the page visit that was pending, once; losing the focus is only logged.
    void OnFocus(bool focused) override;
    /// Opens a partner page: `link` followed by each part as one path segment, escaped, with `visit` as the pending
    /// visit (None leaves it). Opens nothing, and notes nothing, when a part is empty or a dot segment.
    bool OpenPage(WalletState visit, const std::string& link, std::initializer_list<std::string_view> parts);

    NftList _nftItemlist = NftList::Make();
    bool settingsFetched = false;

    REFLECT(WalletDeepLinkMng, Component);
};
