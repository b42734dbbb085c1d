/*
 * Checks how the player detail sheet turns a web answer into rows of cells, first as plain data
 * and then on the opened panel. Answer builds the JSON reply; Built runs it through SetData alone,
 * while Show hands it to OnPlayerDetail and steps two frames before the widgets are read. The
 * panel is one reused object, so several tests show one player after another to prove that nothing
 * of the former one stays.
 */
#include "engine/text/RichText.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "inventory/slots/ItemSlot.h"
#include "net/web/WebReply.h"
#include "social/detail/InterPlayerDetail.h"
#include "support/ExpectLog.h"
#include "tables/TableHelper.h"
#include "ui/UITest.h"

using Network::WebOutcome;
using Network::WebReply;
using Sheet = InterPlayerDetail::PlayerDetailData;

namespace {

/// A player's answer: these members over a bare one.
WebReply Answer(std::string_view members = {}) {
    // The object stays open here so that more members can follow. A test may name a key again, as
    // with nickname, and then expects the later value to count.
    std::string text = R"({"playerid": 800001, "serverid": 1, "profileid": 2, "level": 40, "level2": 0,
        "nickname": "Vex", "zone": 202501)";
    if (!members.empty())
        text += Format(", {0}", members);
    return WebReply::Parse(text + "}");
}

Sheet Built(std::string_view members) {
    Sheet sheet;
    sheet.SetData(*Answer(members).As<InterPlayerDetail::PlayerData>());
    return sheet;
}

/// A relic answer of that many relics, from the group `first` down.
std::string Relics(int32_t count, int32_t first = 130006) {
    std::string list;
    // Ids run down through six groups and start over, while levels run up from 1. Relics(8) gives
    // 130006 to 130001 with levels 1 to 6, then 130006 and 130005 with 7 and 8, so the input is
    // unsorted and holds duplicates.
    for (int32_t k = 0; k < count; ++k)
        list += Format("{0}{\"nRelicGroup\": {1}, \"nRelicLevel\": {2}}", k ? ", " : "", first - k % 6, k + 1);
    return Format(R"("relic": [{0}])", list);
}

class PlayerDetailTest : public UITest {
protected:
    static Ref<InterPlayerDetail> Panel() { return UGUIManager::GetUI<InterPlayerDetail>(); }

    static void Show(std::string_view members = {}) {
        Panel()->OnPlayerDetail(WebOutcome::OK, Answer(members));
        StepFrames(2);
    }

    static Ref<SceneObject> Part(std::string_view name) { return Panel()->Object()->FindDescendant(name); }
    static bool Visible(std::string_view name) { return Part(name)->ActiveInHierarchy(); }
    static std::string Label(std::string_view name) { return Part(name)->GetComponent<Text>()->GetText(); }

    static Ref<SceneObject> In(std::string_view row, std::string_view name) {
        return Panel()->Object()->FindDescendant(row)->FindDescendant(name);
    }

    template <class Cell>
    static std::vector<Ref<Cell>> Cells(std::string_view row) {
        // Hidden cells are included, so the size tells how many cells exist, while Shown tells how
        // many of them are switched on.
        return Panel()->Object()->FindDescendant(row)->GetComponentsInChildren<Cell>(Inactive::Include);
    }

    template <class Cell>
    static int32_t Shown(std::string_view row) {
        int32_t count = 0;
        for (const auto& cell : Cells<Cell>(row))
            count += cell->Object()->ActiveSelf();
        return count;
    }
};

} // namespace

