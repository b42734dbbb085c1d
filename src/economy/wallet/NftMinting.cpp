/*
 * Guards both ends of minting an item: AskToMintNft gets the player's consent, ContinueMint checks
 * the region and starts the mint, and GivenBack reports an item that has returned.
 */
#include "economy/wallet/NftMinting.h"

#include "economy/wallet/WalletDeepLinkMng.h"
#include "flow/state/GameData.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/ItemData.h"
#include "tables/Localize.h"
#include "ui/popups/MessageBox.h"

void AskToMintNft(const Zelqor::Struct::_ITEM_DATA& item, Callback<> mint) {
    if (Zelqor::Extensions_Struct::IsEquip(GameData::Inst()->UserData(), item.nItemID, item.nSlotID)) {
        MessageBox::Set(Localize("UI_NFT_1"));
        return;
    }
    // Cancelling drops the callback, so nothing is sent.
    MessageBox::Set(
        Localize("UI_NFT_2"),
        [mint = std::move(mint)](bool ok) {
            if (ok)
                mint();
        },
        0, MessageBox::BS_OKCANCEL);
}

void ContinueMint(int32_t serial, Callback<> reload) {
    const Ref<WalletDeepLinkMng> manager = WalletDeepLinkMng::instance();
    if (!manager)
        return;
    // The serial passes through the region check as text and comes back as the number for
    // CreateNFT. The manager is tested again because the answer may arrive later.
    manager->CheckRegion(Callback<const std::string&>([manager, reload](const std::string& number) {
                             if (manager)
                                 manager->CreateNFT(number, reload);
                         }),
                         std::to_string(serial));
}

void GivenBack(const SharedList<Shared<Zelqor::Struct::_ITEM_DATA>>& items, int32_t slotID) {
    // Silent when the reloaded list does not hold the slot.
    if (Zelqor::Extensions_Struct::FindSlotID(items, slotID))
        MessageBox::Set(Localize("UI_wallet_mint_given_back"));
}
