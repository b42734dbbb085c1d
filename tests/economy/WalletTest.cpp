/*
 * Drives WalletDeepLinkMng and its wallet window against a scripted server and an in-game partner
 * page, then checks the popups, the requests sent and the cached state. A test usually queues an
 * answer under a method name, makes a wallet call, steps frames until that method's request count
 * rises, and waits for quiet before it looks at the results. Much of that state, such as EMAIL,
 * TRADEID, _amountToken and _WalletState, is static in the manager, so tests write it directly to
 * start from a linked wallet without a log-in. WalletTest provides the log-in through the page,
 * and WalletWindowTest adds the open exchange window on top.
 */
#include "app/desktop/InstalledApps.h"
#include "economy/wallet/InterCoinExchange.h"
#include "economy/wallet/PartnerReplies.h"
#include "economy/wallet/UIExchangePopup.h"
#include "economy/wallet/UITokenExchange.h"
#include "economy/wallet/UITokenTrophy.h"
#include "economy/wallet/WalletDeepLinkMng.h"
#include "engine/os/Application.h"
#include "engine/os/Device.h"
#include "engine/os/files/Settings.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "inventory/MinMaxCount.h"
#include "modes/master/InterDungeonMaster.h"
#include "net/PacketManager.h"
#include "protocol/ErrorCode.h"
#include "protocol/enums/StatEnums.h"
#include "protocol/packets/player/WalletPackets.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/UserData.h"
#include "support/ExpectLog.h"
#include "support/Frames.h"
#include "support/OnlineTest.h"
#include "support/SamplePlayer.h"
#include "tables/Localize.h"
#include "tables/rows/world/ContestRows.h"
#include "ui/panels/UGUIManager.h"
#include "ui/popups/MessageBox.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

using Mng = WalletDeepLinkMng;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

// Either of these two packages counts as the app being installed, so a test that wants it gone has
// to remove both.
const Setting kPackage("wallet.package");
const Setting kStorePackage("wallet.storePackage");

Ref<Mng> Wallet() {
    return Mng::instance();
}

/// An answer of the NFT list with these entries, each an object's JSON.
std::string NftAnswer(std::initializer_list<std::string_view> entries) {
    // Still empty for the first entry, which is how the loop knows to put a comma before the later
    // ones and none before the first.
    std::string items;
    for (const std::string_view entry : entries)
        items += (items.empty() ? "" : ",") + std::string(entry);
    // Doubled braces are literal braces to Format; {0} is the one placeholder. An empty list still
    // gives a well-formed answer with "items":[].
    return Format(R"({{"message":"성공","data":{{"items":[{0}]}}}})", items);
}

// The item data travels as JSON text inside a JSON string, so dump() quotes and escapes it:
// {"nItemID":0} becomes "{\"nItemID\":0}". An unreadable text such as "not json" therefore spoils
// its own entry and leaves the rest of the answer readable.
std::string Nft(uint32_t tokenId, std::string_view externalData) {
    nlohmann::json text = std::string(externalData);
    return Format(R"({{"tokenId":{0},"name":"n","externalData":{1}}})", tokenId, text.dump());
}

/// A player of the partner's sample, signed in and in the game, whose wallet is not linked yet.
class WalletTest : public OnlineTest {
protected:
    // The tables are loaded before the game is entered, and two frames pass before a test body
    // begins.
    WalletTest() {
        LoadSampleTables();
        EnterGame("wallet");
        StepFrames(2);
    }

    static bool PageShown() { return static_cast<bool>(Scene::FindObject("systemDialog")); }

    /// Answers the partner's page and steps until its check has been answered.
    void LeavePage(std::string_view button) {
        ASSERT_TRUE(StepUntil(&PageShown, 5));
        // Taken before the click, so that requests caused by leaving the page count as new ones.
        const int before = static_cast<int>(server.Requests().size());
        EventSystem::Click(Scene::FindObject(button));
        ASSERT_TRUE(StepUntil([&] { return !PageShown(); }, 10));
        // Waits for a second new request after the click. The result is deliberately not asserted:
        // a visit that leads to no check merely uses up the limit, and the quiet that follows is
        // what has to hold.
        StepUntil([&] { return static_cast<int>(server.Requests().size()) > before + 1; }, 5);
        ASSERT_TRUE(AwaitQuiet()) << button;
    }

    // Ends once the first balance has arrived, so callers can rely on a token amount other than 0.
    // The assertions sit in void functions because a fatal one cannot stand in a constructor, and
    // WalletWindowTest logs in from its constructor.
    void LogIn() {
        Wallet()->OnClickWalletLogin({});
        LeavePage("firstButton");
        ASSERT_TRUE(StepUntil([] { return Mng::_amountToken != 0; }, 10));
    }
};

