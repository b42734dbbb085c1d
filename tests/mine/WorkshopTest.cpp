/*
 * Tests the workshop window of the mines through its three tabs: crafting, the recipe book and the
 * quests. A case writes its own recipe or quest rows into the game's tables, builds the player's
 * workshop record, opens the window and then clicks or delivers a reply. Table rows and the record
 * have to be in place before the window opens, since the tabs read them when they are drawn; later
 * changes need an update call or a reply. Requests are noted by reply id, and messages are read
 * from the shared message queue. Tables, quest lists and messages belong to the process, so the
 * fixtures clean up what a case has put there.
 */
#include "engine/base/Log.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/StateHooks.h"
#include "growth/stats/AbilityScroll.h"
#include "growth/stats/AbilityValue.h"
#include "inventory/slots/ItemSlot.h"
#include "mine/base/InterMineMap.h"
#include "mine/workshop/InterMineFactory.h"
#include "mine/workshop/UIFactoryAchievement.h"
#include "mine/workshop/UIFactoryExchange.h"
#include "mine/workshop/UIFactoryVision.h"
#include "mine/workshop/WorkshopRules.h"
#include "net/PacketManager.h"
#include "protocol/PacketIds.h"
#include "protocol/enums/StatEnums.h"
#include "protocol/packets/contents/QuestPackets.h"
#include "protocol/packets/contents/WorkshopPackets.h"
#include "protocol/state/arcana/ArcanaData.h"
#include "protocol/state/arcana/FormulaData.h"
#include "protocol/state/contents/QuestData.h"
#include "protocol/state/player/UserData.h"
#include "support/KeptRows.h"
#include "support/Replies.h"
#include "support/WireDates.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "ui/UIPlayerInfo.h"
#include "ui/UITest.h"
#include "ui/badges/BadgeManager.h"
#include "ui/popups/MessageBox.h"

#include <gmock/gmock.h>

#include <memory>

using namespace Zelqor;
using namespace Zelqor::Enum;
using namespace Zelqor::Struct;
using namespace Zelqor::Packet;
using testing::ElementsAre;

namespace {

// Item ids used in the recipe rows. The ore is the one the player holds as MINE1_BASIC and the
// gold is held as GOLD, so prices below are checked against those two points.
constexpr int32_t kOre = 71, kGold = 2, kProduct = 3;
// Refused requests are counted under the index right after LogLevel::Exception.
constexpr int32_t kRefusals = ToInt(LogLevel::Exception) + 1;

// Supplies a player who can pay for a default recipe, and helpers that write recipe rows and the
// workshop record and read the window back.
class WorkshopTest : public UITest {
protected:
    WorkshopTest() {
        Network::Packets().WatchRequests([this](int32_t replyId) { asked.push_back(replyId); });
        // Equal to the zone at which a default recipe opens, so recipes are available unless a
        // case gives a later zone.
        player->nMaxZone = 100101;
        player->llPoint[GOLD] = 100000;
        player->llPoint[MINE1_BASIC] = 1000;
    }
    // The watcher goes first because it captures this fixture. The window is removed here in the
    // body, before the members are destroyed, so it no longer shows rows that the kept rows are
    // holding.
    ~WorkshopTest() override {
        Network::Packets().WatchRequests({});
        UGUIManager::RemoveUI<InterMineFactory>();
        MessageBox::Clear();
        // The quest lists made of this case's rows go with them.
        UIFactoryAchievement::dicQuestList.clear();
    }

    /// A recipe row of the smithy: recipe `recipe` (from 1) at `level`, opening at `open`, with these materials.
    void Recipe(int32_t recipe, int32_t level, std::vector<std::pair<int32_t, int64_t>> materials = {{kOre, 40}},
                int32_t open = 100101, int32_t minutes = 90) {
        auto row = MakeShared<_TABLE_CRAFTRECIPE>();
        // The id joins recipe and level: recipe 2 at level 1 is 10201 and recipe 1 at level 12 is
        // 10112. Levels therefore have to stay below 100.
        row->dwID = static_cast<uint32_t>(10000 + recipe * 100 + level);
        row->szFormulaName = "IG_item_szItemName3";
        row->dwOpen = open;
        // The price of learning or raising the recipe, 2000 gold and 20 ore. It is separate from
        // the materials, which are used up by each making.
        row->dwCondition = SharedList<_TABLE_CRAFTRECIPE::_Item>::Make();
        row->dwCondition.Add({kGold, 2000});
        row->dwCondition.Add({kOre, 20});
        row->dwResult = {kProduct, 500};
        row->dwMaterial = SharedList<_TABLE_CRAFTRECIPE::_Item>::Make();
        for (const auto& [item, count] : materials)
            row->dwMaterial.Add({item, count});
        row->nMakingTime = minutes;
        // Goes through the kept rows and not straight into the table, as the table is shared with
        // other cases.
        rows.Set(TableManager::instance().mTableCraftRecipe, row->dwID, row);
    }

