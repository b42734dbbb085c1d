/*
 * Opens the enchant window for a blessing put into the player's record and checks its lamps,
 * prices, option lines and buttons, with the red dots that follow from the same rules. Own and
 * Shards prepare the record, Open shows the window and remembers what it reports on closing, and
 * the tests then read the widgets by name. The marks for opened option lines are static, so the
 * fixture clears them before each test.
 */
#include "growth/blesses/InterBlessEnchant.h"

#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "growth/InterGrowth.h"
#include "growth/stats/AbilityScroll.h"
#include "net/PacketManager.h"
#include "protocol/Enums.h"
#include "protocol/packets/player/GrowthPackets.h"
#include "protocol/state/player/GrowthData.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "tables/rows/items/EnhanceRows.h"
#include "ui/UITest.h"

using namespace Zelqor;

namespace {

constexpr uint32_t kFirstBless = 1110001;
constexpr int32_t kLastLevel = 30;
/// The sample's enchant from level L takes 50 × (L + 2) emblem shards.
int64_t Price(int32_t fromLevel) {
    // From level 3 this is 250, from 29 it is 1550.
    return 50 * (int64_t{fromLevel} + 2);
}

class InterBlessEnchantTest : public UITest {
protected:
    InterBlessEnchantTest() {
        // An empty record, so a test's blessings are the only ones that the badge checks can find.
        player->GrowthData = MakeShared<Struct::_GROWTH_DATA>();
        InterBlessEnchant::optionSlotOpened.clear();
    }

    // Stars come every five levels and expansions every ten, so level 29 gets 5 stars and
    // expansion 2. The five option lines start out with default values.
    Shared<Struct::_BLESS_DATA> Own(int32_t enchant, uint32_t id = kFirstBless) const {
        auto bless = MakeShared<Struct::_BLESS_DATA>();
        bless->nBlessID = id;
        bless->nEnchant = enchant;
        bless->nStarGrade = enchant / 5;
        bless->nExpansionLevel = enchant / 10;
        for (int32_t i = 0; i < 5; ++i)
            bless->RandomAbility.Add(MakeShared<Struct::_RANDOM_ABILITY>());
        player->GrowthData->Bless.Add(bless);
        return bless;
    }
    void Shards(int64_t amount) const { player->llPoint[Enum::EMBLEM] = amount; }

    Ref<InterBlessEnchant> Open(uint32_t id = kFirstBless) {
        const auto panel = UGUIManager::Open<InterBlessEnchant>(
            id, InterBlessEnchant::OnClosed([this](bool enchanted) { closedWith.push_back(enchanted); }));
        StepFrames();
        return panel;
    }
    static int32_t LitLamps() {
        int32_t lit = 0;
        // One lamp is found by name and the rest as its siblings, so the count covers the whole
        // row under the same parent.
        for (const Ref<SceneObject>& lamp : Find("goLamp")->Parent()->Children())
            lit += lamp->ActiveSelf() ? 1 : 0;
        return lit;
    }
    static bool CanPress() { return Get<Button>("btnEnchant")->Interactable(); }
    static int32_t Lines(std::string_view scroll) { return Get<AbilityScroll>(scroll)->GetCount(); }

