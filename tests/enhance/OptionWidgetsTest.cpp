/*
 * Checks three pieces of the option screens: the widget of one option line, the popup that lists
 * the rates of a group, and the popup that chooses grades. The line is built from markup and fed
 * with `MakeLine`, while the two popups are instantiated from their templates. The rates tests
 * write their own group and rows into the shared tables before they open the popup. The grade
 * tests open theirs with a bit mask and read back what its callback received.
 */
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/layout/UIRect.h"
#include "engine/world/particles/ParticleSystem.h"
#include "enhance/combine/UIGradeSelect.h"
#include "enhance/options/UIItemOption.h"
#include "enhance/options/UIItemOptionRate.h"
#include "growth/stats/AbilityValue.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/UITest.h"

using testing::ElementsAre;

namespace {

using Line = Zelqor::Struct::_RANDOM_ABILITY;

constexpr int32_t kAttack = 1;
constexpr Color kLockGrey = Color::FromRgb(0x404040);

// The order is ability index, points, grade, lock and group. An index of 0 makes an empty line.
Line MakeLine(int32_t index, int32_t point, int32_t grade, int32_t lock, int32_t group = 0) {
    Line line;
    line.nIndex = index;
    line.nPoint = point;
    line.nGrade = static_cast<Zelqor::Enum::eITEMGRADE>(grade);
    line.nLock = lock;
    line.nGroup = group;
    return line;
}

/// A stat line as the option windows make theirs: a lock toggle and a button on its content, an effect below it.
class OptionLineTest : public UITest {
protected:
    OptionLineTest() {
        // The button and the toggle lie in the line's content, the inactive effect lies beside
        // that content, and `fx` stands outside the line as the place to which the effect is
        // moved.
        const Ref<SceneObject> shown = Show(R"(
            <Column>
              <AbilityValue name="line" goContent="#content">
                <Row id="content" Button.interactable="true"><CheckBox name="lock"/></Row>
                <Include src="effects/UpgradeSparkles" particles.active="false"/>
              </AbilityValue>
              <Stack name="fx"/>
            </Column>)");
        StepFrames();
        line = shown->GetComponentInChildren<AbilityValue>();
        fx = shown->FindDescendant("fx");
        // Binding comes last, because the widget finds its button, toggle and effect through the
        // line it is given.
        widget.SetData(line);
    }

    Color Background() const { return line->bg->GetColor(); }

    Ref<AbilityValue> line;
    Ref<SceneObject> fx;
    UIItemOption::RandomData widget;
};

TEST_F(OptionLineTest, BindingFindsTheContentsButtonAndToggleAndTheHiddenEffect) {
    EXPECT_EQ(widget.abilityValue, line);
    EXPECT_EQ(widget.button, line->goContent->GetComponent<Button>());
    EXPECT_EQ(widget.toggle->Object()->Name(), "lock");
    ASSERT_TRUE(widget.particle);
}

TEST_F(OptionLineTest, TheToggleAndTheBackgroundFollowTheLock) {
    // Read before the first update, since unlocking has to bring back exactly this colour after
    // the grey.
    const Color own = Background();
    // The group of 77 is there to be ignored: the widget copies the points but keeps its own group
    // at 0.
    widget.UpdateData(MakeLine(kAttack, 120, 5, 1, 77));
    EXPECT_TRUE(widget.toggle->IsOn());
    EXPECT_EQ(Background(), kLockGrey);
    EXPECT_EQ(widget.nGroup, 0) << "the group is not taken";
    EXPECT_EQ(widget.nPoint, 120);
    EXPECT_EQ(line->textGrade->GetText(), GameData::GetGradeName(5));

    widget.UpdateData(MakeLine(kAttack, 120, 5, 0));
    EXPECT_FALSE(widget.toggle->IsOn());
    EXPECT_EQ(Background(), own);
}

TEST_F(OptionLineTest, AnEmptyLineLeavesTheStatLinesTextAlone) {
    // The text is set by hand first, so an update that wrote even an empty value would show.
    line->SetString("Closed");
    widget.UpdateData(MakeLine(0, 0, 0, 0));
    EXPECT_EQ(line->textValue->GetText(), "Closed");
}

TEST_F(OptionLineTest, OnlyAChangedLinePlaysItsEffectAndItMovesOnce) {
    widget.SetPosition(fx);
    // Moving a second time must neither add another child nor take the effect away, hence the
    // count of one below.
    widget.SetPosition(fx);
    EXPECT_EQ(widget.particle->Object()->Parent(), fx);
    EXPECT_EQ(fx->ChildCount(), 1);

    // A locked line keeps its value through a reroll and an empty one has nothing to show, so
    // neither plays. The same line with lock 0 does play afterwards.
    for (const Line& unchanged : {MakeLine(kAttack, 10, 3, 1), MakeLine(0, 0, 0, 0)}) {
        widget.UpdateData(unchanged);
        widget.Play();
        EXPECT_FALSE(widget.particle->Object()->ActiveSelf());
        EXPECT_FALSE(widget.particle->IsPlaying());
    }
    widget.UpdateData(MakeLine(kAttack, 10, 3, 0));
    widget.Play();
    EXPECT_TRUE(widget.particle->Object()->ActiveSelf());
    EXPECT_TRUE(widget.particle->IsPlaying());
}

TEST(OptionLine, AnUnboundWidgetStillTakesTheLine) {
    // Without `SetData` the widget has no line, toggle or effect. Updating and playing must pass
    // over them and still store the values.
    UIItemOption::RandomData widget;
    widget.UpdateData(MakeLine(kAttack, 5, 2, 1));
    widget.Play();
    EXPECT_EQ(widget.nLock, 1);
    widget.Clear();
    EXPECT_EQ(widget.nIndex, 0);
    EXPECT_EQ(widget.nLock, 0);
}

// The rates popup.

class OptionRatesTest : public UITest {
protected:
    OptionRatesTest() {
        // The popup is only created here. Each test fills the tables first and then calls
        // `OnOpen`, which reads them.
        popup = Resources::RequireTemplate("Datas/UI/Enhance/UIItemOptionRate")
                    ->Instantiate(Layer(UGUIManager::UIGroup::InGame))
                    ->GetComponent<UIItemOptionRate>();
    }

