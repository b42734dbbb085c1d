#include "engine/widgets/UIInspector.h"
#include "engine/widgets/WidgetTest.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/graphics/Text.h"

namespace {

using UIInspector::TextFault;
using UIInspector::TextFaultKind;

class TextFaultsTest : public WidgetTest {
protected:
    /// Each fault as its kind, the text's name and the name of what it overlaps.
    std::string Faults(const UIInspector::TextRules& rules = {}) {
        constexpr std::string_view kKinds[] = {"cut", "shrunk", "overflows", "overlaps"};
        std::vector<std::string> found;
        for (const TextFault& fault : UIInspector::TextFaults(rules))
            found.push_back(Format("{0} {1}{2}", kKinds[size_t(fault.kind)], fault.text->Object()->Name(),
                                   fault.other ? " " + fault.other->Name() : ""));
        return Strings::Join(found, ", ");
    }
};

TEST_F(TextFaultsTest, FindsTheTextsThatLoseGlyphs) {
    struct Case {
        std::string xml;
        std::string faults;
    };
    const Case cases[] = {
        {R"(<Text name="a" size="60 30" wrap="false" overflow="ellipsis" text="Far too long"/>)", "cut a"},
        {R"(<Text name="a" size="30 30" wrap="false" overflow="guard" text="Far too long"/>)", "cut a"},
        {R"(<Text name="a" size="100 60" text="2,000,000,000"/>)", "cut a"},
        {R"(<Text name="a" size="100 60" text="Wraps here"/>)", ""},
        {R"(<ClipArea size="80 30"><Text name="a" anchor="left" wrap="false" text="Wider than its mask"/></ClipArea>)",
         "cut a"},
        {R"(<ClipArea size="300 30"><Text name="a" anchor="left" wrap="false" text="Inside its mask"/></ClipArea>)",
         ""},
        {R"(<Text name="a" anchor="left" margin="-20 0 0 0" wrap="false" text="Off the screen"/>)", "cut a"},
        // Rows that scrolling brings into view are not lost; what sticks out sideways is.
        {R"(<ScrollView size="300 100"><Column><Stack height="80"/><Text name="a" text="Half in view"/>
              <Stack height="200"/></Column></ScrollView>)",
         ""},
        {R"(<ScrollView size="300 100"><Column><Stack height="80"/><Text name="a" text="At the end"/></Column>
              </ScrollView>)",
         ""},
        {R"(<ClipArea size="320 120"><ScrollView size="300 100"><Column><Stack height="80"/>
              <Text name="a" text="Beyond the view and the mask around it"/><Stack height="200"/></Column></ScrollView>
              </ClipArea>)",
         ""},
        {R"(<ScrollView size="100 100"><Column width="400"><Text name="a" wrap="false" text="Too wide to scroll to"/>
              <Stack height="200"/></Column></ScrollView>)",
         "cut a"},
    };
    for (const Case& test : cases) {
        Show(test.xml);
        StepFrames();
        EXPECT_EQ(Faults(), test.faults) << test.xml;
    }

    // Scrolled to its end, the last row that is still cut stands out of the content.
    Show(R"(<ScrollView name="view" size="300 100"><Column><Stack height="200"/>
              <Text name="a" height="10" verticalAlign="top" text="Below the end"/></Column></ScrollView>)");
    Get<ScrollView>("view")->SetVerticalNormalizedPosition(0);
    StepFrames();
    EXPECT_EQ(Faults(), "overflows a, cut a");
}

TEST_F(TextFaultsTest, FindsTheTextsSmallerThanTheLeastSize) {
    Show(R"(<Text name="small" size="60 30" wrap="false" minFontSize="6" text="Shrinks a lot"/>
            <Text name="fits" anchor="top" size="400 30" wrap="false" minFontSize="6" text="Fits at full size"/>
            <Text name="some" anchor="bottom" size="130 30" wrap="false" minFontSize="6" text="Shrinks a bit"/>
            <Text name="set" anchor="left" size="200 30" fontSize="10" text="Small print"/>)");
    StepFrames();
    EXPECT_LT(Get<Text>("small")->Arranged().FontSize(), 12);
    EXPECT_GT(Get<Text>("some")->Arranged().FontSize(), 12);
    EXPECT_EQ(Faults({.leastFontSize = 12}), "shrunk small, shrunk set");
    EXPECT_EQ(Faults(), "");
}

