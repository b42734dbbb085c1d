/*
 * Checks sprite atlases, which are described in XML and painted into bitmaps at a chosen scale.
 * Small atlases written to a temporary folder show how bases, parameters and uses combine and how
 * missing or faulty sprites are reported. The last test paints all sprites of the game and can
 * save them as labelled sheets. Bitmaps are read here with y downwards, from the top left corner.
 */
#include "engine/render/sprites/SpriteAtlas.h"

#include "engine/BuildPaths.h"
#include "engine/render/Display.h"
#include "engine/render/DrawList.h"
#include "engine/resources/Resources.h"
#include "engine/text/TextLayout.h"
#include "support/ExpectLog.h"
#include "support/TempFolder.h"

namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

// The files of one folder form one atlas, so the given sprites can build on "half" although it
// stands in the other file. The atlas is found by the last part of the path alone.
Shared<SpriteAtlas> AtlasOf(const std::string& sprites) {
    const TempFolder root;
    root.Write("atlases/Test/a.xml", "<Atlas>" + sprites + "</Atlas>");
    root.Write("atlases/Test/z.xml", R"(<Atlas><Palette ink="red"/>
        <Base name="half" size="8" tint="{ink}"><Rect box="0 0 4 8" fill="{tint}"/></Base></Atlas>)");
    Resources::AddRoot(root.Path());
    return SpriteAtlas::Find("Some/Path/Test");
}

TEST(SpriteAtlasTest, VariantsAndUsesFillInParameters) {
    const Shared<SpriteAtlas> atlas = AtlasOf(R"(
        <Sprite name="plain" base="half"/>
        <Sprite name="variant" base="half" tint="blue"><Rect box="0 0 8 2" fill="red"/></Sprite>
        <Sprite name="user" size="16" bleed="2"><Use sprite="half" box="0 0 8 4" tint="blue" mirror="xy"/></Sprite>)");
    EXPECT_THAT(atlas->SpriteNames(), testing::ElementsAre("plain", "user", "variant"));

    const Bitmap plain = atlas->GetSprite("plain")->Paint(2);
    // At scale 2 the 8 units are 16 pixels and the left half ends at x = 7.
    EXPECT_EQ(plain.At(7, 15), kRed);
    EXPECT_EQ(plain.At(8, 15), Pixel());

    // The variant's own rectangle is painted over the base's: red in the top 2 rows, the base in
    // the new tint below.
    const Bitmap variant = SpriteAtlas::Resolve("Test/variant")->Paint(1);
    EXPECT_EQ(variant.At(1, 1), kRed);
    EXPECT_EQ(variant.At(1, 5), kBlue);

    const Bitmap user = atlas->GetSprite("user")->Paint(1);
    // 16 units and a bleed of 2 on either side. Pixel (16, 16) is therefore unit (14, 14):
    // mirrored both ways across the whole sprite, the used picture lies at the bottom right and
    // its filled half at x from 12 to 16.
    EXPECT_EQ(user.width, 20);
    EXPECT_EQ(user.At(16, 16), kBlue);
    EXPECT_EQ(user.At(10, 16), Pixel());
}

TEST(SpriteAtlasTest, AMissingSpriteIsAPlaceholderAndOneWarning) {
    const Shared<SpriteAtlas> atlas = AtlasOf("");
    ExpectLog warning("No sprite");
    EXPECT_EQ(atlas->GetSprite("nope")->Name(), "nope");
    EXPECT_GT(atlas->GetSprite("nope")->Paint(1).At(32, 32).a, 0);
    EXPECT_FALSE(atlas->GetSprite(""));
    // Asking for the missing name again warns no second time, and an empty name gives no sprite
    // and no warning.
    EXPECT_EQ(warning.Count(), 1);
    EXPECT_FALSE(SpriteAtlas::Find("Nope"));
}

