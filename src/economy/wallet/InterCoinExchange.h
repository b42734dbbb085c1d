#pragma once

#include "ui/panels/InterBase.h"

class Image;
class Text;
class Toggle;
class UITokenExchange;
class UITokenTrophy;

/// The wallet window: the red diamonds and the partner tokens, and three tabs: tokens for red diamonds, red diamonds
/// for tokens, and the NFTs held in the wallet. It is made when it loads, and from then on redraws as the wallet's
/// balance comes.
class InterCoinExchange : public InterBase, public IOldLoad {
public:
    NESTED_ENUM(WalletType, None, Token, Ruby);

    struct WalletQid {
        std::string qid;
        RECORD(WalletQid, FIELDS(qid));
    };
    struct WalletTrade {
        std::string tradeId;
        RECORD(WalletTrade, FIELDS(tradeId));
    };
    struct WalletBuyToken {
        std::string receiver;
        std::string balance;
        std::string txHash;
        RECORD(WalletBuyToken, FIELDS(receiver, balance, txHash));
    };

    static constexpr int32_t kNftTab = 2;
    static constexpr std::string_view kBadgeNftItems = "InterCoinExchange.BadgeExistNFTItems";

    void OnOpen() override;
    void OnOpenTab(int32_t newTab);
    void OnClose() override;
    void OnTab(int32_t index);
    void OnTab0(bool on);
    void OnTab1(bool on);
    void OnTab2(bool on);

    /// The balances, and the tokens-to-red-diamonds page anew.
    void UpdateData();
    void UpdateCoinData();
    void OnClickExchangeRuby();
    void OnClickExchangeToken();
    /// Enough red diamonds for the tokens chosen.
    bool CheckRedDiamond() const;

    /// The red dot of the NFTs held: with "6" of the trophies, with "4" of the guardian cards.
    static bool BadgeExistNFTItems(const std::vector<std::string>& arguments);

    /// The red dot has asked for the NFT list since the window was last destroyed.
    static inline bool requestList = false;

    Ref<UITokenTrophy> nftPage() const { return uiTokenTrophy; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// The wallet check and the balance, as the window opens.
    void BeginOpening();

    std::vector<Ref<Toggle>> tabs;
    Ref<Text> textRuby;
    Ref<Text> textToken;
    Ref<Image> imageToken;
    Ref<Image> imageRuby;
    Ref<UITokenExchange> uiRubyExchange;
    Ref<UITokenExchange> uiTokenExchange;
    Ref<UITokenTrophy> uiTokenTrophy;
    int32_t tab = 0;
    float _tick = 3;

    REFLECT(InterCoinExchange, InterBase,
            FIELDS(tabs, textRuby, textToken, uiRubyExchange, uiTokenExchange, uiTokenTrophy),
            OPTIONAL_FIELDS(imageToken, imageRuby),
            OPERATIONS(OnTab0, OnTab1, OnTab2, OnClickExchangeRuby, OnClickExchangeToken, BadgeExistNFTItems));
};