TEST_F(TextFaultsTest, FindsTextsThatOverlapAndLetThoseStackThatAreMeantTo) {
    struct Case {
        std::string xml;
        std::string faults;
    };
    const Case cases[] = {
        {R"(<Text name="a" size="300 40" text="Level 12"/><Text name="b" size="300 40" offset="30 10" text="Gold"/>)",
         "overlaps a b"},
        // Side by side, the blank between the words is no ink.
        {R"(<Text name="a" size="300 40" align="left" text="Level"/>
            <Text name="b" size="300 40" align="right" text="Gold"/>)",
         ""},
        {R"(<Text name="a" size="300 40" text="Shadow"/><Text name="b" size="300 40" offset="1 -2" text="Shadow"/>)",
         ""},
        // A badge over a corner of the text, a button under it, and a dialog over it.
        {R"(<Text name="a" size="120 40" text="Lv. 120"/><Image name="dot" size="20" offset="-20 12"/>)",
         "overlaps a dot"},
        {R"(<Image name="button" size="200 60"><Text name="a" text="Raise"/></Image>)", ""},
        // The same badge under the text, an icon that the text runs over, and the bar that a gauge's label is on.
        {R"(<Image name="dot" size="20" offset="-20 12"/><Text name="a" size="120 40" text="Lv. 120"/>)",
         "overlaps a dot"},
        {R"(<Image name="icon" size="32" anchor="left"/><Text name="a" anchor="left" wrap="false" text="Over the icon"/>)",
         "overlaps a icon"},
        {R"(<Image size="200 24"><Image anchor="left" size="80 24"/></Image>
            <Text name="a" size="200 24" fontSize="16" text="40%"/>)",
         ""},
        // A frame between them hides nothing.
        {R"(<Text name="a" size="120 40" text="Lv. 120"/><Image size="200 80" sprite="selection"/>
            <Image name="dot" size="20" offset="-20 12"/>)",
         "overlaps a dot"},
        {R"(<Text name="a" size="300 40" text="Under the dialog"/><Image name="dialog" size="500 300" offset="200 0"/>)",
         ""},
        {R"(<Text name="a" size="300 40" text="Dimmed"/><Image size="600 400" color="#000000c0"/>
            <Text name="b" size="300 40" text="Popup"/>)",
         ""},
        {R"(<Text name="a" size="300 40" text="Faint"/><Image size="600 400" color="#00000040"/>
            <Text name="b" size="300 40" text="Popup"/>)",
         "overlaps a b"},
        // A text that strays out of its cell into the icon beside it, and a glow that reaches behind a text.
        {R"(<Row gap="0"><Text name="a" width="40" wrap="false" text="A wide label"/><Image name="icon" size="32"/>
            </Row>)",
         "overflows a, overlaps a icon"},
        {R"(<Row gap="0"><Stack size="40"><Image name="glow" size="120"/></Stack><Text name="a" text="Unlocked"/></Row>)",
         ""},
    };
    for (const Case& test : cases) {
        Show(test.xml);
        StepFrames();
        EXPECT_EQ(Faults(), test.faults) << test.xml;
    }
}

TEST_F(TextFaultsTest, ALabelRunningAcrossAPictureReadsOnlyWithAnOutline) {
    const std::string label = R"(<Image name="icon" size="60"/><Text name="a" size="300 30" align="center"
                                   wrap="false" {0} text="Twelve in hand"/>)";
    Show(Format(label, ""));
    StepFrames();
    EXPECT_EQ(Faults({.outlineOverPictures = true}), "overlaps a icon");
    EXPECT_EQ(Faults(), "");
    Show(Format(label, R"(outline="1.5")"));
    StepFrames();
    EXPECT_EQ(Faults({.outlineOverPictures = true}), "");
}

