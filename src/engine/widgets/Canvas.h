#pragma once

#include "engine/render/DrawList.h"
#include "engine/widgets/Widget.h"

#include <tuple>

class Camera;

/// The root of a UI tree, which it lays out and draws. Below another rectangle it is an ordinary part of that tree.
///
/// A screen canvas covers the screen and scales so that the design size fits; its world space is screen pixels.
/// A world-space canvas stands in the scene, is drawn before the screen canvases and takes no input. One seen through
/// a camera that draws into a texture is drawn into that texture, after the camera's meshes and particles.
class Canvas : public Widget {
public:
    static constexpr Vec2 kDesignSize{1280, 720};

    /// The root canvases that are shown, back to front.
    static std::span<Canvas* const> Shown();
    /// Lays them all out. The loop does so in every frame.
    static void LayOutAll();
    /// The root canvas that `object` belongs to, if any.
    static Ref<Canvas> Of(const Ref<SceneObject>& object);
    /// Whether a shown screen canvas hides the whole screen, so that nothing behind it, the world included, is drawn.
    static bool AnyHidesScreen();
    /// Draws the world-space canvases seen through `camera` into the target that is bound.
    static void DrawSeenBy(const Camera& camera);

    bool IsWorldSpace() const { return worldSpace; }
    void SetWorldSpace(bool value);
    /// Higher is in front; among equals, the one shown last.
    int32_t SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int32_t value);
    /// What a world-space canvas is seen through; the main camera unless set.
    Ref<Camera> GetCamera() const;
    void SetCamera(Ref<Camera> value) { camera = value; }

    /// Screen pixels per design unit.
    float ScaleFactor() const;
    /// The screen's safe area in the canvas's own space.
    Rect SafeRect();

    /// What there is to draw, in the canvas's own space; refilled only after a change. Needs no display.
    DrawList& Painted();
    void MarkUnpainted() { painted = false; }
    /// How many times any canvas has been painted anew. Until the next time, a canvas once marked stays marked.
    static int64_t Paintings();
    /// A screen canvas does when it paints an opaque plain rectangle over all of itself, which also hides what it
    /// painted before that.
    bool HidesScreen();
    /// For the rectangle: gives a screen canvas its pose, and answers its size.
    Vec2 CoverScreen();

private:
    /// Where a root canvas comes among the others: world-space ones first, then by sorting order, and among equals in
    /// the order in which they were shown.
    static std::tuple<bool, int32_t, int64_t> RootPlace(const Canvas* canvas);
    static std::span<Canvas* const> Seen();
    static void DrawAll();

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void Draw();
    bool DrawsIntoTexture() const;

    bool worldSpace = false;
    int32_t sortingOrder = 0;
    Ref<Camera> camera;
    int64_t shownAs = 0;
    DrawList drawList;
    bool painted = false;

    REFLECT(Canvas, Widget, FIELDS(worldSpace, sortingOrder));
};
