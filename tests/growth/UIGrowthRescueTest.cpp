#include "growth/advance/UIGrowthRescue.h"

#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Text.h"
#include "growth/InterGrowth.h"
#include "inventory/pages/CompanionRows.h"
#include "inventory/pages/UIInventoryMercenary.h"
#include "modes/rescue/InterDungeonRescue.h"
#include "protocol/Enums.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/UserData.h"
#include "support/Items.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "tables/rows/hero/GrowthRows.h"
#include "tables/rows/items/ItemRows.h"
#include "tables/rows/world/ZoneRows.h"
#include "ui/UITest.h"

using namespace Zelqor::Enum;

namespace {

/// The first company of the sample world: Bram, Hilda, Osric, Tove and Garrick.
constexpr int32_t kSteel = 4001;

class UIGrowthRescueTest : public UITest {
protected:
    UIGrowthRescueTest() {
        // Every stage's zone is within reach, so only what the player has decides.
        player->nMaxZone = 999999999;
        UIInventoryMercenary::ForgetTables();
    }

    /// The tab, for a player who has these stages of the company, the first at that level.
    Ref<UIGrowthRescue> Open(int32_t level, const std::vector<int32_t>& owned) {
        player->ItemData.RemoveIf([](const auto& item) { return item && item->nItemID / 100 == kSteel / 100; });
        for (const int32_t id : owned)
            SampleItems::Give({.nItemID = id, .nExpansionLevel = id == kSteel ? level : 0});
        const auto window = UGUIManager::Open<InterGrowth>(InterGrowth::kMercenaryTrial);
        StepFrames(2);
        const Ref<UIGrowthRescue> tab = window->GetComponentInChildren<UIGrowthRescue>();
        if (tab)
            tab->UpdateData();
        return tab;
    }

    void Close() {
        UGUIManager::GetUI<InterGrowth>()->OnClose();
        StepFrames();
    }

    /// Opens the tab for each case's level and stages, checks it, and closes it again.
    template <class Case, class Check>
    void ForEachCase(const std::vector<Case>& cases, Check check) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            if (const Ref<UIGrowthRescue> tab = Open(c.level, c.owned))
                check(c, tab);
            else
                ADD_FAILURE() << "the tab did not open";
            Close();
        }
    }
};

// The tab shows the stage that the rescue rule judges, and its button opens that stage's rescue, even where the player
// has stages out of their order: a gap below the record's level is never offered.
TEST_F(UIGrowthRescueTest, TheTabOffersTheStageThatTheRescueStandsAt) {
    struct Case {
        const char* what;
        int32_t level;
        std::vector<int32_t> owned;
        int32_t shown;
        bool open;
    };
    const std::vector<Case> cases{
        {"nothing yet: the first stage", 0, {}, kSteel, true},
        {"the first in training: the second waits for it", 0, {kSteel}, kSteel + 1, false},
        {"the first trained", 1, {kSteel}, kSteel + 1, true},
        {"a later stage had before its turn", 3, {kSteel, kSteel + 2}, kSteel + 3, true},
        {"the stage the level names is had", 2, {kSteel, kSteel + 2}, kSteel + 3, false},
        {"every stage had", 4, {kSteel, kSteel + 1, kSteel + 2, kSteel + 3, kSteel + 4}, 0, false},
    };
    ForEachCase(cases, [](const Case& c, const Ref<UIGrowthRescue>& tab) {
        const int32_t shown = tab->Next() ? static_cast<int32_t>(tab->Next()->dwID) : 0;
        EXPECT_EQ(shown, c.shown);
        const auto button = tab->Object()->FindDescendant("btnRescue")->GetComponent<Button>();
        EXPECT_EQ(button->Interactable(), c.open);
        EXPECT_EQ(UIInventoryMercenary::CheckEnableRescue(EQUIPSLOT_STEEL_MERCENARY, false), c.open);

        tab->OnClickRescue();
        StepFrames(2);
        const Ref<InterDungeonRescue> rescue = UGUIManager::GetOpened<InterDungeonRescue>();
        EXPECT_EQ(static_cast<bool>(rescue), c.open);
        if (rescue) {
            const auto stage = CompanionRows::MercenaryRow(c.shown);
            ASSERT_TRUE(stage && rescue->Zone());
            EXPECT_EQ(rescue->Zone()->dwID, stage->dwZoneID) << "the rescue of the stage shown";
            rescue->OnClose();
        }
    });
}

// The tab says that the whole company is rescued only when it is. Stages had out of their order can leave the rescue at
// its last level with mercenaries never rescued, and a level from the record can name a stage that the tables lack;
// the rescue offers nothing then, as its rule has it, and the tab names the first mercenary missing.
TEST_F(UIGrowthRescueTest, ItSaysTheCompanyIsRescuedOnlyWhenEveryMercenaryIs) {
    struct Case {
        const char* what;
        int32_t level;
        std::vector<int32_t> owned;
        int32_t missing;
    };
    const std::vector<Case> cases{
        {"every stage had", 5, {kSteel, kSteel + 1, kSteel + 2, kSteel + 3, kSteel + 4}, 0},
        {"the last level, the second never had", 5, {kSteel, kSteel + 2}, kSteel + 1},
        {"the last level, four of the five", 5, {kSteel, kSteel + 2, kSteel + 3, kSteel + 4}, kSteel + 1},
        {"a level past the last stage", 6, {kSteel, kSteel + 1, kSteel + 2}, kSteel + 3},
    };
    ForEachCase(cases, [](const Case& c, const Ref<UIGrowthRescue>& tab) {
        const auto text = [&](const char* name) {
            return tab->Object()->FindDescendant(name)->GetComponent<Text>()->GetText();
        };
        EXPECT_EQ(text("txtProgress"), Localize("UI_growth_rescue_progress", static_cast<int32_t>(c.owned.size()), 5));
        const Shared<_TABLE_ITEM> missing = TableManager::instance().mTableItem.Find(c.missing);
        EXPECT_EQ(text("txtState"), missing ? Localize("UI_growth_rescue_closed", missing->ItemName())
                                            : Localize("UI_growth_rescue_done"));
        EXPECT_EQ(tab->Next(), nullptr) << "nothing is offered";
        EXPECT_FALSE(tab->Object()->FindDescendant("btnRescue")->ActiveSelf());
    });
}

} // namespace
