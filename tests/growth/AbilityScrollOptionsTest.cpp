/*
 * Checks which random ability lines AbilityScroll shows for an item and which of them are locked,
 * across several families of items. The fixture adds its own rows to the shared tables, builds
 * records with chosen options, and turns the resulting lines into short strings so that a test can
 * compare a whole list at once. Families differ in what opens a place, so the tests vary the
 * expansion, the player's relics, the open slate group or the company's records, and then read the
 * lines again.
 */
#include "engine/widgets/graphics/Image.h"
#include "growth/stats/AbilityScroll.h"
#include "inventory/pages/UIInventoryMercenary.h"
#include "inventory/pages/UIInventorySlate.h"
#include "protocol/Enums.h"
#include "protocol/state/player/GrowthData.h"
#include "protocol/state/player/RelicData.h"
#include "support/Items.h"
#include "tables/TableManager.h"
#include "tables/rows/hero/AbilityRows.h"
#include "tables/rows/hero/GrowthRows.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/UITest.h"

namespace {

using namespace Zelqor::Enum;
using namespace Zelqor::Struct;

constexpr int32_t kLuck = 1;
// No ability row may have this id, since a test depends on the lookup failing.
constexpr int32_t kNoSuchAbility = 99999;
constexpr int32_t kSword = 19001;
constexpr int32_t kSeal = 19101;
constexpr int32_t kTrophy = 19201;
constexpr int32_t kFirstMercenary = 19401;
constexpr int32_t kBless = 7;

// A default option, with ability 0, stands for a place that holds nothing and reads as an empty
// line.
struct Option {
    int32_t ability = 0;
    int32_t grade = 0;
};

/// Rows of their own over the sample world, and the lines they give, each as "ability id/grade", its text, or "locked"
/// and its text.
class AbilityScrollOptionsTest : public UITest {
protected:
    // Starts each test without lines from the template. The member is already initialised when
    // this body runs.
    AbilityScrollOptionsTest() { lines->Clear(); }

    // `opensAt` holds one requirement per place, and what the number means depends on the family:
    // a level, a seal level or stars. Leave it empty for families that open by other means.
    static void AddRow(int32_t id, int32_t slot, int32_t places, std::vector<int32_t> opensAt = {},
                       std::string name = "", int32_t type = ITEMTYPE_EQUIP_ITEM) {
        // The item row and its ability row share one id, and dwItemAbilityIndex links them by it.
        TableManager& tables = TableManager::instance();
        tables.mTableItem.Set(id, MakeShared<_TABLE_ITEM>(_TABLE_ITEM{.dwID = static_cast<uint32_t>(id),
                                                                      .szItemName = std::move(name),
                                                                      .dwItemType = type,
                                                                      .dwEquipItemType = slot,
                                                                      .dwItemAbilityIndex = id}));
        tables.mTableItemAbility.Set(id, MakeShared<_TABLE_ITEM_ABILITY>(_TABLE_ITEM_ABILITY{
                                             .dwID = static_cast<uint32_t>(id),
                                             .dwRanAbilityMaxCount = places,
                                             .dwRanAbilityconditionID = SharedList<int32_t>(std::move(opensAt)),
                                         }));
    }

    // The points are fixed at 5, because Describe reports only the ability and its grade.
    static SharedList<Shared<_RANDOM_ABILITY>> Options(std::initializer_list<Option> options) {
        auto list = SharedList<Shared<_RANDOM_ABILITY>>::Make();
        for (const Option& option : options)
            list.Add(MakeShared<_RANDOM_ABILITY>(
                _RANDOM_ABILITY{.nIndex = option.ability, .nPoint = 5, .nGrade = eITEMGRADE(option.grade)}));
        return list;
    }

    static Shared<_ITEM_DATA> Record(int32_t id, std::initializer_list<Option> options, int32_t expansion = 0,
                                     int32_t enchant = 0) {
        const auto item = SampleItems::Make({.nItemID = id, .nEnchant = enchant, .nExpansionLevel = expansion});
        item->RandomAbility = Options(options);
        return item;
    }

