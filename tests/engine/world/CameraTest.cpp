/*
 * Draws small worlds and compares single pixels, projected points and numbers of draw calls with
 * what they should be. The fixture's camera stands five units before the origin with a blue
 * background, so blue means that nothing was drawn there. The boxes glow, which lets their pixels
 * be compared with exact colours. Reading a colour takes a new picture, so a draw call count read
 * afterwards belongs to that picture. Closing the display at the end of each test keeps its
 * context from the next.
 */
#include "engine/world/Camera.h"

#include "engine/BuildPaths.h"
#include "engine/render/Display.h"
#include "engine/render/gl/Texture.h"
#include "engine/resources/SceneLoader.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/RawImage.h"
#include "engine/world/Lighting.h"
#include "engine/world/MeshRenderer.h"
#include "support/Frames.h"
#include "support/WorldFixture.h"

namespace {

class CameraTest : public WorldFixture {
protected:
    CameraTest() {
        Define("models", R"(
            <Model name="TestRed"><Box color="red" glow="1"/></Model>
            <Model name="TestGreen"><Box color="green" glow="1"/></Model>
            <Model name="TestFloor"><Ground scale="20" color="white"/></Model>)");
        camera = Spawn(R"(<Camera tag="MainCamera" position="0 0 -5" background="blue"/>)")->GetComponent<Camera>();
    }
    ~CameraTest() override { Display::Close(); }

    // Takes a new picture on each call and finds the point with the fixture's camera, so the point
    // has to lie in view. Screen y counts from the bottom and bitmap rows from the top: with a
    // height of 720, a y of 360 reads row 359.
    Pixel ColorAt(Vec3 point) const {
        const Bitmap picture = Display::Capture();
        const Vec3 pixel = camera->WorldToScreen(point);
        return picture.At(FloorToInt(pixel.x), picture.height - 1 - FloorToInt(pixel.y));
    }

    static constexpr Pixel kRed{255, 0, 0, 255};
    static constexpr Pixel kGreen{0, 255, 0, 255};
    static constexpr Pixel kBlue{0, 0, 255, 255};

    Ref<Camera> camera;
};

} // namespace

TEST_F(CameraTest, ProjectsToTheScreenAndBack) {
    EXPECT_EQ(Camera::Main(), camera);
    camera->SetFieldOfView(90);
    // At 90 degrees and a depth of 5, half the height is 5 units or 360 pixels, so a unit is 72
    // pixels: x is 640 + 360 = 1000, y is 720 and z keeps the depth. Half the width is about 8.89
    // units, which is why 8.8 is inside and -9 is not.
    EXPECT_THAT(camera->WorldToScreen({5, 5, 0}), IsNear(Vec3(1000, 720, 5)));
    EXPECT_TRUE(camera->ViewFrustum().Contains({8.8f, 4.9f, 0}));
    for (const Vec3 outside : {Vec3(0, 5.1f, 0), Vec3(-9, 0, 0), Vec3(0, 0, -6), Vec3(0, 0, 300)})
        EXPECT_FALSE(camera->ViewFrustum().Contains(outside)) << ToText(outside);

    camera->Object()->SetEulerAngles({30, 20, 0});
    const Vec3 point(1, -2, 3);
    const Vec3 onScreen = camera->WorldToScreen(point);
    // The depth in z makes the way back unique. Without it a screen point gives only a ray, so the
    // second check meets that ray with a level plane through the point.
    EXPECT_THAT(camera->ScreenToWorld(onScreen), IsNear(point));
    const Ray ray = camera->ScreenToRay(onScreen.Xy());
    EXPECT_THAT(ray.PointAt(Plane::Through(point, Vec3::Up()).Cast(ray).value()), IsNear(point));
}

