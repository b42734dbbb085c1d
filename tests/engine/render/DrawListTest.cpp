/*
 * Draws lists of sprites, text, rectangles and textures into a small off-screen display and checks
 * single pixels of the captured picture. The fixture's pass draws `list` whenever a picture is
 * captured, so a test fills the list, captures and reads colours with At. A list is kept between
 * captures and need not be filled again, even when the display changes its size or the page of
 * uploaded pictures starts afresh. Some tests also count draw calls, to see that neighbours which
 * share a page are drawn together.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Display.h"
#include "engine/render/DrawMesh.h"
#include "engine/render/art/ArtLibrary.h"
#include "engine/render/art/SpriteArt.h"
#include "engine/render/sprites/PictureCache.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/text/TextLayout.h"
#include "engine/time/Loop.h"

namespace {

constexpr Pixel kBlack{0, 0, 0, 255};
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr int kSide = 100;

Sprite SpriteOf(std::string_view xml) {
    return {"", std::make_shared<SpriteArt>(ArtLibrary().Build(XmlElement::Parse(xml, "test")))};
}

class DrawListTest : public testing::Test {
protected:
    DrawListTest() {
        // The display and the area drawn are both 100 by 100, so a unit of a list is one pixel
        // until a test resizes the display.
        Display::Open({.width = kSide, .height = kSide, .offScreen = true});
        Display::AddPass(Display::Stage::Canvases, [this] { list.Draw({0, 0, kSide, kSide}); });
    }

    void Capture() { picture = Display::Capture(); }
    /// With y up.
    Pixel At(int x, int y) const { return picture.At(x, picture.height - 1 - y); }

    DrawList list;
    Bitmap picture;
    /// Red above blue.
    const Sprite flag = SpriteOf(R"(<Sprite size="10"><Rect fill="red"/><Rect inset="0 5 0 0" fill="blue"/></Sprite>)");
};

TEST_F(DrawListTest, SpritesAndTextKeepTheirOrderInOneCall) {
    TextLayout block;
    // The full block covers its whole box, which makes text testable by colour. (10, 20) lies in
    // the block alone and is black, while (30, 20) also lies in the rectangle added later and is
    // red.
    block.SetText("█", {.size = 40});
    block.Arrange({0, 0, 40, 40});
    list.AddSprite(flag, {0, 0, 100, 100});
    list.AddText(block, {.color = Color::Black()});
    list.AddRect({20, 0, 80, 30}, Color::Red());
    Capture();

    EXPECT_EQ(At(10, 90), kRed);
    EXPECT_EQ(At(90, 40), kBlue);
    EXPECT_EQ(At(10, 20), kBlack);
    EXPECT_EQ(At(30, 20), kRed);
    EXPECT_EQ(Display::DrawCalls(), 1);
}

TEST_F(DrawListTest, ClipsNestAndFollowTheTransform) {
    list.PushClip({0, 0, 60, 100});
    list.SetTransform(Mat4::Trs({100, 0, 0}, {}, {-1, 1, 1}));
    // The transform mirrors x to 100 - x, so this clip covers x from 50 to 100. Within the outer
    // one, which ends at 60, it leaves x from 50 to 60 and y below 50. After PopClip the outer
    // clip alone holds, so the blue bar shows up to x = 60.
    list.PushClip({0, 0, 50, 50});
    list.AddRect({0, 0, 100, 100}, Color::Red());
    list.PopClip();
    list.AddRect({0, 90, 100, 10}, Color::Blue());
    Capture();

    EXPECT_THAT((std::array{At(49, 10), At(50, 10), At(59, 49), At(60, 10), At(55, 50), At(10, 95), At(60, 95)}),
                testing::ElementsAre(kBlack, kRed, kRed, kBlack, kBlack, kBlue, kBlack));
}

TEST_F(DrawListTest, SlicedBordersKeepTheirSizeAndStaySharpAtAnyDensity) {
    const Sprite frame =
        SpriteOf(R"(<Sprite size="12" border="4" bleed="3"><Rect fill="blue" stroke="2 red"/></Sprite>)");
    list.AddSlicedSprite(frame, {10, 10, 80, 40});
    for (const int density : {1, 2}) {
        // Only the display grows, not the list or its area. The red border of 2 units is pixels 10
        // and 11 at density 1 and 20 to 23 at density 2, with no blended pixel on either side. The
        // bleed lies outside the given rectangle and moves nothing.
        Display::Resize(kSide * density, kSide * density);
        Capture();
        const int y = 30 * density;
        EXPECT_THAT(
            (std::array{At(10 * density - 1, y), At(10 * density, y), At(12 * density - 1, y), At(12 * density, y)}),
            testing::ElementsAre(kBlack, kRed, kRed, kBlue));
    }
}

TEST_F(DrawListTest, ARadialFillStartsAtTheTop) {
    // 0.375 of a turn is 135 degrees clockwise from the top. Seen from the centre, (95, 20) lies
    // at about 124 degrees and is drawn, while (80, 5) at about 146 and (45, 95), just left of the
    // top, are not.
    list.AddRadialSprite(&flag, {0, 0, 100, 100}, {}, 0.375f);
    Capture();
    EXPECT_THAT((std::array{At(55, 95), At(95, 20), At(80, 5), At(45, 95)}),
                testing::ElementsAre(kRed, kBlue, kBlack, kBlack));
}

TEST_F(DrawListTest, TexturesAndLargeSpritesStandUpright) {
    list.AddTexture(MakeShared<Texture>(flag.Paint(1)), {0, 0, 50, 100});
    const Sprite backdrop = SpriteOf(R"(<Sprite size="600"><Rect inset="0 0 0 300" fill="red"/></Sprite>)");
    // The sprite spans y from -250 to 350 and its lower 300 units are empty, so red begins at y =
    // 50.
    list.AddSprite(backdrop, {50, -250, 600, 600});
    Capture();
    EXPECT_THAT((std::array{At(10, 90), At(10, 10), At(90, 90), At(90, 10)}),
                testing::ElementsAre(kRed, kBlue, kRed, kBlack));
}

TEST_F(DrawListTest, AKeptListSurvivesThePageGrowingFillingUpAndClosing) {
    list.AddSprite(flag, {0, 0, 100, 100});
    Capture();
    PictureCache& pictures = PictureCache::Instance();
    const unsigned generation = pictures.Generation();
    // A deque does not move its elements as it grows, so sprites already handed to the cache stay
    // where they are.
    std::deque<Sprite> fillers;
    // The generation changes when the page is full and starts afresh. The kept list must then find
    // its sprite's new place, or it would show whatever lies at the old one.
    while (pictures.Generation() == generation) {
        pictures.Get(fillers.emplace_back(SpriteOf(R"(<Sprite size="500"/>)")), 1);
        Capture();
        ASSERT_EQ(At(50, 90), kRed) << fillers.size();
    }
    Display::Close();
    Capture();
    EXPECT_EQ(At(50, 90), kRed);
}

TEST_F(DrawListTest, GatheredListsLookAsIfDrawnOneByOneInFewerCalls) {
    // Each in a space of its own: mirrored and clipped, or shown through another view.
    std::array<DrawList, 3> lists;
    lists[0].AddSprite(flag, {0, 0, 60, 100});
    lists[1].SetTransform(Mat4::Trs({100, 0, 0}, {}, {-1, 1, 1}));
    lists[1].PushClip({0, 0, 50, 50});
    lists[1].AddRect({0, 0, 100, 100}, Color::Red().WithAlpha(0.5f));
    lists[1].PopClip();
    lists[1].AddTexture(MakeShared<Texture>(flag.Paint(1)), {30, 30, 40, 40});
    lists[1].AddRect({0, 60, 100, 10}, Color::Blue());
    TextLayout label;
    label.SetText("Zz", {.size = 30});
    label.Arrange({0, 0, 100, 60});
    lists[2].AddText(label, {.color = Color::White(), .outlineWidth = 2});
    bool gathered = false;
    Display::AddPass(Display::Stage::Canvases, [&] {
        // Gathers what is drawn during its lifetime, so it must live until the last list is drawn.
        // It is left empty for the first picture, which serves as the pattern for the second.
        std::optional<DrawMesh::Gathering> together;
        if (gathered)
            together.emplace();
        lists[0].Draw({0, 0, kSide, kSide});
        lists[1].Draw({0, 0, kSide, kSide});
        lists[2].Draw({-20, -20, 2 * kSide, 2 * kSide});
    });
    Capture();
    const Bitmap oneByOne = picture;
    const int callsOneByOne = Display::DrawCalls();
    gathered = true;
    Capture();

    EXPECT_TRUE(picture.pixels == oneByOne.pixels);
    EXPECT_EQ(At(20, 80), kRed);
    // The texture comes between the page's pictures.
    EXPECT_EQ(callsOneByOne, 5);
    // One by one, the lists take 1, 3 and 1 calls, as the texture splits the second list.
    // Gathered, everything before the texture is one call, the texture another, and everything
    // after it the third.
    EXPECT_EQ(Display::DrawCalls(), 3);
}

TEST_F(DrawListTest, GatheredListsAreDrawnBeforeThePageStartsAfresh) {
    Capture();
    std::array<DrawList, 3> lists;
    lists[0].AddSprite(flag, {0, 0, 100, 100});
    lists[1].AddRect({0, 0, 10, 10}, Color::Blue());
    // More large pictures than a page holds.
    std::deque<Sprite> fillers;
    // The fillers are blank, so they cover nothing. They fill the page while the first two lists
    // are still gathered, and those must be drawn before their places on the page are given to
    // others.
    for (int i = 0; i < 70; ++i)
        lists[2].AddSprite(fillers.emplace_back(SpriteOf(R"(<Sprite size="500"/>)")), {-200, -200, 500, 500});
    Display::AddPass(Display::Stage::Canvases, [&] {
        const DrawMesh::Gathering together;
        for (DrawList& each : lists)
            each.Draw({0, 0, kSide, kSide});
    });
    const unsigned generation = PictureCache::Instance().Generation();
    Capture();

    EXPECT_NE(PictureCache::Instance().Generation(), generation);
    EXPECT_EQ(At(50, 90), kRed);
    EXPECT_EQ(At(5, 5), kBlue);
}

TEST_F(DrawListTest, OffScreenOnlyCapturesAreDrawnAndStagesKeepTheirOrder) {
    std::string drawn;
    Display::AddPass(Display::Stage::Overlay, [&] { drawn += "overlay"; });
    Display::AddPass(Display::Stage::World, [&] { drawn += "world "; });
    Loop::Step();
    Capture();
    Loop::Step();
    // The steps draw nothing, so each pass ran once, and by stage, not in the order in which they
    // were added.
    EXPECT_EQ(drawn, "world overlay");
}

} // namespace
