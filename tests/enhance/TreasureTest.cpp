/*
 * Drives the treasure window, with its relic, seal and loot tabs, and the relic conversion window
 * through their own handlers, and plays the server by hand. A test first writes levels, copies and
 * points into the player's data, then opens a window and steps some frames before it looks at
 * texts and buttons. A tap that passes the window's checks sends a request, whose reply id lands
 * in a list that the tests count. The test then fills in a reply, delivers it, and compares the
 * stored data, the widgets and the toast. Player data and tables are reached through global
 * instances, so what a test writes there is what the windows read.
 */
#include "support/Treasure.h"

#include "engine/render/devgui/DevGui.h"
#include "engine/time/Loop.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Text.h"
#include "enhance/combine/UIGradeSelect.h"
#include "enhance/treasure/InterRelicEnchant.h"
#include "enhance/treasure/InterTreasure.h"
#include "enhance/treasure/IteminfoEquipSeal.h"
#include "enhance/treasure/UIItemUpgradeSeal.h"
#include "enhance/treasure/UILootReward.h"
#include "enhance/treasure/UIRelic.h"
#include "enhance/treasure/UISeal.h"
#include "inventory/details/UIItemInfo.h"
#include "inventory/rewards/InterReward.h"
#include "inventory/slots/ItemSlot.h"
#include "inventory/slots/ItemSlotRowScroller.h"
#include "net/PacketManager.h"
#include "protocol/Enums.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/player/RelicPackets.h"
#include "support/ExpectLog.h"
#include "support/Replies.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/hero/AbilityRows.h"
#include "tables/rows/items/ItemRows.h"
#include "tables/rows/world/MineRows.h"
#include "ui/UITest.h"
#include "ui/popups/InterAttention.h"

using namespace Replies;
using namespace SampleTreasure;
using namespace Zelqor::Packet;

namespace {

/// The treasure window without a server: requests are counted as they go out, and the tests answer in its place.
class TreasureTest : public UITest {
protected:
    TreasureTest() {
        Network::Packets().WatchRequests([this](int32_t replyId) { asked.push_back(replyId); });
    }
    // The watcher holds a pointer to this fixture and writes into its list, so it is replaced by
    // an empty one before the list goes; a request sent later would otherwise write into a
    // destroyed object.
    ~TreasureTest() override { Network::Packets().WatchRequests({}); }

    Ref<InterTreasure> Open(int32_t tab) {
        const Ref<InterTreasure> window = UGUIManager::Open<InterTreasure>();
        window->OnTab(tab);
        StepFrames(2);
        return window;
    }
    /// Opened on the relics of the kind of that relic.
    Ref<UIRelicItem> RelicCell(int32_t group) {
        // The group id alone decides the kind: ids below kGreaterRelic are on the first relic tab
        // and in _listSItem, the others on the second tab and in _listAItem.
        const bool first = group < kGreaterRelic;
        const Ref<InterTreasure> window = Open(first ? InterTreasure::kRelics1 : InterTreasure::kRelics2);
        return (first ? window->uiRelic->_listSItem : window->uiRelic->_listAItem).at(group);
    }
    static Ref<SceneObject> Part(const Ref<UIRelicItem>& cell, std::string_view name) {
        return cell->Object()->FindDescendant(name);
    }
    static bool Shows(const Ref<UIRelicItem>& cell, std::string_view name) {
        // A part that does not exist counts as hidden. Since the whole hierarchy is asked, a part
        // under a hidden parent counts as hidden too.
        const Ref<SceneObject> part = Part(cell, name);
        return part && part->ActiveInHierarchy();
    }
    static std::string TextIn(const Ref<UIRelicItem>& cell, std::string_view name) {
        return Part(cell, name)->GetComponent<Text>()->GetText();
    }
    int Sent(int32_t replyId) const { return static_cast<int>(std::ranges::count(asked, replyId)); }
    static int64_t Owned(int32_t itemID) {
        const auto item = Zelqor::Extensions_Struct::Find(GameData::Inst()->UserData()->ItemData, itemID);
        // No record gives -1, while a record whose copies are used up gives 0, so a test can tell
        // a spent item from one that was never found.
        return item ? item->nCount : -1;
    }
    static int32_t RelicLevel(int32_t group) {
        // The record found is used at once, so the relic must already have a level record, or
        // there is nothing to read from.
        return Relics().Relic.Find([group](const auto& relic) { return relic->nRelicGroup == group; })->nRelicLevel;
    }
    /// The count that the reward popup shows for that item, or "none".
    static std::string RewardCount(int32_t itemID) {
        for (const Ref<ItemSlot>& slot : UGUIManager::GetUI<InterReward>()->GetComponentsInChildren<ItemSlot>())
            if (slot->Object()->ActiveInHierarchy() && slot->Key().first == itemID)
                return slot->textCount->GetText();
        return "none";
    }
    static std::string Toast() {
        const Ref<InterAttention> toast = UGUIManager::GetOpened<InterAttention>();
        // With no toast open the text is empty, so a comparison with a message fails instead of
        // reading a missing popup.
        return toast ? toast->Object()->FindDescendant("labelMessage")->GetComponent<Text>()->GetText() : "";
    }

