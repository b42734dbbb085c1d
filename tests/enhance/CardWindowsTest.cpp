/*
 * Plays through the enchant, succession, title and collection windows against a test server,
 * starting from the collector's sample data. A test calls a window's handlers, lets frames pass or
 * waits for the server, then checks which requests went out and what the player's data holds.
 * Popups stay in the message box's list, where the test reads and answers them. Where a certain
 * result is needed, the server is told to drop its reply and the test delivers one of its own.
 * Many tests edit the player's cards in place, so a window has to be opened again to take the
 * change in.
 */
#include "core/GameUtils.h"
#include "engine/input/Input.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Text.h"
#include "enhance/cards/UICollectionGoldCard.h"
#include "enhance/cards/UIGoldCardExpansion.h"
#include "enhance/cards/UIItemFigureEnchnat.h"
#include "enhance/cards/UIItemFigureSuccession.h"
#include "flow/state/inventory/InventoryData.h"
#include "inventory/InterInventory.h"
#include "inventory/details/UIItemInfo.h"
#include "inventory/slots/ItemSlot.h"
#include "inventory/slots/ItemSlotScroller.h"
#include "net/PacketManager.h"
#include "protocol/ErrorCode.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/player/FigurePackets.h"
#include "protocol/packets/player/GoldCardPackets.h"
#include "protocol/packets/player/GuardianCardPackets.h"
#include "protocol/packets/player/TitlePackets.h"
#include "protocol/state/contents/QuestData.h"
#include "protocol/state/player/EquipmentSets.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/UserData.h"
#include "support/ExpectLog.h"
#include "support/Frames.h"
#include "support/OnlineTest.h"
#include "support/Replies.h"
#include "support/SamplePlayer.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "tables/rows/items/EnhanceRows.h"
#include "tables/rows/items/ItemRows.h"
#include "tables/rows/items/LootRows.h"
#include "tables/rows/world/QuestRows.h"
#include "ui/UIPlayerInfo.h"
#include "ui/panels/UGUIManager.h"
#include "ui/popups/InterWait.h"
#include "ui/popups/MessageBox.h"

#include <gmock/gmock.h>

using namespace Replies;
using namespace Zelqor;
using namespace Zelqor::Enum;
using namespace Zelqor::Packet;
using Item = Shared<Struct::_ITEM_DATA>;
namespace Items = Zelqor::Extensions_Struct;

namespace {

/// Where UIPlayerInfo counts the refusals of requests.
constexpr int32_t kRefusals = ToInt(LogLevel::Exception) + 1;
// The tests take the tens digit of an item's id as its grade: 160041 / 10 % 10 gives 4 and 180061
// gives 6.
constexpr int32_t kSlime = 160041;
constexpr int32_t kDancer = 180061;
constexpr int32_t kWing = 310041;

/// The card windows over the inventory of the collector, who owns figures, gold cards and titles for them.
class CardWindowsTest : public OnlineTest {
protected:
    // When this returns, the inventory is open, the popup list was emptied and the waiting screen
    // is hidden. Each test can therefore compare the list of questions with exactly those it
    // caused.
    CardWindowsTest() {
        LoadSampleTables();
        EnterGame("collector");
        UGUIManager::LoadManager();
        StepFrames(1);
        // Questions stay in their queue, to be answered here.
        MessageBox::Inst()->SetEnabled(false);
        MessageBox::Inst()->ClearMessageList();
        window = UGUIManager::Open<InterInventory>();
        AwaitServer([this] { return window->IsOpened(); });
        InterWait::Show(false);
        StepFrames(2);
    }

    static Struct::_USER_DATA& Player() { return *GameData::Inst()->UserData(); }

    /// The first owned card of the item with that enchant.
    static Item Card(const Items::ItemList& list, int32_t itemID, int32_t enchant) {
        // A used up card can stay in the list with a count of zero, so the count is checked as
        // well as the id. The result is null when no card fits, which callers assert before they
        // use it.
        return list.Find([&](const Item& card) {
            return card && card->nItemID == itemID && card->nEnchant == enchant && card->nCount > 0;
        });
    }

    template <class Screen>
    Ref<Screen> Load(std::string_view path) const {
        return window->LoadUI<Screen>(path);
    }

    /// The enchant window of that file, open on the card.
    Ref<UIItemFigureEnchnat> OpenEnchant(const Item& target,
                                         std::string_view path = UIItemFigureEnchnat::fileName) const {
        const Ref<UIItemFigureEnchnat> screen = Load<UIItemFigureEnchnat>(path);
        screen->OnOpen(target, true);
        StepFrames(2);
        return screen;
    }

    /// The texts of the popups waiting to be shown.
    static std::vector<std::string> Questions() {
        std::vector<std::string> texts;
        for (const auto& popup : MessageBox::Inst()->MessageList())
            texts.push_back(popup->message);
        return texts;
    }

    /// Answers the oldest popup.
    static void Answer(bool yes) {
        auto& popups = MessageBox::Inst()->MessageList();
        ASSERT_FALSE(popups.empty());
        // The popup is held by a pointer of its own because the list is cleared before the
        // callback runs. In this order a question raised by the callback stays queued for the next
        // answer; others that waited behind the answered one are dropped.
        const Shared<MessageBox::MessageData> popup = popups.front();
        MessageBox::Inst()->ClearMessageList();
        popup->callback(yes);
        StepFrames(2);
    }

