/*
 * Checks an item grid by clicking its slots or calling it directly, then reading its selection
 * back as a string of letters. The fixture loads a sample layout, finds the grid in it and accepts
 * every slot, so what a click does depends on the grid's type, selectMax and the items owned.
 * Items are given to the player before a tab is opened, because the tab fills the slots that the
 * clicks look for. The last test leaves the grid alone and drives a quantity control of the same
 * layout through typing, a fraction and a button.
 */
#include "inventory/grids/Inventory2.h"

#include "engine/BuildPaths.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/graphics/Image.h"
#include "inventory/MinMaxCount.h"
#include "support/Items.h"
#include "ui/Controls.h"
#include "ui/UITest.h"

using namespace SampleItems;

namespace {

constexpr int32_t kWeaponTab = 1;
constexpr int32_t kUnknownTab = 2;

class Inventory2Test : public UITest {
protected:
    Inventory2Test() {
        Resources::AddRoot(ZELQOR_SOURCE_DIR "/tests/scenarios/resources");
        grid = Show(R"(<Include src="samples/ItemPicker"/>)")->GetComponentInChildren<Inventory2>();
        grid->onSelectCondition = [](const Ref<ItemSlot>&, InvenKey) { return true; };
        StepFrames();
    }

    // Places are written one letter each: 'A' is the first sword, 'B' the second, and '.' an empty place.
    static InvenKey KeyOf(char letter) { return {letter == '.' ? 0 : kFirstSword + letter - 'A', 0}; }
    // Inverse of KeyOf: kFirstSword + 2 becomes 'A' + 2, or 'C'. The second half of the key is
    // ignored.
    static std::string Letters(const SharedList<InvenKey>& keys) {
        std::string letters;
        for (const InvenKey& key : keys)
            letters += key.first == 0 ? '.' : static_cast<char>('A' + key.first - kFirstSword);
        return letters;
    }
    std::string Places() const { return Letters(grid->GetSelectList()); }
    // Starts from an empty selection and raises selectMax to 100 so that the limit cuts nothing
    // off. The raised limit stays for the rest of the test, and a '.' adds a zero key that holds
    // its place.
    void SetPlaces(std::string_view letters) const {
        grid->ClearSelect();
        grid->selectMax = 100;
        for (const char letter : letters)
            grid->AddSelect(KeyOf(letter), false);
    }
    // Finds a slot by the key it shows now. An empty Ref means that no slot of the grid carries
    // the key, which is how the scrolling test tells what is in view.
    Ref<ItemSlot> SlotOf(char letter) const {
        for (const Ref<ItemSlot>& slot : grid->GetComponentsInChildren<ItemSlot>())
            if (slot->InvenKey() == KeyOf(letter))
                return slot;
        return {};
    }
    void Click(std::string_view letters) const {
        for (const char letter : letters)
            SlotOf(letter)->OnClickSlot();
    }