// Walks the whole path: the check fails for want of a wallet and offers the log-in, the confirmed
// popup opens the page, and leaving it by the first button brings the email and then the balance
// of 30.
TEST_F(WalletTest, ALogInThroughThePageGivesTheEmailAndTheBalanceAndTheDeviceGoesThereOnlyDisguised) {
    ASSERT_TRUE(Mng::EMAIL.empty());
    EXPECT_FALSE(Wallet()->CheckWallet({}, true));
    ASSERT_THAT(PopupTexts(), ElementsAre(Localize("UI_TokenExchange10")));
    ConfirmPopup();
    LeavePage("firstButton");
    ASSERT_TRUE(StepUntil([] { return Mng::_amountToken == 30; }, 10));

    EXPECT_FALSE(Mng::EMAIL.empty());
    EXPECT_TRUE(Mng::_InitWallet);
    EXPECT_EQ(Mng::_WalletState, Mng::WalletState::None);
    EXPECT_EQ(GameData::Inst()->UserData()->llPoint.At(Zelqor::Enum::ANCIENT_ESSENCE), 30);
    // The server records the address of each opened page as a body, so the segments of the link
    // can be read back here.
    const std::vector<std::string> page = server.Bodies("vornexpage");
    ASSERT_EQ(page.size(), 1U);
    EXPECT_THAT(page[0], HasSubstr("/login/" + Mng::GAME_CODE + "/mobile/chrome/" + *Mng::QID + "/"));
    EXPECT_THAT(page[0], HasSubstr(Mng::GetDeviceUid()));
    // The address has to carry the derived device id and must not contain the raw one anywhere.
    EXPECT_THAT(page[0], Not(HasSubstr(Device::UniqueId())));
    EXPECT_TRUE(Wallet()->CheckWalletShop());
}

TEST_F(WalletTest, ARefusedOrAbandonedLogInLeavesTheWalletUnlinkedAndASecondStartInFlightIsDropped) {
    // The check comes late, as from a busy partner.
    server.Delay("loginqrcheck", 0.2);
    // Both calls run before a frame is stepped, so the second meets a log-in still under way. One
    // getqid and one loginqrcheck in total show that it was dropped and not queued.
    Wallet()->OnClickWalletLogin({});
    Wallet()->OnClickWalletLogin({});
    LeavePage("secondButton");
    EXPECT_EQ(server.Count("getqid"), 1);
    EXPECT_EQ(server.Count("loginqrcheck"), 1);
    EXPECT_THAT(PopupTexts(), ElementsAre(Localize("UI_TokenExchange12")));
    EXPECT_TRUE(Mng::EMAIL.empty());
    EXPECT_FALSE(Mng::_InitWallet);

    // Coming back once more checks nothing: the visit has ended.
    Application::OpenAppLink(Setting("wallet.pagesUrl").Value() + "/nft");
    // This button completes a log-in in the first test. Here no log-in is pending, so the count of
    // checks stays at 1.
    LeavePage("firstButton");
    EXPECT_EQ(server.Count("loginqrcheck"), 1);
}

TEST_F(WalletTest, WithoutTheAppNothingIsAskedAndTheDownloadIsOffered) {
    // The values are copied into strings of their own, and both names are removed, since one
    // remaining package would pass for the app.
    for (const std::string& package : {kPackage.Value(), kStorePackage.Value()})
        InstalledApps::Remove(package);
    EXPECT_FALSE(Wallet()->CheckWallet({}, true));
    EXPECT_THAT(PopupTexts(), ElementsAre(Localize("UI_TokenExchange11")));
    InstalledApps::Install(kStorePackage.Value());
    // Called without arguments, CheckWallet is content with an installed package, although this
    // test has set no email so far.
    EXPECT_TRUE(Wallet()->CheckWallet());

    // A wallet known from the game server is enough where the app is not asked for.
    InstalledApps::Remove(kStorePackage.Value());
    Mng::EMAIL = "known@wallet";
    // With false as second argument the known email suffices. CheckWalletShop on the next line
    // still refuses, as it needs the app too.
    EXPECT_TRUE(Wallet()->CheckWallet({}, false));
    EXPECT_FALSE(Wallet()->CheckWalletShop());
}

