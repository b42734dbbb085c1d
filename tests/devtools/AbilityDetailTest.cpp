/*
 * Checks the panel that breaks a player's abilities down by system, from the text of one cell to
 * its opening from the character sheet. OnOpen takes one list of values per system and joins it
 * with the player's record and the table rows, so a test bends those first, opens the panel and
 * then reads Rows. The first fixture opens the panel directly; the second goes through
 * InterCharacter with a reply delivered by hand. Changes to table rows reach beyond a test, so the
 * first fixture saves and restores them.
 */
#include "core/numbers/BigNumber.h"
#include "devtools/ability/UIAbilityDetail.h"
#include "engine/widgets/controls/ListView.h"
#include "growth/character/InterCharacter.h"
#include "protocol/Enums.h"
#include "protocol/packets/player/PlayerPackets.h"
#include "protocol/state/player/UserData.h"
#include "support/OnlineTest.h"
#include "support/Replies.h"
#include "support/SamplePlayer.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/hero/AbilityRows.h"
#include "ui/UITest.h"
#include "ui/lists/StepScroller.h"
#include "ui/popups/InterWait.h"

#include <gmock/gmock.h>

using namespace Zelqor::Enum;
using Zelqor::Packet::_PACKET_RESPONSE_PC_INFO;

namespace {

TEST(AbilityDataTest, ACellShowsADashForNothingAndScalesByItsRate) {
    struct Case {
        int64_t value;
        double rate;
        std::string_view shown;
    };
    // Zero is a dash at either rate. A rate of 1 writes the whole number, and the smaller rates
    // here write two decimals: -250 * 0.1 is "-25.00".
    for (const auto& [value, rate, shown] : {
             Case{0, 1, "-"},
             Case{0, 0.01, "-"},
             Case{12345, 0.01, "123.45"},
             Case{7, 1, "7"},
             Case{-250, 0.1, "-25.00"},
             Case{1234567, 1, "1234567"},
         }) {
        UIAbilityDetail::AbilityData cell;
        cell.SetValue(value, rate);
        EXPECT_EQ(cell.strValue, shown) << value << " at " << rate;
        // lValue keeps the value as it was given; only the text is scaled.
        EXPECT_EQ(cell.lValue, value);
    }
}

class AbilityDetailTest : public UITest {
protected:
    AbilityDetailTest() {
        // Raised before the panel exists, since a plain user can't keep it open. A test of the
        // permission lowers it itself.
        player->ePermission = PERMISSION_GAMEMASTER;
        panel = Resources::RequireTemplate("Datas/UI/Character/UIAbilityDetail")
                    ->Instantiate(Layer(UGUIManager::UIGroup::InGame))
                    ->GetComponent<UIAbilityDetail>();
        // Each test starts from a closed panel, so that being shown can only come from its own
        // OnOpen.
        panel->OnClose();
        StepFrames();
        // An id without an order row is left out, so only rates that exist are put back.
        for (int32_t id = 1; id <= 3; ++id)
            if (const auto order = TableHelper::FindAbilityOrder(id))
                rates.emplace_back(order, order->rate);
        // The clone keeps the saved values apart from the list that the row holds.
        if (const auto row = TableManager::instance().mTablePlayerAbility.Find(1))
            base = {row, row->info.Clone()};
    }
    /// The tables are shared by every test; the rows bent here are put back.
    ~AbilityDetailTest() override {
        for (const auto& [order, rate] : rates)
            order->rate = rate;
        // Null if the table had no row 1; then there is nothing to restore.
        if (base.first)
            base.first->info = base.second;
    }

    static std::vector<std::pair<int32_t, int32_t>> Order(const std::vector<UIAbilityDetail::Row>& rows) {
        std::vector<std::pair<int32_t, int32_t>> order;
        for (const UIAbilityDetail::Row& row : rows)
            order.emplace_back(row.index, row.group);
        return order;
    }
    // Looks a row up by its index field, as rows are ordered by group and not by ability. A
    // missing row throws, which fails the test before the end iterator could be read. The
    // reference points into the panel's rows, so use it before the next OnOpen.
    const UIAbilityDetail::Row& RowOf(int32_t index) const {
        const auto& rows = panel->Rows();
        const auto found = std::ranges::find(rows, index, &UIAbilityDetail::Row::index);
        if (found == rows.end())
            throw std::runtime_error(Format("no row {0}", index));
        return *found;
    }

