#pragma once

#include "engine/math/Mat4.h"
#include "engine/render/gl/Gl.h"

struct View;

/// The depth of the scene as the sun sees it, around what a camera looks at.
class ShadowMap {
public:
    /// Clears it and directs drawing into it.
    void Begin(const View& view);
    void Bind(int unit) const;
    const Mat4& WorldToClip() const { return worldToClip; }

private:
    void Create();

    int side = 0;
    GlObject texture;
    GlObject framebuffer;
    Mat4 worldToClip;
};