    /// A group of its own, with rows of its own.
    static int32_t AddGroup(std::vector<int32_t> entries) {
        // The tables are a singleton, and the tests reuse the same group id, so a later call puts
        // its entries in place of the earlier ones.
        auto& tables = TableManager::instance();
        const auto group = MakeShared<_TABLE_RANDOM_ABILITY_GROUP>();
        group->dwID = kGroup;
        group->dwGroup = entries;
        tables.mTableRandomAbilityGroup.Set(static_cast<uint32_t>(kGroup), group);
        return kGroup;
    }
    // Counts and rates hold six values, one for each grade from 1 to 6. A rate is in hundredths of
    // a percent, so 1234 shows as 12.34%.
    static void AddRow(int32_t id, int32_t ability, std::vector<int32_t> counts, std::vector<int32_t> rates) {
        const auto row = MakeShared<_TABLE_RANDOM_ABILITY>();
        row->dwID = static_cast<uint32_t>(id);
        row->dwabilityIndex = ability;
        row->dwabilitycount = counts;
        row->dwabilityrate = rates;
        TableManager::instance().mTableRandomAbility.Set(static_cast<uint32_t>(id), row);
    }

    /// The rows shown, each as its name and columns.
    std::vector<std::vector<std::string>> Rows() {
        // The frames must pass before the rows are read, and they also settle the heights that
        // `Heights` reads.
        StepFrames();
        std::vector<std::vector<std::string>> rows;
        for (const Ref<OptionRate>& row : popup->Object()->GetComponentsInChildren<OptionRate>())
            if (row->Object()->ActiveSelf()) {
                std::vector<std::string> texts;
                for (const Ref<Text>& text : row->Object()->GetComponentsInChildren<Text>())
                    texts.push_back(text->GetText());
                rows.push_back(texts);
            }
        return rows;
    }

    // Steps no frames of its own, so call `Rows` first.
    std::vector<float> Heights() const {
        std::vector<float> heights;
        for (const Ref<OptionRate>& row : popup->Object()->GetComponentsInChildren<OptionRate>())
            if (row->Object()->ActiveSelf())
                heights.push_back(UIRect::Of(row->Object())->Height());
        return heights;
    }

    static constexpr int32_t kGroup = 990001;
    Ref<UIItemOptionRate> popup;
};

TEST_F(OptionRatesTest, ListsEachAbilityAtEachGradeAndTheChances) {
    AddRow(990101, kAttack, {1, 2, 3, 4, 5, 6}, {1234, 500, 300, 200, 100, 1});
    AddRow(990102, 999999, {7, 7, 7, 7, 7, 7}, {1, 1, 1, 1, 1, 1});
    // Three entries give two ability rows, as the 0 in the middle is passed over.
    popup->OnOpen(AddGroup({990101, 0, 990102}));
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 4u) << "the header, two abilities and the chances";
    EXPECT_EQ(rows[0][1], GameData::GetGradeName(1));
    EXPECT_EQ(rows[1][0], TableHelper::GetAbilityName(kAttack));
    EXPECT_THAT(rows[2], ElementsAre("", "", "", "", "", "", "")) << "an ability without an order row";
    // The chances come from the first entry alone: 500 becomes 5% without trailing zeros, and 1
    // becomes 0.01%. The other row's rates would have given 0.01% throughout.
    EXPECT_THAT(rows[3], ElementsAre("Chance", "12.34%", "5%", "3%", "2%", "1%", "0.01%"));
    const std::vector<float> heights = Heights();
    ASSERT_EQ(heights.size(), 4u);
    // The last ability row is 8 taller than the others, which makes the gap above the chances.
    EXPECT_THAT(heights, ElementsAre(heights[0], heights[0], heights[0] + 8, heights[0]))
        << "the chances are set off from the last ability";
    const Ref<ScrollView> scroll = popup->Object()->GetComponentInChildren<ScrollView>();
    EXPECT_GE(UIRect::Of(scroll->Object())->Height(), heights[0]) << "the table has room to show";
}

