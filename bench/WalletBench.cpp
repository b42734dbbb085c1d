/*
 * Times how long the open NFT tab takes to show a list of 200 entries, from the answer's text to a
 * frame ready to draw. The window and the answer are set up first, outside the clock; each repeat
 * then parses the text, hands it to the manager and refreshes the page. The fastest repeat is the
 * figure. A refused or incomplete list throws instead, which ends the measurement without a value.
 */
#include "economy/wallet/InterCoinExchange.h"
#include "economy/wallet/UITokenTrophy.h"
#include "economy/wallet/WalletDeepLinkMng.h"
#include "support/Bench.h"
#include "support/Frames.h"
#include "support/Screens.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace {

using Mng = WalletDeepLinkMng;

constexpr int kNfts = 200;
constexpr int kRepeats = 5;

/// An answer of the NFT list: trophies and guardian cards in turn, each with its options.
std::string NftAnswer() {
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (int i = 0; i < kNfts; ++i) {
        // Odd entries share one id and even ones alternate between two: i = 0, 1, 2, 3 gives
        // 600041, 400021, 600051, 400021.
        const int itemID = i % 2 == 0 ? (i % 4 == 0 ? 600041 : 600051) : 400021;
        // The options go in as JSON text within a string field, so a reader has to parse them a
        // second time, entry by entry.
        const std::string item = Format(
            R"({{"nItemID":{0},"nEnchant":{1},"nSlotID":{2},"nStarGradeLevel":1,
                "RandomAbility":[{{"nIndex":1,"nPoint":120,"nGrade":5}},{{"nIndex":2,"nPoint":80,"nGrade":4}}]}})",
            itemID, i % 10, 1000 + i);
        items.push_back({{"tokenId", 7001 + i},
                         {"name", Format("NFT #{0}", 7001 + i)},
                         {"imageUrl", "https://nft.wallet.invalid/image"},
                         {"tokenUrl", "https://nft.wallet.invalid/token"},
                         {"owner", "ada@wallet.invalid"},
                         {"serviceName", "Zelqor"},
                         {"externalData", item}});
    }
    return nlohmann::ordered_json{{"status", true}, {"message", "성공"}, {"data", {{"items", items}}}}.dump();
}

/// The wallet window on its NFT tab, over the HUD, for a linked wallet.
Ref<InterCoinExchange> ShowNftTab() {
    ShowRichPlayerOverHud();
    Mng::EMAIL = "ada@wallet.invalid";
    Mng::_InitWallet = true;
    const Ref<InterCoinExchange> window = UGUIManager::GetUI<InterCoinExchange>();
    window->nftPage()->requestItems = true;
    window->OnOpenTab(InterCoinExchange::kNftTab);
    StepFrames(2);
    return window;
}

} // namespace

FIGURE("wallet.nft_list_ms") {
    const Ref<InterCoinExchange> window = ShowNftTab();
    const std::string text = NftAnswer();
    double best = 1e9;
    for (int i = 0; i < kRepeats; ++i)
        best = std::min(best, MillisecondsToFrame([&] {
                            // Parsing belongs inside the timed work, as the figure starts from raw
                            // text.
                            if (!Mng::instance()->TakeNftItems(Network::WebOutcome::OK, Network::WebReply::Parse(text)))
                                throw std::runtime_error("the NFT list was not taken");
                            window->nftPage()->Refresh(true);
                        }));
    // Each take has to replace the list: after five repeats the count is still 200, not 1000.
    if (Mng::instance()->NftItems().Count() != kNfts)
        throw std::runtime_error("the NFT list lost entries");
    return best;
}
