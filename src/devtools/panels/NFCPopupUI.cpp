/*
 * Draws two buttons or a list of NFTs, depending on two flags. "Show Popup" checks the wallet and
 * requests the items; only when the answer arrives does OnNFTItems hide the buttons and open the
 * list. Picking an item or pressing "X" turns both flags back.
 */
#include "devtools/panels/NFCPopupUI.h"

#include "economy/wallet/WalletDeepLinkMng.h"
#include "engine/render/Screen.h"
#include "engine/render/devgui/DevGui.h"

DEFINE_TYPE(NFCPopupUI);

namespace {

constexpr Rect kButtons{20, 320, 100, 90};
constexpr Rect kPopup{100, 200, 300, 300};
constexpr float kListHeight = 240;
constexpr float kItemWidth = 260;

/// This panel is laid out in screen pixels.
Rect InUnits(const Rect& pixels) {
    // One factor, taken from the width, serves both axes and so keeps the proportions. On a screen
    // twice kWidth across it is 0.5, and 100 pixels become 50 units.
    const float perPixel = DevGui::kWidth / Screen::Size().x;
    return {pixels.x * perPixel, pixels.y * perPixel, pixels.width * perPixel, pixels.height * perPixel};
}

} // namespace

void NFCPopupUI::Initializations() {
    Log::Info("NFCPopupUI");
}

void NFCPopupUI::ShowNFTPopup() {
    if (WalletDeepLinkMng::instance()->CheckWallet({}, false))
        GetNFTItems();
}

void NFCPopupUI::GetNFTItems() {
    WalletDeepLinkMng::instance()->GetNFTItems(Bind(this, &NFCPopupUI::OnNFTItems));
}

void NFCPopupUI::OnNFTItems() {
    ShowButton = false;
    showPopup = true;
}

void NFCPopupUI::CreateNFT() {
    const Ref<WalletDeepLinkMng> wallet = WalletDeepLinkMng::instance();
    if (wallet->CheckWallet({}, false))
        wallet->CreateNFT("6");
}

void NFCPopupUI::OnClickItem(int32_t index) {
    const Ref<WalletDeepLinkMng> wallet = WalletDeepLinkMng::instance();
    const auto& item = wallet->NftItems().At(index);
    // With no item at that index the list stays open and no owner is asked for.
    if (!item)
        return;
    Log::Info("Clicked Item: {0} (ID: {1})", item->name, item->tokenId);
    wallet->ItemOwner(std::to_string(item->tokenId), {});
    showPopup = false;
    ShowButton = true;
}

void NFCPopupUI::OnLateUpdate() {
    if (ShowButton)
        DevGui::Area(InUnits(kButtons), [this] {
            // At least as wide as the labels, which a small screen would cut.
            if (DevGui::Button("Show Popup"))
                ShowNFTPopup();
            if (DevGui::Button("Create"))
                CreateNFT();
        });
    if (showPopup)
        DrawList();
}

void NFCPopupUI::DrawList() {
    Rect popup = InUnits(kPopup);
    DevGui::Window("NFT Item List", popup, [this] {
        if (DevGui::Button("X")) {
            showPopup = false;
            ShowButton = true;
            return;
        }
        // Comes after the "X" button, so the window can be closed even without a wallet manager.
        const Ref<WalletDeepLinkMng> wallet = WalletDeepLinkMng::Get();
        if (!wallet)
            return;
        // Only the height of the converted rectangle matters here, as only the width does for the
        // buttons below.
        DevGui::ScrollArea(InUnits({0, 0, 0, kListHeight}).height, [&] {
            const auto& items = wallet->NftItems();
            // A pick leaves the loop at once, so the items are not read further after OnClickItem
            // has run.
            for (int32_t i = 0; i < items.Count(); ++i)
                if (const auto& item = items.At(i);
                    item && DevGui::Button(item->name, InUnits({0, 0, kItemWidth, 0}).width))
                    return OnClickItem(i);
        });
    });
}
