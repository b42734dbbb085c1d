/*
 * Checks the emblem tab of the growth window, which lists emblems obtained one after another and,
 * past the last of them, blessings. A test first writes the player's points and blessings, then
 * OpenTab sets the emblem reached and opens the window. The static helpers read the rows by their
 * place in the list: whether a button can be pressed, a part shows, or what the label says. The
 * rules under test are the chain, in which each entry waits for the one before it, and the clean
 * reuse of rows between the two lists.
 */
#include "growth/emblems/UIGrowthEmblem.h"

#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "growth/InterGrowth.h"
#include "growth/emblems/UIEmblemInfo.h"
#include "protocol/Enums.h"
#include "protocol/state/player/GrowthData.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "tables/rows/hero/GrowthRows.h"
#include "ui/UITest.h"

using namespace Zelqor;

namespace {

constexpr uint32_t kFirstEmblem = 110001;
constexpr uint32_t kFirstBless = 1110001;

/// The growth window on its emblem tab.
class UIGrowthEmblemTest : public UITest {
protected:
    // Starts each test with growth data of its own, which holds no blessings until Own adds one.
    UIGrowthEmblemTest() { player->GrowthData = MakeShared<Struct::_GROWTH_DATA>(); }

    Ref<UIGrowthEmblem> OpenTab(int32_t emblem) const {
        player->GrowthData->nEmblemIndex = emblem;
        const auto window = UGUIManager::Open<InterGrowth>(InterGrowth::kEmblem);
        StepFrames();
        return window->GetEmblemTab();
    }
    // Adds a blessing to the player's record only; it draws nothing, so it is called before
    // OpenTab.
    void Own(int32_t enchant, int32_t expansion, uint32_t id = kFirstBless) const {
        auto bless = MakeShared<Struct::_BLESS_DATA>();
        bless->nBlessID = id;
        bless->nEnchant = enchant;
        bless->nExpansionLevel = expansion;
        player->GrowthData->Bless.Add(bless);
    }
    /// The row of the list's `index`th entry.
    static Ref<SceneObject> Row(int32_t index) { return Find(Format("item_{0:00}", index)); }
    // Tells only whether the button is enabled, not whether it is visible. The row and the button
    // must exist, since neither is checked for null.
    static bool Pressable(int32_t index, std::string_view button) {
        return Row(index)->FindDescendant(button)->GetComponent<Button>()->Interactable();
    }
    // A part that the row lacks counts as not shown, but the row itself must exist.
    static bool Shows(int32_t index, std::string_view part) {
        const Ref<SceneObject> found = Row(index)->FindDescendant(part);
        return found && found->ActiveInHierarchy();
    }
    /// The level tab has a selector of the same name.
    static bool SeasonsShown() {
        return UGUIManager::GetUI<InterGrowth>()
            ->GetEmblemTab()
            ->Object()
            ->FindDescendant("goSelectSeason")
            ->ActiveInHierarchy();
    }
    /// How many objects of that name show below the root.
    static int32_t ShownParts(const Ref<SceneObject>& root, std::string_view part) {
        int32_t count = 0;
        // Goes down through the whole tree and leaves the root itself out. A part below a hidden
        // parent is not active in the hierarchy, so it adds nothing.
        for (const Ref<SceneObject>& child : root->Children())
            count += (child->Name() == part && child->ActiveInHierarchy() ? 1 : 0) + ShownParts(child, part);
        return count;
    }
    static std::string Label(int32_t index) {
        return Row(index)->FindDescendant("textButton")->GetComponent<Text>()->GetText();
    }
};

TEST_F(UIGrowthEmblemTest, EmblemsAreObtainedInTheirChain) {
    player->llPoint[Enum::EMBLEM] = 1000;
    OpenTab(110047);
    EXPECT_FALSE(SeasonsShown()) << "no blessings before the last emblem";
    const Ref<UIGrowthEmblem> tab = UGUIManager::GetUI<InterGrowth>()->GetEmblemTab();
    // Sets the progress back under the open window. The two calls below make the tab take it in
    // and draw the emblem list again.
    player->GrowthData->nEmblemIndex = kFirstEmblem;
    tab->CheckNextSeason(false);
    tab->OnClickToggle(UIGrowthEmblem::kEmblems);
    StepFrames();
    EXPECT_EQ(Label(0), Localize("IG_string_szText_109"));
    EXPECT_FALSE(Pressable(0, "btnRequest"));
    EXPECT_TRUE(Shows(0, "goComplete"));
    EXPECT_TRUE(Pressable(1, "btnRequest"));
    EXPECT_TRUE(Shows(1, "goMarkNew[0]"));
    // This is 110002, the emblem of row 1: row 2 must name it as the one to obtain first.
    const auto second = TableManager::instance().mTableEmblem.Find(kFirstEmblem + 1);
    EXPECT_EQ(Label(2), Localize("IG_string_szText_107", second->Name())) << "waits for the one before";
    EXPECT_FALSE(Pressable(2, "btnRequest"));
}

TEST_F(UIGrowthEmblemTest, BlessingsOpenPastTheFirstBlockAndEachWaitsForTheOneBeforeIt) {
    player->llPoint[Enum::EMBLEM] = 5000;
    Own(29, 0);
    OpenTab(110048);
    EXPECT_TRUE(SeasonsShown());
    EXPECT_TRUE(Get<Toggle>("tabBlesses")->IsOn());
    EXPECT_TRUE(Shows(0, "btnEnchant"));
    // The blessing was added with expansion level 0; with level 3, in the next test, the same
    // button can be pressed.
    EXPECT_FALSE(Pressable(0, "btnChangeOption")) << "no option line is open";
    EXPECT_TRUE(Shows(1, "goLock")) << "the first is not at +30";
    // The 5000 points do not help here: the blessing before it is at 29, one short of 30.
    EXPECT_FALSE(Pressable(1, "btnTranscend"));
    EXPECT_TRUE(Shows(2, "goLock"));
}

TEST_F(UIGrowthEmblemTest, AMasteredBlessingOpensTheNextAndTheLastLevelEndsTheEnchant) {
    player->llPoint[Enum::EMBLEM] = 5000;
    // Level 30 does two things at once: it ends the first blessing's own enchanting and unlocks
    // the second.
    Own(30, 3);
    OpenTab(110048);
    EXPECT_FALSE(Pressable(0, "btnEnchant")) << "the last level";
    EXPECT_TRUE(Pressable(0, "btnChangeOption"));
    EXPECT_FALSE(Shows(1, "goLock"));
    EXPECT_TRUE(Pressable(1, "btnTranscend"));
    EXPECT_TRUE(Shows(2, "goLock")) << "the one after has no owned blessing before it";
}

TEST_F(UIGrowthEmblemTest, AnEmblemRowKeepsNoStarsOrLockOfTheBlessingThatItShowedBefore) {
    player->llPoint[Enum::EMBLEM] = 5000;
    Own(29, 0);
    const Ref<UIGrowthEmblem> tab = OpenTab(110048);
    // Counts over the whole tab, not by row, so a star or lock left behind in any row is found.
    const auto shown = [&](std::string_view part) { return ShownParts(tab->Object(), part); };
    EXPECT_EQ(shown("goBgStar"), 1) << "the owned blessing";
    EXPECT_EQ(shown("goLock"), 2) << "the two after it";
    tab->OnClickToggle(UIGrowthEmblem::kEmblems);
    StepFrames();
    EXPECT_EQ(shown("goBgStar"), 0);
    EXPECT_EQ(shown("goLock"), 0);
}

} // namespace