    /// The smithy with its three recipes at these levels, making `makingID` if given, which ends in `left`.
    void Base(std::vector<int32_t> levels, int32_t makingID = 0, eRECIPESTATE state = eRECIPESTATE_NONE,
              TimeSpan left = TimeSpan::FromMinutes(83)) {
        // The formula data lists each recipe by the id of its first level: 10101, 10201 and 10301.
        std::vector<uint32_t> keys;
        for (int32_t recipe = 1; recipe <= 3; ++recipe)
            keys.push_back(static_cast<uint32_t>(10000 + recipe * 100 + 1));
        game->FormulaData = MakeShared<_FORMULA_DATA>(keys);
        auto workShop = MakeShared<_WORKSHOP_DATA>();
        // Levels stand in recipe order, and 0 means that the recipe is not learned.
        for (const int32_t level : levels) {
            auto recipe = MakeShared<_WORKSHOP_DATA::_RECIPE_DATA>();
            recipe->nLevel = level;
            workShop->Recipe.Add(recipe);
        }
        workShop->nMakingID = makingID;
        workShop->eMakingState = state;
        // The record's end has five seconds of grace.
        const DateTime end = game->GetServerDateTimeNow() + left - TimeSpan::FromSeconds(5);
        // The record keeps its end as a separate date and time, so both are written from the same
        // moment on the server's clock.
        workShop->date = DateOf(end);
        workShop->time = TimeOf(end);
        auto base = MakeShared<_ARCANAMINE_DATA>();
        base->WorkShop.Add(workShop);
        // Replaces the player's whole mine data. A workshop record fetched before this call is no
        // longer the one the game uses.
        game->SetArcanaData(base);
    }

    Ref<InterMineFactory> Open() {
        const auto window = UGUIManager::Open<InterMineFactory>(eARCANAWORKSHOP_1);
        StepFrames(2);
        return window;
    }
    // Switches tabs through the toggle, as a tap does, so the requests that go with a tab change
    // are sent too.
    static void Choose(const Ref<InterMineFactory>& window, std::string_view tab) {
        window->Object()->FindDescendant(tab)->GetComponent<Toggle>()->SetIsOn(true);
        StepFrames(2);
    }
    // Counts a child as shown only if its parents are active as well. A name that is not found
    // reads as not shown.
    static bool Shows(const Ref<Component>& owner, std::string_view name) {
        const auto found = owner->Object()->FindDescendant(name);
        return found && found->ActiveInHierarchy();
    }
    // The child has to exist and carry a text; use Shows first where that is in question.
    static std::string TextIn(const Ref<Component>& owner, std::string_view name) {
        return owner->Object()->FindDescendant(name)->GetComponent<Text>()->GetText();
    }
    int Asked(int32_t replyId) const { return static_cast<int>(std::ranges::count(asked, replyId)); }
    // Gives the texts of all queued messages, oldest first, so a case can check both their order
    // and that there are no others.
    static std::vector<std::string> Popups() {
        std::vector<std::string> texts;
        for (const auto& popup : MessageBox::Inst()->MessageList())
            texts.push_back(popup->message);
        return texts;
    }