    Ref<Inventory2> grid;
};

TEST_F(Inventory2Test, ClicksPickAsTheModeSays) {
    Give({.nItemID = kFirstSword, .nCount = 3});
    Give({.nItemID = kFirstSword + 1});
    grid->inventoryTab->SetTab(kWeaponTab);
    Click("AB");
    EXPECT_EQ(Places(), "B");

    grid->ClearSelect();
    grid->selectMax = 3;
    grid->type = Inventory2::DisableCount0;
    // Three of A are owned and three places are free, so three clicks use up both. The click on B
    // finds no place, and A's slot shows the 0 that is left.
    Click("AAAB");
    EXPECT_EQ(Places(), "AAA");
    EXPECT_EQ(SlotOf('A')->textCount->GetText(), "0");
    EXPECT_TRUE(Controls::IsActive(SlotOf('A')->notExist));

    grid->ClearSelect();
    grid->type = Inventory2::ToggleSelect;
    Click("ABA");
    EXPECT_EQ(Places(), "B");
}

TEST_F(Inventory2Test, GroupsKeepTheirPlaces) {
    // A group of four goes only when all its places are empty. "AB..C..." keeps its holes because
    // both groups hold something, while "....ABCD." loses its first group and the lone place at
    // the end.
    for (const auto& [before, after] :
         {std::pair("AB..C...", "AB..C..."), {"ABCD....", "ABCD"}, {"....ABCD.", "ABCD"}}) {
        SetPlaces(before);
        grid->RemoveEmptyStep(4);
        EXPECT_EQ(Places(), after);
    }

    // In twos this reads AB, A. and DF. Two groups are full, and they are popped from the back, DF
    // before AB, which leaves the half-filled "A.". The hole there has index 1, the result of
    // adding C.
    SetPlaces("ABA.DF");
    EXPECT_EQ(grid->UseCount4(2), 2);
    EXPECT_EQ(Letters(grid->PopSelects(2)), "DFAB");
    EXPECT_EQ(Places(), "A.");
    EXPECT_EQ(grid->GetUseCount(KeyOf('A')), 1);
    EXPECT_EQ(grid->AddSelect(KeyOf('C'), true), 1);

    // With true the grade in use outlives the only pick; with false it falls back to none.
    SetPlaces("A");
    grid->RemoveSelect(0, true);
    EXPECT_EQ(grid->useGrade, Zelqor::Enum::ITEMGRADE_WHITE);
    grid->RemoveSelect(0, false);
    EXPECT_EQ(grid->useGrade, Zelqor::Enum::ITEMGRADE_NONE);
}

TEST_F(Inventory2Test, FillingByGradeSkipsLocksAndTakesFromAHugeStack) {
    player->nLockList = {kFirstSword};
    Give({.nItemID = kFirstSword + 1, .nCount = 2});
    // The low 32 bits of this count are zero, so narrowing it to int32_t would make the stack look
    // empty. The count per grade is expected to stop at the int32_t maximum instead.
    Give({.nItemID = kFirstSword + 2, .nCount = int64_t{1} << 32});
    grid->inventoryTab->SetTab(kWeaponTab);
    grid->selectMax = 5;
    grid->UseAddGrade(1, Inventory2::kAnyEnchant);
    EXPECT_EQ(Places(), "BBCCC");
    EXPECT_EQ(grid->GetGradeCount(0)[1], std::numeric_limits<int32_t>::max());
    EXPECT_EQ(grid->GetGradeType(0, 4), 1);
}

TEST_F(Inventory2Test, ATabOpensAtWhatIsWornOrWasLastPicked) {
    // X is the last of the 24 swords, so finding its slot shows that the grid moved to it.
    for (int32_t i = 0; i < 24; ++i)
        Give({.nItemID = kFirstSword + i});
    player->nEquipItem[1] = KeyOf('X').first;
    grid->type = Inventory2::DefaultSelect;
    grid->inventoryTab->SetTab(kWeaponTab);
    EXPECT_EQ(Places(), "X");
    ASSERT_TRUE(SlotOf('X')) << "it was scrolled to";

    Click("W");
    grid->inventoryTab->SetTab(kUnknownTab);
    EXPECT_EQ(Places(), "");
    EXPECT_TRUE(Controls::IsActive(grid->scroller->textEmpty));
    // X is still worn, yet the tab reopens at W: the last pick comes before what is worn.
    grid->inventoryTab->SetTab(1, 1);
    EXPECT_EQ(Places(), "W");
}

TEST_F(Inventory2Test, AQuantityStaysWithinItsBounds) {
    const auto quantity = Get<MinMaxCount>("stepped");
    const auto textOf = [](std::string_view picker) {
        return Find(picker)->FindDescendant("textCount")->GetComponent<Text>()->GetText();
    };
    EXPECT_EQ(textOf("stepped") + "|" + Find("typed")->GetComponentInChildren<InputField>()->GetText(), "0|0")
        << "shown before any range is set";
    quantity->min = 1;
    quantity->max = 10;
    // "many" follows a count of 1 and still gives 10, so text that is no number ends at the
    // maximum and does not keep the old count.
    for (const auto& [typed, count] : {std::pair("7", 7), {"15", 10}, {"-3", 1}, {"many", 10}}) {
        quantity->OnEndEdit(typed);
        EXPECT_EQ(quantity->count(), count) << typed;
    }
    quantity->OnValueChanged(0.5f);
    EXPECT_EQ(quantity->count(), 5);
    Tap("pressTicPlus");
    EXPECT_EQ(quantity->count(), 6) << "the press and the click are one step";

    // Floats of this size are 8 apart and this number is a multiple of 8, so a float holds it
    // exactly and the full fraction must return it unchanged.
    quantity->max = 123456744;
    quantity->OnValueChanged(1);
    EXPECT_EQ(quantity->count(), quantity->max);
    // The minimum is still 1 here, so a maximum of 0 wins over it.
    quantity->max = 0;
    quantity->Setcount(4);
    EXPECT_EQ(quantity->count(), 0);
}

} // namespace