TEST_F(WalletTest, ServerTextGoesIntoAPageAddressAsOneSegmentAndAnEmptyOrDotPartOpensNothing) {
    Mng::EMAIL = "known@wallet";
    Mng::_InitWallet = true;
    // Each part tries to break out of its segment: a slash followed by dots in the image hash, and
    // a space, a question mark and a number sign in the item name.
    server.Answer(
        "createnft",
        R"({"message":"성공","data":{"imageHash":"i/..","itemName":"Sun Cup?#","metaHash":"m","tradeId":"t1"}})");
    Wallet()->CreateNFT("77");
    LeavePage("secondButton");
    const std::vector<std::string> page = server.Bodies("vornexpage");
    ASSERT_EQ(page.size(), 1U);
    // The order is trade, image, meta, name. "i/.." turns into "i%2F..", which stays one segment
    // because its slash is escaped, and "Sun Cup?#" into "Sun%20Cup%3F%23", so nothing of it
    // starts a query or a fragment.
    EXPECT_THAT(page[0], HasSubstr("/nft-minting/" + Mng::GAME_CODE + "/mobile/chrome/t1/i%2F../m/Sun%20Cup%3F%23"));
    EXPECT_EQ(Wallet()->_serial, "77");
    EXPECT_EQ(Wallet()->mintTrardid, "t1");

    // A half answer leaves the pending trade as it was.
    int sent = 1;
    for (const char* data : {R"({"imageHash":"i","itemName":"","metaHash":"m","tradeId":"t2"})",
                             R"({"imageHash":"i","metaHash":"m","tradeId":"t2"})", R"({"tradeId":"t2"})"}) {
        server.Answer("createnft", Format(R"({{"message":"성공","data":{0}}})", data));
        Wallet()->CreateNFT("78");
        // The count includes the first mint, so the three rounds wait for 2, 3 and 4 requests in
        // turn.
        StepUntil([&] { return server.Count("createnft") == sent + 1; }, 5);
        ++sent;
        ASSERT_TRUE(AwaitQuiet()) << data;
        EXPECT_FALSE(PageShown()) << data;
        EXPECT_EQ(Mng::_WalletState, Mng::WalletState::None) << data;
        EXPECT_EQ(Wallet()->mintTrardid, "t1") << data;
    }

    // Declared ahead of the call so that it is listening when the refusal is logged. A part that
    // is just ".." cannot be rescued by escaping, because dots need none and the segment would
    // still mean the parent path.
    const ExpectLog refused("A partner page was not opened");
    server.Answer("createnft",
                  R"({"message":"성공","data":{"imageHash":"i","itemName":"..","metaHash":"m","tradeId":"t2"}})");
    Wallet()->CreateNFT("79");
    StepUntil([&] { return server.Count("createnft") == sent + 1; }, 5);
    ASSERT_TRUE(AwaitQuiet());
    EXPECT_FALSE(PageShown());
    EXPECT_EQ(Mng::_WalletState, Mng::WalletState::None);
}

TEST_F(WalletTest, ASuccessThatLacksWhatItCarriesChangesNothing) {
    LogIn();
    const int32_t balance = Mng::_amountToken;
    // The log-in has already asked for the balance once, so the first inquiry below is the second
    // request.
    int asked = 1;
    for (const char* body :
         {R"({"status":true})", R"({"status":true,"data":{}})", R"({"status":true,"data":{"balance":""}})",
          R"({"status":true,"data":{"balance":"lots"}})"}) {
        // Put back in every round, because an unreadable balance sets it to 0 and would hide what
        // the next body does.
        Mng::_amountToken = balance;
        server.Answer("gettoken", body);
        Wallet()->TokenInquiry();
        StepUntil([&] { return server.Count("gettoken") == asked + 1; }, 5);
        ++asked;
        ASSERT_TRUE(AwaitQuiet()) << body;
        // A balance that is there but unreadable is none; one that is missing tells nothing.
        EXPECT_EQ(Mng::_amountToken, std::string_view(body).find("balance") != std::string_view::npos ? 0 : balance)
            << body;
    }
    Mng::_amountToken = balance;

    server.Answer("getnftitems", NftAnswer({Nft(1, R"({"nItemID":600051})")}));
    bool answered = false;
    Wallet()->GetNFTItems([&] { answered = true; });
    ASSERT_TRUE(StepUntil([&] { return answered; }, 5));
    ASSERT_EQ(Wallet()->NftItems().Count(), 1);
    // A success without "items" still calls back, but the list of one entry read before is kept
    // and not emptied.
    server.Answer("getnftitems", R"({"message":"성공","data":{}})");
    answered = false;
    Wallet()->GetNFTItems([&] { answered = true; });
    ASSERT_TRUE(StepUntil([&] { return answered; }, 5));
    EXPECT_EQ(Wallet()->NftItems().Count(), 1);

    // Without a qid there is no page to open. The log-in has to end all the same, seen by
    // isWalletLoging falling back to false, or later log-ins would count as still in flight.
    server.Answer("getqid", R"({"status":true,"data":{}})");
    Wallet()->OnClickWalletLogin({});
    StepUntil([&] { return !Wallet()->isWalletLoging; }, 5);
    StepFrames(3);
    EXPECT_FALSE(PageShown());
}

TEST_F(WalletTest, TheNftListKeepsOnlyEntriesWhoseItemCanBeRead) {
    Mng::EMAIL = "known@wallet";
    // The entry with unreadable text is skipped with a log line that names its token and quotes
    // the text.
    const ExpectLog unreadable("ID:1 externalData:not json");
    server.Answer(
        "getnftitems",
        NftAnswer({Nft(1, "not json"), Nft(2, R"({"nItemID":600051,"nEnchant":7})"), Nft(3, R"({"nItemID":0})"), "null",
                   Nft(4, R"({"nItemID":400021,"RandomAbility":[{"nIndex":5,"nPoint":9}]})")}));
    bool answered = false;
    Wallet()->GetNFTItems([&] { answered = true; });
    ASSERT_TRUE(StepUntil([&] { return answered; }, 5));
    const Mng::NftList& held = Wallet()->NftItems();
    // Of five entries, tokens 2 and 4 remain, in the order they came. Token 1 has unreadable data,
    // token 3 has item id 0, and the null entry is no object at all.
    ASSERT_EQ(held.Count(), 2);
    EXPECT_EQ(held[0]->tokenId, 2U);
    EXPECT_EQ(held[0]->TempItemData()->nEnchant, 7);
    EXPECT_TRUE(held[0]->TempItemData()->RandomAbility) << "an item without options gets an empty list";
    EXPECT_EQ(held[1]->TempItemData()->RandomAbility.Count(), 1);
    EXPECT_TRUE(Wallet()->FindNFTItem(SharedList<int32_t>({400021})));
    EXPECT_FALSE(Wallet()->FindNFTItem(SharedList<int32_t>({600041})));

    // Without a wallet that may be asked, the list is not asked for and the caller hears nothing.
    Mng::EMAIL.clear();
    answered = false;
    InstalledApps::Remove(kPackage.Value());
    InstalledApps::Remove(kStorePackage.Value());
    Wallet()->GetNFTItems([&] { answered = true; });
    StepFrames(10);
    EXPECT_FALSE(answered);
}

// The partner may report the balance from before or after the exchange. If it equals the cached
// one, it is taken to be the old one and the used amount is subtracted; if it differs, it is taken
// as it stands.
TEST_F(WalletTest, AnExchangeCheckLowersAnUnchangedBalanceByWhatWasUsedAndTakesAnyOther) {
    struct Case {
        int32_t cached;
        const char* tokenBalance;
        const char* usedToken;
        int32_t expected;
    };
    // Cached 30 and reported 30 with 3 used gives 27. Reported "27.9" reads as 27, which differs
    // from 30 and is kept. "x" reads as 0: against 30 it differs and becomes 0, but against a
    // cached 0 it is unchanged, so "2.5", read as 2, leads to -2.
    const Case cases[] = {
        {30, "30", "3", 27}, {30, "27.9", "3", 27}, {30, "40", "3", 40}, {30, "x", "3", 0}, {0, "x", "2.5", -2}};
    Mng::EMAIL = "known@wallet";
    Mng::TRADEID = "trade";
    int checks = 0;
    for (const Case& c : cases) {
        Mng::_amountToken = c.cached;
        server.Answer("buypointqrcheck",
                      Format(R"({{"status":true,"data":{{"tradeId":"trade","tokenBalance":"{0}","usedToken":"{1}"}}}})",
                             c.tokenBalance, c.usedToken));
        Wallet()->ExchangeVerify();
        ++checks;
        // No log-in ran before, so the count of this method starts at 0 and equals the number of
        // rounds.
        StepUntil([&] { return server.Count("buypointqrcheck") == checks; }, 5);
        ASSERT_TRUE(AwaitQuiet()) << c.tokenBalance;
        EXPECT_EQ(Mng::_amountToken, c.expected) << c.tokenBalance << " " << c.usedToken;
    }
}

TEST_F(WalletTest, ARegionRefusalSendsNeitherPurchaseNorMintAndLetsTheNextPurchaseGo) {
    // The last argument limits the refusal to two requests. The mint and the first purchase use
    // them up, and the third check gets the usual answer.
    server.Answer("checkregion", R"({"returncode":0})", 200, 2);
    // Being optional, it tells a callback that has not run from one that ran with zeros, which is
    // what a refused mint delivers.
    std::optional<std::pair<int32_t, int32_t>> minted;
    ASSERT_TRUE(
        Mng::Send_reqNFTCreate(1, 0, {}, {}, {}, [&](int32_t code, int32_t serial) { minted = {code, serial}; }));
    ASSERT_TRUE(StepUntil([&] { return minted.has_value(); }, 5));
    EXPECT_EQ(*minted, std::make_pair(0, 0));
    EXPECT_EQ(server.Count("CREATE_NFT"), 0);

    bool ran = false;
    // Unlike the mint, a refused purchase does not call back at all; the player just gets a popup.
    // Together with the mint's popup that makes two.
    Wallet()->CheckRegion(Callback<>([&] { ran = true; }));
    StepUntil([&] { return server.Count("checkregion") == 2; }, 5);
    ASSERT_TRUE(AwaitQuiet());
    EXPECT_FALSE(ran);
    EXPECT_EQ(PopupTexts().size(), 2U);

    std::string given;
    // This form hands its text on to the callback once the region is accepted, so "12" must arrive
    // unchanged.
    Wallet()->CheckRegion(Callback<const std::string&>([&](const std::string& text) { given = text; }), "12");
    ASSERT_TRUE(StepUntil([&] { return !given.empty(); }, 5));
    EXPECT_EQ(given, "12");
}

TEST_F(WalletTest, AMintRefusedThisSeasonSaysSoOnceAndReachesTheCallerAsNothing) {
    server.Refuse("CREATE_NFT", Zelqor::ErrorCode::ERROR_DO_NOT_CREATE_NFT_SAME_SEASON);
    // The sample player may have no trophy in the first place; slot 0 is then sent instead.
    const auto trophy = GameData::Inst()->UserData()->TrophyData.At(0);
    const int32_t slotID = trophy ? trophy->nSlotID : 0;
    std::optional<int32_t> answered;
    // True means that the request was started. The refusal still reaches the callback, with code
    // 0, so the caller does not wait forever.
    EXPECT_TRUE(
        Mng::Send_reqNFTCreate(slotID, 0, {}, {}, {}, [&](int32_t code, int32_t /*serial*/) { answered = code; }));
    // A second tap before the region's answer sends nothing.
    EXPECT_FALSE(Mng::Send_reqNFTCreate(slotID, 0, {}, {}, {}, [](int32_t, int32_t) { FAIL() << "sent twice"; }));
    ASSERT_TRUE(StepUntil([&] { return answered.has_value(); }, 5));
    EXPECT_EQ(*answered, 0);
    // Leaves time for a second popup to show up before exactly one is expected.
    StepFrames(3);
    EXPECT_THAT(PopupTexts(), ElementsAre(Localize("UI_NFT_13")));
    EXPECT_EQ(server.Count("checkregion"), 1);
    EXPECT_EQ(server.Count("CREATE_NFT"), 1);
}

TEST_F(WalletTest, AShopOpeningOffersTheLogInOrTheAppOnceAndAsksTheBalanceOfAUsableWallet) {
    // What the opening queues; the popups answered before stay listed.
    const auto open = [](Callback<> redraw) {
        const size_t before = PopupTexts().size();
        Wallet()->InitPurchaseCoin(std::move(redraw));
        StepFrames(3);
        const std::vector<std::string> texts = PopupTexts();
        return std::vector<std::string>(texts.begin() + static_cast<ptrdiff_t>(before), texts.end());
    };

    // No wallet known: the log-in is offered once. A zone change that closes every popup confirms nothing, so no
    // log-in starts; the confirmation of the next opening's offer leads to the log-in page.
    int redrawn = 0;
    EXPECT_THAT(open([&] { ++redrawn; }), ElementsAre(Localize("UI_TokenExchange10")));
    MessageBox::Clear();
    StepFrames(3);
    EXPECT_EQ(server.Count("getqid"), 0);
    EXPECT_EQ(redrawn, 0);
    // Set as if an earlier purchase had never finished; opening the shop has to reset it, or it
    // would stay set for good.
    Mng::_isPaying = true;
    EXPECT_THAT(open([&] { ++redrawn; }), ElementsAre(Localize("UI_TokenExchange10")));
    EXPECT_FALSE(Mng::_isPaying);
    ConfirmPopup();
    LeavePage("secondButton");
    EXPECT_EQ(server.Count("getqid"), 1);
    // The redraw follows the end of the page visit even though the log-in was abandoned. The first
    // opening's redraw never ran, because its offer was cleared without an answer.
    EXPECT_EQ(redrawn, 1);

    // Without the app, its download is offered once.
    for (const std::string& package : {kPackage.Value(), kStorePackage.Value()})
        InstalledApps::Remove(package);
    EXPECT_THAT(open({}), ElementsAre(Localize("UI_TokenExchange11")));
    EXPECT_EQ(server.Count("gettoken"), 0);

    // A wallet known from the game server is asked for its balance, and nothing is offered.
    Mng::EMAIL = "known@wallet";
    // The default answer is replaced so that a 12 can come from nowhere but this inquiry.
    server.Answer("gettoken", R"({"status":true,"data":{"balance":"12"}})");
    EXPECT_THAT(open({}), IsEmpty());
    ASSERT_TRUE(StepUntil([] { return Mng::_amountToken == 12; }, 10));
    EXPECT_EQ(server.Count("gettoken"), 1);
}

TEST_F(WalletTest, BackFromTheShopWithTheSeasonsTrophyTheWalletOpensOnItsNftsAndAsksTheBalanceOnce) {
    UGUIManager::LoadManager();
    StepFrames(2);
    Mng::EMAIL = "known@wallet";
    const auto season = MakeShared<_TABLE_RAID2_SCHEDULE>();
    // The season's trophy and the listed NFT share the item id 600051, and this match is what
    // leads back to the wallet's NFT page.
    season->dwTrophy = {600051};
    InterDungeonMaster::tblSchedule = season;
    server.Answer("getnftitems", NftAnswer({Nft(1, R"({"nItemID":600051})")}));
    Wallet()->CallbackShop();
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(UGUIManager::GetOpened<InterCoinExchange>()); }, 10));
    // Time enough for a second inquiry to arrive, were one made.
    StepUntil([&] { return server.Count("gettoken") > 1; }, 3);
    EXPECT_EQ(server.Count("gettoken"), 1);
    EXPECT_TRUE(UGUIManager::GetOpened<InterCoinExchange>()->nftPage()->Object()->ActiveInHierarchy());
    // The schedule belongs to InterDungeonMaster and not to the fixture, so it would otherwise
    // still be set after this test.
    InterDungeonMaster::tblSchedule = nullptr;
}