TEST_F(CameraTest, MasksChooseAndOverlaysDrawOnTop) {
    Spawn(R"(<MeshRenderer model="TestRed"/>)");
    Spawn(R"(<MeshRenderer model="TestGreen" position="0 0 3" layer="4"/>)");
    EXPECT_EQ(ColorAt({}), kRed);
    camera->SetCullingMask(0);
    EXPECT_EQ(ColorAt({}), kBlue);
    camera->SetCullingMask(1);
    // Mask 16 is 1 << 4, so the overlay sees layer 4 alone. The green box covers the red one
    // although it stands farther away, and being farther it looks smaller, so red still shows near
    // the red box's edge.
    camera->AddToStack(Spawn(R"(<Camera position="0 0 -5" cullingMask="16"/>)")->GetComponent<Camera>());
    EXPECT_EQ(ColorAt({}), kGreen);
    EXPECT_EQ(ColorAt({0.45f, 0, 0}), kRed);
}

TEST_F(CameraTest, CopiesShareDrawCallsAndKeepTheirOwnMaterials) {
    const Ref<MeshRenderer> first = Spawn(R"(<MeshRenderer model="TestRed"/>)")->GetComponent<MeshRenderer>();
    Display::Capture();
    const int callsForOne = Display::DrawCalls();
    for (int i = 0; i < 300; ++i)
        first->Object()->Instantiate({2, 0, i * 0.1f}, {});
    // Only the first renderer's material changes: its red plus the added green gives yellow, while
    // the copies stay red. All 301 boxes still take as many calls as one did.
    first->GetMaterial()->SetColor("_Emissive_Color", Color::Green().Shaded(2));
    EXPECT_EQ(ColorAt({}), (Pixel{255, 255, 0, 255}));
    EXPECT_EQ(ColorAt({2, 0, 0}), kRed);
    EXPECT_EQ(Display::DrawCalls(), callsForOne);
    first->GetMaterial()->SetFloat("_BurnCutoff", 0.99f);
    EXPECT_EQ(ColorAt({}), kBlue);
}

TEST_F(CameraTest, SingleMeshesOfDifferentModelsShareACall) {
    Spawn(R"(<MeshRenderer model="TestRed" position="-1 0 0"/>)");
    Display::Capture();
    const int callsForOne = Display::DrawCalls();
    Spawn(R"(<MeshRenderer model="TestGreen" position="1 0 0" scale="0.5"/>)");
    EXPECT_EQ(ColorAt({-1, 0, 0}), kRed);
    EXPECT_EQ(ColorAt({1, 0, 0}), kGreen);
    // At half scale the green box reaches 0.25 above its middle, so 0.4 is background. This shows
    // that each mesh keeps its own scale within the shared call.
    EXPECT_EQ(ColorAt({1, 0.4f, 0}), kBlue);
    EXPECT_EQ(Display::DrawCalls(), callsForOne);

    // A new context, as after the game comes back to the front on a phone: the shared mesh is made again.
    Display::Close();
    EXPECT_EQ(ColorAt({-1, 0, 0}), kRed) << "in a new context";
    EXPECT_EQ(ColorAt({1, 0, 0}), kGreen) << "in a new context";
}

TEST_F(CameraTest, ACopyThatFadesIsDrawnApartButItsShadowIsNot) {
    Spawn(R"(<MeshRenderer model="TestFloor" position="0 -2 0"/>)");
    const Ref<MeshRenderer> first = Spawn(R"(<MeshRenderer model="TestRed"/>)")->GetComponent<MeshRenderer>();
    camera->Object()->AddComponent<Lighting>()->sunAngles = {45, 90, 0};
    const Ref<SceneObject> copy = first->Object()->Instantiate({2, 0, 0}, {});
    first->Object()->Instantiate({-2, 0, 0}, {});
    Display::Capture();
    const int calls = Display::DrawCalls();
    // The fading copy leaves the shared call for one of its own. Had its shadow been split off as
    // well, the count would rise by two.
    copy->GetComponent<MeshRenderer>()->GetMaterial()->fade = 0.5f;
    Display::Capture();
    EXPECT_EQ(Display::DrawCalls(), calls + 1);
}