    std::vector<int32_t> asked;
};

// The watcher reports the id of the reply that a request waits for, not the id of the request
// itself, so the response types are what gets counted.
constexpr int32_t kLevelUp = _PACKET_RESPONSE_RELIC_LEVELUP::kId;
constexpr int32_t kSell = _PACKET_RESPONSE_RELIC_SELL::kId;
constexpr int32_t kSealLevelUp = _PACKET_RESPONSE_SEAL_LEVELUP::kId;

TEST_F(TreasureTest, ARelicCellShowsItsRowAndOnlyTheButtonsThatItsCopiesAllow) {
    struct Case {
        std::string what;
        int32_t group, level;
        int64_t copies;
        std::string levelText;
        bool levelUp, levelUpTakesTaps, sell, state;
    };
    // The first number after the relic is its level, the second its copies, with -1 for a relic
    // not found. One copy already lets the button take taps though two are needed, because the
    // shortage is then dealt with by the press itself.
    const std::vector<Case> cases{
        {"not found: the first row, whatever the level record says", kRelic, 7, -1, "Lv.0", false, false, false, true},
        {"no copy left keeps the level", kRelic, 7, 0, "Lv.7", true, false, false, false},
        {"one copy of two needed", kRelic, 7, 1, "Lv.7", true, true, false, false},
        {"the top of the first kind sells its spares", kRelic, kTopLevel, 2, "Lv.20", false, false, true, false},
        {"a level without a row shows nothing of the last", kRelic, kTopLevel + 1, 2, "", false, false, false, false},
        {"the top of the first kind without spares", kRelic, kTopLevel, 0, "Lv.20", false, false, false, true},
        {"the top of the second kind never sells", kGreaterRelic, kGreaterTopLevel, 2, "Lv.100", false, false, false,
         true},
    };
    // One case asks for level 21, one above the top, which has no row, so a message about a
    // missing row is expected here.
    const ExpectLog missing("tbl not found");
    for (const Case& c : cases) {
        // Several cases share one relic, so the copies that the case before left are removed and
        // each case starts from its own count.
        GameData::Inst()->UserData()->ItemData.RemoveIf([&](const auto& item) { return item->nItemID == c.group; });
        Relic(c.group, c.level, c.copies);
        const Ref<UIRelicItem> cell = RelicCell(c.group);
        EXPECT_EQ(TextIn(cell, "textLevel"), c.levelText) << c.what;
        EXPECT_EQ(Shows(cell, "buttonLevelUp"), c.levelUp) << c.what;
        // Whether the button takes taps matters only while it is shown; in the other cases that
        // column is not looked at.
        if (c.levelUp)
            EXPECT_EQ(Part(cell, "buttonLevelUp")->GetComponent<Button>()->Interactable(), c.levelUpTakesTaps)
                << c.what;
        EXPECT_EQ(Shows(cell, "buttonSell"), c.sell) << c.what;
        EXPECT_EQ(Shows(cell, "textState"), c.state) << c.what;
        // Closed after each case, so that the next one opens the window afresh on its own level
        // and copies.
        UGUIManager::GetUI<InterTreasure>()->OnClose();
        StepFrames();
    }
}

TEST_F(TreasureTest, ALevelUpGoesOutOnceAndAnUnchangedLevelIsARollThatFailed) {
    Relic(kRelic, 4, 5);
    const Ref<UIRelicItem> cell = RelicCell(kRelic);
    cell->OnClickLevelUp();
    cell->OnClickLevelUp();
    EXPECT_EQ(Sent(kLevelUp), 1) << "a second tap before the reply";

    // The reply states what is left, not what was spent: 3 of the 5 copies remain, so the attempt
    // cost 2. Level 4 is also the level before the tap, and that is how the window knows that the
    // roll failed.
    auto reply = Answered<_PACKET_RESPONSE_RELIC_LEVELUP>();
    reply->nRelicGroup = kRelic;
    reply->nRelicLevel = 4;
    reply->ItemData = SampleItems::Make({.nItemID = kRelic, .nCount = 3});
    Deliver(reply);
    StepFrames(2);
    EXPECT_EQ(RelicLevel(kRelic), 4);
    EXPECT_EQ(Owned(kRelic), 3) << "the copies are spent all the same";
    EXPECT_EQ(Toast(), "The level-up failed, and the copies were used.");
    cell->OnClickLevelUp();
    EXPECT_EQ(Sent(kLevelUp), 1) << "within 0.3 s of the reply";

    // Taps are ignored for 0.3 s after a reply; 0.4 s goes past that, so the next tap counts
    // again.
    StepSeconds(0.4);
    cell->OnClickLevelUp();
    ASSERT_EQ(Sent(kLevelUp), 2);
    reply = Answered<_PACKET_RESPONSE_RELIC_LEVELUP>();
    reply->nRelicGroup = kRelic;
    reply->nRelicLevel = 5;
    reply->ItemData = SampleItems::Make({.nItemID = kRelic, .nCount = 1});
    Deliver(reply);
    StepFrames(2);
    EXPECT_EQ(RelicLevel(kRelic), 5);
    EXPECT_EQ(TextIn(cell, "textLevel"), "Lv.5");
    EXPECT_EQ(Toast(), "The relic's level went up!");

    // A refusal that names the relic still sets its level.
    StepSeconds(0.4);
    // The last reply left one copy, too few for another request, so the record is replaced by one
    // with five.
    GameData::Inst()->UserData()->ItemData.RemoveIf([](const auto& item) { return item->nItemID == kRelic; });
    SampleItems::Give({.nItemID = kRelic, .nCount = 5});
    cell->OnClickLevelUp();
    // The -5 makes this reply a refusal. The group and the level in it are filled in all the same,
    // and the stored level has to follow them from 5 to 6.
    reply = Answered<_PACKET_RESPONSE_RELIC_LEVELUP>(-5);
    reply->nRelicGroup = kRelic;
    reply->nRelicLevel = 6;
    Deliver(reply);
    EXPECT_EQ(RelicLevel(kRelic), 6);
}

TEST_F(TreasureTest, AHoldRepeatsOnlyAfterAFifthOfASecondOfStepsAndStopsWhenCopiesRunShort) {
    Relic(kRelic, 4, 5);
    const Ref<UIRelicItem> cell = RelicCell(kRelic);
    cell->PointerDown();
    // Nothing has gone out after 9 frames and one request has after 12, so the hold starts to work
    // between the tenth frame and the twelfth.
    StepFrames(9);
    EXPECT_EQ(Sent(kLevelUp), 0);
    StepFrames(3);
    EXPECT_EQ(Sent(kLevelUp), 1);
    // The finger is still down, but the request sent above has no reply yet, and a hold obeys the
    // same limit of one request at a time as a tap.
    StepFrames(5);
    EXPECT_EQ(Sent(kLevelUp), 1) << "the next waits for the reply";
    cell->PointerUp();

    // One copy, where two are needed: a press sends nothing and the hold ends at once.
    Relic(kRelic + 1, 4, 1);
    const Ref<UIRelicItem> other = RelicCell(kRelic + 1);
    // The hold is given 20 frames, well past the 12 that were enough above, so the check for
    // copies is sure to have been reached.
    other->PointerDown();
    StepFrames(20);
    EXPECT_EQ(Toast(), "You don't have enough materials.") << "the hold ended with a word why";
    other->OnClickLevelUp();
    EXPECT_EQ(Sent(kLevelUp), 1);
}

TEST_F(TreasureTest, ASaleRewardsTheDiamondsThatTheReplyAddsAndAShortReplyShowsNone) {
    auto& points = GameData::Inst()->UserData()->llPoint;
    // The balance goes 100 at the tap, 130 before the reply and 160 with it. The reward must be
    // 160 - 130 = 30; counted from the tap it would be 60.
    points.TrySet(Zelqor::Enum::DIAMOND, 100);
    Relic(kRelic, kTopLevel, 4);
    const Ref<UIRelicItem> cell = RelicCell(kRelic);
    cell->OnClickSell();
    cell->OnClickSell();
    ASSERT_EQ(Sent(kSell), 1);
    // Diamonds that came by another way while the sale was out are no part of its reward.
    points[Zelqor::Enum::DIAMOND] = 130;
    auto reply = Answered<_PACKET_RESPONSE_RELIC_SELL>();
    reply->ItemData = SampleItems::Make({.nItemID = kRelic, .nCount = 0});
    // The reply carries the whole list of points, so it starts as a copy of the stored one and
    // differs in the diamonds alone.
    reply->llPoint = SharedList<int64_t>(std::vector<int64_t>(points.begin(), points.end()));
    reply->llPoint[Zelqor::Enum::DIAMOND] = 160;
    Deliver(reply);
    StepFrames(2);
    EXPECT_EQ(points[Zelqor::Enum::DIAMOND], 160);
    // The record stays with a count of 0; Owned would give -1 if the sale had removed it.
    EXPECT_EQ(Owned(kRelic), 0);
    ASSERT_TRUE(UGUIManager::IsOpened<InterReward>());
    EXPECT_EQ(RewardCount(TableHelper::PointItem(Zelqor::Enum::DIAMOND)), "30");
    EXPECT_FALSE(Shows(cell, "buttonSell")) << "no spare left";
    // The popup is closed here so that the check at the end of the test speaks for the second
    // sale, not for this one.
    UGUIManager::GetUI<InterReward>()->OnClose();

    StepSeconds(1.1);
    SampleItems::Give({.nItemID = kRelic, .nCount = 2});
    cell->OnClickSell();
    ASSERT_EQ(Sent(kSell), 2);
    reply = Answered<_PACKET_RESPONSE_RELIC_SELL>();
    reply->ItemData = SampleItems::Make({.nItemID = kRelic, .nCount = 1});
    // Two entries do not reach as far as the diamonds. The copies in the same reply must still be
    // stored, and only the reward is left out.
    reply->llPoint = {1, 2};
    Deliver(reply);
    StepFrames(2);
    EXPECT_EQ(Owned(kRelic), 1);
    EXPECT_FALSE(UGUIManager::IsOpened<InterReward>()) << "a reply without diamonds gives none";
}

// Seals

class SealTest : public TreasureTest {
protected:
    Ref<UIItemUpgradeSeal> OpenLevelUp(int32_t seal) {
        const Ref<InterTreasure> window = Open(InterTreasure::kSeals);
        // Finds the seal's slot by its table id and taps it, which fills the details from which
        // the level-up panel is opened. Slots without a table row are passed over. A seal that is
        // not in the list causes no tap, so callers must name one that is.
        for (const Ref<ItemSlot>& slot : window->uiSeal->itemSlots)
            if (slot->tbl && static_cast<int32_t>(slot->tbl->dwID) == seal)
                window->uiSeal->OnClickItem(slot);
        const auto details = window->uiSeal->uiItemInfo->itemInfoEquip.As<IteminfoEquipSeal>();
        details->OnEnchnat();
        // A frame has to pass between the tap on the details and the use of the panel that it
        // opens.
        StepFrames();
        return details->uiItemUpgradeSeal();
    }
    static bool TakesTaps(const Ref<UIItemUpgradeSeal>& panel) {
        return panel->Object()->FindDescendant("buttonLevelUp")->GetComponent<Button>()->Interactable();
    }
    static std::string NameIn(const Ref<UIItemUpgradeSeal>& panel) {
        return panel->Object()->FindDescendant("textName")->GetComponent<Text>()->GetText();
    }
    static int32_t SealLevel(int32_t group) {
        return Relics().Seal.Find([group](const auto& seal) { return seal->nSealGroup == group; })->nSealLevel;
    }
    // Handed out by reference, so a test that sets a balance through it changes the player's own
    // points.
    static auto& Points() { return GameData::Inst()->UserData()->llPoint; }
};

TEST_F(SealTest, TheSealsStandInTheRowOfTheirStageLinkedInListOrder) {
    const Ref<InterTreasure> window = Open(InterTreasure::kSeals);
    const std::vector<Ref<ItemSlot>>& slots = window->uiSeal->itemSlots;
    ASSERT_EQ(slots.size(), 3U);
    // The links follow the list and do not close into a ring: the first seal has nothing before it
    // and the last nothing after it. The arrows of the level-up panel depend on such ends, as a
    // later test shows.
    EXPECT_FALSE(slots.front()->pre);
    EXPECT_EQ(slots[1]->pre, slots.front());
    EXPECT_EQ(slots[1]->next, slots.back());
    EXPECT_FALSE(slots.back()->next);
    // The row is found upwards from the slot, so the text checked is that of the group in which
    // the first seal really stands.
    const Ref<SceneObject> row = slots.front()->Object()->GetComponentInParent<UISealItemGroup>()->Object();
    EXPECT_EQ(row->FindDescendant("textStage")->GetComponent<Text>()->GetText(), "6 - 1");
}

TEST_F(SealTest, ALevelUpSpendsCopiesAndStonesAndAReplyOfLevelZeroIsARollThatFailed) {
    Points().TrySet(Zelqor::Enum::ENCHANT_STONE, 5000);
    Seal(kSeal, 4, 6);
    const Ref<UIItemUpgradeSeal> panel = OpenLevelUp(kSeal);
    panel->OnClickLevelUp();
    panel->OnClickLevelUp();
    ASSERT_EQ(Sent(kSealLevelUp), 1);

    // The level is left at its default of zero, which here means a failed roll and must not be
    // stored: the seal stays at 4. A relic's reply differs, as it repeats the old level when the
    // roll fails. Copies and stones are taken over in both outcomes, here 4 of 6 and 4000 of 5000.
    auto reply = Answered<_PACKET_RESPONSE_SEAL_LEVELUP>();
    reply->nSealGroup = kSeal;
    reply->ItemData = SampleItems::Make({.nItemID = kSeal, .nCount = 4});
    reply->llPoint = SharedList<int64_t>(std::vector<int64_t>(Points().begin(), Points().end()));
    reply->llPoint[Zelqor::Enum::ENCHANT_STONE] = 4000;
    Deliver(reply);
    StepFrames(2);
    EXPECT_EQ(SealLevel(kSeal), 4);
    EXPECT_EQ(Owned(kSeal), 4);
    EXPECT_EQ(Points()[Zelqor::Enum::ENCHANT_STONE], 4000);

    StepSeconds(0.4);
    panel->OnClickLevelUp();
    ASSERT_EQ(Sent(kSealLevelUp), 2);
    reply = Answered<_PACKET_RESPONSE_SEAL_LEVELUP>();
    reply->nSealGroup = kSeal;
    // The step from 4 straight to the top shows that the level in the reply is stored as it is,
    // not counted up by one.
    reply->nSealLevel = kTopLevel;
    reply->ItemData = SampleItems::Make({.nItemID = kSeal, .nCount = 2});
    reply->llPoint = SharedList<int64_t>(std::vector<int64_t>(Points().begin(), Points().end()));
    Deliver(reply);
    StepFrames(2);
    EXPECT_EQ(SealLevel(kSeal), kTopLevel);
    EXPECT_EQ(TextOf("textProbability"), "Max level reached");
    EXPECT_FALSE(TakesTaps(panel));
    // Past the pause that follows a reply, so that the silence of the hold below comes from the
    // top level and not from that pause.
    StepSeconds(0.4);
    panel->PointerDown();
    StepFrames(20);
    EXPECT_EQ(Sent(kSealLevelUp), 2) << "nothing at the top, held or not";
}

TEST_F(SealTest, TooFewStonesStopAHoldWithANotice) {
    // Six copies are enough for a level-up, as in the test above, so the stones are the only thing
    // that is short.
    Points().TrySet(Zelqor::Enum::ENCHANT_STONE, 10);
    Seal(kSeal, 4, 6);
    const Ref<UIItemUpgradeSeal> panel = OpenLevelUp(kSeal);
    panel->PointerDown();
    panel->OnClickLevelUp();
    StepFrames(20);
    EXPECT_EQ(Sent(kSealLevelUp), 0);
    EXPECT_EQ(Toast(), "You don't have enough materials.");
}

TEST_F(SealTest, TheArrowsSkipSealsNotOwnedAndASealWithoutALevelCanNotBeLevelled) {
    Points().TrySet(Zelqor::Enum::ENCHANT_STONE, 5000);
    Seal(kSeal, 4, 6);
    SampleItems::Give({.nItemID = kSeal + 2, .nCount = 5});
    // The third seal, the boar, is owned but loses its level record, which makes it reachable by
    // the arrows and yet impossible to level.
    Relics().Seal.RemoveIf([](const auto& seal) { return seal->nSealGroup == kSeal + 2; });
    const Ref<UIItemUpgradeSeal> panel = OpenLevelUp(kSeal);
    // The lion can be levelled at first, so the disabled button further down must come from the
    // change to the boar.
    ASSERT_TRUE(TakesTaps(panel));
    panel->OnClickRight();
    StepFrames();
    EXPECT_EQ(NameIn(panel), "Seal of the Boar") << "past the bear, which is not owned";
    EXPECT_FALSE(TakesTaps(panel)) << "the boar has no level record";
    // The handler is called directly, past the disabled button, so it has to refuse by itself. If
    // it still held the lion's level from before the arrow, a request would go out.
    panel->OnClickLevelUp();
    EXPECT_EQ(Sent(kSealLevelUp), 0) << "nor may the lion's level be asked for";
    panel->OnClickRight();
    EXPECT_EQ(NameIn(panel), "Seal of the Boar") << "the end of the list";
    panel->OnClickLeft();
    EXPECT_EQ(NameIn(panel), "Seal of the Lion");
}

// The window and the loot table

TEST_F(TreasureTest, ReopeningShowsTheLastTabAndTheLootTabSelectsItsFirstSpoil) {
    // The copies go to the second spoil, yet the first is the one selected below: the choice
    // follows the order of the list, not what is owned.
    SampleItems::Give({.nItemID = kSpoil + 1, .nCount = 3});
    Ref<InterTreasure> window = Open(InterTreasure::kLoot);
    StepFrames(2);
    EXPECT_FALSE(IsShown("info"));
    EXPECT_EQ(window->uiLootReward->uiItemInfo->itemID, static_cast<uint32_t>(kSpoil));
    window->OnClose();
    StepFrames();
    // No tab is chosen this time, so the loot page can only be there because the window remembers
    // its last tab.
    window = UGUIManager::Open<InterTreasure>();
    StepFrames(2);
    EXPECT_TRUE(window->uiLootReward->Object()->ActiveInHierarchy());
    EXPECT_FALSE(window->uiRelic->Object()->ActiveInHierarchy());
}

// The conversion

TEST_F(TreasureTest, AChosenStackIsCutToTheGapAndAHugeOneDoesNotWrapRound) {
    Convert(kCrucible, 4, 450);
    Relic(kGreaterRelic, kGreaterTopLevel, 3);
    // Fifty experience a copy: in 32 bits this stack would be worth 4, and pass for one that fits whole.
    Relic(kGreaterRelic + 1, kGreaterTopLevel, 85'899'346);
    const Ref<InterRelicEnchant> window = UGUIManager::Open<InterRelicEnchant>();
    StepFrames();
    // The experience that one copy of the relic is worth to the conversion.
    const auto egoexp = [](int32_t itemID) { return TableManager::instance().mTableItem[itemID]->dwegoexp; };
    const auto owned = [](int32_t itemID) {
        return Zelqor::Extensions_Struct::Find(GameData::Inst()->UserData()->ItemData, itemID);
    };
    ASSERT_EQ(egoexp(kGreaterRelic + 1), 50);
    window->AddMaterial(egoexp(kGreaterRelic), owned(kGreaterRelic));
    window->AddMaterial(egoexp(kGreaterRelic + 1), owned(kGreaterRelic + 1));
    ASSERT_EQ(window->Chosen().Count(), 2);
    EXPECT_EQ(window->Chosen()[0]->nCount, 3) << "the whole stack fits";
    // Both stacks are measured against the stored 450, without taking off the 150 of the first.
    // With a top of 2000 the gap is 1,550, and rounding up to whole copies gives (1,550 + 49) / 50
    // = 31.
    const int32_t gap = window->MaxExp() - 450;
    EXPECT_EQ(window->Chosen()[1]->nCount, (gap + egoexp(kGreaterRelic + 1) - 1) / egoexp(kGreaterRelic + 1));
}

TEST_F(TreasureTest, AFullConversionItemShowsAFullBarAndTakesNoMore) {
    Relic(kGreaterRelic, kGreaterTopLevel, 3);
    // Both items are filled, so the window finds a full page whichever one it opens on. The stored
    // million lies far above the 2000 that the first one needs, and the text must still stop at
    // the maximum on both sides of the slash.
    Convert(kCrucible, kTopLevel, 1'000'000);
    Convert(kCrucible + 1, kTopLevel, 1'000'000);
    const Ref<InterRelicEnchant> window = UGUIManager::Open<InterRelicEnchant>();
    StepFrames();
    EXPECT_EQ(TextOf("textProgress"), Format("{0} / {0}", window->MaxExp()));
    EXPECT_FALSE(Get<Button>("buttonReset")->Interactable());
    EXPECT_FALSE(Get<Button>("buttonAuto")->Interactable());
    // Called directly, past the disabled buttons: with no gap left to fill, nothing may be chosen.
    window->AddMaterial(50, Zelqor::Extensions_Struct::Find(GameData::Inst()->UserData()->ItemData, kGreaterRelic));
    EXPECT_EQ(window->Chosen().Count(), 0);
}

TEST_F(TreasureTest, TheWindowOpensOnThePageThatIsNotFullAndAPageAfterOneNotFullIsLocked) {
    const Ref<InterRelicEnchant> window = UGUIManager::Open<InterRelicEnchant>();
    Convert(kCrucible, 0, 100);
    Convert(kCrucible + 1, 0, 0);
    // The window was opened before these values were set, so it is told to open again and choose
    // its page from them.
    window->OnOpen();
    StepFrames();
    EXPECT_EQ(window->GroupItemID(), kCrucible);
    EXPECT_FALSE(IsShown("locked"));
    // MaxExp belongs to the page on show, so the first page's value is read before the window
    // moves on to the next.
    const int32_t firstFull = window->MaxExp();
    window->OnClickNext();
    StepFrames();
    EXPECT_EQ(window->GroupItemID(), kCrucible + 1);
    EXPECT_TRUE(IsShown("locked"));

    Convert(kCrucible, kTopLevel, firstFull);
    window->OnOpen();
    StepFrames();
    EXPECT_EQ(window->GroupItemID(), kCrucible + 1) << "the first is full";
    // The same page was locked above; it is open now only because the page before it has become
    // full.
    EXPECT_FALSE(IsShown("locked"));
}

/// The conversion window, driven by its own controls.
class ConversionTest : public TreasureTest {
protected:
    void OpenConversion() {
        window = UGUIManager::Open<InterRelicEnchant>();
        StepFrames();
    }
    /// The shown slot of the item in the list of candidates or in that of the chosen.
    static Ref<ItemSlot> SlotIn(const Ref<SceneObject>& list, int32_t itemID) {
        // A relic can be in both lists at once, with part of its stack chosen, so the search stays
        // inside the list given. Hidden slots are skipped, and an empty reference means that the
        // item is not on show.
        for (const Ref<ItemSlot>& slot : list->GetComponentsInChildren<ItemSlot>())
            if (slot->tbl && static_cast<int32_t>(slot->tbl->dwID) == itemID && slot->Object()->ActiveInHierarchy())
                return slot;
        return {};
    }
    Ref<ItemSlot> Candidate(int32_t itemID) const {
        return SlotIn(window->Object()->GetComponentInChildren<ItemSlotRowScroller>()->Object(), itemID);
    }
    Ref<ItemSlot> ChosenSlot(int32_t itemID) const { return SlotIn(In("chosen"), itemID); }
    bool ConvertTakesTaps() const { return In("buttonConvert")->GetComponent<Button>()->Interactable(); }
    /// Slots hold texts of the same names, so these look only into the window's own.
    Ref<SceneObject> In(std::string_view name) const { return window->Object()->FindDescendant(name); }
    bool Shown(std::string_view name) const { return In(name)->ActiveInHierarchy(); }
    std::string TextIn(std::string_view name) const { return In(name)->GetComponent<Text>()->GetText(); }