TEST_F(WalletTest, HostileAnswersToEveryCallThatTheWalletWaitsForLeaveItsStateAsItWas) {
    LogIn();
    // The exchange popup of the wallet window sends both purchases to the partner.
    UGUIManager::LoadManager();
    StepFrames(2);
    const Ref<InterCoinExchange> window = UGUIManager::Open<InterCoinExchange>();
    // Opening the window asks for the balance by itself. That request has to settle before the
    // state is recorded below.
    ASSERT_TRUE(AwaitQuiet());
    const Ref<UIExchangePopup> popup =
        window->Object()->FindDescendant("exchangePopup")->GetComponent<UIExchangePopup>();
    server.Answer("getnftitems", NftAnswer({Nft(7005, R"({"nItemID":600051})")}));
    bool listed = false;
    Wallet()->GetNFTItems([&] { listed = true; });
    ASSERT_TRUE(StepUntil([&] { return listed; }, 5));
    // These fields are filled with recognisable values so that a call which overwrites or clears
    // one of them shows up.
    Mng::TRADEID = "trade";
    Wallet()->mintTrardid = "mint";
    Wallet()->burnTokenId = "7001";
    const std::string email = Mng::EMAIL;
    const int32_t balance = Mng::_amountToken;
    // From coarse to fine: no object at all, wrong types at the top, null data, fields of the
    // wrong type or empty, and a list in which no entry can be read. Twelve calls with five bodies
    // each make 60 rounds.
    const std::string bodies[] = {
        "[]",
        R"({"status":"yes","message":1,"data":[]})",
        R"({"status":true,"message":"성공","data":null})",
        R"({"status":true,"message":"성공","data":{"qid":{},"email":"","balance":[1],"tokenBalance":null,
            "items":{"a":1},"tradeId":"","tokenId":null,"txHash":7}})",
        R"({"status":true,"message":"성공","data":{"items":[1,"x",{"tokenId":-5,"externalData":"[1]"}]}})",
    };
    // Each call as the wallet makes it, and the method that answers it. ("itemowner" reads nothing of its answer.)
    const std::pair<const char*, std::function<void()>> calls[] = {
        {"getqid", [] { Wallet()->OnClickWalletLogin({}); }},
        {"gettoken", [] { Wallet()->TokenInquiry(); }},
        {"buypointqrcheck", [] { Wallet()->ExchangeVerify(); }},
        {"getnftitems", [] { Wallet()->GetNFTItems({}); }},
        {"createnft", [] { Wallet()->CreateNFT("5"); }},
        {"checkmintqr", [] { Wallet()->Checkmintqr(); }},
        {"checkitemburn", [] { Wallet()->CheckItemBurn({}); }},
        {"getvornexdata", [] { Wallet()->SetVornex(); }},
        {"getemail", [] { Wallet()->GetWalletEmail(); }},
        {"buygamepoint", [&] { popup->ReqPurchasePoint(); }},
        {"buygametoken", [&] { popup->ReqPurchaseToken(); }},
        {"checkregion",
         [] { Wallet()->CheckRegion(Callback<>([] { FAIL() << "the region let a hostile answer by"; })); }},
    };
    // Optional, because some of the rounds write such a line and others do not.
    const ExpectLog unreadable("externalData", ExpectLog::Optional);
    const ExpectLog unfit("does not fit its record", ExpectLog::Optional);
    for (const auto& [method, call] : calls)
        for (const std::string& body : bodies) {
            const int before = server.Count(method);
            server.Answer(method, body);
            call();
            StepUntil([&] { return server.Count(method) > before; }, 5);
            ASSERT_TRUE(AwaitQuiet()) << method << " " << body;
            // Removes the popups of this round, so that none is left over for the next call.
            MessageBox::Inst()->ClearMessageList();
            EXPECT_EQ(Mng::EMAIL, email) << method << " " << body;
            // A balance of the wrong type, such as [1], counts as missing and changes nothing,
            // whereas a string that cannot be read counts as 0.
            EXPECT_EQ(Mng::_amountToken, balance) << method << " " << body;
            EXPECT_EQ(Mng::_WalletState, Mng::WalletState::None) << method << " " << body;
            EXPECT_FALSE(PageShown()) << method << " " << body;
            EXPECT_EQ(Mng::TRADEID, "trade") << method << " " << body;
            // The list survives even the body whose entries are all unreadable; an answer with
            // nothing usable does not replace it.
            ASSERT_EQ(Wallet()->NftItems().Count(), 1) << method << " " << body;
            EXPECT_EQ(Wallet()->NftItems()[0]->tokenId, 7005U) << method << " " << body;
        }
    EXPECT_EQ(Mng::GAME_CODE, Setting("wallet.gameCode").Value());

    // Settings that would leave every page address without its game code, or every balance without its token.
    const std::string token = Mng::TOKEN_NAME;
    // Code and currency are taken together or not at all: "g2" is a usable code, yet it is refused
    // where the currency is missing or empty.
    for (const char* body :
         {R"({"returncode":1,"gcd":"","currency":"vxt2"})", R"({"returncode":1,"gcd":"g2"})",
          R"({"returncode":1,"gcd":"g2","currency":""})", R"({"returncode":1,"gcd":{},"currency":"v"})"}) {
        const int before = server.Count("getvornexdata");
        server.Answer("getvornexdata", body);
        Wallet()->SetVornex();
        StepUntil([&] { return server.Count("getvornexdata") > before; }, 5);
        ASSERT_TRUE(AwaitQuiet()) << body;
        MessageBox::Inst()->ClearMessageList();
        EXPECT_EQ(Mng::GAME_CODE, Setting("wallet.gameCode").Value()) << body;
        EXPECT_EQ(Mng::TOKEN_NAME, token) << body;
    }
}

