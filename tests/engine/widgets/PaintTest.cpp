/*
 * Builds small widget trees from markup, changes them through code or simulated presses, and
 * checks what reaches the screen. The pixel checks go through Seen, which captures the screen and
 * turns one pixel into three digits, so a change that was not painted shows up as the old colour.
 * Points have their origin at the bottom left, and (640, 360) is the middle of the screen. A
 * canvas made from the front template stands apart from the tree under root, so the tests that
 * make one also destroy it.
 */
#include "engine/render/Display.h"
#include "engine/widgets/WidgetTest.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/graphics/FadeGroup.h"
#include "engine/widgets/graphics/Image.h"

namespace {

class PaintTest : public WidgetTest {
protected:
    /// The colour on the screen as "rgb", each channel in ninths.
    static std::string Seen(Vec2 point) {
        const Bitmap screen = Display::Capture();
        // Points count y upwards while the bitmap counts its rows from the top: on a screen 720
        // high, y 700 is read from row 19.
        const Pixel pixel = screen.At(static_cast<int>(point.x), screen.height - 1 - static_cast<int>(point.y));
        std::string channels;
        // Ninths leave room for small differences in blending: 85 of 255 becomes 3, and so does
        // anything from 71 to 99.
        for (const int channel : {pixel.r, pixel.g, pixel.b})
            channels += std::to_string(RoundToInt(channel * 9 / 255.0));
        return channels;
    }
};

TEST_F(PaintTest, RepaintsAfterEveryKindOfChange) {
    // The group spans x 540 to 740 and clips red, which would otherwise reach from 440 to 840,
    // while blue covers 590 to 690. So 650 lies in both images, 730 in red alone and 750 outside
    // the clip.
    Show(R"(<Image color="#000"/>
            <Stack name="group" FadeGroup.alpha="1" ClipArea.enabled="true" size="200">
              <Image name="red" color="#f00" size="400"/><Image name="blue" color="#00f" size="100"/></Stack>)");
    const Vec2 centre(650, 360);
    EXPECT_EQ(Seen(centre), "009");
    EXPECT_EQ(Seen({730, 360}), "900");
    EXPECT_EQ(Seen({750, 360}), "000");

    Find("red")->SetAsLastSibling();
    EXPECT_EQ(Seen(centre), "900");
    // Half of red's 400 ends at x 640, just left of the point, so blue shows. Mirroring red about
    // its middle then brings the filled half back over the point, which is why the point is not
    // the exact middle.
    Get<Image>("red")->SetFillAmount(0.5f);
    EXPECT_EQ(Seen(centre), "009");
    Find("red")->SetLocalScale({-1, 1, 1});
    EXPECT_EQ(Seen(centre), "900");
    Get<Image>("red")->SetEnabled(false);
    // Blue at a third over black gives 85 of 255, read as 3.
    Get<FadeGroup>("group")->SetAlpha(1 / 3.0f);
    EXPECT_EQ(Seen(centre), "003");
    Find("blue")->SetActive(false);
    EXPECT_EQ(Seen(centre), "000");

    // In a layout, children that it does not place take a new order as well.
    Show(R"(<Image color="#000"/><Column name="column" size="200">
              <Image name="red" floating="true" color="#f00"/><Image name="blue" floating="true" color="#00f"/></Column>)");
    EXPECT_EQ(Seen(centre), "009");
    Find("red")->SetAsLastSibling();
    EXPECT_EQ(Seen(centre), "900");
}

TEST_F(PaintTest, AButtonLooksPressedAndDisabled) {
    Show(R"(<Button name="button" size="200"><Image color="#f00"/></Button>)");
    const Vec2 centre = Centre("button");
    Down(centre);
    // The pressed look darkens the red without replacing it: a 7 stands for a channel between 185
    // and 212.
    EXPECT_EQ(Seen(centre), "700");
    Up(centre);
    EXPECT_EQ(Seen(centre), "900");
    Get<Button>("button")->SetInteractable(false);
    // The shade itself is left open; three equal digits are enough to show that the red is gone.
    const std::string grey = Seen(centre);
    EXPECT_EQ(grey, std::string(3, grey[0]));
}

// What the layout moves is painted anew, and so afterwards is what code moves in another canvas.
TEST_F(PaintTest, EachMoveIsPaintedInTheCanvasThatHoldsIt) {
    Show(R"(<Image color="#000"/><Row name="row" anchor="left" height="100">
              <Image name="red" color="#f00" size="100"/><Image name="blue" color="#00f" size="100"/></Row>)");
    EXPECT_EQ(Seen({50, 360}), "900");
    Find("blue")->SetAsFirstSibling();
    EXPECT_EQ(Seen({50, 360}), "009");

    folder.Write("front.xml", R"(<Canvas sortingOrder="1"><Image name="green" color="#0f0" size="50"/></Canvas>)");
    const Ref<SceneObject> front = Resources::RequireTemplate("front")->Instantiate();
    EXPECT_EQ(Seen({640, 360}), "090");
    Find("red")->SetAsFirstSibling();
    // Lets the row place its children again before green is moved by hand, so that a move by the
    // layout in one canvas comes before a move by code in the other.
    StepFrames();
    const Ref<SceneObject> green = front->Find("green");
    // Green is 50 wide and goes from 615-665 to 715-765, so its old place has to turn black as
    // well as its new one green.
    green->SetLocalPosition(green->LocalPosition() + Vec3(100, 0, 0));
    EXPECT_EQ(Seen({640, 360}), "000");
    EXPECT_EQ(Seen({740, 360}), "090");
    EXPECT_EQ(Seen({50, 360}), "900");
    front->DestroyNow();
}

// A bar's fill that keeps its left edge only changes its size as the value moves, and is painted anew all the same.
TEST_F(PaintTest, ABarIsPaintedAsItsValueMoves) {
    // With the pivot on the left edge the fill stays at x 0 while its width goes from 400 to 100.
    // With a centred pivot its position changes too, from 200 to 50.
    for (const std::string pivot : {"0 0.5", "0.5 0.5"}) {
        Show(R"(<Image color="#000"/><Slider name="bar" anchor="left" size="400 40" fill="#fill">
                  <Image id="fill" color="#f00" pivot=")" +
             pivot + R"("/></Slider>)");
        Get<Slider>("bar")->SetValue(1);
        EXPECT_EQ(Seen({300, 360}), "900") << pivot;
        Get<Slider>("bar")->SetValue(0.25f);
        EXPECT_EQ(Seen({300, 360}), "000") << pivot;
        EXPECT_EQ(Seen({50, 360}), "900") << pivot;
    }
}

// Between two paintings a mark from below stops where an earlier one passed; what every later change shows is still
// painted, in whichever canvas then holds it.
TEST_F(PaintTest, EveryChangeBetweenTwoPaintingsIsPainted) {
    using Change = std::function<void()>;
    struct Case {
        std::string name;
        std::vector<Change> changes;
        /// Read after the changes, from the left end of each bar and from its middle.
        std::string top, bottom, moved;
    };
    Ref<SceneObject> front;
    // The bar is looked up when the change runs, because by then it may have moved from root to
    // front. front is captured by reference, since each case puts a new canvas into it after this
    // table is built.
    const auto set = [&](std::string_view bar, float value) {
        return [=, this, &front] {
            const Ref<SceneObject> shown = root->FindDescendant(bar);
            (shown ? shown : front->FindDescendant(bar))->GetComponent<Slider>()->SetValue(value);
        };
    };
    const Change toShelf = [&] { Find("top")->SetParent(front->Find("shelf"), false); };
    const auto showBars = [this](bool shown) { return [=, this] { Find("bars")->SetActive(shown); }; };
    // A bar is 400 long, so at 0.25 its fill ends 100 from the left: the reading at 50 hits it and
    // the one at 300 misses, which gives "900 000".
    const Case cases[] = {
        {"both bars", {set("top", 0.25f), set("bottom", 0.25f)}, "900 000", "009 000", "000 000"},
        {"one bar twice", {set("top", 0.25f), set("top", 1)}, "900 900", "009 009", "000 000"},
        {"one bar, then moved to another canvas", {set("top", 0.25f), toShelf}, "000 000", "009 009", "900 000"},
        {"one bar, moved to another canvas and set again",
         {set("top", 1), toShelf, set("top", 0.25f)},
         "000 000",
         "009 009",
         "900 000"},
        {"one bar of hidden bars that show again",
         {showBars(false), set("top", 0.25f), showBars(true)},
         "900 000",
         "009 009",
         "000 000"},
    };
    folder.Write("front.xml",
                 R"(<Canvas sortingOrder="1"><Stack name="shelf" anchor="topRight" size="400 40"/></Canvas>)");
    for (const Case& each : cases) {
        Show(R"(<Image color="#000"/><Stack name="bars" anchor="topLeft" size="400 80">
                  <Slider name="top" anchor="topEdge" height="40" fill="#topFill"><Image id="topFill" color="#f00"/></Slider>
                  <Slider name="bottom" anchor="bottomEdge" height="40" fill="#bottomFill">
                    <Image id="bottomFill" color="#00f"/></Slider></Stack>)");
        front = Resources::RequireTemplate("front")->Instantiate();
        set("top", 1)();
        set("bottom", 1)();
        // This reading is the first of the two paintings and shows the bars full. Nothing is read
        // while the changes run, so they are still waiting together when the next reading paints.
        ASSERT_EQ(Seen({300, 700}), "900") << each.name;
        for (const Change& change : each.changes)
            change();
        const auto along = [](float left, float y) { return Seen({left + 50, y}) + " " + Seen({left + 300, y}); };
        EXPECT_EQ(along(0, 700), each.top) << each.name;
        EXPECT_EQ(along(0, 660), each.bottom) << each.name;
        // The shelf is 400 wide at the right of a screen of 1280, so it starts at 880.
        EXPECT_EQ(along(880, 700), each.moved) << each.name;
        front->DestroyNow();
    }
}

} // namespace

TEST_F(PaintTest, AnOpaqueCoverLeavesOutWhatItHides) {
    Show(R"(<Image name="back" color="#f00" size="300"/><Image name="cover" color="#00f"/>
            <Image name="front" color="#0f0" size="100"/>)");
    const Ref<Canvas> canvas = root->GetComponent<Canvas>();
    EXPECT_EQ(Seen({640, 360}), "090");
    EXPECT_EQ(Seen({700, 360}), "009");
    EXPECT_TRUE(Canvas::AnyHidesScreen());
    // Three images make two quads here, cover and front, because back lies wholly under the cover.
    EXPECT_EQ(canvas->Painted().QuadCount(), 2);

    // Whatever lets the least through, or leaves an edge, is no cover.
    Get<Image>("cover")->SetAlpha(0.9f);
    // A tenth of the red comes through: 0.1 * 9 rounds to 1 and 0.9 * 9 to 8.
    EXPECT_EQ(Seen({700, 360}), "108");
    EXPECT_FALSE(Canvas::AnyHidesScreen());
    Get<Image>("cover")->SetAlpha(1);
    // Opaque again, but 2 narrower than its parent, the cover leaves a strip open, so back returns
    // as the third quad.
    Get("cover")->SetSizeDelta({-2, 0});
    EXPECT_FALSE(canvas->HidesScreen());
    EXPECT_EQ(canvas->Painted().QuadCount(), 3);
}
