/*
 * Sends the game server's web requests, each built from the player, account or wallet state at the
 * moment of the call. The named methods fill a body and pass it to Request(), which hands it to
 * the session service with the callback. PointAtGameServer() sets the address that they share. The
 * QR log-in, purchase and minting flows span several calls, and this class keeps none of their
 * answers: callers must carry trade and token ids over, and the wallet state must hold the rest.
 */
#include "net/web/Leaderboard.h"

#include "flow/signin/SocialManager.h"
#include "flow/state/GameData.h"
#include "net/web/ControlService.h"
#include "net/web/WebScheme.h"
#include "protocol/state/player/UserData.h"

namespace Network {

DEFINE_TYPE(Leaderboard);

namespace {

/// Far more NFTs than the wallet's list is made to show; a longer list is refused.
constexpr size_t kMostNfts = 1000;

int32_t PlayerId() {
    return GameData::Inst()->playerID;
}

// Shared by the calls that need just the token, the wallet's e-mail and the player.
WebBody TokenBody(std::string_view tokenid) {
    return {{"email", currentWalletState().email}, {"tokenid", tokenid}, {"playerid", PlayerId()}};
}

} // namespace

// Without a chosen game server this sets no address, and UpdateAddress() has to follow once there
// is one.
void Leaderboard::Initializations() {
    PointAtGameServer();
}

void Leaderboard::UpdateAddress() {
    PointAtGameServer();
    Log::Info(GetUrl());
}

void Leaderboard::PointAtGameServer() {
    const Shared<GameData::SERVER> server = GameData::Inst()->GameServer();
    // Leaves the address as it was, so a call without a server doesn't undo an earlier one.
    if (!server)
        return;
    // The game servers come from the control server's list.
    const Ref<ControlService> control = ControlService::Get();
    // The control server's address goes along for its session cookie. After a new sign-in there,
    // UpdateAddress() is needed to take up the new cookie.
    m_Service.Setup(WebServiceUrl(server->webaddr, server->webport) + "users/", false,
                    control ? control->GetUrl() : "");
}

void Leaderboard::Request(std::string_view actionName, const WebBody& data, WebResult result, WebLists lists) {
    m_Service.Request(actionName, data, std::move(result), std::move(lists));
}

void Leaderboard::RequestPlayerID(WebResult result) {
    // Asks by account, since the player id is what this call is to find out.
    Request("getplayerid", {{"accountid", GameData::Inst()->mainAccount}}, std::move(result));
}

void Leaderboard::RequestPlayerDetail(int32_t id, WebResult result) {
    Request("loadplayerpopupinfo", {{"playerid", id}}, std::move(result));
}

void Leaderboard::UnregistPlayer(WebResult result) {
    Request("unregistaccount",
            {{"playerid", GameData::Inst()->UserData()->dwPlayerID},
             {"authtype", ToInt(Society::SocialManager::instance()->MainSocialType())}},
            std::move(result));
}

void Leaderboard::GetVornexdata(WebResult result) {
    Request("getvornexdata", {}, std::move(result));
}

void Leaderboard::GetWalletEmail(WebResult result) {
    Request("getemail", {{"playerid", PlayerId()}}, std::move(result));
}

void Leaderboard::CheckRegion(WebResult result) {
    Request("checkregion", {}, std::move(result));
}

// The qid in the answer goes to the callback alone. It has to reach the wallet state before
// LoginVerifyCheck(), which reads it from there.
void Leaderboard::ReqQid(WebResult result) {
    Request("getqid", {{"gcd", currentWalletState().gameCode}}, std::move(result));
}

void Leaderboard::LoginVerifyCheck(WebResult result) {
    // One snapshot for the whole body, so that its fields belong to the same state.
    const WalletState wallet = currentWalletState();
    Request("loginqrcheck", {{"qid", wallet.qid}, {"gcd", wallet.gameCode}, {"playerid", PlayerId()}},
            std::move(result));
}

void Leaderboard::ReqPurchasePoint(WebResult result) {
    const WalletState wallet = currentWalletState();
    Log::Info("token count  {0}    ruby count {1}", wallet.amountIn, wallet.amountOut);
    // The amounts go out as text: 5 and 500 become "5" and "500". The rate is a fixed text that
    // doesn't follow from them.
    Request("buygamepoint",
            {{"gcd", wallet.gameCode},
             {"email", wallet.email},
             {"amountIn", std::to_string(wallet.amountIn)},
             {"amountOut", std::to_string(wallet.amountOut)},
             {"rate", "100"}},
            std::move(result));
}

void Leaderboard::PurchaseVerifyCheck(std::string_view tradeId, WebResult result) {
    const WalletState wallet = currentWalletState();
    Request("buypointqrcheck",
            {{"playerid", PlayerId()},
             {"point", std::to_string(wallet.amountOut)},
             {"gcd", wallet.gameCode},
             {"email", wallet.email},
             {"tradeId", tradeId}},
            std::move(result));
}

void Leaderboard::ReqPurchaseToken(WebResult result) {
    const WalletState wallet = currentWalletState();
    // Here amountOut is the number of tokens, and amountIn isn't sent. The wallet id stays a
    // number while the amount becomes text.
    Request("buygametoken",
            {{"playerid", PlayerId()},
             {"walletid", wallet.walletId},
             {"gcd", wallet.gameCode},
             {"email", wallet.email},
             {"currency", wallet.tokenName},
             {"num", std::to_string(wallet.amountOut)}},
            std::move(result));
}

void Leaderboard::TokenInquiry(WebResult result) {
    const WalletState wallet = currentWalletState();
    Request("gettoken", {{"gcd", wallet.gameCode}, {"email", wallet.email}, {"currency", wallet.tokenName}},
            std::move(result));
}

void Leaderboard::GetNFTItems(std::string_view /*uid*/, WebResult result) {
    // The bound names the list by its path in the answer: "items" inside "data".
    Request("getnftitems", {{"uid", currentWalletState().email}, {"playerid", PlayerId()}}, std::move(result),
            {{"data.items", kMostNfts}});
}

void Leaderboard::ItemOwner(std::string_view tokenid, WebResult result) {
    Request("itemowner", TokenBody(tokenid), std::move(result));
}

void Leaderboard::CheckItemBurn(std::string_view tokenid, WebResult result) {
    Request("checkitemburn", TokenBody(tokenid), std::move(result));
}

void Leaderboard::FinishItemBurn(std::string_view tokenid, std::string_view serial, WebResult result) {
    // The serial comes from the caller, unlike in the minting checks, which take theirs from the
    // wallet state.
    Request("finishitemburn",
            {{"email", currentWalletState().email}, {"tokenid", tokenid}, {"serial", serial}, {"playerid", PlayerId()}},
            std::move(result));
}

void Leaderboard::CreateNFT(const std::string& serial, WebResult result) {
    // Runs before the request, so the wallet state has the serial by the time an answer leads to
    // Checkmintqr() or Finishmintqr(). Those read it from there: after CreateNFT("A") and then
    // CreateNFT("B"), both send "B", even with the trade id of the first. One minting should
    // therefore end before the next begins.
    nftMintingBegan(serial);
    Request("createnft", {{"email", currentWalletState().email}, {"serial", serial}, {"playerid", PlayerId()}},
            std::move(result));
}

void Leaderboard::Checkmintqr(std::string_view tradeId, WebResult result) {
    const WalletState wallet = currentWalletState();
    Request("checkmintqr",
            {{"email", wallet.email}, {"serial", wallet.serial}, {"tradeId", tradeId}, {"playerid", PlayerId()}},
            std::move(result));
}

void Leaderboard::Finishmintqr(std::string_view tradeId, std::string_view tokenId, WebResult result) {
    const WalletState wallet = currentWalletState();
    // The key is "tokenId" here but "tokenid" in the burn calls. Keys are sent as written, so the
    // two spellings must not be unified.
    Request("finishmintqr",
            {{"email", wallet.email},
             {"serial", wallet.serial},
             {"tradeId", tradeId},
             {"tokenId", tokenId},
             {"playerid", PlayerId()}},
            std::move(result));
}

} // namespace Network