    KeptRows rows;
    std::vector<int32_t> asked;
};

// The crafting tab

TEST_F(WorkshopTest, WhileARecipeIsMadeTheOthersAreLockedAndItSelectsItselfWithItsTimeLeft) {
    for (int32_t recipe = 1; recipe <= 3; ++recipe)
        Recipe(recipe, 1);
    // The first recipe stands at level 2 below and needs a row for that level too.
    Recipe(1, 2);
    // 10201 is the second recipe at level 1. The 30 extra seconds keep the minute from turning
    // while the frames run, so the label reads 25 hours and 5 minutes; the hours are not split
    // into days.
    Base({2, 1, 0}, 10201, eRECIPESTATE_MAKING, TimeSpan::FromMinutes(25 * 60 + 5) + TimeSpan::FromSeconds(30));
    const auto window = Open();
    const auto exchange = window->Exchange();
    const auto entries = exchange->Entries();
    // The checks below index three entries, so the case stops here if there are fewer.
    ASSERT_EQ(entries.size(), 3u);

    EXPECT_EQ(exchange->Selected(), entries[1]) << "the recipe being made";
    EXPECT_TRUE(Shows(entries[0], "lock"));
    EXPECT_FALSE(Shows(entries[1], "lock"));
    EXPECT_TRUE(Shows(entries[2], "cover")) << "not learned";
    EXPECT_EQ(TextIn(exchange, "textRemainTime"),
              Format("{0} : {1}", Localize("IG_Auction_61"), Localize("UI_Craft_00007", 25, 5)));
    EXPECT_TRUE(Shows(exchange, "buttonCancel"));
    EXPECT_FALSE(Shows(exchange, "buttonMake"));
    EXPECT_FALSE(Shows(exchange, "notice"));

    // A tap on a recipe not learned does nothing.
    entries[2]->OnClick();
    EXPECT_EQ(exchange->Selected(), entries[1]);
}

TEST_F(WorkshopTest, ASelectedRecipeShowsItsLevelMaterialsAndMakingTime) {
    // A row with fewer materials than the tab has slots: the rest stay empty.
    Recipe(1, 12, {{kOre, 2000}});
    Recipe(2, 1);
    Recipe(3, 1);
    Base({12, 12, 12});
    const auto exchange = Open()->Exchange();
    exchange->OnClickFormula(10112, exchange->Entries()[0]);

    // The title is made of the product's name and the level.
    EXPECT_EQ(TextIn(exchange, "textRecipe"),
              Format("{0} {1}", TableHelper::GetItemName(kProduct), Localize("IG_string_szText_17", 12)));
    EXPECT_TRUE(Shows(exchange, "material1"));
    // A position of 0 means that the count begins with the red tag, which marks a material the
    // player has too little of.
    EXPECT_EQ(exchange->Object()
                  ->FindDescendant("material1")
                  ->FindDescendant("textCount")
                  ->GetComponent<Text>()
                  ->GetText()
                  .find("<color=\"red\">"),
              0u)
        << "1,000 of 2,000";
    EXPECT_FALSE(Shows(exchange, "material2"));
    EXPECT_FALSE(Shows(exchange, "material3"));
    // The row's 90 minutes read as 1 hour and 30 minutes.
    EXPECT_EQ(TextIn(exchange, "textRemainTime"),
              Format("{0} : {1}", Localize("UI_Craft_00006"), Localize("UI_Craft_00007", 1, 30)));
    EXPECT_TRUE(Shows(exchange, "buttonMake"));

    // Too poor: said, and nothing sent.
    exchange->OnClickExchange();
    EXPECT_EQ(Asked(Protocol::_PACKET_RESPONSE_RECIPE_ACTIVE_ID), 0);
    EXPECT_THAT(Popups(), ElementsAre(Localize("UI_Craft_00010")));
}

TEST_F(WorkshopTest, TheCoverAsksToLearnARecipeUntilOneIsLearned) {
    for (int32_t recipe = 1; recipe <= 3; ++recipe)
        Recipe(recipe, 1);
    // With no recipe learned the notice asks to learn one. As soon as one is learned, while none
    // is chosen or being made, it has another text.
    for (const auto& [levels, key] : std::vector<std::pair<std::vector<int32_t>, std::string>>{
             {{0, 0, 0}, "UI_Craft_00045"}, {{0, 1, 0}, "UI_Craft_00005"}}) {
        Base(levels);
        const auto exchange = Open()->Exchange();
        EXPECT_TRUE(Shows(exchange, "notice"));
        EXPECT_EQ(TextIn(exchange, "textNotice"), Localize(key));
        // The window is removed so that the next round builds a new one from its own record.
        UGUIManager::RemoveUI<InterMineFactory>();
    }
}

TEST_F(WorkshopTest, AMakingIsStoredAndRedrawnAndTabsReloadTheBaseAtMostEveryTwoSeconds) {
    for (int32_t recipe = 1; recipe <= 3; ++recipe)
        Recipe(recipe, 1);
    Base({1, 1, 1});
    const auto window = Open();
    EXPECT_EQ(Asked(Protocol::_PACKET_RESPONSE_LOAD_ARCANA_ID), 1) << "the first tab, on opening";
    // Both changes fall within two seconds of the load made on opening, so neither may ask again.
    Choose(window, "tabRecipes");
    Choose(window, "tabCraft");
    EXPECT_EQ(Asked(Protocol::_PACKET_RESPONSE_LOAD_ARCANA_ID), 1);
    // Passes the two seconds, so the next tab change loads the base once more.
    StepSeconds(2.5);
    Choose(window, "tabQuests");
    EXPECT_EQ(Asked(Protocol::_PACKET_RESPONSE_LOAD_ARCANA_ID), 2);
    Choose(window, "tabCraft");

    const auto exchange = window->Exchange();
    exchange->OnClickFormula(10101, exchange->Entries()[0]);
    exchange->OnClickExchange();
    EXPECT_EQ(Asked(Protocol::_PACKET_RESPONSE_RECIPE_ACTIVE_ID), 1);
    const auto reply = Replies::Answered<_PACKET_RESPONSE_RECIPE_ACTIVE>();
    // This workshop carries no recipes. The reply must update the making and leave the stored
    // levels alone, which is checked below.
    reply->WorkShop = MakeShared<_WORKSHOP_DATA>();
    reply->WorkShop->nMakingID = 10101;
    reply->WorkShop->eMakingState = eRECIPESTATE_MAKING;
    const DateTime end = game->GetServerDateTimeNow().AddMinutes(90);
    reply->WorkShop->date = DateOf(end);
    reply->WorkShop->time = TimeOf(end);
    auto material = MakeShared<_ARCANA_MATERIAL>();
    material->nMaterialID = kOre;
    // The new amount held, not the amount spent: 1000 less the 40 the recipe takes.
    material->nCount = 960;
    reply->Materials.Add(material);
    Replies::Deliver(reply);
    StepFrames();

    // Fetched after the reply, so it is the record the game holds now, whether it was changed or
    // exchanged.
    const auto record = game->ArcanaData()->GetWorkShop(eARCANAWORKSHOP_1);
    EXPECT_EQ(record->eMakingState, eRECIPESTATE_MAKING);
    EXPECT_EQ(record->GetRecipeLevel(0), 1) << "the recipes stay";
    EXPECT_EQ(player->llPoint[MINE1_BASIC], 960);
    EXPECT_TRUE(Shows(exchange, "buttonCancel"));
    // A making locks the other recipes as soon as the reply is stored, without reopening the
    // window.
    EXPECT_TRUE(Shows(exchange->Entries()[1], "lock"));
}

TEST_F(WorkshopTest, ACancelFreesTheWorkshopAndSaysSoWhileARefusalChangesNothing) {
    for (int32_t recipe = 1; recipe <= 3; ++recipe)
        Recipe(recipe, 1);
    // The last part of the key is the argument handed to the badge check, here the workshop's
    // index as text.
    constexpr std::string_view kDot = "InterMineMap.BadgeCheckWorkShop.0";
    const Ref<SceneObject> dot = Show(Format(R"(<RedDot BadgeItem.keys="{0}"/>)", kDot));
    // The hook keeps its answers for the rest of the process: the count lives as long.
    const auto loads = std::make_shared<int>(0);
    // The pointer is captured by value. A reference to a local would dangle once the case is over,
    // while the hook can still be called.
    StateHooks::loadMine.Connect([loads] { ++*loads; });
    StepSeconds(1.5);
    // Code 1 is an accepted cancel and 0 a refused one. Both go through the same steps, and the
    // expectations turn on which it is.
    for (const int32_t code : {1, 0}) {
        SCOPED_TRACE(code);
        Base({1, 1, 1}, 10101, eRECIPESTATE_MAKING);
        const auto exchange = Open()->Exchange();
        ASSERT_EQ(exchange->Selected(), exchange->Entries()[0]) << "the recipe being made";
        exchange->OnClickCancel();
        ASSERT_THAT(Popups(), ElementsAre(Localize("UI_Craft_00050")));
        // The cancel is sent only after the player agrees, so the question is answered with yes
        // before a reply is delivered.
        MessageBox::Inst()->MessageList().back()->callback(true);
        MessageBox::Clear();
        // Held across the reply on purpose: the cancel has to change this very record, which the
        // checks below read.
        const auto record = game->ArcanaData()->GetWorkShop(eARCANAWORKSHOP_1);

        // Taken just before the reply, since the count runs on through the process.
        const int32_t refusals = UIPlayerInfo::ErrorCount(kRefusals);
        const auto reply = Replies::Answered<_PACKET_RESPONSE_RECIPE_CANCLE>(code);
        reply->WorkShop = MakeShared<_WORKSHOP_DATA>();
        Replies::Deliver(reply);
        // Forced the other way, the dot shows whether the workshop was asked about again.
        const bool lit = InterMineMap::BadgeCheckWorkShop({"0"});
        // If the workshop is asked about again, the dot returns to its true value. If it is not,
        // the forced value stays.
        BadgeManager::Show(kDot, !lit);
        // Waits up to three seconds for the toast. After a refusal none comes, so the whole wait
        // passes.
        const bool toast = StepUntil([] { return IsShown("InterAttention"); }, 3);
        if (toast)
            EXPECT_EQ(TextOf("labelMessage"), Localize("UI_Craft_00052"));
        StepSeconds(1.2);
        const bool freed = code > 0;
        EXPECT_EQ(toast, freed);
        EXPECT_EQ(dot->ActiveSelf(), freed ? lit : !lit);
        EXPECT_EQ(record->eMakingState, freed ? eRECIPESTATE_NONE : eRECIPESTATE_MAKING);
        EXPECT_EQ(exchange->Selected(), exchange->Entries()[0]);
        EXPECT_EQ(Shows(exchange, "buttonMake"), freed) << "reselected as idle";
        EXPECT_EQ(Shows(exchange, "buttonCancel"), !freed);
        EXPECT_EQ(UIPlayerInfo::ErrorCount(kRefusals), refusals) << "a refused cancel is not counted";

        // A reply without its workshop plans the reload too: the record, making again, ends in half a minute.
        const int before = *loads;
        record->eMakingState = eRECIPESTATE_MAKING;
        // With the five seconds of grace the making ends in 30 seconds.
        const DateTime end = game->GetServerDateTimeNow() + TimeSpan::FromSeconds(25);
        record->date = DateOf(end);
        record->time = TimeOf(end);
        // The date and time were written straight into the record, so the end worked out from them
        // has to be reset.
        record->ResetEndTime();
        exchange->OnClickCancel();
        MessageBox::Inst()->MessageList().back()->callback(true);
        MessageBox::Clear();
        Replies::Deliver(Replies::Answered<_PACKET_RESPONSE_RECIPE_CANCLE>(code));
        // Five seconds past the end, so a planned reload has run by now. After an accepted cancel
        // there is exactly one, after a refused one none.
        StepSeconds(35);
        EXPECT_EQ(*loads - before, freed ? 1 : 0);
        UGUIManager::RemoveUI<InterMineFactory>();
        StepFrames();
    }
}

TEST_F(WorkshopTest, ALevelThatTheTableDoesNotListYetKeepsTheNameShown) {
    for (int32_t recipe = 1; recipe <= 3; ++recipe)
        Recipe(recipe, 1);
    Base({1, 1, 1});
    const auto exchange = Open()->Exchange();
    const auto entry = exchange->Entries()[0];
    // Copies of the texts, to compare with what the entry shows after the update.
    const std::string name = TextIn(entry, "textName"), cover = TextIn(entry, "textDisable");
    ASSERT_FALSE(name.empty());

    // Leaves the next level without a row, while the record below is raised to it.
    rows.Set(TableManager::instance().mTableCraftRecipe, 10102, nullptr);
    game->ArcanaData()->GetWorkShop(eARCANAWORKSHOP_1)->Recipe[0]->nLevel = 2;
    exchange->UpdateData();
    // Level and id follow the record, 10102 for level 2. The texts need the row, so they stay as
    // they were and do not turn empty.
    EXPECT_EQ(entry->Level(), 2);
    EXPECT_EQ(entry->GetFormulaID(), 10102u);
    EXPECT_EQ(TextIn(entry, "textName"), name);
    EXPECT_EQ(TextIn(entry, "textDisable"), cover);
}

// The recipe book

TEST_F(WorkshopTest, TheRecipeBookShowsPricesCoversAndTheLastLevel) {
    // Far enough that no recipe here is held back by its zone.
    player->nMaxZone = 900101;
    // Each recipe gets a row for its present level and one for the next, so each could be raised
    // as far as the table goes.
    Recipe(1, 2);
    Recipe(1, 3);
    Recipe(2, 2);
    Recipe(2, 3);
    Recipe(3, 3);
    Recipe(3, 4);
    Base({2, 2, 3});
    const auto window = Open();
    Choose(window, "tabRecipes");
    const auto cells = window->Vision()->Object()->GetComponentsInChildren<VisionCellView>();
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_TRUE(Shows(cells[0], "levelup"));
    EXPECT_FALSE(Shows(cells[0], "cover"));
    // The third recipe stands at 3 while the others are at 2. It cannot be raised until they catch
    // up, and the cover names level 3.
    EXPECT_TRUE(Shows(cells[2], "cover")) << "above the others";
    EXPECT_EQ(TextIn(cells[2], "textDisable"), Localize("UI_Craft_00037", 3));

    // The second recipe at its last level; the first not learned yet and behind a zone not reached.
    player->nMaxZone = 100101;
    // The zone 1200301 is read as 12 and 3, the two numbers in the cover's text.
    Recipe(1, 1, {{kOre, 40}}, 1200301);
    Base({0, 3, 3});
    // The second recipe is at level 3. Without a row for level 4 that is its last one, so the cell
    // shows the maximum in place of the button.
    rows.Set(TableManager::instance().mTableCraftRecipe, 10204, nullptr);
    // Redraws the cells already held, so the checks go on with the same objects.
    window->Vision()->UpdateData();
    StepFrames();
    EXPECT_EQ(TextIn(cells[0], "textDisable"), Localize("IG_string_szText_177", 12, 3));
    EXPECT_TRUE(Shows(cells[1], "max"));
    EXPECT_FALSE(Shows(cells[1], "levelup"));
}

TEST_F(WorkshopTest, RaisingARecipeChecksThatItIsIdleAndPaidAndSendsOneAtATime) {
    for (int32_t recipe = 1; recipe <= 3; ++recipe) {
        Recipe(recipe, 1);
        Recipe(recipe, 2);
    }
    // The first recipe is being made and the other two are idle, so one window covers the busy,
    // the unpaid and the accepted case.
    Base({1, 1, 1}, 10101, eRECIPESTATE_MAKING);
    const auto window = Open();
    Choose(window, "tabRecipes");
    const auto cells = window->Vision()->Object()->GetComponentsInChildren<VisionCellView>();
    ASSERT_EQ(cells.size(), 3u);

    cells[0]->OnClickLevelup();
    // Less than the 2000 gold of the price, so the second recipe is stopped for want of money.
    player->llPoint[GOLD] = 100;
    cells[1]->OnClickLevelup();
    // The first message belongs to the recipe being made, the second to the one that cannot be
    // paid.
    EXPECT_THAT(Popups(), ElementsAre(Localize("UI_Craft_00046"), Localize("UI_Craft_00010")));
    EXPECT_EQ(Asked(Protocol::_PACKET_RESPONSE_GET_WORKSHOP_RECIPE_ID), 0);

    player->llPoint[GOLD] = 100000;
    cells[1]->OnClickLevelup();
    // The third recipe could be raised as well, but the request for the second is still
    // unanswered.
    cells[2]->OnClickLevelup();
    EXPECT_EQ(Asked(Protocol::_PACKET_RESPONSE_GET_WORKSHOP_RECIPE_ID), 1) << "one at a time";
    const auto reply = Replies::Answered<_PACKET_RESPONSE_GET_WORKSHOP_RECIPE>();
    // This packet has a workshop type of its own, which carries just the one recipe and its new
    // level.
    reply->WorkShop = MakeShared<_PACKET_RESPONSE_GET_WORKSHOP_RECIPE::_WORKSHOP_DATA>();
    reply->WorkShop->eRecipe = eWORKSHOPRECIPE_2;
    reply->WorkShop->nLevel = 2;
    Replies::Deliver(reply);
    // Levels are looked up by an index from 0, so the second recipe is at 1.
    EXPECT_EQ(game->ArcanaData()->GetWorkShop(eARCANAWORKSHOP_1)->GetRecipeLevel(1), 2);
    // The reply has to release the hold on sending, or no recipe could be raised after the first.
    EXPECT_FALSE(UIFactoryVision::SendRequest());
}

TEST_F(WorkshopTest, AMakingTimeReadsInDaysHoursAndMinutes) {
    const auto days = Localize("UI_Event_String14"), hours = Localize("UI_Event_String15"),
               minutes = Localize("UI_Event_String16");
    EXPECT_EQ(WorkshopRules::MakingTimeText(90), Format("01{0}30{1}", hours, minutes));
    // 1500 minutes are 1 day, 1 hour and 0 minutes. Days are written without padding, hours with
    // two digits, and a part that is zero is left out.
    EXPECT_EQ(WorkshopRules::MakingTimeText(1500), Format("1{0}01{1}", days, hours));
    EXPECT_EQ(WorkshopRules::MakingTimeText(0), "");
    // A making whose end has passed gives a negative span, which reads as 0 hours and 0 minutes.
    EXPECT_EQ(UIFactoryExchange::HoursMinutes(TimeSpan::FromMinutes(-3)), Localize("UI_Craft_00007", 0, 0));
}

// The quests

class WorkshopQuestTest : public WorkshopTest {
protected:
    WorkshopQuestTest() {
        // The sample world's quests step aside for each case's own, and so do the lists made of them before.
        UIFactoryAchievement::dicQuestList.clear();
        auto& quests = TableManager::instance().mTableCraftQuest;
        // The keys are copied first, because the loop changes the table's rows as it goes. A key
        // can have no row, and those are skipped.
        for (const uint32_t id : quests.Keys().ToVector())
            if (quests.Find(id))
                rows.Change(quests, id)->dwQuestType = 0;
        // Without records each quest of a case counts as in progress until Record says otherwise.
        player->ArcanaQuestData = {};
    }

