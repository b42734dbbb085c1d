#pragma once

#include "engine/render/gl/Gl.h"
#include "engine/render/sprites/Bitmap.h"

/// A picture for the graphics card. It may be made and passed around without a display: nothing is painted or
/// uploaded until it is first bound. (0, 0) is its bottom-left corner.
class Texture {
public:
    explicit Texture(Bitmap bitmap);
    Texture(int width, int height, std::function<Bitmap()> paint);
    virtual ~Texture() = default;

    int Width() const { return width; }
    int Height() const { return height; }

    /// Replaces the picture, whose size may differ.
    void SetPixels(Bitmap bitmap);
    /// Whether coordinates outside 0..1 tile the picture instead of repeating its edge.
    void SetRepeating(bool value) { repeating = value; }

    /// Only while drawing.
    void Bind(int unit = 0);

protected:
    /// A picture that is transparent until something draws into it.
    Texture(int width, int height) : width(width), height(height) {}

    GlObject texture;

private:
    void Upload();

    int width;
    int height;
    bool repeating = false;
    bool stale = false;
    /// Kept, so that the picture outlives a context.
    std::function<Bitmap()> paint;
};

/// A texture that a camera draws into, with a depth buffer. Transparent until then.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height);

    /// Directs drawing here and sets the viewport. `Display::BindScreen` directs it back.
    void BindAsTarget();

private:
    GlObject framebuffer;
    GlObject depth;
};