/// The wallet window, open for a wallet logged in through its page.
class WalletWindowTest : public WalletTest {
protected:
    // The log-in comes first, so the window opens with a balance of 30 already known and offers no
    // log-in of its own.
    WalletWindowTest() {
        LogIn();
        UGUIManager::LoadManager();
        StepFrames(2);
        window = UGUIManager::Open<InterCoinExchange>();
        StepFrames(2);
    }

    Ref<UITokenExchange> Page(std::string_view name) const {
        return window->Object()->FindDescendant(name)->GetComponent<UITokenExchange>();
    }
    // More than one page can have a child called "count", so the search starts from the named
    // page.
    Ref<MinMaxCount> Count(std::string_view page) const {
        return window->Object()->FindDescendant(page)->FindDescendant("count")->GetComponent<MinMaxCount>();
    }

    Ref<InterCoinExchange> window;
};

// The partner refuses the inquiry. The 30 tokens known from the game server must not be
// overwritten with 0, and the token label stays blank while the rubies are shown.
TEST_F(WalletTest, TheWalletWindowKeepsTheServersTokensUntilThePartnerTellsABalance) {
    Mng::EMAIL = "known@wallet";
    server.Answer("gettoken", R"({"status":false})");
    const auto& player = *GameData::Inst()->UserData();
    ASSERT_EQ(player.llPoint.At(Zelqor::Enum::ANCIENT_ESSENCE), 30);
    UGUIManager::LoadManager();
    StepFrames(2);
    const Ref<InterCoinExchange> window = UGUIManager::Open<InterCoinExchange>();
    ASSERT_TRUE(StepUntil([&] { return server.Count("gettoken") == 1; }, 5));
    ASSERT_TRUE(AwaitQuiet());
    EXPECT_EQ(player.llPoint.At(Zelqor::Enum::ANCIENT_ESSENCE), 30);
    EXPECT_EQ(window->Object()->FindDescendant("tokens")->GetComponentInChildren<Text>()->GetText(), "");
    EXPECT_EQ(window->Object()->FindDescendant("rubies")->GetComponentInChildren<Text>()->GetText(), "5,000");
}