    // Writes a quest with up to two conditions and two rewards. The second of each is in use only
    // if its type is given, so its fixed count has no effect otherwise.
    void Quest(uint32_t id, int32_t group, int32_t target1, int32_t type2 = 0, int32_t reward2 = 0) {
        auto row = MakeShared<_TABLE_CRAFTQUEST>();
        row->dwID = id;
        row->dwQuestType = 5;
        row->dwQuestGroup = group;
        row->dwQuestClearType_1 = 74;
        row->dwQuestClearCount_1 = target1;
        row->dwQuestClearType_2 = type2;
        row->dwQuestClearCount_2 = 4;
        row->dwQuestReward_1 = 240;
        row->dwQuestRewardCount_1 = 100;
        row->dwQuestReward_2 = reward2;
        row->dwQuestRewardCount_2 = 50;
        rows.Set(TableManager::instance().mTableCraftQuest, id, row);
    }
    // Adds the player's record of a quest. The state tells a quest in progress (NONE), one to be
    // claimed (REGIST) and one already claimed (COMPLETE).
    void Record(uint32_t id, eARCANAQUESTSTATE state, std::vector<int32_t> counts = {0, 0}) {
        auto quest = MakeShared<_ARCANA_QUEST_DATA>();
        quest->nQuestID = id;
        quest->nQuestState = state;
        for (const int32_t count : counts)
            quest->nCount.Add(count);
        player->ArcanaQuestData.Add(quest);
    }
    // Quests and records have to be written before this call, because the chains are built from
    // them when the tab is shown.
    Ref<UIFactoryAchievement> OpenQuests() {
        for (int32_t recipe = 1; recipe <= 3; ++recipe)
            Recipe(recipe, 1);
        Base({1, 1, 1});
        const auto window = Open();
        Choose(window, "tabQuests");
        return window->Achievement();
    }
    // Gives the id of the quest that each chain shows at present, in the order of the list.
    static std::vector<uint32_t> Order(const Ref<UIFactoryAchievement>& tab) {
        std::vector<uint32_t> ids;
        for (const auto& head : tab->Roots(tab->Tab()))
            ids.push_back(head->Cur().tbl->dwID);
        return ids;
    }
};

TEST_F(WorkshopQuestTest, ChainsShowTheirFirstQuestNotClaimedAndSortClaimableFirst) {
    // Ids that differ only in their last two digits form a chain: 70201 to 70203 are one, and
    // 70102 is a chain by itself. That makes five chains in this group.
    for (const uint32_t id : {70001u, 70102u, 70201u, 70202u, 70203u, 70305u, 70401u, 70402u, 70403u})
        Quest(id, 1, 5);
    // Belongs to another group, so it must not turn up in the first tab's list.
    Quest(70901, 9, 5);
    Record(70001, ARCANAQUESTSTATE_NONE, {2, 0});
    Record(70102, ARCANAQUESTSTATE_REGIST, {5, 0});
    for (const uint32_t id : {70201u, 70202u, 70203u})
        Record(id, ARCANAQUESTSTATE_COMPLETE);
    // 70305 has no record: it counts as in progress.
    Record(70401, ARCANAQUESTSTATE_COMPLETE);
    Record(70402, ARCANAQUESTSTATE_COMPLETE);
    Record(70403, ARCANAQUESTSTATE_NONE, {1, 0, 7});
    const auto tab = OpenQuests();

    // The claimable chain comes first, then those in progress by id, and the chain that is all
    // claimed comes last. In the chain of 70401 two quests are claimed, so it shows 70403.
    EXPECT_THAT(Order(tab), ElementsAre(70102u, 70001u, 70305u, 70403u, 70203u));
    EXPECT_THAT(UIFactoryAchievement::GetQuestTableList(0, 9), ElementsAre(70901u));
    const auto& heads = tab->Roots(0);
    // The fourth chain in the list, which shows 70403, the quest recorded with three counts.
    const auto& third = heads[3]->Cur();
    EXPECT_EQ(third.GetClearCount0(), "0/5") << "a progress of three entries counts as none";
    EXPECT_EQ(heads[4]->Cur().tbl->dwID, heads[4]->Last().tbl->dwID) << "all claimed: the last";

    // The rows in view: the claimable one first, with its button live, then one in progress without.
    const auto cells = tab->Object()->GetComponentsInChildren<AchievementCellView>();
    // Not every chain needs a cell in view, so an id without one gives an empty reference.
    const auto cellOf = [&](uint32_t id) {
        const auto found = std::ranges::find_if(cells, [id](const auto& cell) { return cell->QuestID() == id; });
        return found != cells.end() ? *found : Ref<AchievementCellView>();
    };
    ASSERT_TRUE(cellOf(70102) && cellOf(70001));
    EXPECT_TRUE(Shows(cellOf(70102), "claim"));
    EXPECT_TRUE(cellOf(70102)->Object()->FindDescendant("buttonReward")->GetComponent<Control>()->Interactable());
    EXPECT_FALSE(Shows(cellOf(70001), "claim"));
}

TEST_F(WorkshopQuestTest, RowsMakeRoomForTheirConditionsAndAZeroTargetIsNoProgress) {
    auto row = _TABLE_CRAFTQUEST();
    row.dwQuestClearType_1 = 74;
    row.dwQuestReward_1 = 240;
    // The height for one condition and one reward. A second condition and a second reward together
    // add 67.
    EXPECT_EQ(UIFactoryAchievement::CellSize(row), 150);
    row.dwQuestClearType_2 = 76;
    row.dwQuestReward_2 = 241;
    EXPECT_EQ(UIFactoryAchievement::CellSize(row), 217);

    UIFactoryAchievement::FactoryData entry;
    // The entry gets its own copy of the row, so the targets set below do not touch the row
    // measured above.
    entry.tbl = MakeShared<_TABLE_CRAFTQUEST>(row);
    // A target of 0 must give 0 and not a division by zero, although 3 have been counted.
    entry.tbl->dwQuestClearCount_1 = 0;
    entry.tbl->dwQuestClearCount_2 = 4;
    entry.questData = MakeShared<_ARCANA_QUEST_DATA>();
    entry.questData->nCount.Add(3);
    entry.questData->nCount.Add(1);
    EXPECT_EQ(entry.GetClearPercent0(), 0.f) << "a target of 0";
    // One of four.
    EXPECT_EQ(entry.GetClearPercent1(), 0.25f);
    // A quest without a record has no progress to read, and the share is then 0.
    entry.questData = nullptr;
    EXPECT_EQ(entry.GetClearPercent1(), 0.f);
}

TEST_F(WorkshopQuestTest, AClaimTakesTheAbilitiesAndShowsOnlyTheBonusesAbove100Percent) {
    Quest(70101, 1, 1);
    Record(70101, ARCANAQUESTSTATE_REGIST, {1, 0});
    // 100 units make one percent, so this is 125 %. The line shows only what lies above 100 %:
    // 12500 less 10000 leaves 2500, or 25 %.
    player->llAbility[ALCHEMY_DEFENCE_PERCENT] = 12500;
    player->llAbility[ALCHEMY_ATTACK_PERCENT] = 10000;
    const auto tab = OpenQuests();
    // One line, the health bonus's 25 %: attack at 100 % adds none.
    const auto lines = tab->Object()->FindDescendant("bonuses")->GetComponent<AbilityScroll>();
    ASSERT_EQ(lines->GetCount(), 1);
    // The bonus is listed under the ability right after the percent one, not under the percent
    // itself.
    ASSERT_TRUE(lines->FindAbilityValue(ALCHEMY_DEFENCE_PERCENT + 1));
    // A second list formats the same 2500, so the case compares the wording without spelling it
    // out.
    const auto expected = Show("<AbilityScroll/>")->GetComponent<AbilityScroll>();
    expected->Clear();
    EXPECT_EQ(lines->FindAbilityValue(ALCHEMY_DEFENCE_PERCENT + 1)->textValue->GetText(),
              expected->AddAbility(ALCHEMY_DEFENCE_PERCENT + 1, 2500, 0)->textValue->GetText());
    EXPECT_FALSE(Shows(tab, "textEmptyAbility"));

    const auto cell = tab->Object()->GetComponentInChildren<AchievementCellView>();
    cell->OnReward();
    EXPECT_EQ(Asked(Protocol::_PACKET_RESPONSE_ARCANA_QUEST_REWARD_ID), 1);
    // Counted before the reply, because opening the window has already loaded the base.
    const int loads = Asked(Protocol::_PACKET_RESPONSE_LOAD_ARCANA_ID);
    auto reply = Replies::Answered<_PACKET_RESPONSE_ARCANA_QUEST_REWARD>();
    // The claim overwrites the player's abilities with those of the reply, so it is given the
    // present ones to keep them as they are.
    reply->llAbility = player->llAbility;
    Replies::Deliver(reply);
    // The player's own record is marked as claimed by the reply itself, without waiting for the
    // base to load again.
    EXPECT_EQ(player->ArcanaQuestData[0]->nQuestState, ARCANAQUESTSTATE_COMPLETE);
    EXPECT_EQ(Asked(Protocol::_PACKET_RESPONSE_LOAD_ARCANA_ID), loads + 1);

    // A quest without a record of the player's sends nothing.
    player->ArcanaQuestData = {};
    // The cell still shows the quest, but the click looks for the player's record and stops
    // without one, so the count stays at 1.
    cell->OnReward();
    EXPECT_EQ(Asked(Protocol::_PACKET_RESPONSE_ARCANA_QUEST_REWARD_ID), 1);
}

} // namespace