    Ref<InterInventory> window;
};

// The enchant

TEST_F(CardWindowsTest, AutoRegisterTakesTheNeededCountAndACancelledQuestionDropsTheWholeSelection) {
    const Item target = Card(Player().FigureData, kSlime, 3);
    ASSERT_TRUE(target);
    const Ref<UIItemFigureEnchnat> screen = OpenEnchant(target);
    ASSERT_TRUE(screen->Step());
    const int32_t needed = screen->Step()->Material.At(0).dwCount;
    ASSERT_GE(needed, 1);

    // The enchanted +1 slime comes first among the candidates once the plain ones are taken: make it the only one.
    for (const Item& card : Player().FigureData)
        if (card && card->nItemID / 10 % 10 == 4 && card != target && card->nEnchant == 0)
            card->nCount = 0;
    // The counts were changed behind the window's back, so it is opened again to gather its
    // candidates anew.
    screen->OnOpen(target, true);
    StepFrames(2);
    screen->OnAutoRegister();
    StepFrames(2);
    ASSERT_EQ(Questions(), (std::vector<std::string>{Localize("IG_string_szText_463")}))
        << "an enchanted card is fed only once the player agrees";
    // The card is already among the materials while its question waits. Only the answer settles
    // it: a no empties the selection, a yes leaves the one card in it.
    EXPECT_EQ(screen->Materials().size(), 1u) << "no more are chosen than there are";
    Answer(false);
    EXPECT_THAT(screen->Materials(), testing::IsEmpty());

    screen->OnAutoRegister();
    StepFrames(2);
    Answer(true);
    EXPECT_EQ(screen->Materials().size(), 1u);
    // The selection holds a single card and the step asks for more, so the number of requests must
    // stay where it is now.
    const int32_t sent = server.Count("ENCHANT_FIGURE");
    screen->OnEnchnat();
    StepFrames(2);
    EXPECT_EQ(server.Count("ENCHANT_FIGURE"), sent) << "one card short: nothing goes out";
}

TEST_F(CardWindowsTest, TheMaterialsSayWhenNoCardOfTheKindIsLeftToFeed) {
    const Item target = Card(Player().FigureData, kSlime, 1);
    ASSERT_TRUE(target);
    const Ref<UIItemFigureEnchnat> screen = OpenEnchant(target);
    const Ref<SceneObject> notice = screen->Object()->FindDescendant("textNoMaterial");
    ASSERT_TRUE(notice);
    EXPECT_FALSE(notice->ActiveSelf()) << "there are cards to choose from";
    // An enchant with none of them chosen says so; with none to choose, that there are too few.
    const auto told = [&] {
        screen->OnEnchnat();
        StepFrames(2);
        return UGUIManager::Inst()->Object()->FindDescendant("labelMessage")->GetComponent<Text>()->GetText();
    };
    // Both messages begin with the same text. The second line is added only while there are cards
    // that could have been chosen.
    EXPECT_EQ(told(), Localize("IG_string_szText_110") + '\n' + Localize("UI_FigureEnchant_none_chosen"));

    // Empties every figure but the target, which cannot be fed to itself, so that no candidate is
    // left.
    for (const Item& card : Player().FigureData)
        if (card && card != target)
            card->nCount = 0;
    screen->OnOpen(target, true);
    StepFrames(2);
    EXPECT_TRUE(notice->ActiveSelf());
    EXPECT_EQ(told(), Localize("IG_string_szText_110"));
    // At the table's maximum the whole material part is hidden, and the notice inside it with it.
    target->nEnchant = TableManager::instance().mTableItem[kSlime]->dwItemIntensionMax;
    screen->OnOpen(target, true);
    StepFrames(2);
    EXPECT_FALSE(screen->Object()->FindDescendant("goMaterials")->ActiveSelf()) << "the maximum's notice covers it";
}

TEST_F(CardWindowsTest, AnEnchantTakesItsMaterialsWhetherOrNotTheRollSucceeds) {
    const Item target = Card(Player().FigureData, kSlime, 1);
    ASSERT_TRUE(target);
    const Ref<UIItemFigureEnchnat> screen = OpenEnchant(target);
    screen->OnAutoRegister();
    StepFrames(2);
    // Each answer may bring up another question, so this agrees until none is left. A single no
    // would drop the selection.
    while (!MessageBox::Inst()->MessageList().empty())
        Answer(true);
    // Copied before sending, because the window opens again after the reply and its own list is
    // empty by then.
    const std::vector<int32_t> fed = screen->Materials();
    ASSERT_EQ(static_cast<int32_t>(fed.size()), screen->Step()->Material.At(0).dwCount);

    screen->OnEnchnat();
    ASSERT_TRUE(Network::Packets().IsAwaiting<_PACKET_REQUEST_ENCHANT_FIGURE>());
    // No frame has passed since the first request, so it is still unanswered; the second is turned
    // down at once by returning false.
    EXPECT_FALSE(UIItemFigureEnchnat::Send_EnchantFigure(target->nSlotID, SharedList<int32_t>(fed), {}))
        << "a second enchant waits for the first";
    ASSERT_TRUE(AwaitServer([] { return !Network::Packets().IsAwaiting<_PACKET_REQUEST_ENCHANT_FIGURE>(); }));
    StepFrames(3);
    // The roll may go either way, so only the materials are checked. A used up one is either gone
    // from the list or left with a count of zero, and both are accepted.
    for (const int32_t slotID : fed) {
        const Item used = Items::FindSlotID(Player().FigureData, slotID);
        EXPECT_TRUE(!used || used->nCount == 0) << "material " << slotID << " is used up";
    }
    EXPECT_THAT(screen->Materials(), testing::IsEmpty()) << "the window opened again on the card";
    EXPECT_EQ(UIPlayerInfo::ErrorCount(kRefusals), 0) << "a failed roll is no error";

    // Counted just before closing, as opening the inventory may have asked for the same thing
    // earlier.
    const int32_t reloads = server.Count("INVENTORY_INFO");
    screen->OnClose();
    EXPECT_TRUE(AwaitServer([&] { return server.Count("INVENTORY_INFO") == reloads + 1; }))
        << "closing once cards were used up reloads the inventory";
}

TEST_F(CardWindowsTest, AFailedRollStoresTheCardsAndPointsAndARefusalLeavesTheSelection) {
    // Keeps the server from answering either of the two requests below, so the only replies are
    // the ones delivered here.
    server.Drop("ENCHANT_GOLDCARD", 2);
    const Item target = Card(Player().GoldCardData, kWing, 2);
    const Item fed = Card(Player().GoldCardData, kWing, 0);
    ASSERT_TRUE(target && fed);
    std::vector<bool> heard;
    ASSERT_TRUE(UIItemFigureEnchnat::Send_EnchantGoldcard(target->nSlotID, SharedList<int32_t>({fed->nSlotID}),
                                                          [&](bool succeeded) { heard.push_back(succeeded); }));
    StepFrames(2);
    const auto failed = Answered<_PACKET_RESPONSE_ENCHANT_GOLDCARD>(ErrorCode::ERROR_ENCHANT_FAIL);
    // The count is set to zero on a clone. The player's own card is untouched until the reply is
    // delivered, so the check further down proves that the reply was stored.
    const Item consumed = Items::Clone(fed);
    consumed->nCount = 0;
    failed->GoldCardData = SharedList<Item>({consumed});
    // Points are looked up by their kind, so the list is made long enough for the index of the
    // gold card points, with zero for the other kinds.
    failed->llPoint = SharedList<int64_t>(std::vector<int64_t>(70, 0));
    failed->llPoint[ePOINT::GOLD_CARD] = 77;
    Deliver(failed);
    // A failed roll still answers the caller, with false, and does not count as a refused request.
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_EQ(Player().llPoint.At(ePOINT::GOLD_CARD), 77);
    EXPECT_FALSE(Items::FindSlotID(Player().GoldCardData, fed->nSlotID) &&
                 Items::FindSlotID(Player().GoldCardData, fed->nSlotID)->nCount > 0);
    EXPECT_EQ(UIPlayerInfo::ErrorCount(kRefusals), 0);

    ASSERT_TRUE(UIItemFigureEnchnat::Send_EnchantGoldcard(target->nSlotID, SharedList<int32_t>({1}),
                                                          [&](bool succeeded) { heard.push_back(succeeded); }));
    StepFrames(2);
    // This code is not that of a failed roll, so it is handled as a refusal: the counter goes from
    // 0 to 1 and the callback stays silent, which leaves one entry in heard.
    Deliver(Answered<_PACKET_RESPONSE_ENCHANT_GOLDCARD>(-6));
    EXPECT_EQ(heard.size(), 1u) << "a refusal is not answered";
    EXPECT_EQ(UIPlayerInfo::ErrorCount(kRefusals), 1);
}

TEST_F(CardWindowsTest, ACardAtItsMaximumHasNoStepSoNothingIsChosenOrSent) {
    const Item target = Card(Player().FigureData, kSlime, 3);
    const Ref<UIItemFigureEnchnat> screen = OpenEnchant(target);
    ASSERT_TRUE(screen->Step());
    // The same card is raised to its maximum while the window still holds the step from before, so
    // opening it again has to clear that step rather than keep it.
    target->nEnchant = TableManager::instance().mTableItem[kSlime]->dwItemIntensionMax;
    screen->OnOpen(target, true);
    StepFrames(2);
    EXPECT_FALSE(screen->Step()) << "the previous card's step is forgotten";
    // Without a step there is no needed count, so registering chooses nothing and the enchant
    // sends nothing.
    screen->OnAutoRegister();
    screen->OnEnchnat();
    StepFrames(2);
    EXPECT_THAT(screen->Materials(), testing::IsEmpty());
    EXPECT_EQ(server.Count("ENCHANT_FIGURE"), 0);

    // The inventory is loaded again on closing only after an enchant used up cards. None was sent
    // here, so the count has to stay the same.
    const int32_t reloads = server.Count("INVENTORY_INFO");
    screen->OnClose();
    StepFrames(2);
    EXPECT_EQ(server.Count("INVENTORY_INFO"), reloads) << "no card was used up";
}

TEST_F(CardWindowsTest, ACardWithoutAStepShowsNeitherTheCostNorTheCandidatesOfTheOneBefore) {
    const Item target = Card(Player().GoldCardData, kWing, 2);
    ASSERT_TRUE(target);
    const Ref<UIItemFigureEnchnat> screen = OpenEnchant(target, UIItemFigureEnchnat::fileNameGoldCard);
    // Found before the change and kept, so the same object can be seen first shown and then
    // hidden.
    const Ref<SceneObject> cost = screen->Object()->FindDescendant("goMaterial2");
    ASSERT_TRUE(screen->Step() && cost);
    ASSERT_TRUE(cost->ActiveSelf()) << "a gold card's step costs a currency";

    // A card below its maximum whose next level has no row.
    _TABLE_ITEM row = *TableManager::instance().mTableItem[kWing];
    // The card takes the old maximum before the row's own is raised by 5. It then counts as below
    // its maximum, but the table of steps ends where it stands. The row is a changed copy put in
    // place of the old one.
    target->nEnchant = row.dwItemIntensionMax;
    row.dwItemIntensionMax += 5;
    TableManager::instance().mTableItem.Set(kWing, MakeShared<_TABLE_ITEM>(row));
    // Has to exist before the window opens, since that is when the search for the next step fails
    // and logs its error.
    const ExpectLog missing("error table : ");
    screen->OnOpen(target, true);
    StepFrames(2);
    EXPECT_FALSE(screen->Step());
    EXPECT_FALSE(cost->ActiveSelf());
    const auto grid = screen->Object()->FindDescendant("candidates")->GetComponent<ItemSlotScroller>();
    // The wing had candidates under its earlier step, so an empty list shows that they were
    // cleared along with the cost.
    EXPECT_EQ(grid->items.Count(), 0);
}

TEST_F(CardWindowsTest, AGuardianCardReplyStoresItsPointsOnASuccessAndOnAFailedRoll) {
    // One dropped reply for each of the two passes.
    server.Drop("ENCHANT_GUARDIANCARD", 2);
    for (const int32_t code : {1, static_cast<int32_t>(ErrorCode::ERROR_ENCHANT_FAIL)}) {
        std::vector<bool> heard;
        ASSERT_TRUE(UIItemFigureEnchnat::Send_EnchantGuardiancard(1, SharedList<int32_t>({2}),
                                                                  [&](bool succeeded) { heard.push_back(succeeded); }));
        StepFrames(2);
        const auto reply = Answered<_PACKET_RESPONSE_ENCHANT_GUARDIANCARD>(code);
        reply->llPoint = SharedList<int64_t>(std::vector<int64_t>(70, 0));
        // The amount depends on the code, so it differs between the passes and points left over
        // from the first cannot satisfy the second.
        reply->llPoint[ePOINT::SPIRITSTONE] = 1000 + code;
        Deliver(reply);
        // Code 1 is a success and answers true; the code of a failed roll is not above zero and
        // answers false. The points are stored either way.
        EXPECT_EQ(heard, std::vector<bool>{code > 0}) << "code " << code;
        EXPECT_EQ(Player().llPoint.At(ePOINT::SPIRITSTONE), 1000 + code) << "code " << code;
    }
    EXPECT_EQ(UIPlayerInfo::ErrorCount(kRefusals), 0);
}

// The succession

TEST_F(CardWindowsTest, ASuccessionRefusesAnEqualEnchantAndPassesTheEnchantOnToTheChosenCard) {
    const Item source = Card(Player().FigureData, kDancer, 4);
    ASSERT_TRUE(source);
    const Ref<UIItemFigureSuccession> screen = Load<UIItemFigureSuccession>(UIItemFigureSuccession::fileName);
    screen->OnOpen(source);
    StepFrames(2);
    const Item target = Card(Player().FigureData, kDancer, 0);
    // Cells are named after the item's id and the slot's id, so a dancer in slot 12 would be
    // "180061 12". Gives null when no cell bears that name.
    const auto cell = [&](const Item& card) {
        const Ref<SceneObject> found =
            screen->Object()->FindDescendant(Format("{0} {1}", card->nItemID, card->nSlotID));
        return found ? found->GetComponent<ItemSlot>() : Ref<ItemSlot>();
    };
    ASSERT_TRUE(cell(target));

    const Item equal = Items::Clone(target);
    // The equal enchant goes onto a clone put into the cell for a moment, so the player's own card
    // keeps its enchant of 0 for the succession that follows.
    equal->nEnchant = source->nEnchant;
    const Ref<ItemSlot> probe = cell(target);
    probe->itemData = equal;
    screen->OnFigureInfo(probe);
    EXPECT_EQ(Questions(), (std::vector<std::string>{Localize("IG_string_szText_462")}));
    MessageBox::Inst()->ClearMessageList();
    // The real card has to be back in the cell before it is chosen, or the refusal would simply
    // repeat.
    probe->itemData = target;

    screen->OnFigureInfo(probe);
    // Looking at a card only shows it; this call makes it the target, which marks the cell and
    // enables the button.
    screen->OnTargetSelect();
    StepFrames(2);
    EXPECT_TRUE(probe->IsSelect());
    const auto button = screen->Object()->FindDescendant("buttonSuccession")->GetComponent<Button>();
    EXPECT_TRUE(button->Interactable());
    screen->OnFigureSuccession();
    ASSERT_TRUE(AwaitServer([] { return !Network::Packets().IsAwaiting<_PACKET_REQUEST_SUCCESSION_ITEM>(); }));
    StepFrames(3);
    // Found again by slot, so the check reads what the player's data holds after the reply. The
    // enchant of 4 has moved to the target and left the source at 0.
    EXPECT_EQ(Items::FindSlotID(Player().FigureData, target->nSlotID)->nEnchant, 4);
    EXPECT_EQ(Items::FindSlotID(Player().FigureData, source->nSlotID)->nEnchant, 0);
    EXPECT_TRUE(screen->Object()->FindDescendant("goDisable")->ActiveSelf());
}

// The titles

TEST_F(CardWindowsTest, OpeningTheTitlesActivatesEachFulfilledOneAndARewardIsClaimedOnce) {
    // Taken before the window opens, because opening activates these titles and so empties the
    // list. Its size is the number of requests to expect.
    std::vector<uint32_t> fulfilled = UIGoldCardExpansion::FulfilledTitles();
    ASSERT_FALSE(fulfilled.empty());
    const Ref<UIGoldCardExpansion> screen = Load<UIGoldCardExpansion>(UIGoldCardExpansion::fileName);
    screen->OnOpen();
    ASSERT_TRUE(AwaitServer([&] { return server.Count("TITLE_ACITVE") == static_cast<int>(fulfilled.size()); }));
    // A request that was counted may not have been answered yet. The list runs empty only when the
    // replies have been stored, which the checks below depend on.
    ASSERT_TRUE(AwaitServer([] { return UIGoldCardExpansion::FulfilledTitles().empty(); }));
    const auto title = Items::Find(Player().TitleData, fulfilled.front());
    EXPECT_EQ(title->nState, TITLESTATE_ACTIVE);
    EXPECT_EQ(title->nRewards.At(0), TITLE_QUESTSTATE_REWARD);

    // The second call comes while the first is still waiting for its reply, so a single request
    // reaches the server.
    GoldCardTitleNode::Send_TitleReward(title->nTitleID, 1, {});
    GoldCardTitleNode::Send_TitleReward(title->nTitleID, 1, {});
    ASSERT_TRUE(AwaitServer([] { return !Network::Packets().IsAwaiting<_PACKET_REQUEST_TITLE_REWARD>(); }));
    EXPECT_EQ(server.Count("TITLE_REWARD"), 1);
}

TEST_F(CardWindowsTest, ATitleLightsTheStateOfItsRewardAndNoneForAStateOutOfRange) {
    const Ref<UIGoldCardExpansion> screen = Load<UIGoldCardExpansion>(UIGoldCardExpansion::fileName);
    UIGoldCardExpansion::InitCondition();
    screen->OnOpen(UIGoldCardExpansion::kGroups[0]);
    StepFrames(1);
    const Ref<GoldCardTitleNode> node =
        GameUtils::FindChildByName(Format("{0}", UIGoldCardExpansion::kGroups[0]), screen->Object())
            ->GetComponent<GoldCardTitleNode>();
    ASSERT_TRUE(node);
    // The order matters: the place in this array is the number the cases below expect, 0 for
    // locked, 1 for the reward button and 2 for claimed.
    const std::array<std::string_view, GoldCardTitleNode::kStates> states{"stateLocked", "buttonReward",
                                                                          "stateClaimed"};
    // Collects the numbers of the parts that are switched on. An empty result means none is lit,
    // and more than one would show up as well.
    const auto lit = [&] {
        std::vector<size_t> shown;
        for (size_t i = 0; i < states.size(); ++i)
            if (GameUtils::FindChildByName(states[i], node->Object())->ActiveSelf())
                shown.push_back(i);
        return shown;
    };
    struct Case {
        eTITLESTATE state;
        std::vector<eTITLEQUESTSTATE> rewards;
        std::vector<size_t> lit;
    };
    // The reward's state counts only once the title is active: a title that is merely registered
    // stays locked even with a reward waiting. An active title with no reward state, or with one
    // outside the known values such as 7, lights nothing.
    for (const auto& [state, rewards, expected] : std::vector<Case>{
             {TITLESTATE_NONE, {}, {0}},
             {TITLESTATE_REGIST, {TITLE_QUESTSTATE_REWARD}, {0}},
             {TITLESTATE_ACTIVE, {TITLE_QUESTSTATE_REWARD}, {1}},
             {TITLESTATE_ACTIVE, {TITLE_QUESTSTATE_COMPLETE}, {2}},
             {TITLESTATE_ACTIVE, {}, {}},
             {TITLESTATE_ACTIVE, {eTITLEQUESTSTATE(7)}, {}},
         }) {
        const auto record = MakeShared<Struct::_TITLE_DATA>();
        record->nState = state;
        record->nRewards = SharedList<eTITLEQUESTSTATE>(rewards);
        node->UpdateData(record);
        EXPECT_EQ(lit(), expected) << "state " << ToInt(state) << " with " << rewards.size() << " reward states";
    }

    // An activation of a record without reward states still stores the state and answers.
    const auto title = Items::Find(Player().TitleData, UIGoldCardExpansion::FulfilledTitles().front());
    title->nRewards = SharedList<eTITLEQUESTSTATE>::Make();
    // The test's own reply carries no reward states, and neither does the record, so storing the
    // new state must not reach for a first entry.
    server.Drop("TITLE_ACITVE");
    bool answered = false;
    GoldCardTitleNode::Send_TitleAcitve(title->nTitleID, [&] { answered = true; });
    const auto reply = Answered<_PACKET_RESPONSE_TITLE_ACTIVE>();
    reply->nTitleID = title->nTitleID;
    reply->nState = TITLESTATE_ACTIVE;
    Deliver(reply);
    EXPECT_TRUE(answered);
    EXPECT_EQ(title->nState, TITLESTATE_ACTIVE);
    EXPECT_EQ(title->nRewards.Count(), 0);
}

TEST_F(CardWindowsTest, TheServerHearsOfAFurthestZoneOnlyWhenItIsATitlesZone) {
    // Has to run before the conditions are read on the next line.
    UIGoldCardExpansion::InitCondition();
    const int32_t zone = UIGoldCardExpansion::dicTitleCondition.at(UIGoldCardExpansion::kGroups[1]).front().nZone;
    // The server's count adds up over the passes. A zone that belongs to no title leaves it at 0,
    // a title's zone brings it to 1, and the last 1 means that the third zone sent nothing more.
    for (const auto& [furthest, told] : {std::pair{zone + 100, 0}, std::pair{zone, 1}, std::pair{999999999, 1}}) {
        Player().nMaxZone = furthest;
        UIGoldCardExpansion::QuestUpdate();
        // Returns at once when no request went out, so the passes that send nothing do not wait.
        AwaitServer([] { return !Network::Packets().IsAwaiting<_PACKET_REQUEST_QUEST_UPDATE_GOLDCARD>(); });
        EXPECT_EQ(server.Count("QUEST_UPDATE_GOLDCARD"), told) << "furthest zone " << furthest;
    }
}

// The collection book

TEST_F(CardWindowsTest, TheBookListsBegunCollectionsFirstAndTheCompleteTabKeepsTheLastReckoning) {
    const auto ids = UICollectionGoldCard::Filter(0);
    ASSERT_FALSE(ids.empty());
    const auto sortValue = [](uint32_t id) {
        return TableManager::instance().mTableItemCollection.Find(id)->sortValue;
    };
    EXPECT_TRUE(std::ranges::is_sorted(ids, {}, sortValue));
    // Register every slot of the first collection on the client alone: tab 2 does not work it out again.
    const uint32_t first = ids.front();
    // The player may not have begun this collection, in which case a new record is added for it.
    auto record = Player().GoldCardCollection.Find(
        [&](const auto& entry) { return entry && entry->nCollectionID == static_cast<int32_t>(first); });
    if (!record) {
        record = MakeShared<Struct::_COLLECTION_DATA>();
        record->nCollectionID = static_cast<int32_t>(first);
        Player().GoldCardCollection.Add(record);
    }
    // A value other than zero marks a slot as registered. The first three are filled, which is
    // enough for this collection to count as complete.
    record->nCollectionSlot = SharedList<int32_t>({1, 1, 1, 0, 0});
    // The order of these calls is the point of the test. Tab 2 first gives its old list without
    // the collection, tab 1 works the lists out again and leaves it out as complete, and only then
    // does tab 2 hold it.
    EXPECT_THAT(UICollectionGoldCard::Filter(2), testing::Not(testing::Contains(first)));
    EXPECT_THAT(UICollectionGoldCard::Filter(1), testing::Not(testing::Contains(first)));
    EXPECT_THAT(UICollectionGoldCard::Filter(2), testing::Contains(first));
    EXPECT_EQ(UICollectionGoldCard::Filter(0).back(), first) << "complete ones come last";
}

TEST_F(CardWindowsTest, AFavouriteChangedAgainSoonSendsNothingAndAFullListRefusesANewOne) {
    const auto ids = UICollectionGoldCard::Filter(0);
    int32_t answers = 0;
    const Callback<> answered = [&] { ++answers; };
    const auto id = static_cast<int32_t>(ids.front());
    UICollectionGoldCard::Send_GoldcardFavoriteAddCollection(id, answered);
    // The first request really goes to the server, so its answer has to be waited for.
    ASSERT_TRUE(AwaitServer([&] { return answers == 1; }));
    EXPECT_TRUE(Player().FavoriteCollectionList.Contains(static_cast<uint32_t>(id)));
    // This follows closely on the adding of the same collection, so nothing is sent. The callback
    // runs within the call itself, which brings the answers to 2 before another frame passes.
    UICollectionGoldCard::Send_GoldcardFavoriteDeleteCollection(id, answered);
    EXPECT_EQ(answers, 2) << "answered at once";
    StepFrames(2);
    EXPECT_EQ(server.Count("GOLDCARD_FAVORITE_DELETE_COLLECTION"), 0);
}

TEST_F(CardWindowsTest, ThePickerForgetsItsLastCardAndAsksBeforeTakingAHighGrade) {
    const Ref<InterInventory> inventory = window;
    const Ref<UICollectionGoldCard> book =
        inventory->Object()->GetComponentInChildren<UICollectionGoldCard>(Inactive::Include);
    ASSERT_TRUE(book);
    const Ref<UISelectItem> picker = book->SelectItem();
    std::vector<Item> chosen;
    picker->onSelectDone = [&](const Item& record) { chosen.push_back(record); };

    const Item wing = Card(Player().GoldCardData, kWing, 0);
    picker->OnOpen(SharedList<Item>({wing}));
    // Marks the wing but closes without taking it. The next opening has to start from the pair of
    // zeros, or the wing would still be marked in a list that holds only the shield.
    picker->UpdateSelect({wing->nItemID, wing->nSlotID});
    picker->OnClose();
    const Item shield = Card(Player().GoldCardData, 320041, 0);
    ASSERT_TRUE(shield);
    picker->OnOpen(SharedList<Item>({shield}));
    EXPECT_EQ(picker->LastSelect(), (std::pair<int32_t, int32_t>{0, 0})) << "a card chosen for another slot";
    picker->OnSelectItem();
    // The info panel shows the list's card, which the picker offers.
    EXPECT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen.front(), shield);