TEST_F(WalletTest, AWalletWindowLoadedButNotYetOpenedHearsTheBalanceAndOpensOnTheTabAskedFor) {
    Mng::EMAIL = "known@wallet";
    server.Answer("gettoken", R"({"status":true,"data":{"balance":"12"}})");
    UGUIManager::LoadManager();
    StepFrames(2);
    // Fetches the loaded window without opening it, so the label has to be updated while the
    // window is still closed.
    const Ref<InterCoinExchange> window = UGUIManager::GetUI<InterCoinExchange>();
    Wallet()->TokenInquiry();
    ASSERT_TRUE(StepUntil([] { return Mng::_amountToken == 12; }, 10));
    EXPECT_EQ(window->Object()->FindDescendant("tokens")->GetComponentInChildren<Text>()->GetText(), "12");

    window->OnOpenTab(InterCoinExchange::kNftTab);
    StepFrames(3);
    // Pages can be found while inactive, so the test asks which one is active and not which one
    // exists.
    EXPECT_TRUE(window->Object()->FindDescendant("pageNft")->ActiveInHierarchy());
    EXPECT_FALSE(window->Object()->FindDescendant("pageRuby")->ActiveInHierarchy());
}

// The upper bound is the smaller of what the rubies pay for and what is left of the day's
// allowance, and it never drops below 0.
TEST_F(WalletWindowTest, RubiesForTokensAreBoundByTheRubiesAndTodaysAllowance) {
    struct Case {
        int64_t rubies;
        int32_t daily;
        int64_t most;
    };
    auto& player = *GameData::Inst()->UserData();
    // A token costs 100 rubies plus a charge of 5, so 104 rubies buy none and 525 buy five. The
    // daily figures fit an allowance of 2000 rubies: 1800 used leaves room for two, 1901 for none,
    // and 2099 or 2300 must not give a negative bound.
    for (const Case& c : {Case{104, 0, 0}, Case{525, 0, 5}, Case{100000, 1800, 2}, Case{100000, 1901, 0},
                          Case{100000, 2099, 0}, Case{100000, 2300, 0}}) {
        player.llPoint.TrySet(Zelqor::Enum::RED_DIAMOND, c.rubies);
        player.nDailyTokenCount = c.daily;
        // Makes the page work out its bound again from the changed player data.
        Page("pageToken")->TokenClear();
        EXPECT_EQ(Count("pageToken")->max, c.most) << c.rubies << " " << c.daily;
    }

    // Three tokens: 300 rubies paid, and a charge of 15 shown but not sent.
    player.llPoint.TrySet(Zelqor::Enum::RED_DIAMOND, 5000);
    player.nDailyTokenCount = 0;
    window->OnOpenTab(1);
    Count("pageToken")->Setcount(3);
    EXPECT_EQ(Page("pageToken")->tmpCharge, 15);
    EXPECT_EQ(Mng::_amountIn, 300);
    EXPECT_EQ(Mng::_amountOut, 3);
}

