#pragma once

#include "engine/input/InputEvent.h"
#include "engine/math/Rect.h"
#include "engine/render/gl/Texture.h"

struct ImGuiContext;

/// Connects Dear ImGui to the loop, the input and the display, for `DevGui`.
class DevGuiHost {
public:
    /// Starts Dear ImGui, and its frame, if that has not happened yet.
    static DevGuiHost& InFrame();
    /// Null until the first panel.
    static const DevGuiHost* Existing();

    DevGuiHost();
    DevGuiHost(const DevGuiHost&) = delete;
    DevGuiHost& operator=(const DevGuiHost&) = delete;
    ~DevGuiHost();

    // Both take the units of `DevGui`.
    void NoteWindow(const Rect& rect);
    void NoteControl(std::string_view text, const Rect& rect, bool disabled = false);

    /// In screen pixels.
    std::optional<Rect> Locate(std::string_view text) const;
    bool IsDisabled(std::string_view text) const;

private:
    /// What was described in one frame, in screen pixels.
    struct Contents {
        std::vector<Rect> windows;
        std::map<std::string, Rect, std::less<>> controls;
        std::set<std::string, std::less<>> disabled;
    };

    void BeginFrame();
    void EndFrame();
    bool Intercept(const InputEvent& event);
    void FeedInput();
    void Draw();

    ImGuiContext* context;
    Texture font;
    GlShader shader;
    GlMesh mesh;

    bool inFrame = false;
    bool shown = false;
    bool pressed = false;
    bool typing = false;
    Contents building;
    Contents last;
    std::deque<InputEvent> events;
};