TEST(PlayerDetailData, BuildsEachRowFromTheWornIdsAndTheOwnedRecords) {
    // A ten-slot equipment list leaves out the slot 17 of the potential.
    const Sheet sheet = Built(R"("equipitem": [0, 10012, 20012, 0, 40012, 0, 0, 0, 0, 90001],
        "itemdata": [{"nItemID": 10012, "nEnchant": 7}, {"nItemID": 10012, "nEnchant": 9}, {"nItemID": 100002, "nEnchant": 3,
                      "nStarGradeLevel": 2}],
        "equipcomb": [50021], "equipring": [60021, 0], "equipneklace": [70021],
        "accdata": [{"nItemID": 70021, "nEnchant": 4, "nStarGradeLevel": 1}],
        "equippet": [100002, 0], "equipskill": [1000, 0], "skilldata": [{"nSkillID": 1000, "nTranscend": 3}],
        "figuretab": [{"nEquipFigure": [2, 0]}, {"nEquipFigure": [9]}, {"nEquipFigure": [1]}, {"nEquipFigure": [1]}],
        "figuredata": [{"nSlotID": 1, "nItemID": 160021, "nEnchant": 5, "nExpansionLevel": 2},
                       {"nSlotID": 2, "nItemID": 170021, "nEnchant": 1}],
        "goldcardtab": [{"nEquipGoldCard": [4]}], "goldcarddata": [{"nSlotID": 4, "nItemID": 310021, "nCost": 6}],
        "relic": [{"nRelicGroup": 130002, "nRelicLevel": 20}])");

    // Ten ids go in and five cells come out: 10012 from index 1 comes first, the 0 from index 3
    // stays as an empty cell, and 90001 from index 9 comes last.
    ASSERT_EQ(sheet.listEquip.size(), 5u);
    EXPECT_EQ(sheet.listEquip[0].nItemID, 10012u);
    EXPECT_EQ(sheet.listEquip[0].nEnchant, 7) << "the first owned record";
    EXPECT_EQ(sheet.listEquip[2].nItemID, 0u);
    EXPECT_EQ(sheet.listEquip[4].nItemID, 90001u);

    // Rings, then necklaces, then combs.
    ASSERT_EQ(sheet.listAccessory.size(), 4u);
    // The rings 60021 and 0 take cells 0 and 1, the necklace 70021 cell 2 and the comb 50021 cell
    // 3. Enchant levels come from accdata, which lists just the necklace.
    EXPECT_EQ(sheet.listAccessory[0].nItemID, 60021u);
    EXPECT_EQ(sheet.listAccessory[2].nItemID, 70021u);
    EXPECT_EQ(sheet.listAccessory[2].nEnchant, 4);
    EXPECT_EQ(sheet.listAccessory[2].nStarGradeLevel, 1);
    EXPECT_EQ(sheet.listAccessory[3].nItemID, 50021u);
    EXPECT_EQ(sheet.listAccessory[3].nEnchant, 0) << "owned no record";

    ASSERT_EQ(sheet.listPet.size(), 2u);
    EXPECT_EQ(sheet.listPet[0].nStarGradeLevel, 2);
    ASSERT_EQ(sheet.listSkill.size(), 2u);
    EXPECT_EQ(sheet.listSkill[0].nTranscend, 3);

    // Three tabs joined; slot 0 and slot 9, which nothing owns, are empty frames; the fourth tab is not shown.
    ASSERT_EQ(sheet.listFigure.size(), 4u);
    // Figure tabs and gold card tabs hold slot numbers, not item ids. Slot 2 leads to 170021 and
    // slot 1 to 160021 through nSlotID in figuredata, and the tabs [2, 0], [9] and [1] give the
    // four cells in that order.
    EXPECT_EQ(sheet.listFigure[0].nItemID, 170021u);
    EXPECT_EQ(sheet.listFigure[1].nItemID, 0u);
    EXPECT_EQ(sheet.listFigure[2].nItemID, 0u);
    EXPECT_EQ(sheet.listFigure[3].nItemID, 160021u);
    EXPECT_EQ(sheet.listFigure[3].nExpansionLevel, 2);
    ASSERT_EQ(sheet.listGoldCard.size(), 1u);
    EXPECT_EQ(sheet.listGoldCard[0].nCost, 6);
    ASSERT_EQ(sheet.listRelic.size(), 1u);
    EXPECT_EQ(sheet.listRelic[0].nItemID, 130002u);
    EXPECT_EQ(sheet.listRelic[0].nLevel, 20);
    // A missing list and an empty one must stay apart, because the trophy row hides for the first
    // and shows for the second.
    EXPECT_FALSE(sheet.listTrophy) << "no trophy list at all";

    EXPECT_TRUE(Built(R"("equiptrophy": [])").listTrophy->empty());
    EXPECT_TRUE(Built("").listEquip.empty()) << "without the list, no slot";
}

