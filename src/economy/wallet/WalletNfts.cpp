// The NFTs of the partner wallet: the list of those held, the NFT shop page, and the page visits that make an item
// into an NFT and give an NFT back to the game.

#include "economy/wallet/InterCoinExchange.h"
#include "economy/wallet/PartnerReplies.h"
#include "economy/wallet/WalletDeepLinkMng.h"
#include "modes/master/InterDungeonMaster.h"
#include "net/PacketManager.h"
#include "net/web/Leaderboard.h"
#include "protocol/ErrorCode.h"
#include "protocol/packets/player/WalletPackets.h"
#include "protocol/state/player/ItemData.h"
#include "tables/Localize.h"
#include "tables/rows/world/ContestRows.h"
#include "ui/UIPlayerInfo.h"
#include "ui/badges/BadgeManager.h"
#include "ui/popups/MessageBox.h"

#include <utility>

using Network::Leaderboard;
using Network::WebOutcome;
using Network::WebReply;
using Zelqor::Struct::_ITEM_DATA;

namespace {

Ref<Leaderboard> Web() {
    return Leaderboard::instance();
}

} // namespace

// One NFT

const Shared<_ITEM_DATA>& WalletDeepLinkMng::nftItem::TempItemData() const {
    // A record once read is kept, so the JSON is parsed a single time for an entry that can be
    // read. The reference returned is to the member itself: it is good only as long as this entry
    // lives.
    if (itemData)
        return itemData;
    try {
        // Only an object gives a record; anything else would leave one of defaults.
        if (!Strings::Trim(externalData).starts_with('{'))
            throw JsonError("not an object");
        auto record = MakeShared<_ITEM_DATA>(Json::Read<_ITEM_DATA>(externalData));
        // A record whose JSON gives no abilities gets an empty list, so readers of the cached
        // record find a list there and not null.
        if (!record->RandomAbility)
            record->RandomAbility = SharedList<Shared<Zelqor::Struct::_RANDOM_ABILITY>>::Make();
        // Stored last: if the read throws, `itemData` is still null and no half-made record is
        // kept.
        itemData = std::move(record);
    } catch (const JsonError&) {
        Log::Error("ID:{0} externalData:{1}", tokenId, externalData);
    }
    return itemData;
}

// 0 stands for an entry with no readable item, which is why the list's loading and searching both
// treat 0 as no item.
int32_t WalletDeepLinkMng::nftItem::ItemID() const {
    const Shared<_ITEM_DATA>& record = TempItemData();
    return record ? record->nItemID : 0;
}

// The list

void WalletDeepLinkMng::GetNFTItems(Callback<> callback) {
    if (EMAIL.empty() && !CheckWalletShop())
        return;
    Web()->GetNFTItems(EMAIL, [self = Ref(this), callback](WebOutcome outcome, const WebReply& reply) {
        // `callback` runs even when the instance has gone meanwhile, so a caller that captures the
        // instance must test it for itself, as CallbackShop does.
        if (self)
            self->TakeNftItems(outcome, reply);
        callback();
    });
}

bool WalletDeepLinkMng::TakeNftItems(WebOutcome outcome, const WebReply& reply) {
    // No part is demanded here; the test for `items` follows instead. An answer without that key
    // therefore leaves the old list standing, while one with an empty `items` empties it.
    const WebReply data = PartnerReplies::Data(reply, {});
    std::optional<nftItems> answer = data.Has("items") ? data.As<nftItems>() : std::nullopt;
    if (!PartnerReplies::Done(outcome, reply) || !answer)
        return false;
    NftList& list = answer->items;
    // Backwards, because a removal moves the later entries down. With three entries and a bad one
    // at 1, the visits are 2, 1, 0; going forwards, the entry that moved from 2 to 1 would be
    // skipped.
    for (int32_t index = list.Count() - 1; index >= 0; --index) {
        const Shared<nftItem>& entry = list[index];
        // The order matters: a null entry is never dereferenced, and an unreadable one stops at
        // the second test, so its JSON is parsed and logged once here, not again through ItemID().
        if (!entry || !entry->TempItemData() || entry->ItemID() == 0)
            list.RemoveAt(index);
    }
    // A list that tests false gives way to a fresh one, so FindNFTItem and the users of NftItems()
    // have a list to walk.
    _nftItemlist = list ? list : NftList::Make();
    return true;
}

