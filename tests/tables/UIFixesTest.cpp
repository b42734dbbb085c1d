/*
 * Puts rows into the UI fix table and checks what they do to a small panel built from markup. The
 * fixture shows the panel, Add stores rows, and Load has TableHelper::GetUIFix apply them and
 * steps the frames. Rows of type 1 take effect during that call, while usable rows of type 2 come
 * back for TableHelper::Execute. Rows must therefore be added, and edited, before Load.
 */
#include "engine/widgets/WidgetTest.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/widgets/layout/Layout.h"
#include "support/ExpectLog.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/InterfaceRows.h"

namespace {

class PatchedPanel : public Component {
public:
    void Buy() { ++purchases; }
    // Shares its counter with Buy, so a call through either operation shows up in purchases. The
    // counter is static and outlives each test's panel.
    static void BuyAll() { ++purchases; }

    static inline int purchases = 0;
    Ref<Text> title;
    std::string address;

    REFLECT(PatchedPanel, Component, FIELDS(title, address), OPERATIONS(Buy, BuyAll));
};
DEFINE_TYPE(PatchedPanel);

class UIFixesTest : public WidgetTest {
protected:
    UIFixesTest() {
        Show(R"(<Column name="Panel" script="PatchedPanel" size="200 200">
                  <Text name="Title" bind="title" text="Old" height="20"/>
                  <Toggle name="Tick" height="20"/>
                  <Slider name="Amount" max="10" height="20"/>
                  <Row name="Shelf" height="20"/>
                </Column>)");
        StepFrames();
    }

    // An empty path means the panel itself; any other path names an object below it.
    static UIFixMember Names(std::string path, std::string type, std::string member) {
        return {.path = path, .assemblyName = "Zelqor", .typeName = type, .memberName = member};
    }

    // Ids start at 1 and rise with each call. The returned row is the one handed to the table, so
    // a test can still change it until Load.
    Shared<_TABLE_UIFIX> Add(UIFixMember target, std::string value, int32_t type = 1) {
        const auto fix = MakeShared<_TABLE_UIFIX>(
            _TABLE_UIFIX{.dwID = ++rows, .file = "Shop", .type = type, .target = target, .valueText = value});
        TableManager::instance().mTableUIFix.Add(fix->dwID, fix);
        return fix;
    }

    SharedList<Shared<_TABLE_UIFIX>> Load() {
        const auto later = TableHelper::GetUIFix("ui/Shop.xml", Find("Panel"));
        StepFrames();
        return later;
    }