TEST_F(WalletWindowTest, ASecondConfirmationBeforeThePurchasesReplySendsNothing) {
    // Both legs are held back, the game server's purchase and the partner's, so that the extra
    // confirmations fall into the time when the purchase is open.
    server.Delay("BUY_TOKKEN", 2);
    server.Delay("buygametoken", 2);
    window->OnOpenTab(1);
    Count("pageToken")->Setcount(2);
    window->OnClickExchangeToken();
    const Ref<UIExchangePopup> popup =
        window->Object()->FindDescendant("exchangePopup")->GetComponent<UIExchangePopup>();
    // The second click comes before the region check has been answered, and a third one below
    // while the partner's answer is pending. Neither may start anything.
    popup->OnClickPopupOk();
    popup->OnClickPopupOk();
    ASSERT_TRUE(StepUntil([&] { return server.Count("buygametoken") == 1; }, 10));
    // The partner's answer is still held back.
    popup->OnClickPopupOk();
    ASSERT_TRUE(StepUntil([] { return !Mng::_isPaying; }, 10));
    StepFrames(5);
    EXPECT_EQ(server.Count("BUY_TOKKEN"), 1);
    EXPECT_EQ(server.Count("checkregion"), 1);
    // The 30 tokens from the log-in plus the two bought, credited once.
    EXPECT_EQ(Mng::_amountToken, 32);
    EXPECT_FALSE(Mng::_isPaying);
}

// Needs no fixture, as these are static functions without a server or a scene. Missing version
// parts count as 0, so "3.2.0" equals "3.2", and parts compare as numbers, so 3.10 is newer than
// 3.9 although it sorts before it as text.
TEST(WalletRules, VersionsCompareByTheirNumbersAndAmountsReadAsDecimals) {
    EXPECT_EQ(Mng::CompareVersionName("3.2.0", "3.2"), 0);
    EXPECT_EQ(Mng::CompareVersionName("3.10", "3.9"), 1);
    EXPECT_EQ(Mng::CompareVersionName("2", "2.0.1"), -1);
    // Amounts allow spaces around them and lose their fraction toward zero, hence 12 and -1.
    // Exponents and trailing letters make the whole text unreadable, which gives 0 and not the
    // leading digits.
    EXPECT_EQ(PartnerReplies::Amount(" 12.9 "), 12);
    EXPECT_EQ(PartnerReplies::Amount("-1.5"), -1);
    EXPECT_EQ(PartnerReplies::Amount("1e12"), 0);
    EXPECT_EQ(PartnerReplies::Amount("12abc"), 0);
}

} // namespace
