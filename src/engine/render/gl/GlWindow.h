#pragma once

#include "engine/input/SdlInput.h"
#include "engine/render/Display.h"

struct SDL_Window;

/// An SDL window, seen or off screen, with its OpenGL ES 3 context made current.
class GlWindow {
public:
    /// Throws std::runtime_error with a message for the player.
    explicit GlWindow(const Display::Options& options);
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;
    ~GlWindow();

    /// Hands what happened to the input and the loop.
    void PollEvents();
    void Present();

    bool IsMinimized() const;
    Vec2 PixelSize() const;
    void Resize(int width, int height);

private:
    [[noreturn]] void Fail(std::string_view what);
    void Release();

    SDL_Window* window = nullptr;
    void* context = nullptr;
    SdlInput input;
};
