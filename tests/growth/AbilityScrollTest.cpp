/*
 * Checks how AbilityScroll words its lines, what clearing removes and which lines follow the
 * player's values. The fixture supplies one made-up ability with a rate of 0.01 and a percent
 * mark, so a raw value of 100 reads as 1%. Each test starts from a cleared scroll and reads the
 * text of the lines it adds.
 */
#include "growth/stats/AbilityScroll.h"

#include "tables/rows/hero/AbilityRows.h"
#include "ui/UITest.h"

namespace {

class AbilityScrollTest : public UITest {
protected:
    AbilityScrollTest() {
        *row = {.abilityID = 1, .abilityName = "Luck", .rate = 0.01, .mark = "%"};
        lines->Clear();
    }

    static std::string TextOf(const Ref<AbilityValue>& line) { return line->textValue->GetText(); }

    const AbilityScroll::Row row = MakeShared<_TABLE_ABILITY_ORDER>();
    const Ref<AbilityScroll> lines = Show("<AbilityScroll/>")->GetComponent<AbilityScroll>();
};

TEST_F(AbilityScrollTest, WordsEachKindOfLine) {
    // 123456 * 0.01 gives 1,234.56, and a second value of 0 leaves out the comparison.
    EXPECT_EQ(TextOf(lines->AddAbility(row, 123456, 0)), "Luck 1,234.56%");
    EXPECT_EQ(TextOf(lines->AddAbility(row, 100, 250)), R"(Luck 1%<color="green"> > 2.5%</color>)");
    EXPECT_EQ(TextOf(lines->AddAbility(row, 100, Color::FromRgb(0xABCDEF))), "Luck <color=#ABCDEF>1%</color>");
    // 199 would be 1.99%, which is cut to 1% and not rounded up to 2%.
    EXPECT_EQ(TextOf(lines->AddAbilityTruncate(row, 199, 250)), "Luck 1% / 2.5%");
    EXPECT_EQ(TextOf(lines->AddAbility(0, 5, 6)), "Empty line");

    EXPECT_FALSE(lines->AddAbility(nullptr, 5, 0));
    // The int64_t picks the overload with a single value, which adds a blank line for a missing
    // row, while the call above adds none. That makes six lines in all.
    EXPECT_EQ(TextOf(lines->AddAbility(nullptr, int64_t{5})), "");
    EXPECT_EQ(lines->GetCount(), 6);
}

TEST_F(AbilityScrollTest, ClearingKeepsTheTemplateAndTheClosingText) {
    const Ref<AbilityValue> old = lines->AddAbility(row, 1, 0);
    const Ref<Text> note = lines->AddString2("note");
    lines->SetText("before");
    lines->Clear();
    // The handles are read after a frame, so that the removed objects are gone and the handles
    // turn false.
    StepFrames();
    EXPECT_FALSE(old || note);

    lines->AddString("first");
    const Ref<AbilityValue> line = lines->AddAbility(row, 1, 0);
    lines->SetText("after");
    // The plain string takes index 0, so the ability line is at 1.
    EXPECT_EQ(lines->FindAbilityValue(1), line);
    EXPECT_GT(lines->textInfo->Object()->SiblingIndex(), line->Object()->SiblingIndex());
}

TEST_F(AbilityScrollTest, OnlyMonitoredLinesFollowThePlayer) {
    const Ref<AbilityValue> live = lines->AddAbility(row, 100, 0);
    // The switch affects the line that already exists, and the one added afterwards stays fixed.
    lines->SetMonitorAbility(true);
    const Ref<AbilityValue> fixed = lines->AddAbility(row, 100, 0);
    // Index 0 belongs to ability id 1, and 700 * 0.01 reads as 7%.
    player->llAbility[0] = 700;
    StepSeconds(1.1);
    EXPECT_EQ(TextOf(live), "Luck 7%");
    EXPECT_EQ(TextOf(fixed), "Luck 1%");
}

} // namespace