TEST_F(CameraTest, AFadedMeshLetsWhatIsBehindItShowThrough) {
    const Ref<MeshRenderer> front = Spawn(R"(<MeshRenderer model="TestRed"/>)")->GetComponent<MeshRenderer>();
    Spawn(R"(<MeshRenderer model="TestGreen" position="0 0 2" scale="3"/>)");
    // Gives the part of exactly red pixels among the 40 by 40 in the middle of the picture, 1600
    // in all.
    const auto redShare = [&] {
        const Bitmap picture = Display::Capture();
        int red = 0;
        for (int y = 340; y < 380; ++y)
            for (int x = 620; x < 660; ++x)
                red += picture.At(x, y) == kRed ? 1 : 0;
        return red / 1600.0;
    };
    EXPECT_EQ(redShare(), 1);
    // Fading leaves out whole pixels rather than mixing colours: about 400 of the 1600 stay pure
    // red, where a mix with the green behind would leave none.
    front->GetMaterial()->fade = 0.25f;
    EXPECT_NEAR(redShare(), 0.25, 0.01);
    front->GetMaterial()->fade = 0;
    EXPECT_EQ(redShare(), 0);
}

TEST_F(CameraTest, ShadowsFallAwayFromTheSunWhenSwitchedOn) {
    Spawn(R"(<MeshRenderer model="TestFloor" position="0 -2 0"/>)");
    Spawn(R"(<MeshRenderer model="TestRed"/>)");
    // The light falls towards positive x at 45 degrees, so the box's shadow lands 2 units aside on
    // the floor 2 units below, at x = 2, while x = -2 stays lit.
    camera->Object()->AddComponent<Lighting>()->sunAngles = {45, 90, 0};
    const Pixel lit = ColorAt({-2, -2, 0});
    EXPECT_LT(ColorAt({2, -2, 0}).r, lit.r - 50);
    // The same in a new context, once the one of the first pictures has gone for want of more.
    StepSeconds(Display::kIdleContextSeconds + 1);
    EXPECT_LT(ColorAt({2, -2, 0}).r, lit.r - 50);
    camera->SetRendersShadows(false);
    EXPECT_EQ(ColorAt({2, -2, 0}), lit);
}

TEST_F(CameraTest, ATextureShowsItsCameraInTheUI) {
    // The box sits above the middle of the second camera's view, so green has to show in the upper
    // half of the image and red in the lower. A texture drawn upside down would swap them.
    Spawn(R"(<MeshRenderer model="TestGreen" position="0 100.6 3"/>)");
    const Ref<Camera> other = Spawn(R"(<Camera position="0 100 0" background="red"/>)")->GetComponent<Camera>();
    other->SetTarget(MakeShared<RenderTexture>(64, 64));
    Spawn(R"(<Canvas><RawImage size="200"/></Canvas>)")
        ->GetComponentInChildren<RawImage>()
        ->SetTexture(other->Target());
    Loop::Step();
    const Bitmap picture = Display::Capture();
    EXPECT_EQ(picture.At(640, 320), kGreen);
    EXPECT_EQ(picture.At(640, 400), kRed);
    EXPECT_EQ(picture.At(100, 360), kBlue);
}

