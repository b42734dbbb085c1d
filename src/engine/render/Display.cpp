#include "engine/render/Display.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/GlWindow.h"
#include "engine/render/gl/Texture.h"
#include "engine/render/sprites/PictureCache.h"
#include "engine/time/Loop.h"
#include "engine/time/Time.h"

#include <GLES3/gl3.h>

namespace {

struct State {
    /// Open on screen, or off screen once something has been captured.
    std::optional<GlWindow> window;
    bool onScreen = false;
    /// Opened, on screen or off it. Without, captures share a context until none has come for a while.
    bool open = false;
    /// Unscaled seconds at the last capture.
    double capturedAt = 0;
    /// Stands in for the screen during a capture.
    RenderTexture* captureTarget = nullptr;
    struct Pass {
        std::function<void()> draw;
        std::function<bool()> covers;
    };
    std::multimap<Display::Stage, Pass> passes;
    /// Of the pass under way.
    bool screenHidden = false;
    std::function<bool(const SceneObject&)> filter;
    int drawCalls = 0;
};

/// A function, since passes may be added while statics are initialised.
State& Shown() {
    static State state;
    return state;
}

void FollowWindowSize() {
    const Vec2 size = Shown().window->PixelSize();
    Screen::SetWindowSize(int(size.x), int(size.y));
}

/// The last pass that hides the whole screen, or else the first of all.
auto FirstSeenPass() {
    auto& passes = Shown().passes;
    for (auto pass = passes.rbegin(); pass != passes.rend(); ++pass) {
        bool covers = false;
        if (pass->second.covers)
            Guarded([&] { covers = pass->second.covers(); });
        if (covers)
            return std::prev(pass.base());
    }
    return passes.begin();
}

void DrawPasses() {
    const uint64_t callsBefore = GlMesh::TotalDrawCalls();
    Display::BindScreen();
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const auto firstSeen = FirstSeenPass();
    bool hidden = firstSeen != Shown().passes.begin();
    for (auto pass = Shown().passes.begin(); pass != Shown().passes.end(); ++pass) {
        hidden &= pass != firstSeen;
        Shown().screenHidden = hidden;
        Display::BindScreen();
        Guarded(pass->second.draw);
    }
    Shown().screenHidden = false;
    Shown().drawCalls = int(GlMesh::TotalDrawCalls() - callsBefore);
}

void PollWindow() {
    if (!Shown().onScreen)
        return;
    Shown().window->PollEvents();
    FollowWindowSize();
}

void DrawWindow() {
    if (!Shown().onScreen || Shown().window->IsMinimized())
        return;
    DrawPasses();
    Shown().window->Present();
}

/// A game without a display draws nothing but its pictures, which may come hours apart: once none has come for a while,
/// the context goes, and with it all that was uploaded for them. The next picture uploads again what it needs.
void CloseIdleContext() {
    State& state = Shown();
    if (state.open || !state.window || Time::Unscaled() - state.capturedAt < Display::kIdleContextSeconds)
        return;
    state.window.reset();
    PictureCache::Instance().Release();
}

/// The window's events come first, so that the game answers them in the same frame.
void BeginFrame() {
    PollWindow();
    Input::BeginFrame();
}

struct LoopSystems {
    LoopSystems() {
        Loop::AddSystem(Loop::Phase::Input, [] { BeginFrame(); });
        Loop::AddSystem(Loop::Phase::Draw, [] {
            DrawWindow();
            CloseIdleContext();
        });
    }
};

// Ahead of all other statics, so that every other system of the input phase sees this frame's events.
[[gnu::init_priority(101)]] const LoopSystems kLoopSystems;

} // namespace

void Display::Open(const Options& options) {
    Close();
    Screen::SetWindowSize(options.width, options.height);
    Shown().open = true;
    if (options.offScreen)
        return;
    Shown().window.emplace(options);
    Shown().onScreen = true;
    FollowWindowSize();
}

void Display::Close() {
    if (Shown().window)
        PictureCache::Instance().Release();
    Shown().window.reset();
    Shown().onScreen = false;
    Shown().open = false;
}

bool Display::IsOpen() {
    return Shown().open;
}

bool Display::HasContext() {
    return Shown().window.has_value();
}

bool Display::HasWindow() {
    return Shown().onScreen;
}

void Display::Resize(int width, int height) {
    if (HasWindow())
        Shown().window->Resize(width, height);
    else
        Screen::SetWindowSize(width, height);
}

int Display::PixelWidth() {
    return int(Screen::WindowSize().x);
}

int Display::PixelHeight() {
    return int(Screen::WindowSize().y);
}

void Display::AddPass(Stage stage, std::function<void()> draw, std::function<bool()> covers) {
    Shown().passes.emplace(stage, State::Pass{std::move(draw), std::move(covers)});
}

void Display::SetFilter(std::function<bool(const SceneObject&)> keep) {
    Shown().filter = std::move(keep);
}

bool Display::Draws(const SceneObject& object) {
    return !Shown().filter || Shown().filter(object);
}

bool Display::IsScreenHidden() {
    return Shown().screenHidden;
}

void Display::BindScreen() {
    if (Shown().captureTarget)
        Shown().captureTarget->BindAsTarget();
    else
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, PixelWidth(), PixelHeight());
    glDisable(GL_SCISSOR_TEST);
}

Bitmap Display::Capture() {
    State& state = Shown();
    if (!state.window)
        state.window.emplace(Options{.width = 1, .height = 1, .offScreen = true});

    RenderTexture target(PixelWidth(), PixelHeight());
    state.captureTarget = &target;
    DrawPasses();
    BindScreen();
    state.captureTarget = nullptr;

    Bitmap picture(PixelWidth(), PixelHeight());
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    picture.FlipVertically();
    picture.MakeOpaque();
    state.capturedAt = Time::Unscaled();
    return picture;
}

int Display::DrawCalls() {
    return Shown().drawCalls;
}