TEST_F(PlayerDetailTest, TheHeaderShowsTitlesAndGuildOnlyWhenThePlayerHasThem) {
    Show(R"("title_2": 1001, "guildflag": 0, "guildemblem": 201, "guildname": "Emberwatch")");
    EXPECT_TRUE(Panel()->IsOpened());
    EXPECT_EQ(Label("titleText"), GameData::GetColorTitle(1001)) << "no leading blank";
    EXPECT_FALSE(Visible("guild"));

    Show(R"("title_1": 1000, "guildflag": 101, "guildemblem": 201, "guildname": "<b>Ember</b>", "nickname": "<i>Vex")");
    // The blank goes with the first title, so it is there even when no second title follows.
    EXPECT_EQ(Label("titleText"), GameData::GetColorTitle(1000) + " ");
    EXPECT_TRUE(Visible("guild"));
    EXPECT_TRUE(Visible("flag"));
    // Names show as typed.
    EXPECT_EQ(Label("guildname"), RichText::Literal("<b>Ember</b>"));
    EXPECT_EQ(Label("nickname"), RichText::Literal("<i>Vex"));

    Show();
    EXPECT_FALSE(Visible("titles"));
    EXPECT_FALSE(Visible("guild"));
}

TEST_F(PlayerDetailTest, AReusedSheetKeepsNothingOfThePlayerBeforeForAnIdThatTheTablesLack) {
    Show(R"("guildflag": 101, "guildemblem": 201, "guildname": "Emberwatch", "equipitem": [0, 10012])");
    EXPECT_TRUE(Visible("profile"));
    EXPECT_FALSE(Label("stage").empty());
    // Taken before the next answer and kept, so that the last check looks at the very slot that
    // held item 10012.
    const auto slot = Cells<PDItemEquip>("rowEquip")[0]->itemSlot;
    EXPECT_TRUE(slot->tbl);

    // Profile 9999, zone 1, flag 999 and item 4242 are ids that the tables lack, while emblem 201
    // is known and must still show beside the hidden flag.
    Show(R"("profileid": 9999, "zone": 1, "guildflag": 999, "guildemblem": 201, "equipitem": [0, 4242])");
    EXPECT_FALSE(Visible("profile"));
    EXPECT_FALSE(Visible("flag"));
    EXPECT_TRUE(Visible("emblem"));
    EXPECT_EQ(Label("stage"), "");
    EXPECT_FALSE(slot->tbl) << "the last player's item";
}

TEST_F(PlayerDetailTest, ARowScrollsPastFiveCellsWithArrowsAtTheEndsThatHaveMore) {
    Show(R"("equipskill": [1000, 2000, 3000, 4000, 5000])");
    const auto scroll = In("rowSkill", "scrollRect")->GetComponent<ScrollView>();
    EXPECT_FALSE(scroll->Horizontal());
    EXPECT_FALSE(In("rowSkill", "arrowLeft")->ActiveSelf());
    EXPECT_FALSE(In("rowSkill", "arrowRight")->ActiveSelf());

    Show(R"("equipskill": [1000, 2000, 3000, 4000, 5000, 6000])");
    const auto row = Panel()->Object()->FindDescendant("rowSkill")->GetComponent<UIPDSkill>();
    EXPECT_TRUE(scroll->Horizontal());
    // Six cells leave one beyond the five that fit, so the whole scroll range from 0 to 1 is one
    // cell wide and half a cell is 0.5.
    EXPECT_FLOAT_EQ(row->extraScrollValue, 0.5f);
    EXPECT_FALSE(In("rowSkill", "arrowLeft")->ActiveSelf());
    EXPECT_TRUE(In("rowSkill", "arrowRight")->ActiveSelf());

    // Each arrow goes past the threshold of half a cell from its end.
    const std::tuple<float, bool, bool> steps[] = {
        {0.4f, false, true}, {0.6f, true, false}, {1.f, true, false}, {0.3f, false, true}, {0.f, false, true}};
    // At 0.4 the left end is 0.4 away and the right end 0.6, so just the right arrow shows; at 0.6
    // it is the other way round. The handler is called directly, without moving the scroll view.
    for (const auto& [x, left, right] : steps) {
        row->OnScrollValueChange({x, 0});
        EXPECT_EQ(In("rowSkill", "arrowLeft")->ActiveSelf(), left) << x;
        EXPECT_EQ(In("rowSkill", "arrowRight")->ActiveSelf(), right) << x;
    }
}

TEST_F(PlayerDetailTest, RelicCellsAreReusedAndOrderedById) {
    Show(Relics(8));
    EXPECT_EQ(Shown<PDItemRelic>("rowRelic"), 8);
    Show(Relics(3));
    EXPECT_EQ(Shown<PDItemRelic>("rowRelic"), 3);
    Show(Relics(8));
    const auto cells = Cells<PDItemRelic>("rowRelic");
    EXPECT_EQ(cells.size(), 8u) << "no cell made on the third opening";
    // Equal neighbours are allowed, as groups 130005 and 130006 each occur twice among eight
    // relics.
    for (size_t k = 1; k < cells.size(); ++k)
        EXPECT_LE(cells[k - 1]->itemID, cells[k]->itemID);
    // The lowest id, 130001, was made at k = 5 and so carries level 6.
    EXPECT_EQ(cells.front()->itemSlot->textEnchnat->GetText(),
              Format(TableHelper::GetLocalization("IG_string_szText_17"), 6));
}

