/*
 * Opens an SDL window with an OpenGL ES 3 context, passes its events on and shows finished frames.
 * The constructor depends on its order: hints before the video subsystem starts, context
 * attributes before the window exists, and the remaining settings once the context is current. A
 * failure after the subsystem has started goes through Fail, which cleans up with the same Release
 * as the destructor. PollEvents gives quitting and focus to the Loop and other events to the
 * input.
 */
#include "engine/render/gl/GlWindow.h"

#include "engine/render/gl/Gl.h"
#include "engine/time/Loop.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

namespace {

constexpr int kMinWidth = 640;
constexpr int kMinHeight = 360;

void SetHints(bool offScreen) {
    // A plain hint yields to an environment variable of the same name. The driver overrides it, so
    // that off screen holds even where the environment names another one.
    if (offScreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Otherwise each touch would arrive a second time, as a mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

void RequestContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

/// With no desktop, SDL falls back to a window that nobody can see.
bool FellBackToOffScreen() {
    // A driver named in the environment shows up as a hint too, so it counts as chosen and not as
    // a fallback. The subsystem must be running, since the driver's name is null before that.
    return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && SDL_GetCurrentVideoDriver() == std::string_view("offscreen");
}

/// The graphics driver does not free its globals when it is unloaded, and would lose them each time a window closes.
void KeepLibrariesLoaded() {
    std::vector<std::string> libraries;
    const auto collect = [](dl_phdr_info* library, size_t, void* names) {
        static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(collect, &libraries);
    // RTLD_NOLOAD finds only what is already loaded, and RTLD_NODELETE then pins it for the life
    // of the process.
    for (const std::string& library : libraries)
        dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

void NoticeWindowEvent(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED)
        Loop::SetFocused(true);
    else if (event.event == SDL_WINDOWEVENT_FOCUS_LOST || event.event == SDL_WINDOWEVENT_MINIMIZED)
        Loop::SetFocused(false);
}

} // namespace

GlWindow::GlWindow(const Display::Options& options) {
    SetHints(options.offScreen);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(Format("No display could be opened ({0}).", std::string_view(SDL_GetError())));
    if (FellBackToOffScreen()) {
        // Fail puts SDL's last error in brackets after its message, so the reason is stored there
        // first.
        SDL_SetError("neither DISPLAY nor WAYLAND_DISPLAY leads to a desktop");
        Fail("No window could be opened");
    }

    RequestContext();
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                              options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // If there is no window, no further SDL call is made here, and Fail still reports why the
    // window failed.
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context)
        Fail("The game needs OpenGL ES 3, which the graphics driver does not offer");

    // Only now is the driver sure to be among the loaded libraries.
    KeepLibrariesLoaded();
    SDL_SetWindowMinimumSize(window, kMinWidth, kMinHeight);
    // The loop keeps the pace, and must go on while the desktop withholds frames from a covered window.
    SDL_GL_SetSwapInterval(0);
    SDL_StopTextInput();
}

GlWindow::~GlWindow() {
    Release();
}

// A constructor that throws gets no destructor call, so this releases what exists so far. The
// message is built first, because the calls in Release may change SDL's error.
void GlWindow::Fail(std::string_view what) {
    const std::string message = Format("{0} ({1}).", what, std::string_view(SDL_GetError()));
    Release();
    throw std::runtime_error(message);
}

void GlWindow::Release() {
    GlObject::ForgetAll();
    if (context)
        SDL_GL_DeleteContext(context);
    if (window)
        SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlWindow::PollEvents() {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    // In window units, which mouse events use too, and at least 1 by 1. PixelSize can be larger:
    // on a dense display, 800 by 600 units may be 1600 by 1200 pixels.
    const Vec2 size = Max({float(width), float(height)}, Vec2::One());

    input.UpdateTextEntry(size);
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT)
            Loop::Quit();
        else if (event.type == SDL_WINDOWEVENT)
            NoticeWindowEvent(event.window);
        else
            input.Translate(event, size);
    }
}

void GlWindow::Present() {
    // A window that nobody sees may have no buffers to swap, and then nothing hands the frame to the driver.
    glFlush();
    SDL_GL_SwapWindow(window);
}

bool GlWindow::IsMinimized() const {
    return SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

Vec2 GlWindow::PixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    return {float(width), float(height)};
}

void GlWindow::Resize(int width, int height) {
    SDL_SetWindowSize(window, width, height);
}