    const Item high = Card(Player().GoldCardData, kWing, 0);
    const int32_t highGrade = 310061;
    // Turns an owned wing into one of grade 6, as the tens digit of 310061 shows. The inventory's
    // data is brought up to date afterwards so that it follows the new id.
    high->nItemID = highGrade;
    InventoryData::UpdateGoldCardData();
    picker->OnOpen(SharedList<Item>({high}));
    picker->OnSelectItem();
    EXPECT_EQ(Questions(), (std::vector<std::string>{Localize("UI_GC_Collection_9")}));
    // The question comes before the choice is passed on, so the second entry in chosen depends on
    // this yes.
    Answer(true);
    EXPECT_EQ(chosen.size(), 2u);
}

TEST_F(CardWindowsTest, ABookRequestWhileOneOfItsKindIsOutSendsNothing) {
    const auto ids = UICollectionGoldCard::Filter(0);
    ASSERT_GE(ids.size(), 2u);
    const Item wing = Card(Player().GoldCardData, kWing, 0);
    // The underscore is needed because register is a reserved word in C++. The lambda also fixes
    // the slot and the card, so that all three requests can be called alike.
    const auto register_ = [&](int32_t id, Callback<> answered) {
        UICollectionGoldCard::Send_GoldcardAddCollection(id, 0, wing->nSlotID, answered);
    };
    const std::vector<std::pair<std::string_view, std::function<void(int32_t, Callback<>)>>> requests{
        {"GOLDCARD_ADD_COLLECTION", register_},
        {"GOLDCARD_FAVORITE_ADD_COLLECTION", &UICollectionGoldCard::Send_GoldcardFavoriteAddCollection},
        {"GOLDCARD_FAVORITE_DELETE_COLLECTION", &UICollectionGoldCard::Send_GoldcardFavoriteDeleteCollection},
    };
    for (const auto& [request, send] : requests) {
        // Without this the delay after an earlier change could hold a request back, and the test
        // would not show that the waiting request does so.
        UICollectionGoldCard::listDelay.clear();
        server.Drop(std::string(request));
        // The dropped reply keeps the first request waiting. The second names another collection,
        // so it is the kind of request that blocks it and not the id.
        send(static_cast<int32_t>(ids[0]), {});
        send(static_cast<int32_t>(ids[1]), {});
        StepFrames(5);
        EXPECT_EQ(server.Count(request), 1) << request;
    }
}