bool WalletDeepLinkMng::FindNFTItem(const SharedList<int32_t>& findID) const {
    for (const Shared<nftItem>& entry : _nftItemlist)
        if (entry && entry->ItemID() > 0 && findID.Contains(entry->ItemID()))
            return true;
    return false;
}

void WalletDeepLinkMng::nftShopLink() {
    if (!CheckWalletShop())
        return;
    OpenPage(WalletState::Shop, wallet_shop_link, {});
}

void WalletDeepLinkMng::CallbackShop() {
    // The fresh list must be in before the redraw and the trophy search, so both wait for the
    // answer. After a failed answer they run on the list held before.
    GetNFTItems([self = Ref(this)] {
        if (self)
            self->_UpdateDataCallback();
        // Back from the shop with the running contest season's trophy: the wallet shows it on its NFT tab.
        const auto& season = InterDungeonMaster::tblSchedule;
        if (self && season && self->FindNFTItem(season->dwTrophy))
            if (const auto exchange = UGUIManager::GetUI<InterCoinExchange>())
                exchange->OnOpenTab(InterCoinExchange::kNftTab);
        BadgeManager::InstanceCheck(InterCoinExchange::kBadgeNftItems);
    });
}

// The mint

bool WalletDeepLinkMng::Send_reqNFTCreate(int32_t nSlotID, int32_t nType, const SharedList<std::string>& Equip,
                                          const SharedList<std::string>& DEquip, const SharedList<std::string>& Extra,
                                          Callback<int32_t, int32_t> response) {
    using Zelqor::Packet::_PACKET_REQUEST_CREATE_NFT;
    using Zelqor::Packet::_PACKET_RESPONSE_CREATE_NFT;
    // The two tests cover one mint in turn: the flag while the region is being asked, then the
    // packet manager while the request awaits its reply.
    if (_mintRegionAsked || Network::Packets().IsAwaiting<_PACKET_REQUEST_CREATE_NFT>())
        return false;
    // The server takes the item as it accepts: where the region may not mint, nothing is asked.
    _mintRegionAsked = true;
    // The flag is set before this call, so that an answer given at once can still clear it; it is
    // cleared first in the answer, so a refusal does not block the next mint.
    AskRegion([=](bool allowed) {
        _mintRegionAsked = false;
        if (!allowed) {
            // Code 0 and serial 0 tell the caller that nothing was minted; the player has already
            // been shown why.
            response(0, 0);
            return;
        }
        const uint32_t connection = Network::Packets().ConnectionNumber();
        const auto listener = [response, connection](const _PACKET_RESPONSE_CREATE_NFT& reply) {
            // A reply that arrives under another connection number than the one it was asked on is
            // dropped: `response` does not run for it.
            if (connection != Network::Packets().ConnectionNumber())
                return reply.nReturnCode;
            int32_t code = reply.nReturnCode;
            // Tested before the general failure, so this refusal shows its own message and not the
            // error sign. It reaches `response` as 0; other codes pass unchanged.
            if (code == Zelqor::ErrorCode::ERROR_DO_NOT_CREATE_NFT_SAME_SEASON) {
                MessageBox::Set({.message = Localize("UI_NFT_13"), .blame = 1});
                code = 0;
            } else if (code <= 0) {
                UIPlayerInfo::ErrorSign(1);
            }
            response(code, reply.nSerial);
            return code;
        };
        Network::Packets().Send_reqNFTCreate(listener, nSlotID, nType, Equip, DEquip, Extra);
    });
    // True says only that the region check was started; the outcome comes through `response`.
    return true;
}

void WalletDeepLinkMng::CreateNFT(const std::string& serial, Callback<> unfinished) {
    if (!CheckWalletShop())
        return;
    Web()->CreateNFT(serial, [self = Ref(this), unfinished](WebOutcome outcome, const WebReply& reply) {
        // The page needs every part: a half answer must not replace the pending trade.
        const WebReply data = PartnerReplies::Data(reply, {"tradeId", "imageHash", "metaHash", "itemName"});
        const std::optional<createNFTData> item = data ? data.As<createNFTData>() : std::nullopt;
        if (!PartnerReplies::Done(outcome, reply) || !item) {
            Log::Info("createnft: {0}", reply.ToString());
            return;
        }
        if (!self)
            return;
        // The trade and `unfinished` are noted before the page opens, since Checkmintqr works from
        // them when the player is back.
        self->mintTrardid = item->tradeId;
        self->_mintUnfinished = unfinished;
        self->nftMintDeepLink(*item);
    });
}