TEST_F(TextFaultsTest, ATextOverWhatAPictureWritesClashesWithItHoweverItIsOutlined) {
    // A slate writes its numeral across its lower part, under the mark of its element.
    const std::string slate = R"(<Stack size="96"><Image name="slate" sprite="Icon_Elemental_Tablet_01/200301"/>
                                 <Text name="a" height="24" anchor="{0}Edge" align="center" wrap="false" outline="1.5"
                                       fontSize="16" text="Held: 12"/></Stack>)";
    struct Case {
        std::string_view anchor;
        std::string faults;
    };
    const Case cases[] = {{"bottom", "overlaps a slate"}, {"top", ""}};
    for (const Case& test : cases) {
        Show(Format(slate, test.anchor));
        StepFrames();
        EXPECT_EQ(Faults(), test.faults) << test.anchor;
        EXPECT_EQ(Faults({.outlineOverPictures = true}), test.faults) << test.anchor;
    }
}

TEST_F(TextFaultsTest, FindsThePicturesThatLoseASide) {
    const auto faults = [] {
        std::vector<std::string> found;
        for (const UIInspector::WidgetFault& fault : UIInspector::WidgetFaults())
            found.push_back(Format("cut {0} by {1}", fault.object->Name(), fault.by ? fault.by->Name() : "screen"));
        return Strings::Join(found, ", ");
    };
    struct Case {
        std::string xml;
        std::string faults;
    };
    const Case cases[] = {
        {R"(<ClipArea name="mask" size="100 100"><Image name="a" size="80" offset="40 0"/></ClipArea>)",
         "cut a by mask"},
        {R"(<ClipArea name="mask" size="100 100"><Image name="a" size="80"/></ClipArea>)", ""},
        // A bar that runs off its scale is cut where the scale ends on purpose.
        {R"(<ClipArea name="mask" size="100 100" scale="true"><Image name="a" size="80" offset="40 0"/></ClipArea>)",
         ""},
        // A background larger than its mask on both sides is meant to be.
        {R"(<ClipArea name="mask" size="100 100"><Image name="a" size="300 60"/></ClipArea>)", ""},
        {R"(<Image name="a" anchor="left" size="80" margin="-40 0 0 0"/>)", "cut a by screen"},
        // A control counts once, whichever of its pictures are cut.
        {R"(<Button name="b" anchor="right" size="100 50" margin="0 0 -30 0"><Image size="100 50"/>
              <Image size="20" anchor="right"/></Button>)",
         "cut b by screen"},
        // A cell that scrolling brings into view is not lost; one of a row too wide for a view that only scrolls down
        // is, while the one wholly out of sight is only hidden.
        {R"(<ScrollView size="300 100"><Column><Stack height="80"/><Image name="a" size="60"/>
              <Stack height="200"/></Column></ScrollView>)",
         ""},
        {R"(<ScrollView name="view" size="100 100"><Column width="400"><Row gap="0"><Image name="a" size="150 40"/>
              <Image name="b" size="150 40"/></Row><Stack height="200"/></Column></ScrollView>)",
         "cut b by view"},
        // A column that its frame can't hold, and a dot hung on the frame's corner on purpose.
        {R"(<Image name="frame" sprite="panel" size="200 100"><Column gap="0"><Image name="a" size="60 80"/>
              <Image name="b" size="60 80"/></Column><Image name="dot" size="20" anchor="topRight" margin="-8"/>
              </Image>)",
         "cut b by frame"},
    };
    for (const Case& test : cases) {
        Show(test.xml);
        StepFrames();
        EXPECT_EQ(faults(), test.faults) << test.xml;
    }
}

TEST_F(TextFaultsTest, AWindowMayCoverAnother) {
    Show(R"(<Stack name="window"><Text name="a" size="300 40" text="Below"/></Stack>
            <Stack name="popup"><Text name="b" size="300 40" offset="20 0" text="Above"/></Stack>)");
    StepFrames();
    EXPECT_EQ(Faults(), "overlaps a b");
    EXPECT_EQ(Faults({.groups = {Find("window"), Find("popup")}}), "");
}

} // namespace