    // One entry for each time the window calls back on closing, so an empty list means that it
    // never did.
    std::vector<bool> closedWith;
};

TEST_F(InterBlessEnchantTest, AnEnchantNeedsTheNextLevelAndEachOfItsMaterialsInFull) {
    // An empty pointer is a valid question, and the answer is no.
    EXPECT_FALSE(InterBlessEnchant::EnableEnchant({}));
    const auto bless = Own(3);
    struct Case {
        int32_t level;
        int64_t shards;
        bool can;
        const char* what;
    };
    // 250 shards are enough from level 3 and 249 are not. At levels 30 and 37 the player has
    // plenty, so the refusal comes from the level and not from the price.
    for (const Case& c : {Case{3, Price(3), true, "exactly enough"}, Case{3, Price(3) - 1, false, "one short"},
                          Case{kLastLevel, Price(kLastLevel), false, "the last level"},
                          Case{kLastLevel + 7, 1'000'000, false, "a level without its row"}}) {
        bless->nEnchant = c.level;
        Shards(c.shards);
        EXPECT_EQ(InterBlessEnchant::EnableEnchant(bless), c.can) << c.what;
        // Only one blessing is owned, so the badge must agree with the check on that blessing.
        EXPECT_EQ(InterGrowth::BadgeCheckBlessEnchant(), c.can) << c.what;
    }
}

TEST_F(InterBlessEnchantTest, TheOptionDotFollowsTheBlessingsWhoseEnchantOpenedALine) {
    // The level does not decide: this blessing is at 10 but not on the list, so it gets no dot,
    // while the one at level 0 gets it by being listed.
    const auto first = Own(10);
    const auto second = Own(0, kFirstBless + 1);
    EXPECT_FALSE(InterGrowth::BadgeCheckBlessOptionChange());
    InterBlessEnchant::optionSlotOpened.push_back(kFirstBless + 1);
    EXPECT_FALSE(InterBlessEnchant::EnableOptionChange(first));
    EXPECT_TRUE(InterBlessEnchant::EnableOptionChange(second));
    EXPECT_TRUE(InterGrowth::BadgeCheckBlessOptionChange());
}

TEST_F(InterBlessEnchantTest, LampsCountTheLevelsOfAStarAndTheLastLevelFillsTheBar) {
    struct Case {
        int32_t level;
        int32_t lamps;
        std::string button;
        std::string explain;
    };
    // The lamps show the level's remainder by five: 0 for 5, 4 for 9 and 2 for 12. Each lamp fills
    // a quarter of the bar. From 9 the next enchant completes a star, which is why its button and
    // explanation differ.
    for (const Case& c : {Case{5, 0, "IG_string_szText_485", "IG_string_szText_487"},
                          Case{9, 4, "IG_string_szText_39", "IG_string_szText_486"},
                          Case{12, 2, "IG_string_szText_485", "IG_string_szText_487"}}) {
        // Only the blessing added next may be found, since each case uses the same ID.
        player->GrowthData->Bless.Clear();
        Own(c.level);
        Shards(Price(c.level));
        Open();
        EXPECT_EQ(LitLamps(), c.lamps) << c.level;
        EXPECT_FLOAT_EQ(Get<Image>("imgProgress")->FillAmount(), 0.25F * static_cast<float>(c.lamps)) << c.level;
        EXPECT_EQ(TextOf("txtButton"), Localize(c.button)) << c.level;
        EXPECT_EQ(TextOf("txtExplain"), Localize(c.explain)) << c.level;
        EXPECT_TRUE(CanPress()) << c.level << ": owned exactly as needed";
        EXPECT_EQ(TextOf("textCost"), Format("{0}\n/ {0}", Price(c.level))) << "enough shows without red";
    }

    player->GrowthData->Bless.Clear();
    Own(kLastLevel);
    Open();
    // By the remainder alone, level 30 would leave the bar empty, so the last level is a case of
    // its own and shows it full.
    EXPECT_FLOAT_EQ(Get<Image>("imgProgress")->FillAmount(), 1);
    EXPECT_EQ(LitLamps(), 1) << "the last lamp: a multiple of five lights none of its own";
    EXPECT_EQ(TextOf("txtExplain"), Localize("IG_string_szText_429"));
    EXPECT_FALSE(IsShown("itemSlot"));
    EXPECT_FALSE(CanPress());
}

TEST_F(InterBlessEnchantTest, ALevelWithoutItsRowShowsOnlyTheOptionLinesOfKnownAbilities) {
    const auto bless = Own(kLastLevel + 7);
    // Set by hand, because dividing level 37 by five would give 7.
    bless->nStarGrade = 6;
    // An ability that no row describes. Its line is left out, which makes two lines where the
    // window otherwise shows three.
    bless->RandomAbility[1]->nIndex = 999999;
    bless->RandomAbility[1]->nGrade = Enum::ITEMGRADE_YELLOW;
    // More than enough, so the disabled button can only come from the missing row.
    Shards(1'000'000);
    Open();
    EXPECT_EQ(Lines("abilityEquip"), 0);
    EXPECT_EQ(Lines("abilityRandom"), 2) << "no line for an ability without its row";
    EXPECT_FALSE(IsShown("itemSlot"));
    EXPECT_FALSE(CanPress());
    EXPECT_NE(TextOf("txtExplain"), Localize("IG_string_szText_429")) << "it is not known to be the last level";
}

TEST_F(InterBlessEnchantTest, ShortMaterialsShowInRedAndLinesOpenWithStars) {
    Own(3);
    Shards(Price(3) - 1);
    Open();
    EXPECT_FALSE(CanPress());
    // Only the amount owned is red; the price after the slash stays plain.
    EXPECT_EQ(TextOf("textCost"), Format("<color=\"red\">{0}</color>\n/ {1}", Price(3) - 1, Price(3)));
    EXPECT_EQ(Lines("abilityEquip"), 1);
    EXPECT_EQ(Lines("abilityRandom"), 3) << "each line, open or waiting for its stars";
    EXPECT_TRUE(closedWith.empty());
    UGUIManager::GetUI<InterBlessEnchant>()->OnClose();
    EXPECT_TRUE(closedWith.empty()) << "closing without an enchant calls nobody back";
}

TEST_F(InterBlessEnchantTest, ANextLevelWithFewerAbilitiesGivesTheOthersNoNextValue) {
    Own(3);
    Shards(Price(3));
    auto& rows = TableManager::instance().mTableBlessIntension;
    // The key joins the blessing's ID and the level: 1110001 and 3 give 111000103.
    const uint32_t key = kFirstBless * 100 + 3;
    // Works on a copy and then puts it in the table, so whoever holds the old row does not see it
    // change.
    auto row = MakeShared<_TABLE_BLESS_INTENSION>(*rows.Find(key));
    // Level 3 now lists two abilities while the row for level 4 is untouched. Both must still get
    // a line, even where the next level has no value to set beside it.
    row->Ability = SharedList<AbilityInfo>(std::vector<AbilityInfo>{row->Ability[0], row->Ability[0]});
    rows.Set(key, row);
    Open();
    EXPECT_EQ(Lines("abilityEquip"), 2);
}

TEST_F(InterBlessEnchantTest, ABlessingAtThirtyLightsTheDotOfTheNextAtOnce) {
    const auto bless = Own(kLastLevel - 1);
    // Enough for the enchant and for the next blessing.
    Shards(2000);
    const Ref<SceneObject> dot = Show(R"(<RedDot BadgeItem.keys="InterGrowth.BadgeCheckGetBless"/>)");
    // Gives the dot time to run its check, here and after the reply, so the state read is a result
    // and not just how it started.
    StepSeconds(1.5);
    EXPECT_FALSE(dot->ActiveSelf()) << "not before this one is mastered";

    const auto panel = Open();
    panel->OnClickEnchant();
    const auto reply = MakeShared<Packet::_PACKET_RESPONSE_GROWTH_ENCHANT_BLESS>();
    reply->nReturnCode = 1;
    reply->BlessData = MakeShared<Struct::_BLESS_DATA>();
    // Copies the current blessing first, so that the level is the only thing the reply changes.
    reply->BlessData->Copy(*bless);
    reply->BlessData->nEnchant = kLastLevel;
    // Delivers the reply directly, as this fixture has no server to answer the click.
    Network::Packets().RunEvent(reply->nID, reply);
    StepSeconds(1.5);
    EXPECT_TRUE(dot->ActiveSelf());
}

} // namespace
