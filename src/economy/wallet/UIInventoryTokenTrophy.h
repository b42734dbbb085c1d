#pragma once

#include "economy/wallet/WalletDeepLinkMng.h"

class ItemSlot;
class StepCellView;
class StepScroller;

/// The grid of the NFTs of one type: trophies or guardian cards.
class UIInventoryTokenTrophy : public Component {
public:
    static constexpr int32_t kTrophies = 6;
    static constexpr int32_t kGuardianCards = 4;

    void OnTab0(bool on);
    void OnTab1(bool on);
    void onTab(int32_t type);
    /// The list of the chosen type again from the wallet's; with `selectFirst` the first NFT with an item is chosen.
    void Refresh(bool selectFirst);
    void OnClickItem(const Ref<ItemSlot>& slot);

    /// The NFT of that index was chosen; an index outside the list chose none.
    Callback<const WalletDeepLinkMng::NftList&, int32_t> onClickSlot;
    WalletDeepLinkMng::NftList list = WalletDeepLinkMng::NftList::Make();
    int32_t selectIndex = -1;
    /// The item id divided by 100000 of the type shown; 0 until one is chosen, which shows the trophies.
    int32_t baseNum = 0;

private:
    void OnCreate() override;
    void Rebuild();
    void DrawColumn(const Ref<StepCellView>& cell, int32_t row, int32_t column, int32_t index);

    Ref<StepScroller> stepScroller;

    REFLECT(UIInventoryTokenTrophy, Component, FIELDS(stepScroller), OPERATIONS(OnTab0, OnTab1));
};