    // The lock is tested first, so a locked line is reported by its text whatever else it holds. A
    // line without an ability row gives its bare text, and the grade counts only while its parent
    // is active.
    std::string Describe(const Ref<AbilityValue>& line) const {
        if (line->imageLock->Object()->ActiveSelf())
            return "locked " + line->textValue->GetText();
        if (!line->tbl)
            return line->textValue->GetText();
        const bool graded = line->textGrade->Object()->Parent()->ActiveSelf();
        return Format("{0}/{1}", line->tbl->abilityID, graded ? line->textGrade->GetText() : "");
    }

    /// The lines, and the places that were handed on.
    std::pair<std::vector<std::string>, std::string> Show(const Shared<_ITEM_DATA>& item) {
        std::string places;
        lines->Clear();
        // Places are joined as digits, so "13" means that places 1 and 3 were handed on. This
        // stays readable only for places below ten.
        AbilityScroll::SetRandomAbility(lines, item, [&](int32_t /*equipSlot*/, int32_t place, Ref<AbilityValue>) {
            places += FormatValue(place);
        });
        return {Described(), places};
    }

    std::vector<std::string> Described() const {
        std::vector<std::string> described;
        lines->GetAbilityValue([&](int32_t, const Ref<AbilityValue>& line) { described.push_back(Describe(line)); });
        return described;
    }