TEST_F(OptionRatesTest, AGroupWithoutAFirstEntryHasAChanceRowWithItsTitleOnlyAndReopeningReplacesTheRows) {
    AddRow(990101, kAttack, {1, 2, 3, 4, 5, 6}, {100, 100, 100, 100, 100, 100});
    popup->OnOpen(AddGroup({990101}));
    // The same group now starts with 0. Its ability is still listed, but the chances are not taken
    // from a later entry. Rows left from the first opening would make the count 6 instead of 3.
    popup->OnOpen(AddGroup({0, 990101}));
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_THAT(rows[2], ElementsAre("Chance", "", "", "", "", "", ""));
}

TEST_F(OptionRatesTest, AGroupThatTheTablesLackLeavesThePopupEmpty) {
    // No group has the id -1. The popup still opens, but without even the header row.
    popup->OnOpen(-1);
    EXPECT_TRUE(popup->Object()->ActiveSelf());
    EXPECT_TRUE(Rows().empty());
}

// The grade choice.

class GradeSelectTest : public UITest {
protected:
    GradeSelectTest() {
        popup = Resources::RequireTemplate("Datas/UI/Enhance/UIGradeSelect")
                    ->Instantiate(Layer(UGUIManager::UIGroup::InGame))
                    ->GetComponent<UIGradeSelect>();
        // Hidden toggles are included, so an index here stays the grade's bit in the mask whatever
        // a test hides.
        toggles = popup->Object()->GetComponentsInChildren<Toggle>(Inactive::Include);
    }

    void Open(int32_t mask) {
        // The callback fills `chosen`, so an empty `chosen` means that nothing was confirmed.
        popup->OnOpen("Title", "Message", "Start", mask,
                      [this](const std::vector<uint8_t>& flags, int32_t mask) { chosen = {flags, mask}; });
    }
    // Takes the last button in the popup for the one that confirms, so it depends on the order of
    // the template.
    bool CanConfirm() const { return popup->Object()->GetComponentsInChildren<Button>().back()->Interactable(); }

    Ref<UIGradeSelect> popup;
    std::vector<Ref<Toggle>> toggles;
    std::optional<std::pair<std::vector<uint8_t>, int32_t>> chosen;
};

TEST_F(GradeSelectTest, NoMaskChoosesEveryToggleThatTakesTapsButHiddenOnesNeverCount) {
    ASSERT_EQ(toggles.size(), 8u);
    // Toggle 0 refuses taps and toggle 7 is hidden, so the two are left out for different reasons:
    // the first is not switched on, the second is on but not counted.
    toggles[0]->SetInteractable(false);
    popup->ShowMiracle(false);
    Open(0);
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[7]->IsOn()) << "switched on, though hidden";
    popup->OnButton();
    ASSERT_TRUE(chosen);
    EXPECT_THAT(chosen->first, ElementsAre(0, 1, 1, 1, 1, 1, 1, 0));
    // Bits 1 to 6 are set, matching the six flags of 1 above.
    EXPECT_EQ(chosen->second, 0b0111'1110);
}

TEST_F(GradeSelectTest, AMaskChoosesItsGradesAndNothingChosenConfirmsNothing) {
    // Bits 2 and 4 are set, so toggles 2 and 4 come on and toggle 3 between them stays off.
    Open(0b0001'0100);
    EXPECT_TRUE(toggles[2]->IsOn());
    EXPECT_TRUE(toggles[4]->IsOn());
    EXPECT_FALSE(toggles[3]->IsOn());
    EXPECT_TRUE(CanConfirm());

    popup->ShowBlueGreen(false);
    toggles[6]->SetIsOn(true);
    toggles[2]->SetIsOn(false);
    toggles[4]->SetIsOn(false);
    EXPECT_FALSE(CanConfirm()) << "only a hidden toggle is on";
    // Called directly, past the disabled button: the handler must refuse an empty choice by
    // itself.
    popup->OnButton();
    EXPECT_FALSE(chosen);
}

} // namespace
