#pragma once

#include "economy/wallet/WalletDeepLinkMng.h"
#include "inventory/details/UIItemInfoBase.h"
#include "protocol/state/player/ItemData.h"

/// The details of an NFT held in the wallet: the item's lines, and the button that gives the NFT back to the game.
class UIItemInfoTokenTrophy : public UIItemInfoBase {
public:
    void SetNFTItem(const Shared<WalletDeepLinkMng::nftItem>& nftItem);
    void Clear() override;
    void UpdateAbility(int32_t newTab) override;
    void UpdateAbility_Trophy(int32_t page);
    void UpdateAbility_Costume(int32_t page);
    void UpdateAbility_GuardianCard(int32_t page);
    /// Asks first; the NFT shown at the tap is the one given back.
    void OnItemOwner();

    /// 0 while nothing is shown, which makes the return do nothing.
    uint32_t TokenId() const { return tokenId; }

private:
    /// Shows ability tab `index` with `key` as its name, or hides it.
    void ShowTab(size_t index, std::string_view key);
    int32_t AddRandomAbilities();

    Ref<Button> btnItemOwner;
    Zelqor::Struct::_ITEM_DATA tempData;
    uint32_t tokenId = 0;

    REFLECT(UIItemInfoTokenTrophy, UIItemInfoBase, FIELDS(btnItemOwner), OPERATIONS(OnItemOwner));
};
