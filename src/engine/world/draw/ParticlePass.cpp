#include "engine/world/draw/ParticlePass.h"

#include "engine/render/Display.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/scene/EnabledList.h"
#include "engine/world/draw/View.h"
#include "engine/world/particles/ParticleSystem.h"

#include <GLES3/gl3.h>

namespace {

constexpr int kCellSide = 128;
constexpr int kCellsAcross = 8;
constexpr int kSheetSide = kCellSide * kCellsAcross;

constexpr const char* kVertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 worldToClip;
out vec2 point;
out vec4 tint;

void main() {
    gl_Position = worldToClip * vec4(position, 1.0);
    point = uv;
    tint = color;
}
)";

constexpr const char* kFragmentSource = R"(
uniform sampler2D sheet;
in vec2 point;
in vec4 tint;
out vec4 pixel;

void main() {
    pixel = texture(sheet, point) * tint;
}
)";

/// The directions of a particle's right and top, before its own turn.
std::pair<Vec3, Vec3> Axes(const View& view, ParticleSystem::Facing facing, Quat emitter, Vec3 velocity) {
    const Vec3 right = view.rotation * Vec3::Right();
    switch (facing) {
    case ParticleSystem::Facing::Ground: return {emitter * Vec3::Right(), emitter * Vec3::Forward()};
    case ParticleSystem::Facing::Upright: return {right, Vec3::Up()};
    case ParticleSystem::Facing::Motion:
        if (const Vec3 across = Cross(velocity, view.rotation * Vec3::Forward()).Normalized(); across != Vec3())
            return {across, velocity.Normalized()};
        break;
    case ParticleSystem::Facing::Camera: break;
    }
    return {right, view.rotation * Vec3::Up()};
}

} // namespace

ParticlePass::ParticlePass()
    : sheet(kSheetSide, kSheetSide), sheetTexture(Bitmap(1, 1)),
      mesh(sizeof(Vertex), {{3, offsetof(Vertex, position)},
                            {2, offsetof(Vertex, uv)},
                            {4, offsetof(Vertex, color), GlAttribute::Type::NormalizedByte}}),
      shader(kVertexSource, kFragmentSource) {}

void ParticlePass::Draw(const View& view) {
    vertices.clear();
    indices.clear();
    // Light goes on top of smoke, which makes sorting by depth unnecessary.
    for (const bool additive : {false, true})
        for (ParticleSystem* system : EnabledList<ParticleSystem>::View())
            if (system->additive == additive && system->ParticleCount() > 0 && view.camera.Sees(*system->Object()) &&
                system->GetSprite() && Display::Draws(*system->Object()))
                Add(view, *system);
    if (vertices.empty())
        return;

    if (std::exchange(sheetChanged, false))
        sheetTexture.SetPixels(sheet);
    sheetTexture.Bind();
    shader.Use();
    shader.Set("worldToClip", view.worldToClip);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    mesh.Upload(vertices, indices);
    mesh.Draw();
}

void ParticlePass::Add(const View& view, ParticleSystem& system) {
    const SceneObject& object = *system.Object();
    const Mat4 toWorld = system.worldSpace ? Mat4() : object.LocalToWorld();
    const float halfScale = toWorld.Column(0).Length() / 2;
    const Quat emitter = object.Rotation();
    const Rect uv = PlaceOnSheet(*system.GetSprite());

    for (int i = 0; i < system.ParticleCount(); ++i) {
        const ParticleSystem::Particle particle = system.GetParticle(i);
        const Vec3 center = toWorld.TransformPoint(particle.position);
        const auto [across, along] = Axes(view, system.facing, emitter, toWorld.TransformVector(particle.velocity));
        const float sine = std::sin(particle.degrees * kDegToRad);
        const float cosine = std::cos(particle.degrees * kDegToRad);
        const Vec3 right = (across * cosine + along * sine) * (particle.size.x * halfScale);
        const Vec3 top = (along * cosine - across * sine) * (particle.size.y * halfScale);
        const float alpha = particle.color.a;
        const uint32_t color = particle.color.Shaded(alpha).WithAlpha(system.additive ? 0 : alpha).Packed();

        for (const uint32_t corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(static_cast<uint32_t>(vertices.size()) + corner);
        vertices.push_back({center - right - top, uv.Min(), color});
        vertices.push_back({center - right + top, {uv.x, uv.YMax()}, color});
        vertices.push_back({center + right + top, uv.Max(), color});
        vertices.push_back({center + right - top, {uv.XMax(), uv.y}, color});
    }
}

Rect ParticlePass::PlaceOnSheet(const Sprite& sprite) {
    if (const auto found = places.find(&sprite); found != places.end())
        return found->second;
    const int cell = static_cast<int>(places.size());
    if (cell == kCellsAcross * kCellsAcross) {
        Log::WarningOnce("Too many different sprites are used as particles");
        return places.begin()->second;
    }

    // A clear pixel all round keeps neighbours from bleeding in.
    constexpr int kSide = kCellSide - 2;
    const int left = cell % kCellsAcross * kCellSide + 1;
    const int top = cell / kCellsAcross * kCellSide + 1;
    const Bitmap picture = sprite.Paint(kSide / sprite.Size().x).Resized(kSide, kSide);
    for (int y = 0; y < kSide; ++y)
        std::copy_n(&picture.At(0, y), kSide, &sheet.At(left, top + y));
    sheetChanged = true;

    const Vec2 bottomLeft(left, kSheetSide - top - kSide);
    return places[&sprite] = Rect::FromCorners(bottomLeft / kSheetSide, (bottomLeft + Vec2(kSide, kSide)) / kSheetSide);
}
