#pragma once

#include "engine/Prelude.h"

class UIInventoryTokenTrophy;
class UIItemInfoTokenTrophy;

/// The wallet window's NFT tab: the grid of the NFTs held, by type, and the details of the one chosen.
class UITokenTrophy : public Component {
public:
    /// Loads the list unless it was loaded while the page stayed shown.
    void OnOpen();
    void Refresh(bool selectFirst);

    Ref<UIItemInfoTokenTrophy> uiItemInfoTokenTrophy;
    Ref<UIInventoryTokenTrophy> uiInventoryTokenTrophy;
    /// The list was loaded while the page stayed shown.
    bool requestItems = false;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnItemsLoaded();

    REFLECT(UITokenTrophy, Component, FIELDS(uiItemInfoTokenTrophy, uiInventoryTokenTrophy));
};