    Ref<InterRelicEnchant> window;
    std::vector<int64_t> ChosenCounts() const {
        std::vector<int64_t> counts;
        for (const auto& chosen : window->Chosen())
            counts.push_back(chosen->nCount);
        return counts;
    }
};

constexpr int32_t kConvert = _PACKET_RESPONSE_RELIC_CONVERT::kId;

TEST_F(ConversionTest, TheChosenCopiesGoOutOnceAndTheReplyKeepsOnlyTheCandidatesLeft) {
    // A level every four up to 2000, fifty a copy.
    Convert(kCrucible, 4, 450);
    Relic(kGreaterRelic, kGreaterTopLevel, 3);
    Relic(kGreaterRelic + 1, kGreaterTopLevel, 40);
    OpenConversion();
    EXPECT_TRUE(Shown("textEmpty"));
    EXPECT_FALSE(ConvertTakesTaps());

    Candidate(kGreaterRelic)->OnClickSlot();
    EXPECT_FALSE(Shown("textEmpty"));
    EXPECT_TRUE(ConvertTakesTaps());
    // The stored 450 and 3 x 50 make 600, and at four a level that is level 150, with the next one
    // at 604. The choice changes only this preview; the stored level is still 4.
    EXPECT_EQ(TextIn("textLevel"), "Lv. 4 <color=green>> 150</color>");
    EXPECT_EQ(TextIn("textProgress"), "600 / 604");
    Candidate(kGreaterRelic + 1)->OnClickSlot();
    // With 600 of 2000 covered, 1,400 / 50 = 28 copies fill the rest, and 12 of the 40 stay in the
    // list of candidates.
    EXPECT_EQ(ChosenCounts(), (std::vector<int64_t>{3, 28})) << "the second is cut to the 1,400 left";
    EXPECT_EQ(Candidate(kGreaterRelic + 1)->textCount->GetText(), "12") << "the copies not chosen";

    window->OnClickEnchant();
    window->OnClickEnchant();
    ASSERT_EQ(Sent(kConvert), 1) << "a second tap before the reply";
    // A refusal must end the wait for a reply as well, or the next tap would send nothing.
    Deliver(Answered<_PACKET_RESPONSE_RELIC_CONVERT>(-1));
    EXPECT_EQ(ChosenCounts(), (std::vector<int64_t>{3, 28})) << "a refusal keeps the choice";
    EXPECT_TRUE(ConvertTakesTaps());

    window->OnClickEnchant();
    ASSERT_EQ(Sent(kConvert), 2);
    auto reply = Answered<_PACKET_RESPONSE_RELIC_CONVERT>();
    // The new state comes whole from the reply: 2000 experience at four a level is level 500.
    reply->RelicConvert =
        MakeShared<Zelqor::Struct::_RELIC_CONVERT>(Zelqor::Struct::_RELIC_CONVERT{kCrucible, 500, 2000});
    // The counts in the materials are the copies left, not those used: 0 of 3 here and 12 of 40 in
    // the next.
    reply->MaterialItems.Add(
        MakeShared<Zelqor::Struct::_RELIC_MATERIAL>(Zelqor::Struct::_RELIC_MATERIAL{kGreaterRelic, 0}));
    reply->MaterialItems.Add(
        MakeShared<Zelqor::Struct::_RELIC_MATERIAL>(Zelqor::Struct::_RELIC_MATERIAL{kGreaterRelic + 1, 12}));
    Deliver(reply);
    StepFrames();
    const auto stored = Relics().RelicConverts.Find([](const auto& convert) { return convert->nItemID == kCrucible; });
    EXPECT_EQ(stored->nLevel, 500);
    EXPECT_EQ(stored->llExp, 2000);
    EXPECT_EQ(Owned(kGreaterRelic), 0);
    EXPECT_EQ(Owned(kGreaterRelic + 1), 12);
    EXPECT_TRUE(window->Chosen().Count() == 0);
    EXPECT_FALSE(Candidate(kGreaterRelic)) << "its copies are all used";
    EXPECT_TRUE(Candidate(kGreaterRelic + 1));
    EXPECT_EQ(TextIn("textProgress"), "2000 / 2000");
}

TEST_F(ConversionTest, TheAutomaticPickSizesEachCandidateAgainstTheGapBeforeThePick) {
    Convert(kCrucible, 4, 450);
    Relic(kGreaterRelic, kGreaterTopLevel, 20);
    Relic(kGreaterRelic + 1, kGreaterTopLevel, 40);
    OpenConversion();
    // The toggles are looked up anew at each call, so they are those of the grade popup as it
    // stands at that moment.
    const auto grades = [] { return Find("uiGradeSelect")->GetComponentsInChildren<Toggle>(); };

    window->OnClickAuto();
    Get<UIGradeSelect>("uiGradeSelect")->OnButton();
    EXPECT_TRUE(window->Chosen().Count() == 0) << "the preset is the top grade, which neither relic is";

    window->OnClickAuto();
    // The grade has to be set before OnButton, which confirms the popup and makes the pick.
    grades()[4]->SetIsOn(true);
    Get<UIGradeSelect>("uiGradeSelect")->OnButton();
    StepFrames();
    // 20 x 50 fits in the 1,550 left; the second is cut to that same 1,550 and so passes the top.
    EXPECT_EQ(ChosenCounts(), (std::vector<int64_t>{20, 31}));
    // The pick is worth more than fits: 450 + 1,000 + 1,550 = 3,000. Bar and level still stop at
    // the top, 2000 and 2000 / 4 = 500.
    EXPECT_EQ(TextIn("textProgress"), "2000 / 2000");
    EXPECT_EQ(TextIn("textLevel"), "Lv. 4 <color=green>> 500</color>");

    // A tap on a chosen slot takes the whole stack back, not a single copy.
    ChosenSlot(kGreaterRelic)->OnClickSlot();
    ChosenSlot(kGreaterRelic + 1)->OnClickSlot();
    EXPECT_TRUE(window->Chosen().Count() == 0);
    EXPECT_TRUE(Shown("textEmpty"));
    EXPECT_FALSE(ConvertTakesTaps());

    // The next page waits for this one to be full.
    window->OnClickNext();
    // Nothing was converted, so the first page still stands at 450 of 2000, and a tap on a
    // candidate of the page after it must choose nothing.
    Candidate(kGreaterRelic)->OnClickSlot();
    EXPECT_TRUE(window->Chosen().Count() == 0);
    EXPECT_FALSE(ConvertTakesTaps());

    // A pick left open as every window closes (a zone change does that) is not there when the window opens again.
    window->OnClickAuto();
    UGUIManager::CloseAll();
    StepFrames();
    OpenConversion();
    EXPECT_FALSE(Find("uiGradeSelect")->ActiveInHierarchy());
}

// The loot table

TEST_F(TreasureTest, TheDevelopersGetRowTakesOnlyACountAboveNothing) {
    const Ref<UILootReward> table = Open(InterTreasure::kLoot)->uiLootReward;
    Loop::AddSystem(Loop::Phase::Animation, [table] {
        // Static, so that the window keeps its place from one frame to the next while the system
        // draws it anew each time.
        static Rect rect{20, 20, 480, 120};
        if (table)
            DevGui::Window("Loot table", rect, [&] { table->DrawGetItem(); });
    });
    StepFrames(2);
    const auto type = [](std::string_view text) {
        Input::Inject({.type = InputEvent::Type::Text, .text = std::string(text)});
        StepFrames(2);
    };
    Tap(DevGui::Locate("field").value().Center());
    type("1");
    const Rect count = DevGui::Locate("Count").value();
    // The name finds the label only, so the tap goes 20 to the right of its edge, where the field
    // to type in begins.
    Tap({count.x + count.width + 20, count.Center().y});
    // Nothing has been typed into the count yet, so the 1 is the value that it starts with.
    EXPECT_FALSE(DevGui::IsDisabled("Get")) << "item 1, count 1";
    for (const std::string_view refused : {"0", "-2"}) {
        // Empties the field from its end. Two steps back are enough, as it holds one character
        // each time, the starting 1 or the 0 of the round before; the second then has nothing to
        // remove.
        for (const Key key : {Key::End, Key::Backspace, Key::Backspace}) {
            Input::InjectKey(key);
            StepFrames(2);
        }
        type(refused);
        EXPECT_TRUE(DevGui::IsDisabled("Get")) << refused;
    }
}

TEST_F(TreasureTest, ABarrackLevelListsTheSpoilsThatItsSlotsHoldAndTheTotalsSumTheCopiesOwned) {
    // Two relics pass for spoils of the first barrack level, before the three sample spoils; the fifth is left out.
    const auto spoil = [](uint32_t id, int32_t ability, int32_t count) {
        const auto row = MakeShared<_TABLE_PLUNDER_ABILITY>();
        std::tie(row->dwID, row->dwAbilityIndex, row->dwAbilityCount, row->dwBarrackLv) =
            std::tuple(id, ability, count, 1);
        TableManager::instance().mTablePlunderAbility.Add(id, row);
    };
    auto& table = TableManager::instance().mTablePlunderAbility;
    table.Values(); // Read whole first, or the rows added would be taken for a part read.
    // The first relic takes the same ability as the first sample spoil, so that the totals have
    // two spoils to add up in one line.
    const int32_t shared = table.Find(kSpoil)->dwAbilityIndex;
    constexpr uint32_t kNoItem = 123'456'789;
    // The test needs an id that no item has; if the tables ever gained one, the checks below would
    // mean something else.
    ASSERT_FALSE(TableManager::instance().mTableItem.Find(kNoItem));
    spoil(kNoItem, shared, 1000);
    spoil(kRelic, shared, 3);
    // A different ability with no copies given: if it were counted, it would show up as a second
    // line in the totals.
    spoil(kRelic + 1, shared + 1, 5);
    SampleItems::Give({.nItemID = kRelic, .nCount = 4});
    SampleItems::Give({.nItemID = kSpoil, .nCount = 2});
    SampleItems::Give({.nItemID = kSpoil + 1, .nCount = 0});

    const Ref<InterTreasure> window = Open(InterTreasure::kLoot);
    std::vector<std::string> listed;
    const auto rows = window->uiLootReward->Object()->GetComponentsInChildren<UILootRewardItem>();
    ASSERT_EQ(rows.size(), 1U) << "one barrack level";
    for (const Ref<ItemSlot>& slot : rows[0]->slots)
        if (slot->Object()->ActiveSelf())
            listed.push_back(slot->Object()->Name());
    // The relics' rows were added last and still come first, since the list goes by id. The four
    // slots are then full, so the third sample spoil finds no place.
    EXPECT_EQ(listed, (std::vector<std::string>{"130001", "130002", "195001", "195002"}));
    EXPECT_EQ(window->uiLootReward->uiItemInfo->itemID, static_cast<uint32_t>(kRelic)) << "the first slot";

    window->uiLootReward->OnClickGetAbility();
    StepFrames();
    std::vector<std::string> totals;
    // The rows of totals stand beside goBaseItem, which is no total itself and is skipped by name,
    // as are rows not in use. The last text of a row holds its value.
    for (const Ref<SceneObject>& row : Find("goBaseItem")->Parent()->Children())
        if (row->Name() != "goBaseItem" && row->ActiveSelf())
            totals.push_back(row->GetComponentsInChildren<Text>().back()->GetText());
    const auto value = [](int32_t ability, int64_t sum) {
        // The expected text is made by the ability's own formatter, so the test checks the sum and
        // does not depend on how an ability is written out.
        return TableManager::instance().mTableAbilityOrder[ability]->GetString(sum);
    };
    // 4 x 3 and 2 x the sample spoil's, in one line; the spoil of no copies and the one without an item count nothing.
    EXPECT_EQ(totals, (std::vector<std::string>{value(shared, 12 + 2 * table.Find(kSpoil)->dwAbilityCount)}));
}

} // namespace
