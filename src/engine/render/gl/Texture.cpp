/*
 * Keeps a picture as a function that paints it, and makes an OpenGL texture of it when it is
 * bound. SetPixels only swaps the function and marks the texture stale, so it needs no context.
 * Once a context has closed, its GlObjects test false, and the next Bind or BindAsTarget builds
 * them again.
 */
#include "engine/render/gl/Texture.h"

#include <GLES3/gl3.h>

Texture::Texture(Bitmap bitmap) : Texture(bitmap.width, bitmap.height) {
    SetPixels(std::move(bitmap));
}

Texture::Texture(int width, int height, std::function<Bitmap()> paint)
    : width(width), height(height), paint(std::move(paint)) {}

void Texture::SetPixels(Bitmap bitmap) {
    width = bitmap.width;
    height = bitmap.height;
    paint = [bitmap = std::move(bitmap)] { return bitmap; };
    stale = true;
}

void Texture::Bind(int unit) {
    // The unit is selected first, because Upload binds to whichever unit is active.
    glActiveTexture(GL_TEXTURE0 + GLenum(unit));
    if (!texture || stale)
        Upload();
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    const GLint wrap = repeating ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void Texture::Upload() {
    Bitmap bitmap = paint ? paint() : Bitmap(width, height);
    // Bitmaps start with the top row, OpenGL with the bottom one.
    if (paint)
        bitmap.FlipVertically();
    if (!texture)
        texture = GlObject(GlObject::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    // The default filter expects mipmaps, and without them the texture would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    stale = false;
}

RenderTexture::RenderTexture(int width, int height) : Texture(std::max(1, width), std::max(1, height)) {}

void RenderTexture::BindAsTarget() {
    if (!framebuffer) {
        // Bind creates the colour texture that is attached below. It is then unbound, so that it
        // is not sampled while being drawn into.
        Bind();
        glBindTexture(GL_TEXTURE_2D, 0);
        depth = GlObject(GlObject::Kind::Renderbuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, depth.Id());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, Width(), Height());
        framebuffer = GlObject(GlObject::Kind::Framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Id(), 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth.Id());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glViewport(0, 0, Width(), Height());
}
