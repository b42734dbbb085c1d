#pragma once

#include "engine/Prelude.h"
#include "engine/render/sprites/Bitmap.h"

/// The window, or its off-screen stand-in. The game runs the same without one.
class Display {
public:
    struct Options {
        std::string title;
        int width = 1280;
        int height = 720;
        /// No window. OpenGL starts with the first capture and stays until `Close`, and only captures are drawn.
        bool offScreen = false;
    };

    /// Opens the window. Throws, with a message for the player, if there is no OpenGL ES 3.
    static void Open(const Options& options);
    static void Close();
    static bool HasWindow();
    /// Whether a drawing context is open: the window's, or the one that pictures without a display draw in.
    static bool HasContext();
    /// Whether `Open` was called since the last `Close`, on screen or off it.
    static bool IsOpen();
    static void Resize(int width, int height);

    /// The size of what is drawn into.
    static int PixelWidth();
    static int PixelHeight();

    /// Passes run in this order, and within a stage in the order of their adding.
    enum class Stage { World, Canvases, Overlay, DeveloperPanels };

    /// Adds a pass for the rest of the run. It starts with the screen bound, sets the OpenGL state that it needs,
    /// and must not change the game: most frames of a scenario are never drawn. `covers`, if given, is asked before
    /// anything is drawn whether the pass will hide the whole screen.
    static void AddPass(Stage stage, std::function<void()> draw, std::function<bool()> covers = {});
    /// Inside a pass: whether a later one hides the whole screen, so that only what the pass draws into a texture
    /// matters.
    static bool IsScreenHidden();

    /// Narrows what the passes draw to the objects that `keep` lets through, for a picture of a part of the scene.
    /// Empty draws everything again.
    static void SetFilter(std::function<bool(const SceneObject&)> keep);
    /// For a pass: whether the filter lets the object through.
    static bool Draws(const SceneObject& object);

    /// For a pass that drew into another target.
    static void BindScreen();

    /// Draws the scene as it stands. If the display is not open, the picture is drawn in an off-screen context, which
    /// closes with all that was uploaded for it once no picture has come for `kIdleContextSeconds` of unscaled time.
    static constexpr double kIdleContextSeconds = 30;
    static Bitmap Capture();
    static bool SaveScreenshot(const std::filesystem::path& file) { return Capture().SavePng(file); }

    /// The draw calls of the frame that was drawn last.
    static int DrawCalls();
};