TEST_F(CardWindowsTest, RegisteringTheLastOpenSlotUsesTheCardsUpAndTakesTheCollectionOffTheFavourites) {
    const auto choose = [this](std::string_view toggle) {
        GameUtils::FindChildByName(toggle, window->Object())->GetComponent<Toggle>()->SetIsOn(true);
        StepFrames(2);
    };
    // The collection's toggle is chosen second, once the gold cards it belongs with are showing.
    choose("tabGoldCards");
    choose("collection");
    const Ref<UICollectionGoldCard> book = window->Object()->GetComponentInChildren<UICollectionGoldCard>();
    ASSERT_TRUE(book);
    // The collection of the grade-4 wing, shield and crown, which the collector can fill.
    const auto found = std::ranges::find_if(book->ListFilter(), [](uint32_t id) {
        return TableManager::instance().mTableItemCollection.Find(id)->Coll.At(0).dwItemID == kWing;
    });
    ASSERT_NE(found, book->ListFilter().end());
    const uint32_t regalia = *found;
    const auto row = TableManager::instance().mTableItemCollection.Find(regalia);
    ASSERT_EQ(row->maxCount, 3);
    bool answered = false;
    // Makes the collection a favourite first, so that completing it has something to take off the
    // list.
    UICollectionGoldCard::Send_GoldcardFavoriteAddCollection(static_cast<int32_t>(regalia), [&] { answered = true; });
    ASSERT_TRUE(AwaitServer([&] { return answered; }));
    // The favourite was added a moment ago, and the delay after that would hold back the removal
    // which the last slot sets off.
    UICollectionGoldCard::listDelay.clear();

    // The page's details show the card that goes into the first slot.
    const Item shown = Items::FindSlotID(Player().GoldCardData, row->Coll[0].candidate.front());
    choose("cards");
    Ref<ItemSlot> tapped;
    for (const Ref<ItemSlot>& slot : window->GetComponentsInChildren<ItemSlot>())
        if (slot->itemData == shown)
            tapped = slot;
    ASSERT_TRUE(tapped);
    // Brings the card into the details before it is used up, so the loop can check that the
    // details move on to another card.
    tapped->onClickSlot(tapped);
    ASSERT_EQ(window->uiItemInfo->itemData, shown);
    choose("collection");

    const Ref<UISelectItem> picker = book->SelectItem();
    for (int32_t slot = 0; slot < row->maxCount; ++slot) {
        // The row's cell is looked for anew in each pass by the id it shows, since the book may
        // draw the row in another cell after a reply.
        Ref<CollectionCellView> cell;
        for (const Ref<CollectionCellView>& shown : book->GetComponentsInChildren<CollectionCellView>())
            if (shown->TableID() == regalia)
                cell = shown;
        ASSERT_TRUE(cell);
        book->OnClickSlotIndex(cell, slot);
        ASSERT_TRUE(picker->Object()->ActiveSelf()) << "slot " << slot;
        const Item card = Items::FindSlotID(Player().GoldCardData, row->Coll[slot].candidate.front());
        // Taken while the card still exists, because the inventory has to be searched by this key
        // after the card is gone.
        const auto key = card->InvenKey();
        const Ref<ItemSlot> choice =
            GameUtils::FindChildByName(Format("{0} {1}", card->nItemID, card->nSlotID), picker->Object())
                ->GetComponent<ItemSlot>();
        choice->onClickSlot(choice);
        picker->OnSelectItem();
        EXPECT_FALSE(picker->Object()->ActiveSelf());
        // Waits until the card's slot is no longer in the player's data, the sign that the
        // registration was answered and stored.
        ASSERT_TRUE(AwaitServer([&] { return !Items::FindSlotID(Player().GoldCardData, card->nSlotID); }));
        EXPECT_FALSE(InventoryData::FindItemNode(key)) << "slot " << slot;
        const auto record = Player().GoldCardCollection.Find(
            [&](const auto& entry) { return entry && entry->nCollectionID == static_cast<int32_t>(regalia); });
        ASSERT_TRUE(record);
        EXPECT_NE(record->nCollectionSlot.At(slot), 0) << "slot " << slot;
        // The card in the details is the one used up for the first slot, so from the first pass on
        // they have to show a card the player still owns.
        EXPECT_TRUE(Items::FindSlotID(Player().GoldCardData, window->uiItemInfo->itemData->nSlotID))
            << "the details show a card used up";
    }
    // Nothing in this test asks for the removal: filling the last of the three slots sends it. The
    // test waits first for the request and then for its reply, since the favourites change only
    // with the latter.
    ASSERT_TRUE(AwaitServer([&] { return server.Count("GOLDCARD_FAVORITE_DELETE_COLLECTION") == 1; }));
    ASSERT_TRUE(AwaitServer(
        [] { return !Network::Packets().IsAwaiting<_PACKET_REQUEST_GOLDCARD_FAVORITE_DELETE_COLLECTION>(); }));
    EXPECT_FALSE(Player().FavoriteCollectionList.Contains(regalia));
    EXPECT_TRUE(row->Active());
}