    Ref<UIAbilityDetail> panel;
    std::vector<std::pair<Shared<_TABLE_ABILITY_ORDER>, double>> rates;
    std::pair<Shared<_TABLE_ABILITY>, SharedList<double>> base;
};

TEST_F(AbilityDetailTest, EachAbilityIsBrokenDownBySystemUnderItsFinalStat) {
    for (int32_t id = 1; id <= 4; ++id)
        ASSERT_TRUE(TableHelper::FindAbilityOrder(id)) << id;
    // Order ids count from 1 and row indexes from 0: id 2 sets the rate of row 1.
    TableHelper::FindAbilityOrder(2)->rate = 0.01;
    TableHelper::FindAbilityOrder(1)->rate = 1;
    TableManager::instance().mTablePlayerAbility.Find(1)->info = {100, 200};
    // Two values for four abilities: rows 2 and 3 lie past the end, and so does row 2 in the
    // two-value base row above.
    player->llAbility = {5000, 0};
    player->LastAbility = {"1234", "", "5"};

    // The first system says how many abilities there are; the others, shorter or missing, read 0.
    std::vector<SharedList<int64_t>> systems(3);
    // Four entries make four abilities. systems[1] stays unset, and systems[2] covers just the
    // first two.
    systems[0] = {0, 7, 0, 0};
    systems[2] = {1200, 12345};
    panel->OnOpen(systems);
    ASSERT_TRUE(panel->Object()->ActiveSelf());

    // Row 1000 + n is the final stat of group n and closes its group, with the group's abilities
    // above it. The header has -1 for both, which makes 1 + 4 + 6 = 11 rows.
    EXPECT_THAT(Order(panel->Rows()),
                testing::ElementsAre(std::pair(-1, -1), std::pair(1, 0), std::pair(1000, 0), std::pair(1001, 1),
                                     std::pair(1002, 2), std::pair(1003, 3), std::pair(0, 4), std::pair(3, 4),
                                     std::pair(1004, 4), std::pair(2, 5), std::pair(1005, 5)));
    const auto& header = panel->Rows().front().cells;
    EXPECT_EQ(header[1].strValue, "[server]");
    EXPECT_EQ(header[18].strValue, "Plunder");

    // Cell 0 holds the name, 1 the player's own value, 2 the base row's, and from 3 on come the
    // systems in order, so systems[2] is found in cell 5.
    const auto& health = RowOf(0).cells;
    EXPECT_EQ(health[0].strValue, Format("1 {0}", TableHelper::FindAbilityOrder(1)->AbilityName()));
    EXPECT_EQ(health[1].strValue, "5000");
    EXPECT_EQ(health[2].strValue, "100");
    EXPECT_EQ(health[3].strValue, "-");
    EXPECT_EQ(health[5].strValue, "1200");
    EXPECT_EQ(health[6].strValue, "-") << "a system that the reply left out";

    const auto& attack = RowOf(1).cells;
    // 7 at the rate of 0.01 set above.
    EXPECT_EQ(attack[3].strValue, "0.07");
    EXPECT_EQ(attack[5].strValue, "123.45");
    EXPECT_EQ(attack[5].lValue, 12345);

    EXPECT_EQ(RowOf(2).cells[1].strValue, "-") << "past the end of the player's abilities";
    EXPECT_EQ(RowOf(2).cells[2].strValue, "") << "past the end of the base row";
    // The final stat's name is looked up one number on from its row index.
    EXPECT_EQ(RowOf(1000).cells[0].strValue, TableHelper::GetAbilityName(1001));
    EXPECT_EQ(RowOf(1000).cells[1].strValue, Extensions_BigNumber::ToBigNumber("1234").ToString());
    // This stat's text is empty, which reads as zero.
    EXPECT_EQ(RowOf(1001).cells[1].strValue, BigNumber(0).ToString());
    EXPECT_EQ(RowOf(1005).cells[1].strValue, BigNumber(0).ToString()) << "past the end of the final stats";

    // The table is far wider than the screen, and scrolls across.
    StepFrames(2);
    const Ref<ListView> list = panel->Object()->FindDescendant("abilities")->GetComponent<ListView>();
    EXPECT_EQ(list->CrossLength(), UIAbilityDetail::kTableWidth);
    EXPECT_GT(list->ScrollRange().x, 2000);
    EXPECT_EQ(list->RowCount(), 11);

    // Every open starts over from what it is given.
    panel->OnOpen({});
    // Without a first system there are no abilities left: the header and the six final stats
    // remain.
    EXPECT_EQ(panel->Rows().size(), 7u);
}

TEST_F(AbilityDetailTest, OutlandishValuesFromTheServerAreShownWithoutHarm) {
    constexpr int64_t kLeast = std::numeric_limits<int64_t>::min();
    constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
    TableHelper::FindAbilityOrder(1)->rate = 0.01;
    TableHelper::FindAbilityOrder(2)->rate = 1;
    TableHelper::FindAbilityOrder(3)->rate = 1;
    TableManager::instance().mTablePlayerAbility.Find(1)->info = {std::nan(""), 1e30, -1e30};
    player->llAbility = {kLeast};
    // A negative number, a word, an empty text and a long run of zeros: each must get through
    // OnOpen without an exception.
    player->LastAbility = {"-12", "twelve", "", "0000000000000000000000000000000000000000001"};
    // Four more systems than the panel has columns for.
    std::vector<SharedList<int64_t>> systems(UIAbilityDetail::kSystems + 4, SharedList<int64_t>{kMost});
    // The first system sets the number of abilities, so this asks for 5000 of them, with zeros for
    // values.
    systems[0] = SharedList<int64_t>::Make(5000);
    panel->OnOpen(systems);
    StepFrames(2);
    const auto& health = RowOf(0).cells;
    EXPECT_EQ(health[1].lValue, kLeast);
    // Scaled by 0.01, the least value still has to keep its sign and leading digit.
    EXPECT_THAT(health[1].strValue, testing::StartsWith("-9"));
    EXPECT_EQ(health[3].strValue, "-");
    EXPECT_THAT(health[4].strValue, testing::StartsWith("9"));
    // The base row's values are stored as fractions, and may be out of any whole number's reach.
    EXPECT_EQ(health[2].strValue, "-");
    // Fractions too large for an int64_t are held at its limits, 1e30 at the top and -1e30 at the
    // bottom, while the NaN of row 0 counts as nothing.
    EXPECT_EQ(RowOf(1).cells[2].lValue, kMost);
    EXPECT_EQ(RowOf(2).cells[2].lValue, kLeast);
    // The header, with index -1, is the one row that may have an empty first cell.
    for (const UIAbilityDetail::Row& row : panel->Rows())
        EXPECT_FALSE(row.cells[0].strValue.empty() && row.index >= 0) << row.index;
}

TEST_F(AbilityDetailTest, OnlyStaffOpenItAndItClosesOnceTheServerLowersThePermission) {
    const std::vector<SharedList<int64_t>> systems{{1, 2, 3}};
    player->ePermission = PERMISSION_USER;
    panel->OnOpen(systems);
    EXPECT_FALSE(panel->Object()->ActiveSelf());
    EXPECT_THAT(panel->Rows(), testing::IsEmpty());

    player->ePermission = PERMISSION_DEVELOPER;
    panel->OnOpen(systems);
    EXPECT_TRUE(panel->Object()->ActiveSelf());
    StepFrames();
    // Just a frame passes between this and the check, so the open panel has to notice the lowered
    // permission by itself.
    player->ePermission = PERMISSION_USER;
    StepFrames();
    EXPECT_FALSE(panel->Object()->ActiveSelf());
}

/// The panel as the character sheet opens it, beside a server that knows the player.
class SheetAbilityDetailTest : public OnlineTest {
protected:
    SheetAbilityDetailTest() {
        LoadSampleTables();
        EnterGame("rich");
        UGUIManager::LoadManager();
        StepFrames(2);
    }
    void Open() {
        // The server leaves the window's request unanswered, so the reply built below is the only
        // one to arrive.
        server.Drop("PC_INFO");
        window = UGUIManager::Open<InterCharacter>();
        auto reply = Replies::Answered<_PACKET_RESPONSE_PC_INFO>();
        // A copy, so that the reply and the player's record don't share one list.
        reply->llAbility = GameData::Inst()->UserData()->llAbility.Clone();
        reply->ItemSystem = {0, 0, 30};
        Replies::Deliver(reply);
        // The request got no answer through the connection, so the wait popup is taken down by
        // hand.
        InterWait::Show(false);
        StepFrames(2);
    }
    // The panel may not be there at all before it is first opened, which counts as not shown. An
    // active panel under a hidden parent doesn't count as shown either.
    bool PanelShown() const {
        const Ref<SceneObject> found = window->Object()->FindDescendant("uiAbilityDetail");
        return found && found->ActiveInHierarchy();
    }

