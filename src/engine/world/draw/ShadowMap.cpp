#include "engine/world/draw/ShadowMap.h"

#include "engine/render/Quality.h"
#include "engine/world/draw/View.h"

#include <GLES3/gl3.h>

namespace {

/// Texels at the lowest quality; each level doubles it.
constexpr int kLowestSide = 256;
/// How far the covered area's centre is in front of the camera, as a share of its radius.
constexpr float kLead = 0.75f;

Mat4 SunView(const View& view, int side) {
    const float radius = view.light.shadowRadius;
    const Quat worldToSun = Quat::Euler(view.light.sunAngles).Inverse();
    Vec3 center = worldToSun * (view.position + view.rotation * Vec3(0, 0, radius * kLead));
    // Moving by whole texels keeps the edges of shadows from crawling.
    const float texel = 2 * radius / side;
    center.x = std::round(center.x / texel) * texel;
    center.y = std::round(center.y / texel) * texel;
    return Mat4::Orthographic(-radius, radius, -radius, radius, -2 * radius, 2 * radius) *
           Mat4::Trs(-center, worldToSun, Vec3::One());
}

} // namespace

void ShadowMap::Begin(const View& view) {
    // Made anew for another quality, and for another context: a picture without a screen has one of its own.
    if (const int wanted = kLowestSide << Quality::Level(); std::exchange(side, wanted) != wanted || !framebuffer)
        Create();
    worldToClip = SunView(view, side);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glViewport(0, 0, side, side);
    glClear(GL_DEPTH_BUFFER_BIT);
    // A clear rim, which is what everything outside the map samples.
    glViewport(1, 1, side - 2, side - 2);
}

void ShadowMap::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    glActiveTexture(GL_TEXTURE0);
}

void ShadowMap::Create() {
    texture = GlObject(GlObject::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, side, side);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);

    framebuffer = GlObject(GlObject::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture.Id(), 0);
}
