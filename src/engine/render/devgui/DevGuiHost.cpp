/*
 * Runs a Dear ImGui frame in each game frame that describes a panel, and converts between panel
 * units and screen pixels. The first call of `InFrame` opens the frame and feeds it queued input;
 * `EndFrame`, in the layout phase, closes it and turns `building` into `last`; `Draw` then sends
 * the triangles to OpenGL. `Intercept` tests the pointer against the windows of the last finished
 * frame and queues events for the next. The callbacks hold `this`, so the host has to stay at its
 * address.
 */
#include "engine/render/devgui/DevGuiHost.h"

#include "engine/input/Clipboard.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "engine/render/devgui/DevGui.h"
#include "engine/text/Fonts.h"
#include "engine/time/Loop.h"

#include <GLES3/gl3.h>
#include <imgui.h>

namespace {

using Type = InputEvent::Type;

constexpr float kFontSize = 18;
/// The font is painted this much larger than it is laid out, to stay sharp on a large screen.
constexpr float kFontDensity = 2;
// Dear ImGui requires time to pass between frames, so a delta of 0 is raised to this.
constexpr float kShortestFrame = 1e-3f;

// Turns y around: with a size of 960 by 540, (0, 0) goes to (-1, 1) and (960, 540) to (1, -1).
// Colours are multiplied by their alpha, as `UseFlatBlending` expects.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 size;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = vec4((position / size * 2.0 - 1.0) * vec2(1.0, -1.0), 0.0, 1.0);
    vUv = vec2(uv.x, 1.0 - uv.y);
    vColor = vec4(color.rgb * color.a, color.a);
})";

// Only alpha is read, the one channel that `LoadFont` fills. Plain shapes go through here too, as
// Dear ImGui points them at an opaque spot of the font texture.
constexpr const char* kFragmentShader = R"(
uniform sampler2D font;
in vec2 vUv;
in vec4 vColor;
out vec4 result;
void main() { result = vColor * texture(font, vUv).a; })";

// Tells Dear ImGui at which index to look up each of its keys. The four letters stand for whole
// shortcuts, for which `FeedInput` adds Ctrl.
constexpr std::pair<ImGuiKey, Key> kKeys[] = {
    {ImGuiKey_Escape, Key::Back},
    {ImGuiKey_Enter, Key::Enter},
    {ImGuiKey_Tab, Key::Tab},
    {ImGuiKey_Delete, Key::Delete},
    {ImGuiKey_Backspace, Key::Backspace},
    {ImGuiKey_LeftArrow, Key::Left},
    {ImGuiKey_UpArrow, Key::Up},
    {ImGuiKey_RightArrow, Key::Right},
    {ImGuiKey_DownArrow, Key::Down},
    {ImGuiKey_Home, Key::Home},
    {ImGuiKey_End, Key::End},
    {ImGuiKey_A, Key::SelectAll},
    {ImGuiKey_C, Key::Copy},
    {ImGuiKey_X, Key::Cut},
    {ImGuiKey_V, Key::Paste},
};

std::optional<DevGuiHost> host;

float PixelsPerUnit() {
    return Screen::Size().x / DevGui::kWidth;
}

// At 2 pixels per unit on a screen 1080 high, a box at (10, 20) of 100 by 30 lands at (20, 980)
// with 200 by 60: its lower edge, 50 units down, becomes the y of the result.
Rect ToScreen(const Rect& rect) {
    const float scale = PixelsPerUnit();
    return {rect.x * scale, Screen::Size().y - rect.YMax() * scale, rect.width * scale, rect.height * scale};
}

// Needs the current context, so `context` must stay declared before `font` in the class.
Bitmap LoadFont() {
    ImGuiIO& io = ImGui::GetIO();
    ImFontConfig config;
    config.SizePixels = kFontSize * kFontDensity;
    config.OversampleH = 1;
    if (const char* path = Fonts::FilePath(FontId::Sans); std::filesystem::exists(path))
        io.Fonts->AddFontFromFileTTF(path, config.SizePixels, &config);
    else
        io.Fonts->AddFontDefault(&config);
    // Glyphs painted at 36 are laid out at 18.
    io.FontGlobalScale = 1 / kFontDensity;

    unsigned char* alphas = nullptr;
    int width = 0;
    int height = 0;
    io.Fonts->GetTexDataAsAlpha8(&alphas, &width, &height);
    Bitmap bitmap(width, height);
    for (Pixel& pixel : bitmap.pixels)
        pixel.a = *alphas++;
    io.Fonts->ClearInputData();
    return bitmap;
}