    // The call is qualified because the fixture's own Show hides the one of the base class.
    const Ref<AbilityScroll> lines = UITest::Show("<AbilityScroll/>")->GetComponent<AbilityScroll>();
};

using Lines = std::vector<std::string>;

TEST_F(AbilityScrollOptionsTest, EquipmentWaitsForTheExpansionThatNeedsItsLevel) {
    AddRow(kSword, EQUIPSLOT_WEAPON, 4, {0, 10, 20, 30});
    // Place 0 has requirement 0 and gets no line, so the first line is the option at index 1.
    // Expansion 2 opens places 0 and 1. The enchantment of 20 already meets the third requirement,
    // yet that place stays locked until the expansion rises.
    const auto sword = Record(kSword, {{kLuck, 5}, {kLuck, 6}, {kNoSuchAbility, 5}}, 2, 20);
    EXPECT_EQ(Show(sword), std::pair(Lines{"1/Mythic", "locked Opens after level 20", "locked Opens after level 30"},
                                     std::string("123")))
        << "nothing for the place without a requirement";

    // Place 2 is now open, but its option names an ability without a row, so it is neither shown
    // nor handed on.
    sword->nExpansionLevel = 3;
    EXPECT_EQ(Show(sword), std::pair(Lines{"1/Mythic", "locked Opens after level 30"}, std::string("13")))
        << "no line for an ability without a row";
    sword->RandomAbility.RemoveAt(2);
    EXPECT_EQ(Show(sword),
              std::pair(Lines{"1/Mythic", "Empty line", "locked Opens after level 30"}, std::string("123")))
        << "a place past the record's options is empty";
}

TEST_F(AbilityScrollOptionsTest, SomeFamiliesOpenByOtherMeans) {
    AddRow(kSeal, EQUIPSLOT_SEAL, 2, {1, 3});
    AddRow(kTrophy, EQUIPSLOT_TROPHY, 3);
    EXPECT_EQ(Show(Record(kSeal, {{kLuck, 2}})).first, Lines{}) << "no seal of the group";
    player->RelicData = MakeShared<_RELIC_DATA>();
    player->RelicData->Seal.Add(MakeShared<_SEAL_ITEM>(_SEAL_ITEM{kSeal, 3}));
    // Expansion 1 opens the first place, and the second names its requirement, the 3 from the row
    // above.
    EXPECT_EQ(Show(Record(kSeal, {{kLuck, 2}}, 1)).first, Lines({"1/Fine", "locked Opens at seal level 3"}));

    // A trophy's closed places get no locked lines: expansion 0 shows nothing, and expansion 2
    // shows two of the three places, the second empty for want of an option.
    EXPECT_EQ(Show(Record(kTrophy, {{kLuck, 2}})).first, Lines{});
    EXPECT_EQ(Show(Record(kTrophy, {{kLuck, 2}}, 2)).first, Lines({"1/Fine", "Empty line"}));
    EXPECT_EQ(Show(Record(19301, {{kLuck, 2}})).first, Lines{}) << "without a row";
}

TEST_F(AbilityScrollOptionsTest, ASlateSaysWhatTierOpensAPlace) {
    AddRow(SampleItems::kSlate, EQUIPSLOT_SLATE_FIRE, 5);
    // For a slate, expansion 1 opens two places, 0 and 1. The first option is blank, so its line
    // is empty while the second shows its grade.
    const auto slate = Record(SampleItems::kSlate, {{}, {kLuck, 3}}, 1);
    EXPECT_EQ(Show(slate), std::pair(Lines{"Empty line", "1/Rare", "locked Opens when all nine are T3",
                                           "locked Opens when all nine are T1", "locked "},
                                     std::string("01234")))
        << "the fifth place is past the table of the base group";

    // The group is a static setting, so the check of the base group has to come before this line.
    // The fusion group has a requirement for the fifth place too.
    UIInventorySlate::GroupTabIndex = UIInventorySlate::kFusion;
    EXPECT_EQ(Show(slate).first, Lines({"Empty line", "1/Rare", "locked Opens when all nine are T6",
                                        "locked Opens when all nine are T3", "locked Opens when all nine are T1"}));
}

TEST_F(AbilityScrollOptionsTest, ATraineesPlacesAreThoseOfItsCompany) {
    // Drops what the page remembers of the tables, so that the company is built from the rows
    // added below.
    UIInventoryMercenary::ForgetTables();
    // The sample world has no elite company.
    AddRow(kFirstMercenary, EQUIPSLOT_ELITE_STEEL_MERCENARY, 3, {}, "Ann", ITEMTYPE_ELITE_MERCENARY);
    AddRow(kFirstMercenary + 1, EQUIPSLOT_ELITE_STEEL_MERCENARY, 3, {}, "Bo", ITEMTYPE_ELITE_MERCENARY);
    // This option of grade 4 must never show up: the lines come from the company's first record,
    // even when the second is the one displayed.
    const auto second = Record(kFirstMercenary + 1, {{kLuck, 4}});
    EXPECT_EQ(Show(second), std::pair(Lines{"locked Opens once Ann is fully trained",
                                            "locked Opens once Bo is fully trained", "locked "},
                                      std::string()))
        << "none trained, and the third place is past the company's list";

    // Unlike Record, Give hands the item to the player, which is what makes the first mercenary
    // count. Its expansion of 2 opens two places, and its single option leaves the second empty.
    const auto first = SampleItems::Give({.nItemID = kFirstMercenary, .nExpansionLevel = 2});
    first->RandomAbility = Options({{kLuck, 2}});
    EXPECT_EQ(Show(second), std::pair(Lines{"1/Fine", "Empty line", "locked "}, std::string("01")))
        << "the company's first record holds the options";
}

TEST_F(AbilityScrollOptionsTest, ABlessingOpensByItsStars) {
    AddRow(kBless, EQUIPSLOT_EMBLEM, 3, {1, 2, 3});
    // The emblem row leads from the blessing to its ability row, both under the same id here.
    TableManager::instance().mTableEmblem.Set(
        kBless, MakeShared<_TABLE_EMBLEM>(_TABLE_EMBLEM{.dwID = kBless, .dwitemability = kBless}));
    const auto bless = MakeShared<_BLESS_DATA>(_BLESS_DATA{.nBlessID = kBless, .nStarGrade = 2, .nExpansionLevel = 1});
    bless->RandomAbility = Options({{kLuck, 2}, {kLuck, 3}});
    std::string places;
    // Blessings have an overload of their own whose callback gets no equipment slot, so the
    // fixture's Show does not serve here.
    AbilityScroll::SetRandomAbility(lines, bless,
                                    [&](int32_t place, Ref<AbilityValue>) { places += FormatValue(place); });
    EXPECT_EQ(Described(), Lines({"1/Fine", "locked Opens at 2 stars", "locked Opens at 3 stars"}))
        << "the second waits for the expansion that needs two stars";
    // Locked places are handed on as well as open ones.
    EXPECT_EQ(places, "012");
}

} // namespace