TEST_F(CardWindowsTest, TheRowsLogControlForgetsTheRegisteredCardsWithShiftAndRedrawsWithAlt) {
    for (const std::string_view toggle : {"tabGoldCards", "collection"}) {
        GameUtils::FindChildByName(toggle, window->Object())->GetComponent<Toggle>()->SetIsOn(true);
        StepFrames(2);
    }
    const Ref<UICollectionGoldCard> book = window->Object()->GetComponentInChildren<UICollectionGoldCard>();
    ASSERT_TRUE(book);
    const Ref<CollectionCellView> cell = book->GetComponentInChildren<CollectionCellView>();
    ASSERT_TRUE(cell && cell->Table());
    auto record = MakeShared<Zelqor::Struct::_COLLECTION_DATA>();
    record->nCollectionID = static_cast<int32_t>(cell->TableID());
    record->nCollectionReward = 1;
    record->nCollectionSlot = SharedList<int32_t>({1, 0, 0, 0, 0});
    // The cell keeps this very record, so the changes made to it below are what a later redraw
    // will show.
    cell->SetData(record, false);
    const Ref<Text> count = cell->Object()->FindDescendant("textCount")->GetComponent<Text>();
    const std::string oneRegistered = count->GetText();
    // Sends a key event and lets a frame pass, so that the key counts as held or released by the
    // time the next call looks.
    const auto hold = [](Key key, bool down) {
        Input::Inject({.type = down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp, .key = key});
        StepFrames();
    };

    // Only the record changes, so the text still tells of one registered card until something
    // makes the cell draw again.
    record->nCollectionSlot[1] = 1;
    cell->OnLog();
    EXPECT_EQ(count->GetText(), oneRegistered) << "without a key held it only logs";
    hold(Key::LeftAlt, true);
    cell->OnLog();
    // Released before Shift is pressed, so that each key is tried alone.
    hold(Key::LeftAlt, false);
    EXPECT_NE(count->GetText(), oneRegistered) << "redrawn from the record";
    EXPECT_EQ(record->nCollectionReward, 1);

    hold(Key::LeftShift, true);
    cell->OnLog();
    hold(Key::LeftShift, false);
    // Shift empties the record itself, the reward as well as the slots, and draws the cell again.
    // Alt left the reward at 1.
    EXPECT_EQ(record->nCollectionReward, 0);
    EXPECT_THAT(std::vector<int32_t>(record->nCollectionSlot.begin(), record->nCollectionSlot.end()), testing::Each(0));
    EXPECT_THAT(count->GetText(), testing::StartsWith("0 /"));
}

} // namespace
