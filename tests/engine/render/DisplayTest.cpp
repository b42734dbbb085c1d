#include "engine/render/Display.h"

#include "engine/os/Device.h"
#include "engine/render/gl/Texture.h"
#include "engine/widgets/graphics/RawImage.h"
#include "support/Frames.h"
#include "support/WorldFixture.h"

namespace {

/// The heap's figures mean nothing under a sanitizer, which keeps what is freed for a while.
constexpr bool kHeapCounts = !__has_feature(address_sanitizer) && !__has_feature(thread_sanitizer);

class DisplayTest : public WorldFixture {
protected:
    ~DisplayTest() override { Display::Close(); }
};

constexpr int kSide = 1024;
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

Shared<Texture> Checkers() {
    Bitmap bitmap(kSide, kSide);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            bitmap.At(x, y) = (x / 64 + y / 64) % 2 ? kRed : kBlue;
    return MakeShared<Texture>(std::move(bitmap));
}

} // namespace

// Without a screen nothing is drawn between pictures, which may lie hours apart: once none has come for a while, what
// the graphics driver holds of them (here a texture of 4 MiB, and the page of sprites and glyphs) goes, and the next
// picture, which uploads it all again, comes out the same. Pictures that come close together share their uploads.
TEST_F(DisplayTest, PicturesWithoutAScreenLeaveNothingUploadedBehindOnceTheyStop) {
    // The driver keeps some globals of its own from the first context on.
    Spawn(R"(<Canvas><Image color="#0f0" size="100"/></Canvas>)");
    Loop::Step();
    Display::Capture();
    StepSeconds(Display::kIdleContextSeconds + 1);

    Spawn(R"(<Canvas><RawImage size="600"/></Canvas>)")->GetComponentInChildren<RawImage>()->SetTexture(Checkers());
    Loop::Step();
    const int64_t before = Device::LiveHeapBytes();
    const Bitmap first = Display::Capture();
    // The picture itself takes some 3.5 MiB.
    const auto left = [&] { return Device::LiveHeapBytes() - before - int64_t(first.pixels.size() * sizeof(Pixel)); };
    EXPECT_GT(std::ranges::count(first.pixels, kRed), 0);
    EXPECT_GT(std::ranges::count(first.pixels, kBlue), 0);
    StepSeconds(Display::kIdleContextSeconds / 2);
    EXPECT_TRUE(Display::HasContext()) << "the context went while pictures still came";
    if (kHeapCounts)
        EXPECT_GT(left(), kSide * kSide) << "the texture went while pictures still came";
    EXPECT_TRUE(Display::Capture().pixels == first.pixels);

    StepSeconds(Display::kIdleContextSeconds + 1);
    EXPECT_FALSE(Display::HasContext());
    if (kHeapCounts)
        EXPECT_LT(left(), kSide * kSide);
    EXPECT_TRUE(Display::Capture().pixels == first.pixels);
    StepSeconds(Display::kIdleContextSeconds + 1);
    EXPECT_FALSE(Display::HasContext());
    if (kHeapCounts)
        EXPECT_LT(left(), kSide * kSide);
}