// Each opening shows another player, whose rows are filled anew: a closed sheet keeps only the rows' templates.
TEST_F(PlayerDetailTest, AClosedSheetLetsGoOfTheCellsThatItsRowsMade) {
    Show(Relics(8) + R"(, "equipskill": [1000, 2000, 3000, 4000, 5000, 6000])");
    ASSERT_EQ(Cells<PDItemRelic>("rowRelic").size(), 8u);
    ASSERT_EQ(Cells<PDItemSkill>("rowSkill").size(), 6u);
    Panel()->OnClose();
    EXPECT_FALSE(Panel()->IsOpened());
    // Eight relics had eight cells, so the template itself serves as one of them and is what
    // remains. No frame is stepped after OnClose, so the others must be gone at once.
    EXPECT_EQ(Cells<PDItemRelic>("rowRelic").size(), 1u);
    EXPECT_EQ(Cells<PDItemSkill>("rowSkill").size(), 1u);

    Show(Relics(8));
    EXPECT_TRUE(Panel()->IsOpened());
    const auto cells = Cells<PDItemRelic>("rowRelic");
    ASSERT_EQ(Shown<PDItemRelic>("rowRelic"), 8);
    for (size_t k = 1; k < cells.size(); ++k)
        EXPECT_LE(cells[k - 1]->itemID, cells[k]->itemID);
    // This answer has no skills, so the remaining skill template must be hidden.
    EXPECT_EQ(Shown<PDItemSkill>("rowSkill"), 0);
}

TEST_F(PlayerDetailTest, TheTrophyRowShowsForAnyTrophyListAndHidesWithout) {
    // Trophies are named by slot number: slot 1 leads to item 600021, and slot 0 gives a cell
    // whose item slot is switched off.
    Show(R"("equiptrophy": [1, 0], "trophydata": [{"nSlotID": 1, "nItemID": 600021, "nEnchant": 2}])");
    EXPECT_TRUE(Visible("rowTrophy"));
    const auto cells = Cells<PDItemTrophy>("rowTrophy");
    ASSERT_EQ(Shown<PDItemTrophy>("rowTrophy"), 2);
    EXPECT_TRUE(cells[0]->itemSlot->Object()->ActiveSelf());
    EXPECT_FALSE(cells[1]->itemSlot->Object()->ActiveSelf()) << "an empty frame";
    Show(R"("equiptrophy": [])");
    EXPECT_TRUE(Visible("rowTrophy"));
    EXPECT_EQ(Shown<PDItemTrophy>("rowTrophy"), 0);
    Show();
    EXPECT_FALSE(Visible("rowTrophy"));
}

TEST_F(PlayerDetailTest, AFailedAnswerSaysSoAndOpensNothing) {
    MessageBox::Inst()->ClearMessageList();
    Panel()->OnPlayerDetail(WebOutcome::Failed, WebReply());
    ASSERT_EQ(MessageBox::Inst()->MessageList().size(), 1u);
    EXPECT_EQ(MessageBox::Inst()->MessageList().front()->message, TableHelper::GetLocalization("UI_Ranking_Detail_Ex"));
    EXPECT_FALSE(Panel()->IsOpened());
    // The request itself succeeded here, but the negative returncode must be treated as a refusal:
    // a second message, and no sheet.
    Panel()->OnPlayerDetail(WebOutcome::OK, WebReply::Parse(R"({"returncode": -19})"));
    EXPECT_EQ(MessageBox::Inst()->MessageList().size(), 2u) << "a refusal";
    EXPECT_FALSE(Panel()->IsOpened());

    // An object that is no player is ignored.
    const ExpectLog misfit("does not fit its record");
    // Here a text stands where playerid needs a number. The expectation above demands the
    // complaint in the log, and neither a message box nor a sheet may follow.
    Panel()->OnPlayerDetail(WebOutcome::OK, WebReply::Parse(R"({"playerid": "none", "equipitem": 5})"));
    EXPECT_FALSE(Panel()->IsOpened());
    EXPECT_EQ(MessageBox::Inst()->MessageList().size(), 2u);
}