    Ref<InterCharacter> window;
};

TEST_F(SheetAbilityDetailTest, AUserCantOpenItAndAGameMasterSeesTheRepliesShares) {
    Open();
    window->OnClickAbilityDetail(-1);
    StepFrames();
    EXPECT_FALSE(PanelShown());

    // The window is closed and opened again, so the second try runs wholly under the raised
    // permission.
    window->OnClose();
    GameData::Inst()->UserData()->ePermission = PERMISSION_GAMEMASTER;
    Open();
    window->OnClickAbilityDetail(-1);
    StepFrames();
    ASSERT_TRUE(PanelShown());
    const Ref<UIAbilityDetail> panel = window->Object()->GetComponentInChildren<UIAbilityDetail>();
    const auto& rows = panel->Rows();
    const auto third = std::ranges::find(rows, 2, &UIAbilityDetail::Row::index);
    ASSERT_NE(third, rows.end());
    // ItemSystem is the first system and so fills cell 3; its third value, 30, belongs to the
    // ability with index 2.
    EXPECT_EQ(third->cells[3].lValue, 30);
    // The header and six final stats, plus one row for each of ItemSystem's three entries that has
    // an order row: 10 if all three do.
    size_t expected = 1 + 6;
    for (int32_t id = 1; id <= 3; ++id)
        expected += TableHelper::FindAbilityOrder(id) ? 1 : 0;
    EXPECT_EQ(rows.size(), expected) << "as many abilities as the first system has";
}

} // namespace
