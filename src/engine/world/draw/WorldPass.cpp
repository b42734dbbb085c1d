// The display's pass for the world: every enabled camera, with its stack.

#include "engine/animation/Animator.h"
#include "engine/render/Display.h"
#include "engine/scene/EnabledList.h"
#include "engine/widgets/Canvas.h"
#include "engine/world/draw/MeshPass.h"
#include "engine/world/draw/ParticlePass.h"
#include "engine/world/draw/View.h"

#include <GLES3/gl3.h>

namespace {

void SetSolidState() {
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
}

/// The numbers and labels that float in a scene drawn into a texture go into the texture too.
void DrawCanvases(const Camera& camera) {
    Canvas::DrawSeenBy(camera);
    SetSolidState();
}

void DrawCamera(const Camera& camera, RenderTexture* target) {
    static MeshPass meshes;
    static ParticlePass particles;
    const View view(camera);
    SetSolidState();
    meshes.Prepare(view);

    if (target)
        target->BindAsTarget();
    else
        Display::BindScreen();
    const Color background = camera.Background().Shaded(camera.Background().a);
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(camera.IsOverlay() ? GL_DEPTH_BUFFER_BIT : GL_DEPTH_BUFFER_BIT | GL_COLOR_BUFFER_BIT);
    meshes.Draw(view);
    particles.Draw(view);
    if (target)
        DrawCanvases(camera);
}

/// Under a cover only the cameras that draw into a texture count.
bool IsSeen(const Camera& camera) {
    return !camera.IsOverlay() && (camera.Target() || !Display::IsScreenHidden());
}

void DrawWorld() {
    const auto cameras = EnabledList<Camera>::View();
    if (std::ranges::none_of(cameras, [](const Camera* camera) { return IsSeen(*camera); }))
        return;
    for (Animator* animator : EnabledList<Animator>::View())
        animator->ApplyPose();
    for (const Camera* camera : cameras) {
        if (!IsSeen(*camera))
            continue;
        DrawCamera(*camera, camera->Target().Get());
        for (const Ref<Camera>& overlay : camera->Stack())
            if (overlay && overlay->IsActiveAndEnabled())
                DrawCamera(*overlay, camera->Target().Get());
    }
    Display::BindScreen();
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
}

[[maybe_unused]] const bool kJoinedDisplay = (Display::AddPass(Display::Stage::World, DrawWorld), true);

} // namespace
