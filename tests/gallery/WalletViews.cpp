/*
 * Shows the coin exchange window on its different tabs for a player with a linked wallet. OpenOn
 * writes the wallet's state into the static fields of the deep link manager and the points into
 * the player data, then gets the window and opens the requested tab. The views build on that by
 * clicking buttons of a page or choosing an inner tab.
 */
#include "economy/wallet/InterCoinExchange.h"
#include "economy/wallet/UITokenTrophy.h"
#include "economy/wallet/WalletDeepLinkMng.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/EventSystem.h"
#include "flow/state/GameData.h"
#include "gallery/Gallery.h"
#include "protocol/enums/StatEnums.h"
#include "protocol/state/player/UserData.h"
#include "support/Frames.h"

namespace {

using Mng = WalletDeepLinkMng;

/// One NFT of the wallet's list, of an item of the sample world.
Shared<Mng::nftItem> Nft(uint32_t tokenId, std::string_view externalData) {
    auto entry = MakeShared<Mng::nftItem>();
    entry->tokenId = tokenId;
    entry->externalData = externalData;
    return entry;
}

/// A linked wallet of 30 tokens, 5,000 rubies, and in the wallet a trophy and a guardian card.
Ref<InterCoinExchange> OpenOn(int32_t tab) {
    Mng::EMAIL = "ada@wallet.invalid";
    Mng::_InitWallet = true;
    Mng::_amountToken = 30;
    Mng::_balanceKnown = true;
    const auto& player = GameData::Inst()->UserData();
    player->llPoint.TrySet(Zelqor::Enum::RED_DIAMOND, 5000);
    player->nDailyTokenCount = 300;
    // The views rely on this list sharing its contents with the manager's, so that the entries
    // added here are the ones the page shows.
    Mng::NftList held = Mng::instance()->NftItems();
    held.Clear();
    // The item is carried as JSON in the entry's external data, and raw strings spare the escaping
    // of its quotes. Token 7001 is the trophy, with one random ability, and 7002 is the guardian
    // card.
    held.Add(Nft(7001, R"({"nItemID":600051,"nEnchant":7,"RandomAbility":[{"nIndex":1,"nPoint":120,"nGrade":5}]})"));
    held.Add(Nft(7002, R"({"nItemID":400021,"nStarGradeLevel":2})"));
    const Ref<InterCoinExchange> window = UGUIManager::GetUI<InterCoinExchange>();
    // The list above is what the wallet holds: the page need not ask for it.
    window->nftPage()->requestItems = true;
    // The tab opens last, once the wallet, the points and the page's flag are in place.
    window->OnOpenTab(tab);
    StepFrames(2);
    return window;
}

} // namespace

GALLERY_OPENS(InterCoinExchange) {
    OpenOn(0);
    // Both exchange pages have a button of this name, so the search starts at the page and not at
    // the window.
    EventSystem::Click(Scene::FindObject("pageRuby")->FindDescendant("buttonMax"));
}

GALLERY_VIEW(InterCoinExchange_Tokens) {
    OpenOn(1);
    EventSystem::Click(Scene::FindObject("pageToken")->FindDescendant("buttonMax"));
}

GALLERY_VIEW(InterCoinExchange_Popup) {
    OpenOn(1);
    EventSystem::Click(Scene::FindObject("pageToken")->FindDescendant("buttonMax"));
    // The maximum is clicked first so that the exchange has an amount to work with.
    EventSystem::Click(Scene::FindObject("pageToken")->FindDescendant("buttonExchange"));
}

GALLERY_VIEW(InterCoinExchange_Trophies) {
    OpenOn(InterCoinExchange::kNftTab);
}

GALLERY_VIEW(InterCoinExchange_TrophyOptions) {
    const Ref<InterCoinExchange> window = OpenOn(InterCoinExchange::kNftTab);
    Gallery::Choose(window->Object(), "tabNftOptions");
}

GALLERY_VIEW(InterCoinExchange_GuardianCards) {
    const Ref<InterCoinExchange> window = OpenOn(InterCoinExchange::kNftTab);
    Gallery::Choose(window->Object(), "tabGuardians");
}
