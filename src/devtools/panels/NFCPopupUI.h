#pragma once

#include "core/singletons/MonoSingleton.h"
#include "engine/Prelude.h"

/// A developer's look at the player's NFTs in the partner wallet: list them, or mint one, in isolation from the
/// shops.
class NFCPopupUI : public MonoSingleton<NFCPopupUI> {
public:
    void ShowNFTPopup();
    void GetNFTItems();
    void CreateNFT();
    /// The list's answer came.
    void OnNFTItems();
    /// An NFT of the list was picked: ask who owns it, and close the list.
    void OnClickItem(int32_t index);

    bool ShowButton = true;
    bool showPopup = false;

private:
    void Initializations() override;
    void OnLateUpdate() override;
    void DrawList();

    REFLECT(NFCPopupUI, Component, FIELDS(ShowButton, showPopup));
};