void Configure() {
    ImGuiIO& io = ImGui::GetIO();
    // Keeps Dear ImGui from saving window positions to a file.
    io.IniFilename = nullptr;
    for (const auto& [theirs, ours] : kKeys)
        io.KeyMap[theirs] = int(ours);
    io.SetClipboardTextFn = [](void*, const char* text) { Clipboard::SetText(text); };
    io.GetClipboardTextFn = [](void*) {
        // Dear ImGui gets a bare pointer, so the text has to outlive the call.
        static std::string text;
        text = Clipboard::Text();
        return text.c_str();
    };
    ImGui::GetStyle().WindowRounding = 5;
    ImGui::GetStyle().FrameRounding = 3;
}

} // namespace

DevGuiHost& DevGuiHost::InFrame() {
    if (!host)
        host.emplace();
    if (!host->inFrame)
        host->BeginFrame();
    return *host;
}

const DevGuiHost* DevGuiHost::Existing() {
    return host ? &*host : nullptr;
}

// The attributes follow the shader's locations 0, 1 and 2. The colour is four bytes, which arrive
// in the shader as 0 to 1.
DevGuiHost::DevGuiHost()
    : context(ImGui::CreateContext()), font(LoadFont()), shader(kVertexShader, kFragmentShader),
      mesh(sizeof(ImDrawVert), {{2, offsetof(ImDrawVert, pos)},
                                {2, offsetof(ImDrawVert, uv)},
                                {4, offsetof(ImDrawVert, col), GlAttribute::Type::NormalizedByte}}) {
    Configure();
    Input::AddInterceptor([this](const InputEvent& event) { return Intercept(event); });
    Loop::AddSystem(Loop::Phase::Layout, [this] { EndFrame(); });
    Display::AddPass(Display::Stage::DeveloperPanels, [this] { Draw(); });
}

DevGuiHost::~DevGuiHost() {
    ImGui::DestroyContext(context);
}

void DevGuiHost::NoteWindow(const Rect& rect) {
    building.windows.push_back(ToScreen(rect));
}

void DevGuiHost::NoteControl(std::string_view text, const Rect& rect, bool disabled) {
    // The first control of a text is the one that scripts find, and so the one whose state they see.
    if (building.controls.emplace(text, ToScreen(rect)).second && disabled)
        building.disabled.emplace(text);
}

std::optional<Rect> DevGuiHost::Locate(std::string_view text) const {
    const auto found = last.controls.find(text);
    return found == last.controls.end() ? std::nullopt : std::optional(found->second);
}

bool DevGuiHost::IsDisabled(std::string_view text) const {
    return last.disabled.contains(text);
}

void DevGuiHost::BeginFrame() {
    ImGuiIO& io = ImGui::GetIO();
    // The width is fixed and the height follows the screen's shape: 1920 by 1080 pixels give 960
    // by 540 units.
    io.DisplaySize = {DevGui::kWidth, Screen::Size().y / PixelsPerUnit()};
    io.DeltaTime = std::max(float(Time::UnscaledDelta()), kShortestFrame);
    // Between the two: it needs the new height to turn y around, and `NewFrame` reads the state it
    // sets.
    FeedInput();
    ImGui::NewFrame();
    inFrame = true;
}

// Runs in frames without a panel too, which is how `last` empties and the panels stop taking
// input.
void DevGuiHost::EndFrame() {
    shown = std::exchange(inFrame, false);
    last = std::exchange(building, {});
    if (shown) {
        ImGui::Render();
    } else {
        // Otherwise the next panel would open with old events, or with a button or key still held
        // down.
        events.clear();
        ImGui::GetIO().MouseDown[0] = false;
        ImGui::GetIO().ClearInputKeys();
    }

    // Dear ImGui renews its wish for text only in a new frame, so the check for windows is what
    // ends typing once the panels are gone.
    const bool wasTyping = std::exchange(typing, !last.windows.empty() && ImGui::GetIO().WantTextInput);
    if (typing && !wasTyping)
        Input::StartTextEntry(last.windows.back());
    else if (!typing && wasTyping)
        Input::StopTextEntry();
}