TEST(SpriteAtlasTest, AFaultNamesItsFileAndLine) {
    const std::string faults[] = {
        R"(<Rect fil="red"/>)",   R"(<Rect fill="redd"/>)",         R"(<Rect fill="{unset}"/>)",
        R"(<Icon name="nope"/>)", R"(<Shape path="M 1 2 Q 3 4"/>)", R"(<Use sprite="5"/>)",
        R"(<Rect inset="60"/>)",  R"(<Rect fill="{loop}"/>)",       R"(<Blob/>)",
    };
    std::string sprites;
    for (size_t i = 0; i < std::size(faults); ++i)
        sprites += Format("<Sprite name=\"{0}\" loop=\"{{loop}}\">{1}</Sprite>\n", i, faults[i]);
    const Shared<SpriteAtlas> atlas = AtlasOf(sprites);
    for (size_t i = 0; i < std::size(faults); ++i) {
        ExpectLog error(Format("a.xml:{0}: ", i + 1));
        // The fault is logged when the sprite is asked for, not when the atlas is found, and a
        // sprite is given all the same.
        EXPECT_TRUE(atlas->GetSprite(std::to_string(i)));
    }
}

/// Pictures of the sprites with their names, for whoever draws them.
void SaveSheets(const std::string& title, const std::vector<Shared<Sprite>>& sprites) {
    constexpr size_t kColumns = 10;
    constexpr size_t kPerSheet = 50;
    constexpr Vec2 kCell{128, 144};
    // Static, because the pass goes on drawing it after this function has returned.
    static DrawList list;
    Display::AddPass(Display::Stage::Canvases, [] { list.Draw({0, 0, 1280, 720}); });
    for (size_t i = 0; i < sprites.size(); ++i) {
        const size_t place = i % kPerSheet;
        if (place == 0) {
            list.Clear();
            list.AddRect({0, 0, 1280, 720}, Color::FromRgb(0x2A2F42));
        }
        // Fills the rows from the top although y runs upwards: place 0 gets row (49 - 0) / 10 = 4,
        // the highest, and place 49 row 0.
        const Vec2 corner = Vec2(float(place % kColumns), float((kPerSheet - 1 - place) / kColumns)) * kCell;
        const Vec2 natural = sprites[i]->Size();
        // Shrinks to at most 112 on the longer side and never enlarges. Centred 82 above the
        // cell's bottom, the picture starts at 26 or higher, clear of the name's strip of 24.
        const Vec2 size = natural * std::min(1.0f, 112 / std::max(natural.x, natural.y));
        const Vec2 center = corner + Vec2(64, 82);
        list.AddSprite(*sprites[i], Rect::FromCorners(center - size / 2, center + size / 2));
        TextLayout name;
        name.SetText(sprites[i]->Name(), {.size = 13, .minSize = 8, .align = TextAlign::Center});
        name.Arrange({corner.x, corner.y, kCell.x, 24});
        list.AddText(name, {});
        // Saves at a full sheet or the last sprite, so 120 sprites give sheets of 50, 50 and 20,
        // and an empty list gives none.
        if (place + 1 == kPerSheet || i + 1 == sprites.size())
            Display::SaveScreenshot(Format(ZELQOR_SOURCE_DIR "/build/sheets/{0}-{1}.png", title, i / kPerSheet + 1));
    }
    list.Clear();
}

TEST(SpriteAtlasTest, EverySpriteOfTheGamePaints) {
    const char* sheetPrefix = std::getenv("SPRITE_SHEET");
    ASSERT_THAT(SpriteAtlas::Names(), testing::Contains(SpriteAtlas::kDefaultName));
    for (const std::string& atlasName : SpriteAtlas::Names()) {
        const Shared<SpriteAtlas> atlas = SpriteAtlas::Find(atlasName);
        std::vector<Shared<Sprite>> shown;
        for (const std::string& name : atlas->SpriteNames()) {
            const Shared<Sprite> sprite = atlas->GetSprite(name);
            // Brings the shorter side down to 48 pixels, but never enlarges: 100 by 200 is painted
            // at 0.48, as 48 by 96.
            const Bitmap small = sprite->Paint(std::min(1.0f, 48 / std::min(sprite->Size().x, sprite->Size().y)));
            EXPECT_TRUE(std::ranges::any_of(small.pixels, &Pixel::a)) << name << " is blank";
            // Without the environment variable nothing is collected, and so no sheet is saved.
            if (sheetPrefix && name.starts_with(sheetPrefix))
                shown.push_back(sprite);
        }
        SaveSheets(atlasName, shown);
    }
}

} // namespace