TEST_F(CameraTest, BehindACoverOnlyWhatGoesIntoATextureIsDrawn) {
    Spawn(R"(<MeshRenderer model="TestRed"/>)");
    Spawn(R"(<MeshRenderer model="TestGreen" position="0 100.6 3"/>)");
    const Ref<Camera> other = Spawn(R"(<Camera position="0 100 0" background="red"/>)")->GetComponent<Camera>();
    other->SetTarget(MakeShared<RenderTexture>(64, 64));
    // The opaque black image hides the world from the main camera, but the texture still has to be
    // drawn. Its image is centred at 640 - 400 = 240 and ends at 140, so x = 100 shows the black
    // cover.
    const Ref<SceneObject> screen =
        Spawn(R"(<Canvas><Image color="#000"/><RawImage size="200" offset="-400 0"/></Canvas>)");
    screen->GetComponentInChildren<RawImage>()->SetTexture(other->Target());
    Loop::Step();
    const Bitmap picture = Display::Capture();
    EXPECT_EQ(picture.At(240, 320), kGreen);
    EXPECT_EQ(picture.At(100, 360), (Pixel{0, 0, 0, 255}));
    const int covered = Display::DrawCalls();

    // A half clear cover brings the world back: the red of 255 behind black at one half reads 127,
    // and the count of draw calls goes up.
    screen->GetComponentInChildren<Image>()->SetAlpha(0.5f);
    Loop::Step();
    EXPECT_EQ(ColorAt({}).r, 127);
    EXPECT_GT(Display::DrawCalls(), covered);
}

TEST_F(CameraTest, ParticlesShowInTheWorldOrInTheUI) {
    const std::string dot = R"(burst="1" lifetime="9" sprite="Particles/dot" additive="false")";
    Spawn(R"(<ParticleSystem position="-2 0 0" color="red" )" + dot + "/>");
    Spawn(R"(<Canvas><UIParticles anchor="center" offset="200 0"><ParticleSystem color="green" )" + dot +
          "/></UIParticles></Canvas>");
    StepSeconds(0.1);
    EXPECT_EQ(ColorAt({-2, 0, 0}), kRed);
    const Bitmap picture = Display::Capture();
    // The emitter sits at 640 + 200 = 840, so 860 falls within the dot and 900 beyond it.
    EXPECT_EQ(picture.At(860, 360), kGreen);
    EXPECT_EQ(picture.At(900, 360), kBlue);
}

TEST_F(CameraTest, TheShowcaseDrawsWithoutComplaint) {
    SceneLoader::Load("Showcase");
    StepSeconds(2.07);
    EXPECT_TRUE(Display::SaveScreenshot(ZELQOR_BINARY_DIR "/shots/Showcase.png"));
    EXPECT_LT(Display::DrawCalls(), 20);
}

TEST_F(CameraTest, ACameraThatKeepsToItsSceneDrawsItAloneWithItsNumbersIntoItsTexture) {
    const Ref<Scene> aside = Scene::Create("Aside");
    // Spawns an object and moves it to the scene set aside; whatever is spawned without this stays
    // outside that scene.
    const auto take = [&](std::string_view xml) {
        const Ref<SceneObject> object = Spawn(xml);
        aside->Take(*object);
        return object;
    };
    Spawn(R"(<MeshRenderer model="TestRed" position="0 100 3"/>)");
    take(R"(<MeshRenderer model="TestGreen" position="0 100 4" scale="3"/>)");
    const Ref<Camera> own =
        take(R"(<Camera position="0 100 0" background="blue" ownScene="true"/>)")->GetComponent<Camera>();
    own->SetTarget(MakeShared<RenderTexture>(64, 64));
    const Ref<SceneObject> number =
        Spawn(R"(<Canvas worldSpace="true" position="0.6 100 2" scale="0.01"><Image size="60" color="red"/></Canvas>)");
    // An object outside the scene set aside belongs to the main camera, one inside it to the
    // camera that keeps to that scene.
    EXPECT_EQ(Camera::Seeing(*number), camera);
    const Ref<SceneObject> soldier = take("<Object/>");
    EXPECT_EQ(Camera::Seeing(*soldier), own);
    EXPECT_EQ(Camera::Seeing(*camera->Object()), camera);
    // As the numbers over a soldier of that scene are, which stay in the scene of the pool that lends them.
    number->GetComponent<Canvas>()->SetCamera(Camera::Seeing(*soldier));
    Spawn(R"(<Canvas><RawImage size="200"/></Canvas>)")->GetComponentInChildren<RawImage>()->SetTexture(own->Target());
    Loop::Step();

    // The red box of the other scene stands in front of the green one, and is not drawn; the number is, in the texture.
    const Bitmap picture = Display::Capture();
    EXPECT_EQ(picture.At(640, 360), kGreen);
    EXPECT_EQ(picture.At(700, 360), kRed);
    // Looking straight along x = 0.6, the main camera passes the red box, which ends at 0.5, and
    // meets the large green one. Red here could only be the number, which now belongs to the other
    // camera alone.
    camera->Object()->SetPosition({0.6f, 100, 1});
    EXPECT_EQ(ColorAt({0.6f, 100, 2}), kGreen) << "the number is drawn on the screen too";
}