void WalletDeepLinkMng::nftMintDeepLink(const createNFTData& item) {
    // The order of the parts is the order in the address: link, game code, mobile, chrome, trade,
    // image hash, metadata hash, item name.
    OpenPage(WalletState::Mint, wallet_minting_link,
             {GAME_CODE, GetPlatform(), GetBrowser(), item.tradeId, item.imageHash, item.metaHash, item.itemName});
}

void WalletDeepLinkMng::Checkmintqr() {
    Web()->Checkmintqr(mintTrardid, [self = Ref(this)](WebOutcome outcome, const WebReply& reply) {
        const WebReply data = PartnerReplies::Data(reply, {"tradeId", "tokenId"});
        // Taken out before the outcome is looked at: a success discards it, a failure runs it
        // once, and a new mint begun from inside it can store its own without losing it.
        const Callback<> unfinished = self ? std::exchange(self->_mintUnfinished, {}) : Callback<>();
        if (!PartnerReplies::Done(outcome, reply) || !data) {
            Log::Info("checkmintqr: {0}", reply.ToString());
            // The server gives back at once what a page did not mint: the item's list is worth loading again.
            if (unfinished)
                unfinished();
            return;
        }
        if (self)
            self->Finishmintqr(data.Text("tradeId"), data.Text("tokenId"));
    });
}

void WalletDeepLinkMng::Finishmintqr(const std::string& tradeid, const std::string& tokenid) {
    Web()->Finishmintqr(tradeid, tokenid, [](WebOutcome /*outcome*/, const WebReply& reply) {
        Log::Info("finishmintqr: {0}", reply.Text("message"));
    });
}

// The return

void WalletDeepLinkMng::ItemOwner(const std::string& tokenid, Callback<> callbackSuccess) {
    if (!CheckWalletShop())
        return;
    // The page opens only after the partner has confirmed the owner. `tokenid` is copied into the
    // lambda, as the caller's string may be gone when the answer comes.
    Web()->ItemOwner(tokenid, [self = Ref(this), tokenid, callbackSuccess](WebOutcome outcome, const WebReply& reply) {
        if (!PartnerReplies::Done(outcome, reply)) {
            Log::Info("itemowner: {0}", reply.ToString());
            return;
        }
        if (!self)
            return;
        self->nftBurnDeepLink(tokenid);
        callbackSuccess();
    });
}

void WalletDeepLinkMng::nftBurnDeepLink(const std::string& tokenid) {
    // Kept for CheckItemBurn, which has no other way to know which NFT the page was opened for.
    burnTokenId = tokenid;
    OpenPage(WalletState::Burn, wallet_burn_link, {GAME_CODE, GetPlatform(), GetBrowser(), tokenid});
}

void WalletDeepLinkMng::CheckItemBurn(Callback<> callback) {
    Web()->CheckItemBurn(burnTokenId, [self = Ref(this), callback](WebOutcome outcome, const WebReply& reply) {
        const WebReply data = PartnerReplies::Data(reply, {"tokenId", "txHash"});
        const std::optional<checknftItem> burnt = data ? data.As<checknftItem>() : std::nullopt;
        // All three must hold, the living instance too, before the return is finished; otherwise
        // the reply is only logged.
        if (PartnerReplies::Done(outcome, reply) && burnt && self)
            // The transaction's hash is what the game server knows the return by.
            self->FinishItemBurn(data.Text("tokenId"), data.Text("txHash"));
        else
            Log::Info("checkitemburn: {0}", reply.ToString());
        // Runs after success and failure alike, and does not wait for the answer to
        // FinishItemBurn.
        callback();
    });
}

// `serial` receives the transaction's hash from CheckItemBurn, not the serial of an item. The
// answer is only logged, so nothing here depends on it.
void WalletDeepLinkMng::FinishItemBurn(const std::string& tokenid, const std::string& serial) {
    Web()->FinishItemBurn(tokenid, serial, [](WebOutcome /*outcome*/, const WebReply& reply) {
        Log::Info("finishitemburn: {0}", reply.Text("message"));
    });
}