    uint32_t rows = 0;
};

TEST_F(UIFixesTest, LoadTimeRowsApplyInOrderAndTheOthersAreKept) {
    Add(Names("Title", "Text", "text"), "First");
    // The path goes through the bound field title and passes over the unknown step, so it still
    // reaches the text. This row runs after "First" and overwrites it.
    Add(Names("", "PatchedPanel", "title.noSuchStep.text"), "Second");
    Add(Names("Title", "Text", "text"), "Off", 0);
    // File names are compared with case: "shop" doesn't match the "Shop" that Load asks for.
    Add(Names("Title", "Text", "text"), "Other panel")->file = "shop";
    Add(Names("Title", "Text", "text"), "");
    // A type 2 row whose object doesn't exist is left out of the returned list.
    Add(Names("Nowhere", "Text", "text"), "Lost", 2);
    // The value is read without regard to case or to the spaces around it, and nothing is hidden
    // until Execute.
    const auto onOpen = Add(Names("Title", "SceneObject", "SetActive"), " FALSE ", 2);

    const auto later = Load();
    EXPECT_EQ(Get<Text>("Title")->GetText(), "Second");
    ASSERT_EQ(later.ToVector(), std::vector{onOpen});
    EXPECT_TRUE(Find("Title")->ActiveSelf());
    TableHelper::Execute(onOpen);
    EXPECT_FALSE(Find("Title")->ActiveSelf());

    Find("Title")->DestroyNow();
    StepFrames();
    const ExpectLog gone("is gone");
    TableHelper::Execute(onOpen);
}

TEST_F(UIFixesTest, WidgetsShowWhatWasSetAndFireNothing) {
    Get<Toggle>("Tick")->changed.AddListener([](bool) { FAIL(); });
    Get<Slider>("Amount")->changed.AddListener([](float) { FAIL(); });
    // The comma is read as a grouping mark, so "1,0e0" is 10. Title is 20 high, which puts Tick at
    // 20 + 10 = 30.
    Add(Names("", "Column", "gap"), "1,0e0");
    Add(Names("Tick", "Toggle", "isOn"), "True");
    // The slider ends at 10, its max, since 99 is clamped.
    Add(Names("Amount", "Slider", "value"), "99");
    EXPECT_FALSE(Load());
    EXPECT_EQ(Placed("Tick"), "0 30 200 20");
    EXPECT_TRUE(Get<Toggle>("Tick")->IsOn());
    EXPECT_EQ(Get<Slider>("Amount")->GetValue(), 10);

    // One number for a member that sets a whole range: it becomes the minimum, and the maximum
    // ends at 0.
    Add(Names("Amount", "Slider", "SetRangeSilently"), "-3");
    Load();
    EXPECT_EQ(Get<Slider>("Amount")->MinValue(), -3);
    EXPECT_EQ(Get<Slider>("Amount")->MaxValue(), 0);
}

TEST_F(UIFixesTest, AnObjectAsTheValueReparents) {
    // With valueObject set, the object it names is the value: Tick's parent becomes Shelf itself,
    // not Shelf's own parent.
    Add(Names("Tick", "UIRect", "parent"), "")->valueObject = Names("Shelf", "UIRect", "parent");
    Add(Names("Title", "Text", "text"), "Unused")->valueObject = Names("Shelf", "SceneObject", "SetAsLastSibling");
    Load();
    EXPECT_EQ(Find("Tick")->Parent(), Find("Shelf"));
    EXPECT_EQ(Get<Text>("Title")->GetText(), "Old");
}

TEST_F(UIFixesTest, NothingThatActsForThePlayerResolves) {
    // All of these are type 2, so a target that resolved would come back from Load. The empty
    // result shows that none did, the static BuyAll and the notifying setters included.
    for (const UIFixMember& target : {Names("", "PatchedPanel", "Buy"), Names("", "PatchedPanel", "address"),
                                      Names("Nowhere", "PatchedPanel", "BuyAll"), Names("Tick", "Toggle", "SetIsOn"),
                                      Names("Amount", "Slider", "SetValue"), Names("", "NoSuchType", "text")})
        Add(target, "1", 2);
    EXPECT_FALSE(Load());
}

TEST_F(UIFixesTest, ABadRowIsLoggedAndTheNextFollows) {
    Add(Names("Title", "SceneObject", "scale"), "2 2 2");
    Add(Names("Title", "Text", "fontSize"), "nan");
    // 4294967296 is 2 to the power of 32, one more than 32 bits can hold.
    Add(Names("Title", "SceneObject", "layer"), "4294967296");
    Add(Names("", "PatchedPanel", "Buy.text"), "1");
    Add(Names("Title", "Text", "text"), "1")->target.assemblyName = "Elsewhere";
    Add(Names("Title", "Text", "text"), "1")->valueObject = Names("Shelf", "UIRect", "parent");
    Add(Names("Title", "Text", "text"), "Reached");

    const ExpectLog failures("UI fix");
    Load();
    // Six of the seven rows fail with one message each, and the last is still applied.
    EXPECT_EQ(failures.Count(), 6);
    // Resolving "Buy.text" must not call Buy on the way.
    EXPECT_EQ(PatchedPanel::purchases, 0);
    EXPECT_EQ(Get<Text>("Title")->GetText(), "Reached");
}

} // namespace
