#pragma once

#include "core/singletons/MonoSingleton.h"
#include "net/web/SessionService.h"

namespace Network {

/// What the wallet calls send of the partner wallet's state. A text that is not known yet goes out as null.
struct WalletState {
    std::optional<std::string> gameCode;
    std::optional<std::string> tokenName;
    /// The QR log-in in progress.
    std::optional<std::string> qid;
    std::optional<std::string> email;
    /// Of the NFT being minted.
    std::optional<std::string> serial;
    int32_t walletId = 0;
    int32_t amountIn = 0;
    int32_t amountOut = 0;
};

inline Hook<WalletState()> currentWalletState{"currentWalletState"};
/// From now on, this is the wallet state's serial.
inline Hook<void(const std::string& serial)> nftMintingBegan{"nftMintingBegan"};

/// The game server's web API. Each body is built from the client state as it is at the call.
class Leaderboard : public MonoSingleton<Leaderboard> {
public:
    /// Follows the client state's game server, and takes up the latest session cookie of the control server that
    /// listed it.
    void UpdateAddress();
    const std::string& GetUrl() const { return m_Service.GetUrl(); }
    void SetDebug(bool bDebug) { m_Service.SetDebug(bDebug); }
    void ClearSessionCookie() { m_Service.ClearSessionCookie(); }

    /// Any method: `Request("loadmail", {{"playerid", id}}, result, {{"mails", kMostMails}})`, where the last bounds
    /// the lists of the answer.
    void Request(std::string_view actionName, const WebBody& data, WebResult result, WebLists lists = {});

    void RequestPlayerID(WebResult result);
    void RequestPlayerDetail(int32_t id, WebResult result);
    void UnregistPlayer(WebResult result);

    // The partner wallet's settings; these answer with a "returncode".
    void GetVornexdata(WebResult result);
    void GetWalletEmail(WebResult result);
    void CheckRegion(WebResult result);

    // These relay the partner's answer: "status", "data" and "message".
    void ReqQid(WebResult result);
    void LoginVerifyCheck(WebResult result);
    void ReqPurchasePoint(WebResult result);
    void PurchaseVerifyCheck(std::string_view tradeId, WebResult result);
    void ReqPurchaseToken(WebResult result);
    void TokenInquiry(WebResult result);
    /// The wallet's e-mail is sent, whatever `uid` is.
    void GetNFTItems(std::string_view uid, WebResult result);
    void ItemOwner(std::string_view tokenid, WebResult result);
    void CheckItemBurn(std::string_view tokenid, WebResult result);
    void FinishItemBurn(std::string_view tokenid, std::string_view serial, WebResult result);
    /// The two calls after it send this serial too.
    void CreateNFT(const std::string& serial, WebResult result);
    void Checkmintqr(std::string_view tradeId, WebResult result);
    void Finishmintqr(std::string_view tradeId, std::string_view tokenId, WebResult result);

private:
    void Initializations() override;
    void PointAtGameServer();

    SessionService m_Service;

    REFLECT(Leaderboard, Component);
};

} // namespace Network