bool DevGuiHost::Intercept(const InputEvent& event) {
    const bool inside =
        std::ranges::any_of(last.windows, [&](const Rect& window) { return window.Contains(event.position); });
    bool taken = typing;
    switch (event.type) {
    case Type::PointerDown:
    case Type::PointerMove:
    case Type::PointerUp:
        // Dear ImGui gets a single mouse, so other fingers are left to the game.
        if (event.pointer != 0)
            return false;
        // The place of the press decides for the whole gesture. A drag that began in a window
        // stays taken outside it, and one that began in the game is not taken when it crosses a
        // window.
        pressed |= event.type == Type::PointerDown && inside;
        taken = pressed;
        // Cleared only after `taken` was read, so the release goes where the press went.
        pressed &= event.type != Type::PointerUp;
        break;
    case Type::Wheel: taken = inside; break;
    default: break;
    }
    // Also what the game keeps: a press elsewhere ends typing, and every key has to come up again.
    if (shown && (taken || event.type != Type::Text))
        events.push_back(event);
    return taken;
}

/// Dear ImGui reads states, not events, so it gets one change of a button or key in each frame.
void DevGuiHost::FeedInput() {
    ImGuiIO& io = ImGui::GetIO();
    // With a move, a press and a release queued, this frame takes the move and the press, and the
    // release waits for the next. A tap shorter than a frame is thus still seen. The event that
    // made the change is popped before the loop ends.
    for (bool changed = false; !changed && !events.empty(); events.pop_front()) {
        const InputEvent& event = events.front();
        switch (event.type) {
        case Type::PointerDown:
        case Type::PointerUp:
            io.MouseDown[0] = event.type == Type::PointerDown;
            changed = true;
            [[fallthrough]];
        case Type::PointerMove:
            io.MousePos = {event.position.x / PixelsPerUnit(), io.DisplaySize.y - event.position.y / PixelsPerUnit()};
            break;
        case Type::KeyDown:
        case Type::KeyUp:
            io.KeysDown[int(event.key)] = event.type == Type::KeyDown;
            // A shortcut comes as a single key, while Dear ImGui looks for a letter with Ctrl. The
            // comparison leans on the order of `Key`.
            io.KeyCtrl = event.type == Type::KeyDown && event.key >= Key::SelectAll;
            io.KeyShift = event.shift;
            changed = true;
            break;
        // Not a change of state, so several turns add up within one frame.
        case Type::Wheel: io.MouseWheel += event.wheel.y; break;
        case Type::Text:
            io.AddInputCharactersUTF8(event.text.c_str());
            changed = true;
            break;
        case Type::Composition: break;
        }
    }
}

void DevGuiHost::Draw() {
    const ImDrawData* data = shown ? ImGui::GetDrawData() : nullptr;
    if (!data)
        return;
    UseFlatBlending(false);
    glEnable(GL_SCISSOR_TEST);
    shader.Use();
    shader.Set("size", Vec2(data->DisplaySize.x, data->DisplaySize.y));
    font.Bind();

    const float scale = float(Display::PixelWidth()) / DevGui::kWidth;
    for (const ImDrawList* list : std::span(data->CmdLists, size_t(data->CmdListsCount))) {
        // Indices are widened to 32 bits, the size that `GlMesh` draws with.
        mesh.Upload(std::vector(list->VtxBuffer.begin(), list->VtxBuffer.end()),
                    std::vector<uint32_t>(list->IdxBuffer.begin(), list->IdxBuffer.end()));
        for (const ImDrawCmd& command : list->CmdBuffer) {
            const ImVec4& clip = command.ClipRect;
            // OpenGL counts from the bottom: at scale 2 and height 1080, a clip from (10, 20) to
            // (110, 50) starts at (20, 980) and measures 200 by 60.
            glScissor(RoundToInt(clip.x * scale), Display::PixelHeight() - RoundToInt(clip.w * scale),
                      RoundToInt((clip.z - clip.x) * scale), RoundToInt((clip.w - clip.y) * scale));
            mesh.Draw(command.IdxOffset, command.ElemCount);
        }
    }
}
